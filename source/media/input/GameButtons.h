#ifndef BRANTORA_MEDIA_GAMEBUTTONS_H
#define BRANTORA_MEDIA_GAMEBUTTONS_H

#include "media/input/TNButton.h"

// The game's two global bindings. Both start empty (TN::Button()); start-up
// binds them with bindGameButtons before the first screen.
// escapeButton is back and cancel on every screen and opens the battle's pause
// popup (tested with checkDown); dialog scenes copy its key as their skip key.
extern TN::Button escapeButton;
// Bound, but nothing reads it.
extern TN::Button pauseButton;

// escapeButton = left Ctrl (306), pauseButton = left Alt (308).
void bindGameButtons();

#endif
