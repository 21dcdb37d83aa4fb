#ifndef BRANTORA_MEDIA_TNSTATE_H
#define BRANTORA_MEDIA_TNSTATE_H

#include <SDL.h>

// The input library's own globals. They stay zero or null until TN::Reset
// opens the joysticks and fetches the keyboard state; the game never calls it,
// so in the game no joystick binding ever passes the joystick gate.
namespace TN {

// Number of joysticks that TN::Reset found.
extern int numjoysticks;
// The joysticks TN::Reset opened, numjoysticks long (null before it runs).
extern SDL_Joystick** joysticks;
// SDL's keyboard state array, one entry per SDLKey (null before TN::Reset).
extern Uint8* keystates;
// True after a completed TN::Reset.
extern bool wasinit;

// The joystick gate: a binding on joystick number `joystick` may only be
// tested while that joystick is open.
bool joystickOpen(unsigned joystick);

}

#endif
