#ifndef BRANTORA_FRONTEND_KEYBINDINGS_H
#define BRANTORA_FRONTEND_KEYBINDINGS_H

class HumanPlayer;

// The key-binding screen for the player: its ten keys, or with a joystick its
// two axes and six buttons, are assigned by clicking a row and pressing what
// is to be bound; a box switches joystick mode, another the control style.
// It runs until Done is clicked; a quit event or the escape button ends the
// program.
void controls(HumanPlayer* player);

// Puts the first human player back on the natural control style.
void chooseControls();

#endif
