#ifndef BRANTORA_MEDIA_CIRCLERIPPLE_H
#define BRANTORA_MEDIA_CIRCLERIPPLE_H

#include <SDL.h>

#include "media/draw/GraphicalEffect.h"

// An expanding ring that fades as it grows; at full detail, quality 2 and 3
// add soft rings around it.
class CircleRipple : public GraphicalEffect {
public:
	// One circle of the ripple: its radius and blending alpha.
	struct Ring {
		int radius;
		int alpha;
	};
	enum { MaxRings = 10 };

	CircleRipple(float x, float y, float maxRadius, float decay, Uint32 colour, int quality);

	void draw(int playerIndex) override;
	// The circles to draw now, in drawing order; returns their number.
	int rings(Ring out[MaxRings]) const;

	float maxRadius;
	Uint32 colour;
	int quality;
};

#endif
