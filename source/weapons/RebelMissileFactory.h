#ifndef BRANTORA_WEAPONS_REBELMISSILEFACTORY_H
#define BRANTORA_WEAPONS_REBELMISSILEFACTORY_H

class CObject;
class FightingObject;
class Projectile;

// A new rebel missile with the ten arguments of every projectile (heading in
// degrees, speed in px/s); the caller appends it to the projectile list. The
// launch power-up makes its missiles here.
Projectile* newRebelMissile(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target,
	int damage, int range, float speed);

#endif
