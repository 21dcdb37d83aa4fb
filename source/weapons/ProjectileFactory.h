#ifndef BRANTORA_WEAPONS_PROJECTILEFACTORY_H
#define BRANTORA_WEAPONS_PROJECTILEFACTORY_H

class CObject;
class FightingObject;
class Projectile;

class AssaultCannonProj;
class BeeMissileProj;
class BlueRocketProj;
class SpreadCannonProj;
class SwarmMissileProj;

// The maker of one projectile class's shots: builds them at the muzzle point
// (x, y), flying along `heading` (degrees) at `speed` px/s, and appends them
// to the battle's projectile list, which owns them. Each shot takes `damage`,
// the range truncated to whole pixels and the weapon's own speed `baseSpeed`
// (without the owner's motion), from which it takes its lifetime. Returns
// the last shot made. Most classes fire one shot; the spread cannon fans out
// five pellets, the assault cannon lines up three shells, the swarm and bee
// missiles leave in clusters of five and the blue rocket has a stronger blast.
template <class T>
class ProjectileFactory {
public:
	Projectile* create(float x, float y, float heading, float speed, FightingObject* owner, CObject* target, int damage,
		float range, float baseSpeed);
};

// The velocity of `speed` along `heading` degrees, worked in double.
void headingVelocity(float speed, double heading, float& vx, float& vy);
// Appends the shot to the battle's projectile list and returns it.
Projectile* launchShot(Projectile* shot);

template <class T>
Projectile* ProjectileFactory<T>::create(float x, float y, float heading, float speed, FightingObject* owner,
	CObject* target, int damage, float range, float baseSpeed)
{
	float vx, vy;
	headingVelocity(speed, heading, vx, vy);
	return launchShot(new T(x, y, vx, vy, heading, owner, target, damage, int(range), baseSpeed));
}

template <>
Projectile* ProjectileFactory<SpreadCannonProj>::create(float x, float y, float heading, float speed,
	FightingObject* owner, CObject* target, int damage, float range, float baseSpeed);
template <>
Projectile* ProjectileFactory<AssaultCannonProj>::create(float x, float y, float heading, float speed,
	FightingObject* owner, CObject* target, int damage, float range, float baseSpeed);
template <>
Projectile* ProjectileFactory<SwarmMissileProj>::create(float x, float y, float heading, float speed,
	FightingObject* owner, CObject* target, int damage, float range, float baseSpeed);
template <>
Projectile* ProjectileFactory<BeeMissileProj>::create(float x, float y, float heading, float speed,
	FightingObject* owner, CObject* target, int damage, float range, float baseSpeed);
template <>
Projectile* ProjectileFactory<BlueRocketProj>::create(float x, float y, float heading, float speed,
	FightingObject* owner, CObject* target, int damage, float range, float baseSpeed);

#endif
