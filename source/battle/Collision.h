#ifndef BRANTORA_BATTLE_COLLISION_H
#define BRANTORA_BATTLE_COLLISION_H

#include "battle/Geometry.h"

#include <SDL.h>

#include "battle/Geometry.h"
#include "battle/Pixy.h"
#include "media/core/List.h"

class CObject;

// The bounce of two round bodies along their line of centres, shared by
// fighters, walls and junk. One body is the reference ("first": fighter A,
// the wall, the piece of junk); the other ("second": fighter B, the object
// that hit the wall or the junk) is taken at its wrap-around image nearest
// the first.

// The mass that stands for an immovable body.
const float immovableMass = 1e10f;

// A touch, as found by touching().
struct Touch {
	// The second body's image nearest the first (where it is after separate()).
	float x, y;
	// The distance at which they touch: the sum of their radii, truncated.
	int reach;
	// The direction from the second body to the first.
	float c, s;
	// Speeds along (u) and across (w) that direction, before the bounce.
	float u1, w1, u2, w2;
};

// Moves (x, y) by a world size per axis when it lies more than half a world
// from (refX, refY).
void imageNear(float& x, float& y, float refX, float refY);
// Whether the bodies overlap (closer than their truncated summed radii, with
// the second at its nearest image); fills t.
bool touching(const CObject& first, const CObject& second, Touch& t);
// Puts touching bodies t.reach apart along the line of centres: the second
// moves when it can, else the first; two immovable bodies stay.
void separate(CObject& first, CObject& second, Touch& t);
// The mass a body bounces off a wall or junk with: immovableMass when it
// is immovable.
float bounceMass(const CObject& body);
// The first body's speed along the line after an elastic exchange; two
// bodies whose masses add up to 0 count as equal masses.
float exchangeSpeed(float m1, float m2, float u1, float u2);
// Separates the bodies and exchanges their speeds along the line with
// masses m1 and m2. With firstBounces the first body takes its new velocity
// too and, when all four new components are 0, a nudge of 0.03 px/s; else it
// keeps its velocity. Returns the impact: the difference of the speeds
// before the bounce, along plus across.
float bounce(CObject& first, CObject& second, Touch& t, float m1, float m2, bool firstBounces);
// Where the flash and the sparks of a touch go: halfway from the first body
// to the second's image.
void touchMidpoint(const CObject& first, const Touch& t, float& x, float& y);
// How many sparks a touch may throw: 1 to 5 at full detail, 1 to 3 below.
int touchSparkCount();
// A flash of light at (x, y), the larger the harder the impact.
void addTouchFlash(float x, float y, float impact, Uint32 colour);
// Specks flung sideways along the touch from the midpoint, when the impact
// is above 0.2, riding on the pair's mean velocity.
void addTouchDebris(PixyList* pixies, const CObject& first, const CObject& second, const Touch& t, float impact);

#endif
