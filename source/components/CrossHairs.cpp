/*
 * Draws the radar cross-hair styles onto `screen` and maps styles to and from their numbers and
 * names. A single table does the mapping, and a style's index in it is its number.
 */
#include "components/CrossHairs.h"

#include "media/draw/Quillo.h"
#include "media/core/Video.h"

namespace {

struct CrossStyle {
	CrossFn fn;
	const char* name;
};

// The order sets the numbers that getCrossFn and getCrossNum agree on, so inserting an entry in
// the middle renumbers styles already saved as crossNum.
const CrossStyle styles[] = {
	{filledSquareCross, "Square"},
	{circleCross, "Circle"},
	{filledCircleCross, "Filled Circle"},
};
const int styleCount = int(sizeof styles / sizeof styles[0]);

} // namespace

void filledSquareCross(int x, int y, Uint32 colour, int)
{
	// Four bars 5 pixels thick around a 40-pixel square, each running on past
	// the corner of the next.
	QLO_RectFilledBlend(screen, Sint16(x + 15), Sint16(y - 15), Sint16(x + 20), Sint16(y + 20), colour, 64);
	// The left bar runs from y-20 to y+15, while the right bar runs from y-15 to y+20; the top and
	// bottom bars are offset the other way, which closes each corner.
	QLO_RectFilledBlend(screen, Sint16(x - 20), Sint16(y - 20), Sint16(x - 15), Sint16(y + 15), colour, 64);
	QLO_RectFilledBlend(screen, Sint16(x - 15), Sint16(y - 20), Sint16(x + 20), Sint16(y - 15), colour, 64);
	QLO_RectFilledBlend(screen, Sint16(x - 20), Sint16(y + 15), Sint16(x + 15), Sint16(y + 20), colour, 64);
}

void circleCross(int x, int y, Uint32 colour, int)
{
	QLO_Line(screen, Sint16(x - 10), Sint16(y - 10), Sint16(x + 10), Sint16(y + 10), colour);
	QLO_Line(screen, Sint16(x - 10), Sint16(y + 10), Sint16(x + 10), Sint16(y - 10), colour);
	QLO_Circle(screen, Sint16(x), Sint16(y), 25, colour);
}

void filledCircleCross(int x, int y, Uint32 colour, int)
{
	QLO_CircleFilledBlend(screen, Sint16(x), Sint16(y), 25, colour, 64);
}

CrossFn getCrossFn(int number)
{
	// Checking both ends keeps a crossNum such as -1 or 3 from indexing past the table.
	return number >= 0 && number < styleCount ? styles[number].fn : nullptr;
}

int getCrossNum(CrossFn fn)
{
	// A null fn never matches, so it gives -1.
	for (int i = 0; i < styleCount; ++i)
		if (fn && styles[i].fn == fn)
			return i;
	return -1;
}

const char* getCrossName(CrossFn fn)
{
	int number = getCrossNum(fn);
	// An unknown or null style falls back to the name "Something".
	return number < 0 ? "Something" : styles[number].name;
}

bool hasFlag(unsigned value, unsigned flags)
{
	// For example, value 6 with flags 2 gives true, and with flags 3 gives false; flags 0 always
	// gives true.
	return (value & flags) == flags;
}
