#include "weapons/RebelMissileFactory.h"

#include "weapons/StraightProjectiles.h"

// The rebel missile's row of the kind table on a straight flight, until the
// homing missiles are in the game.
Projectile* newRebelMissile(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target,
	int damage, int range, float speed)
{
	return new StraightProj<PROJ_REBEL_MISSILE>(x, y, vx, vy, heading, owner, target, damage, range, speed);
}
