/*
 * Draws a fighter's hull and shield bars, blended over a faint white frame, and draws its name in
 * the RS20 font.
 */
#include "battle/StatusMarks.h"

#include <algorithm>

#include "components/Hull.h"
#include "components/ShieldGen.h"
#include "media/core/Video.h"
#include "media/draw/Quillo.h"
#include "media/text/Fonts.h"

namespace {

// The height of a bar 50 px tall at the maximum (capped at 1000 px); 0 for a value not above 0.
int barHeight(double most, float value)
{
	// The negated test also gives 0 for NaN.
	if (!(value > 0))
		return 0;
	// With most 200 and value 100 the scale is 0.25 and the bar is 25 px tall; a value above most
	// grows past 50 px.
	float scale = float(50 / most);
	return int(std::min(scale * value, 1000.0f));
}

void drawBar(Sint16 left, Sint16 right, Sint16 base, double most, float value, Uint32 colour)
{
	// A maximum not above 0 draws nothing, which keeps barHeight from dividing by zero.
	if (most > 0)
		QLO_RectFilledBlend(screen, left, Sint16(base - barHeight(most, value)), right, base, colour, 85);
}

} // namespace

void drawStatusBars(int sx, int sy, Hull* hull, ShieldGen* shieldGen, float shields)
{
	Sint16 left = Sint16(sx + 30), right = Sint16(sx + 40), base = Sint16(sy + 25);
	QLO_RectBlend(screen, left, Sint16(sy - 25), right, base, 0xFFFFFF, 112);
	if (hull)
		drawBar(left, right, base, hull->hpMax.get(), hull->hp, 0xFF6677);
	if (shieldGen)
		drawBar(left, right, base, shieldGen->shieldMax.get(), shields, 0x6677FF);
}

void drawStatusName(int sx, int sy, int picH, const std::string& name)
{
	RS20Font.drawCenter(sx, sy + picH / 2 + 25, "%s", name.c_str());
}
