#ifndef BRANTORA_BATTLE_STARTUP_H
#define BRANTORA_BATTLE_STARTUP_H

// The last stored mouse position, shared by the menu screens.
extern int mx;
extern int my;

// The whole program: with any command-line argument it returns 0 at once;
// otherwise it brings up the window, splash pictures, fonts, audio, the
// battle state, the component definitions and the image tables, runs the
// menu flow and shuts down. 0 on a normal end; 1 when start-up cannot go on
// (no video mode, a missing splash or logo picture, a component definition
// error, a missing picture of the image tables), after printing why.
int brantoraMain(int argc, char** argv);

// SDL's Unicode translation of key presses on or off.
void EnableUnicode(bool on);

#endif
