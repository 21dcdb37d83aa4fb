#ifndef BRANTORA_BATTLE_HELDCONTROLS_H
#define BRANTORA_BATTLE_HELDCONTROLS_H

#include <SDL.h>

// SDL's keyboard state array (SDL_GetKeyState(NULL)), indexed by SDLKey,
// non-zero while a key is held. NULL until start-up sets it, once, before the
// first menu; the held controls of the battle read it every frame.
extern Uint8* keystates;

#endif
