#ifndef BRANTORA_FRONTEND_SCREENTEXT_H
#define BRANTORA_FRONTEND_SCREENTEXT_H

#include <SDL.h>

#include <string>

class Typerra;

// One text of a menu screen as the screen lays it out: its font, the point
// it is drawn from and how it stands on that point, and the plate or box of
// the screen it belongs in. A screen draws its texts from these, so that
// what it shows and what is measured of it are the same.
struct ScreenText {
	enum Align { FromLeft, Centred, ToRight };

	const Typerra* font;
	// May hold line breaks; each line is aligned on x.
	std::string text;
	int x, y;
	Align align;
	SDL_Rect box;
};

void drawScreenText(const ScreenText& t);

#endif
