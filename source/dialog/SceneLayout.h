#ifndef BRANTORA_DIALOG_SCENELAYOUT_H
#define BRANTORA_DIALOG_SCENELAYOUT_H

#include <SDL.h>

#include "media/core/Helpers.h"

// Where a playing scene puts things on a screen of a given size.
namespace Dialog {

// True when (x, y) lies in the rectangle, its right and bottom edges included.
using ::inRect;
// The rounded text box over the lower part of the screen.
SDL_Rect textBox(int screenWidth, int screenHeight);
// The rectangle shrunk by margin pixels on every side.
SDL_Rect insetRect(const SDL_Rect& rect, int margin);
// The row of choice index within the text rectangle, for a font of that
// height. Rows run on below the text box; one beyond the reach of SDL_Rect
// lies at its last position.
SDL_Rect choiceRow(const SDL_Rect& textRect, int fontHeight, int index);
// The most choices a prompt may offer on a screen of that size: the rows that
// fit between the top of the text rectangle and the bottom of the screen with
// a font one pixel high, the smallest a font can be (a scene is read before it
// is given its font).
int maxChoices(int screenWidth, int screenHeight);
// The screen that scenes are played on.
const int SceneScreenWidth = 800;
const int SceneScreenHeight = 480;
// The left edge of the picture of the index-th of count characters on one side
// of the stage (left: centred on a quarter of the screen width, right: on
// three quarters).
int standX(int index, int count, int screenWidth, bool left, int pictureWidth);

}

#endif
