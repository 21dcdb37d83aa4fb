/*
 * Holds the named colours and the detail-colour cycle that orders them. It maps team numbers to
 * screen pixel values through that cycle, and it steps a colour along the cycle by finding its
 * index with the r, g, b equality below. swapScreenColor recolours a picture by filling a 32-bit
 * surface of the same size with the new colour and handing it, with the picture, to the replace
 * routine.
 */
#include "battle/TeamColors.h"

#include "battle/Environment.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"
#include "media/core/Video.h"

const SDL_Color redColor = {255, 0, 0, 0};
const SDL_Color blueColor = {0, 0, 255, 0};
const SDL_Color greenColor = {0, 255, 0, 0};
const SDL_Color purpleColor = {128, 0, 160, 0};
const SDL_Color yellowColor = {255, 255, 0, 0};
const SDL_Color cyanColor = {0, 255, 255, 0};
const SDL_Color orangeColor = {255, 128, 0, 0};
const SDL_Color pinkColor = {255, 128, 255, 0};
const SDL_Color darkGreenColor = {0, 100, 0, 0};
const SDL_Color tanColor = {210, 180, 140, 0};
const SDL_Color tealColor = {0, 155, 150, 0};
const SDL_Color whiteColor = {255, 255, 255, 0};
const SDL_Color grayColor = {160, 176, 192, 0};
const SDL_Color darkYellowColor = {128, 128, 0, 0};
const SDL_Color periwinkleColor = {128, 128, 245, 0};
const SDL_Color darkRedColor = {139, 0, 0, 0};
const SDL_Color brownColor = {128, 64, 0, 0};

namespace {

// Seventeen entries: teams use the first sixteen, while the next and previous steps wrap over all
// seventeen.
const SDL_Color* const detailCycle[] = {
	&redColor,
	&blueColor,
	&greenColor,
	&purpleColor,
	&yellowColor,
	&cyanColor,
	&orangeColor,
	&pinkColor,
	&darkGreenColor,
	&tanColor,
	&tealColor,
	&whiteColor,
	&grayColor,
	&darkYellowColor,
	&periwinkleColor,
	&darkRedColor,
	&brownColor,
};
const int cycleLength = sizeof(detailCycle) / sizeof(detailCycle[0]);
// Teams 1 to 16 use the cycle's first sixteen colours.
const int lastTeam = 16;

// Linear search that compares r, g and b only; -1 when c is not in the cycle.
int cycleIndex(const SDL_Color& c)
{
	for (int i = 0; i < cycleLength; ++i) {
		if (*detailCycle[i] == c)
			return i;
	}
	return -1;
}

Uint32 mapped(Uint8 r, Uint8 g, Uint8 b)
{
	return SDL_MapRGB(RGB_getFormat(), r, g, b);
}

Uint32 mapped(const SDL_Color& c)
{
	return mapped(c.r, c.g, c.b);
}

} // namespace

Uint32 teamColor(int team)
{
	// Team 0 is red in free-for-all mode, otherwise a light grey that is not in the cycle.
	if (team == 0)
		return env.gameMode == MODE_FREE_FOR_ALL ? mapped(redColor) : mapped(192, 192, 192);
	if (team >= 1 && team <= lastTeam)
		return mapped(*detailCycle[team - 1]);
	return mapped(brownColor);
}

bool operator==(const SDL_Color& a, const SDL_Color& b)
{
	return a.r == b.r && a.g == b.g && a.b == b.b;
}

SDL_Color getNextDetailColor(const SDL_Color& c)
{
	int i = cycleIndex(c);
	// Example: blue (index 1) gives green; brown (index 16) wraps to (16 + 1) % 17 = 0, which is
	// red.
	return i < 0 ? redColor : *detailCycle[(i + 1) % cycleLength];
}

SDL_Color getPrevDetailColor(const SDL_Color& c)
{
	int i = cycleIndex(c);
	// Adding cycleLength keeps the index from going negative: red gives (0 + 17 - 1) % 17 = 16,
	// which is brown.
	return i < 0 ? brownColor : *detailCycle[(i + cycleLength - 1) % cycleLength];
}

SDL_Surface* swapScreenColor(SDL_Surface* picture, Uint32 from, Uint32 to)
{
	if (!picture)
		return nullptr;
	SDL_Surface* fill = QLO_CreateSurface32(0, picture->w, picture->h);
	if (!fill)
		return nullptr;
	// The fill colour is converted from the screen format into the new surface's format and made
	// fully opaque.
	QLO_Fill(fill, QLO_MixAlpha(fill->format, QLO_ConvertColor(RGB_getFormat(), to, fill->format), 255));
	// The colour to replace is looked for in the picture's own format, opaque
	// where the picture carries alpha: a colour of the screen format has no
	// alpha bits and would match no pixel of a picture with per-pixel alpha.
	Uint32 wanted = QLO_ConvertColor(RGB_getFormat(), from, picture->format);
	SDL_Surface* result = QLO_ReplaceColor(fill, nullptr, picture, nullptr, wanted);
	SDL_FreeSurface(fill);
	return result;
}
