/*
 * Wraps the rebel missile's constructor, so callers of this header need not include the missile
 * class header.
 */
#include "weapons/RebelMissileFactory.h"

#include "weapons/MissileProjectiles.h"

Projectile* newRebelMissile(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target,
	int damage, int range, float speed)
{
	return new RebelMissileProj(x, y, vx, vy, heading, owner, target, damage, range, speed);
}
