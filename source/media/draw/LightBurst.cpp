/*
 * Draws a burst of rays growing out from the effect's position as its life falls. The constructor
 * fixes each ray's full end offset at random; rayLines turns one ray into a main line plus, at
 * high detail, side lines from neighbouring start pixels; draw places the burst with
 * screenPosition, skips it when it lies outside the clip, and blends every line onto the screen.
 */
#include "media/draw/LightBurst.h"

#include "media/core/Helpers.h"
#include "media/draw/Quillo.h"
#include "media/core/Video.h"

#include <algorithm>
#include <cmath>

namespace {

const float twoPi = 6.2831855f;

// Start offsets of the side lines: diagonal ones at quality 3, straight ones
// at quality 2 and 3.
const int diagonalStarts[][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
const int straightStarts[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
const int sideFactor = 50;

} // namespace

LightBurst::LightBurst(
	float x, float y, float maxRadius, float decay, Uint32 colour, unsigned int rayCount, int quality)
	: GraphicalEffect(x, y, decay), maxRadius(maxRadius), colour(colour), quality(quality)
{
	rays.reserve(rayCount);
	for (unsigned int i = 0; i < rayCount; ++i) {
		float rx = randf(maxRadius / 4, maxRadius);
		float ax = randf(0, 1);
		float ry = randf(maxRadius / 4, maxRadius);
		float ay = randf(0, 1);
		// x and y take separate lengths and angles, so the end points are not confined to a
		// circle.
		rays.push_back(
			QLO_MakePoint((Sint16)(int)(rx * std::cos(twoPi * ax)), (Sint16)(int)(ry * std::sin(twoPi * ay))));
	}
}

int LightBurst::rayLines(const QLO_Point& end, int a, int b, Line out[MaxLinesPerRay]) const
{
	// Ray length grows with 1 - life: at life 0.75 a ray ending at (40, -20) reaches (a + 10, b -
	// 5).
	int c = (int)(a + end.x * (1 - life));
	int d = (int)(b + end.y * (1 - life));
	int n = 0;
	out[n++] = {a, b, c, d, alphaFor(200)};
	bool rich = GraphicalEffect::rich();
	// Quality 3 adds four diagonal and four straight side lines, and quality 2 only the straight
	// ones, giving up to nine lines per ray.
	if (rich && quality == 3) {
		for (const int* s : diagonalStarts)
			out[n++] = {a + s[0], b + s[1], c, d, alphaFor(sideFactor)};
	}
	if (rich && (quality == 2 || quality == 3)) {
		for (const int* s : straightStarts)
			out[n++] = {a + s[0], b + s[1], c, d, alphaFor(sideFactor)};
	}
	return n;
}

void LightBurst::draw(int playerIndex)
{
	if (life <= 0 || !screen || rays.empty())
		return;
	int a, b;
	if (!screenPosition(playerIndex, a, b))
		return;
	// A ray ends within a pixel of its share of its full length; its side
	// lines start a pixel off the centre.
	float longest = 0;
	for (const QLO_Point& end : rays)
		longest = std::max({longest, std::abs(end.x), std::abs(end.y)});
	if (!meetsClip(a, b, int(longest * (1 - life)) + 2))
		return;
	Line lines[MaxLinesPerRay];
	for (const QLO_Point& end : rays) {
		int n = rayLines(end, a, b, lines);
		for (int i = 0; i < n; ++i) {
			const Line& l = lines[i];
			QLO_LineBlend(screen, (Sint16)l.x1, (Sint16)l.y1, (Sint16)l.x2, (Sint16)l.y2, colour, (Uint8)l.alpha);
		}
	}
}
