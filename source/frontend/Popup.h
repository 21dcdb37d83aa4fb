#ifndef BRANTORA_FRONTEND_POPUP_H
#define BRANTORA_FRONTEND_POPUP_H

#include <SDL.h>

#include <string>
#include <vector>

class Typerra;

// Where a popup's parts stand: the box centred on the 800x480 screen and one
// button per label, each button's rectangle relative to the box's top-left.
struct PopupLayout {
	int x0 = 0;
	int y0 = 0;
	int w = 0;
	int h = 0;
	std::vector<SDL_Rect> buttons;
};

// The box and buttons for a message (lines split at newlines) over a row of
// labels in a font.
PopupLayout layOutPopup(const Typerra& font, const std::string& message, const std::vector<std::string>& labels);

// The game's modal question box: the message over a row of count buttons
// (label0 and count - 1 further const char* labels; a count below 1 is 1),
// shown until the player clicks a button, whose index it returns. With a
// single button the escape button and Return choose it too. Message and
// labels are drawn as they stand. The screen under the box is put back
// (not shown) before it returns. A quit event ends the program at once.
int genPop(Typerra& font, const char* message, int count, const char* label0, ...);

// True when the stored mouse position (mx, my) lies in the rectangle from
// (x1, y1) to (x2, y2), its edges included.
bool mouseAt(int x1, int y1, int x2, int y2);

#endif
