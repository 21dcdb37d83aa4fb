/*
 * Draws a ripple as blended circles around the effect's screen position. The main radius is
 * maxRadius * (1 - life), and the detail setting and quality decide how many extra rings surround
 * it.
 */
#include "media/draw/CircleRipple.h"

#include "media/draw/Quillo.h"
#include "media/core/Video.h"

#include <algorithm>

namespace {

// Offsets from the main radius and alpha factors of the extra rings.
const CircleRipple::Ring innerRings[] = {{-3, 100}, {-4, 50}, {-5, 50}, {-6, 50}, {-7, 50}};
const CircleRipple::Ring softRings[] = {{2, 80}, {1, 100}, {-1, 200}, {-2, 100}};

} // namespace

CircleRipple::CircleRipple(float x, float y, float maxRadius, float decay, Uint32 colour, int quality)
	: GraphicalEffect(x, y, decay), maxRadius(maxRadius), colour(colour), quality(quality)
{}

int CircleRipple::rings(Ring out[MaxRings]) const
{
	// For example, maxRadius 100 and life 0.25 give r = 75; the inner rings then lie at 72 down to
	// 68, and the soft rings at 77, 76, 74 and 73.
	int r = (int)(maxRadius * (1 - life));
	int n = 0;
	out[n++] = {r, alphaFor(200)};
	bool rich = GraphicalEffect::rich();
	// The main circle plus five inner rings and four soft rings make ten, exactly MaxRings.
	if (rich && quality == 3) {
		for (const Ring& ring : innerRings)
			out[n++] = {r + ring.radius, alphaFor(ring.alpha)};
	}
	if (rich && (quality == 2 || quality == 3)) {
		for (const Ring& ring : softRings)
			out[n++] = {r + ring.radius, alphaFor(ring.alpha)};
	}
	return n;
}

void CircleRipple::draw(int playerIndex)
{
	if (life <= 0 || !screen)
		return;
	int a, b;
	if (!screenPosition(playerIndex, a, b))
		return;
	Ring list[MaxRings];
	int n = rings(list);
	// reach is the largest radius plus one, so the clip test covers the outermost ring.
	int reach = 0;
	for (int i = 0; i < n; ++i)
		reach = std::max(reach, list[i].radius + 1);
	if (!meetsClip(a, b, reach))
		return;
	for (int i = 0; i < n; ++i)
		QLO_CircleBlend(screen, (Sint16)a, (Sint16)b, (float)list[i].radius, colour, (Uint8)list[i].alpha);
}
