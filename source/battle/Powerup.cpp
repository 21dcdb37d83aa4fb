/*
 * Steps and draws a power-up while it floats free, and gives the kinds the shared parts of a
 * pick-up: marking it held, leaving env.powerups, sending ripples in the kind's colour and placing
 * a held one on screen relative to the view's ship.
 */
#include "battle/Powerup.h"

#include <cmath>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/CircleRipple.h"
#include "media/draw/ImageTables.h"

namespace {

// Pixels per second squared.
const float freeDrag = 300;
// Milliseconds between the ripples of a free power-up.
const int rippleInterval = 2000;

} // namespace

Powerup::Powerup(int imageIndex, float x, float y, float vx, float vy)
	: CObject(KIND_POWERUP, x, y, vx, vy, 100, 20), imageIndex(imageIndex)
{
	radarHighlight = true;
	// Without a loaded picture table the picture stays null, and drawFree then draws nothing.
	if (powerupImage)
		picture = powerupImage[imageIndex];
}

bool Powerup::damage(int, bool)
{
	return true;
}

void Powerup::compFree()
{
	if (held)
		return;
	x += env.dt * vx;
	y += env.dt * vy;
	wrapIntoWorld(x, y);

	// Drag takes freeDrag times dt off the speed each frame and keeps the heading. At dt 0.02 that
	// is 6 px/s, so 100 px/s becomes 94; a speed under 6 stops at once rather than reversing.
	float d = freeDrag * env.dt;
	float s = std::sqrt(vx * vx + vy * vy);
	if (-d < s && s < d) {
		vx = vy = 0;
	} else {
		s -= d;
		float a = getAngle(vx, vy);
		vx = std::cos(a) * s;
		vy = std::sin(a) * s;
	}

	// lastRipple starts at 0, so the first ripple comes once the clock passes 2000 ms, then one
	// every 2 s.
	if (env.clock - lastRipple > rippleInterval) {
		addRipple(300, 0.7f);
		lastRipple = (int)env.clock;
	}
}

void Powerup::drawFree(int view)
{
	if (held || !picture)
		return;
	int sx, sy;
	getViewPos(x, y, env.views[view].x, env.views[view].y, view, sx, sy);
	DrawIMG(picture, sx - picture->w / 2, sy - picture->h / 2);
}

void Powerup::markPickedUp()
{
	startTime = (int)env.clock;
	held = true;
}

void Powerup::leaveFreeList()
{
	env.powerups->remove(this);
}

void Powerup::addRipple(float maxRadius, float decay)
{
	env.effects->add(new CircleRipple(x, y, maxRadius, decay, color, 3));
}

void Powerup::heldScreenPos(int view, int& sx, int& sy) const
{
	// The reference point is the view's ship rather than the camera, so a ship must exist for the
	// view.
	FightingObject* focus = env.playerShips[view];
	getViewPos(x, y, (int)focus->x, (int)focus->y, view, sx, sy);
}
