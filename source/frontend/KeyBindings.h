#ifndef BRANTORA_FRONTEND_KEYBINDINGS_H
#define BRANTORA_FRONTEND_KEYBINDINGS_H

#include <SDL.h>

#include <vector>

#include "frontend/ScreenText.h"

class HumanPlayer;

// The key-binding screen for the player: its ten keys, or with a joystick its
// two axes and six buttons, are assigned by clicking a row and pressing what
// is to be bound; a box switches joystick mode, another the control style.
// It runs until Done is clicked; a quit event or the escape button ends the
// program.
void controls(HumanPlayer* player);

// The texts of the key-binding screen with the control picture's top-left
// corner at (x0, y0): the attached joystick's name (none when null), the
// axes and buttons in their cells in joystick mode or else the keys in
// theirs, the style box's label and the player's name on its plate.
std::vector<ScreenText> keyBindingTexts(
	const HumanPlayer& player, int x0, int y0, bool joystickMode, const char* joystickName);
// The box an assignment shows while it waits, and its prompt in it.
extern const SDL_Rect keyBindingPromptBox;
ScreenText keyBindingPrompt(const char* prompt);

// Puts the first human player back on the natural control style.
void chooseControls();

#endif
