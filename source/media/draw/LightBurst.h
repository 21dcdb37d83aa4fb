#ifndef BRANTORA_MEDIA_LIGHTBURST_H
#define BRANTORA_MEDIA_LIGHTBURST_H

#include <SDL.h>

#include <vector>

#include "media/draw/DrawHelpers.h"
#include "media/draw/GraphicalEffect.h"

// A burst of light rays that grow out of a point as it fades; at full
// detail, quality 2 and 3 thicken each ray with soft side lines.
class LightBurst : public GraphicalEffect {
public:
	// One line of a ray: from (x1, y1) to (x2, y2) at a blending alpha.
	struct Line {
		int x1, y1, x2, y2;
		int alpha;
	};
	enum { MaxLinesPerRay = 9 };

	LightBurst(float x, float y, float maxRadius, float decay, Uint32 colour, unsigned int rayCount, int quality);

	void draw(int playerIndex) override;
	// The lines of one ray whose full-length end is `end`, with the burst
	// centred at (a, b) on the screen, in drawing order; returns their number.
	int rayLines(const QLO_Point& end, int a, int b, Line out[MaxLinesPerRay]) const;

	float maxRadius;
	Uint32 colour;
	int quality;
	// The end of each ray relative to the centre, at full length.
	std::vector<QLO_Point> rays;
};

#endif
