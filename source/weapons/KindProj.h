#ifndef BRANTORA_WEAPONS_KINDPROJ_H
#define BRANTORA_WEAPONS_KINDPROJ_H

#include "weapons/Projectile.h"
#include "weapons/ProjectileKind.h"

// A projectile class of one row of the kind table: the ten arguments of
// every projectile (x, y, vx, vy, heading, owner, target, damage, range,
// speed) handed with the row to the base that moves and hits like the kind.
template <ProjectileKindId K, class Base = Projectile>
class KindProj : public Base {
public:
	// The class's row of the kind table.
	static constexpr ProjectileKindId kindId = K;

	KindProj(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target, int damage,
		int range, float speed)
		: Base(projectileKinds[K], x, y, vx, vy, heading, owner, target, damage, range, speed)
	{}
};

#endif
