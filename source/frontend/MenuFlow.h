#ifndef BRANTORA_FRONTEND_MENUFLOW_H
#define BRANTORA_FRONTEND_MENUFLOW_H

// The whole menu flow: the title screen, then the single-player flow.
// Returns when the program is to end.
void redirectMenu();

// The single-player flow: profile choice, the campaign's introduction for a
// pilot who has done none of its missions, the keyboard help, then the
// mission screen again and again, the profile saved after each visit.
// Returns MENU_QUIT when the pilot leaves the profile chooser.
int localSingle();

// Hands the battle world what it needs of the front end (FrontEndServices):
// this menu flow, the popup box for the battle's pause and the freeing of
// the battle set-up's team data. Whatever runs the game's start-up calls it
// first.
void installFrontEnd();

#endif
