/*
 * Finds and resolves the touch of two round bodies in a world that wraps on both axes. touching()
 * takes the second body at its image nearest the first and tests for overlap. It fills a Touch
 * with the direction and the speeds split along and across it. bounce() uses that Touch to
 * separate the bodies and exchange their speeds along the line. The effect helpers place the flash
 * and debris at the touch midpoint. A Touch holds meaning only after touching() returned true, and
 * separate() rewrites its x and y.
 */
#include "battle/Collision.h"

#include "battle/CObject.h"
#include "battle/Environment.h"
#include "media/core/Helpers.h"
#include "media/draw/LightBurst.h"

#include <cmath>
#include <cstdlib>

namespace {

// Nudge speed of two bodies that meet at rest.
const float restNudge = 0.03f;
const float debrisImpact = 0.2f;
const Uint32 greyDebris = 0x88AAAAAA;
const Uint32 orangeDebris = 0x88EE8844;

void imageAxis(float& p, float ref, int half, int size)
{
	// A point more than half a world from ref shifts by one world size toward it. With width 1000,
	// half 500 and ref 50, p 900 becomes -100, which is 150 from ref.
	if (p < ref - half)
		p += size;
	else if (p > ref + half)
		p -= size;
}

void setVelocity(CObject& body, float u, float w, float c, float s)
{
	body.vx = u * c - w * s;
	body.vy = u * s + w * c;
}

} // namespace

void imageNear(float& x, float& y, float refX, float refY)
{
	imageAxis(x, refX, env.halfWidth, env.width);
	imageAxis(y, refY, env.halfHeight, env.height);
}

bool touching(const CObject& first, const CObject& second, Touch& t)
{
	t.reach = (int)(first.radius + second.radius);
	t.x = second.x;
	t.y = second.y;
	imageNear(t.x, t.y, first.x, first.y);
	float dx = first.x - t.x, dy = first.y - t.y;
	// Written as a negation so that a NaN distance counts as no touch. An exact distance of reach
	// also counts as no touch.
	if (!((float)(t.reach * t.reach) > dx * dx + dy * dy))
		return false;
	float a = getAngle(dx, dy);
	t.c = std::cos(a);
	t.s = std::sin(a);
	// u is each velocity's component along (c, s), w the component across it. setVelocity later
	// turns them back into vx and vy.
	t.u1 = first.vx * t.c + first.vy * t.s;
	t.w1 = -first.vx * t.s + first.vy * t.c;
	t.u2 = second.vx * t.c + second.vy * t.s;
	t.w2 = -second.vx * t.s + second.vy * t.c;
	return true;
}

void separate(CObject& first, CObject& second, Touch& t)
{
	float r = (float)t.reach;
	if (!second.immovable) {
		second.x = t.x = first.x - r * t.c;
		second.y = t.y = first.y - r * t.s;
	} else if (!first.immovable) {
		first.x = t.x + r * t.c;
		first.y = t.y + r * t.s;
	}
}

float bounceMass(const CObject& body)
{
	return body.immovable ? immovableMass : body.mass;
}

float exchangeSpeed(float m1, float m2, float u1, float u2)
{
	if (m1 + m2 == 0)
		m1 = m2 = 1;
	// The elastic formula in one dimension. With m1 1, m2 3, u1 4 and u2 0, the first body's speed
	// becomes (-2·4 + 0)/4 = -2.
	return ((m1 - m2) * u1 + 2 * m2 * u2) / (m1 + m2);
}

float bounce(CObject& first, CObject& second, Touch& t, float m1, float m2, bool firstBounces)
{
	separate(first, second, t);
	float u1 = exchangeSpeed(m1, m2, t.u1, t.u2);
	// The relative speed reverses, so u2' = u1 - u2 + u1'. With the numbers above that is 4 - 0 -
	// 2 = 2, and momentum stays 4 (1·-2 + 3·2).
	float u2 = t.u1 - t.u2 + u1;
	setVelocity(second, u2, t.w2, t.c, t.s);
	if (firstBounces) {
		setVelocity(first, u1, t.w1, t.c, t.s);
		if (first.vx == 0 && first.vy == 0 && second.vx == 0 && second.vy == 0) {
			first.vx = t.s * restNudge;
			first.vy = t.c * restNudge;
		}
	}
	return (t.u2 - t.u1) + (t.w2 - t.w1);
}

void touchMidpoint(const CObject& first, const Touch& t, float& x, float& y)
{
	x = first.x + (t.x - first.x) / 2;
	y = first.y + (t.y - first.y) / 2;
}

int touchSparkCount()
{
	return std::rand() % (env.detail <= 1 ? 3 : 5) + 1;
}

void addTouchFlash(float x, float y, float impact, Uint32 colour)
{
	float radius = std::pow(2 * std::fabs(impact), 0.75f) + 20;
	unsigned rays = (unsigned)(std::rand() % 3 + 3);
	env.effects->add(new LightBurst(x, y, radius, 5, colour, rays, 3));
}

void addTouchDebris(PixyList* pixies, const CObject& first, const CObject& second, const Touch& t, float impact)
{
	float mx, my;
	touchMidpoint(first, t, mx, my);
	for (int n = touchSparkCount(); n > 0; --n) {
		// The impact check sits inside the loop, so a soft touch still draws a spark count but
		// throws no specks.
		if (!(std::fabs(impact) > debrisImpact))
			continue;
		float sign = (std::rand() & 1) ? 1.0f : -1.0f;
		float k = randf(0.1f, 0.4f);
		Uint32 colour = (std::rand() & 1) ? greyDebris : orangeDebris;
		float v = sign * (impact + k);
		addPixy(pixies, mx, my, (first.vx + second.vx) / 2 - v * t.s, (first.vy + second.vy) / 2 + v * t.c, colour, 0,
			false);
	}
}
