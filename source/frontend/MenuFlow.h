#ifndef BRANTORA_FRONTEND_MENUFLOW_H
#define BRANTORA_FRONTEND_MENUFLOW_H

// The whole menu flow: title screen, profile choice, missions and battles.
// Returns when the program is to end.
void redirectMenu();

#endif
