#ifndef BRANTORA_BATTLE_STARTUP_H
#define BRANTORA_BATTLE_STARTUP_H

// The last stored mouse position, shared by the menu screens.
extern int mx;
extern int my;

// The whole program: with any command-line argument it returns 0 at once;
// otherwise it brings up the window, splash pictures, fonts, audio, the
// battle state, the component definitions and the image tables, runs the
// menu flow that the front end installed (FrontEndServices) and shuts down.
// 0 on a normal end; 1 when start-up cannot go on
// (no video mode, a missing splash or logo picture, a component definition
// error, a missing picture of the image tables), after printing why.
int brantoraMain(int argc, char** argv);

// The start-up after the splashes and the logo, in two halves that the
// program and the tests share. loadFonts reads the five fonts' sheets (the
// program does it while the logo shows). startUpAfterLogo brings up the rest:
// Unicode keys, audio, TrueType, the battle state, the component definitions,
// the image tables, the frame timer and the theme music; false (with the
// reason printed) when it has to stop. shutDown undoes both, also after a
// start-up that stopped, and frees the last battle's spent junk.
void loadFonts();
bool startUpAfterLogo();
void shutDown();
// The audio part of startUpAfterLogo: the mixer opened at 44100 Hz with
// 512-frame buffers and 16 channels ("Failed to open mixer." when it cannot
// be, and start-up goes on), then the sound and music tables loaded.
void openAudio();

// SDL's Unicode translation of key presses on or off.
void EnableUnicode(bool on);

#endif
