/*
 * Fixed-proportion layout for a playing scene: the text box takes the lowest 30 percent of the
 * screen inside 10-pixel margins, choice rows step down by 1.75 font heights, and character
 * pictures stand in groups around the quarter points.
 */
#include "dialog/SceneLayout.h"

#include <algorithm>
#include <cmath>

namespace Dialog {

SDL_Rect textBox(int screenWidth, int screenHeight)
{
	SDL_Rect box;
	box.x = 10;
	box.y = static_cast<Sint16>(screenHeight * 0.7 + 10);
	box.w = static_cast<Uint16>(screenWidth - 20);
	box.h = static_cast<Uint16>(screenHeight * 0.3 - 20);
	return box;
}

SDL_Rect insetRect(const SDL_Rect& rect, int margin)
{
	SDL_Rect inner;
	inner.x = static_cast<Sint16>(rect.x + margin);
	inner.y = static_cast<Sint16>(rect.y + margin);
	inner.w = static_cast<Uint16>(rect.w - 2 * margin);
	inner.h = static_cast<Uint16>(rect.h - 2 * margin);
	return inner;
}

SDL_Rect choiceRow(const SDL_Rect& textRect, int fontHeight, int index)
{
	// Worked out in double and held to what SDL_Rect can hold: a row far
	// down stays below the screen instead of wrapping round above it.
	const double top = textRect.y + std::trunc(static_cast<double>(fontHeight) * index * 1.75);
	SDL_Rect row = textRect;
	row.y = static_cast<Sint16>(std::min(std::max(top, -32768.0), 32767.0));
	row.h = static_cast<Uint16>(std::min(std::max(std::trunc(fontHeight * 1.75), 0.0), 65535.0));
	return row;
}

int maxChoices(int screenWidth, int screenHeight)
{
	const SDL_Rect text = insetRect(textBox(screenWidth, screenHeight), 10);
	int rows = 0;
	while (rows < screenHeight) {
		const SDL_Rect row = choiceRow(text, 1, rows);
		// On 800 by 480 the text rectangle starts at y 356; row i lies at 356 + trunc(1.75 i) and
		// is one pixel high, so rows 0 to 70 fit and 71 is returned.
		if (row.y + row.h > screenHeight)
			break;
		++rows;
	}
	return rows;
}

int standX(int index, int count, int screenWidth, bool left, int pictureWidth)
{
	const int quarter = screenWidth / 4;
	const int centre = left ? quarter : screenWidth * 3 / 4;
	// count / 2 is integer division: on 800 pixels, two left-side pictures 100 wide get x 50 and
	// 150.
	const float x = (index - count / 2) * quarter / 2.0f + centre - pictureWidth / 2;
	return static_cast<int>(x);
}

}
