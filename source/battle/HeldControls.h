#ifndef BRANTORA_BATTLE_HELDCONTROLS_H
#define BRANTORA_BATTLE_HELDCONTROLS_H

#include <SDL.h>

class HumanPlayer;

// SDL's keyboard state array (SDL_GetKeyState(NULL)), indexed by SDLKey,
// non-zero while a key is held. NULL until start-up sets it, once, before the
// first menu; the held controls of the battle read it every frame.
extern Uint8* keystates;

// Whether the key is held now; a key number outside SDL's array never is,
// nor is any key before start-up has set `keystates`.
bool keyHeld(int key);

// One frame of steering, thrust, boosting and held fire for the ships of the
// first `count` players, from their held keys or their stick. Empty slots and
// players without a ship are passed over.
void playerRepeatControls(HumanPlayer** players, int count);

#endif
