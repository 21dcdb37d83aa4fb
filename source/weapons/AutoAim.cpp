#include "weapons/AutoAim.h"

#include <cmath>

#include "battle/FightingObject.h"
#include "battle/Geometry.h"

// Twenty frames at the game's fifty frames a second.
const float autoAimLead = 0.4f;

namespace {

// The cone's half-width in radians for an auto-aim level, 0 for none.
float coneHalfWidth(int level)
{
	switch (level) {
	case 1: return 0.19634955f;
	case 2: return 0.3926991f;
	case 3: return 0.7853982f;
	default: return 0;
	}
}

} // namespace

float getAutoAimDirection(FightingObject* owner, CObject* target, float heading, float x, float y)
{
	if (!owner || !target)
		return heading;
	const float halfWidth = coneHalfWidth(owner->getAutoAim());
	if (halfWidth == 0)
		return heading;
	float aimX = target->x + autoAimLead * target->vx;
	float aimY = target->y + autoAimLead * target->vy;
	getRelativePosf(aimX, aimY, x, y);
	const float toAim = std::atan2(aimY - y, aimX - x);
	const float off = toAim - getRelativeAngle(toAim, heading * 0.017453292f);
	if (off > halfWidth || off < -halfWidth)
		return heading;
	return toAim * 57.29578f;
}
