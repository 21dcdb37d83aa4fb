#ifndef BRANTORA_FRONTEND_TITLESCREEN_H
#define BRANTORA_FRONTEND_TITLESCREEN_H

#include <vector>

// The corners of a box of text on the title screen.
struct TitleBox {
	int x1, y1, x2, y2;
};

const int titlePageCount = 3;

// The boxes that page 0, 1 or 2 of the title screen draws; none for any
// other page.
const std::vector<TitleBox>& titlePageBoxes(int page);

// A box of a title page with its text: centred line by line on the
// screen's middle from 10 pixels below the box's top, or, when left is not
// -1, drawn from (left, top).
struct TitleText {
	TitleBox box;
	const char* text;
	int left;
	int top;
};
// The boxes and texts of a page, on a screen w pixels wide.
std::vector<TitleText> titlePageTexts(int page, int w);

// The title screen: the title picture under a drifting star field, faded in
// at the first showing, with three pages of text in turn (version, credits,
// what the full version brings). Returns MENU_SINGLE_PLAYER for a press once
// the third page has been shown, MENU_QUIT for a quit event or the escape
// button (MenuState.h).
int titleScreen(bool firstTime);

#endif
