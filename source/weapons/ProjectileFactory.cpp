#include "weapons/ProjectileFactory.h"

#include <cmath>
#include <cstdlib>

#include "battle/Environment.h"
#include "media/core/Helpers.h"
#include "weapons/MissileProjectiles.h"
#include "weapons/StraightProjectiles.h"

namespace {

const double degreesPerRadian = 57.295779;

// Five missiles for i = -2 .. 2, `fanStep` degrees apart, each turned by a
// whole number of degrees from -15 to 15 and placed 4 px apart in x with a
// jitter of -10 to 10 px in y (two draws of rand(), in that order).
template <class T>
Projectile* cluster(int fanStep, float x, float y, float heading, float speed, FightingObject* owner, CObject* target,
	int damage, float range, float baseSpeed)
{
	Projectile* last = nullptr;
	for (int i = -2; i <= 2; ++i) {
		const int turn = std::rand() % 31 - 15;
		const float h = heading + float(fanStep * i + turn);
		const float my = y + float(std::rand() % 21 - 10);
		float vx, vy;
		headingVelocity(speed, h, vx, vy);
		last = launchShot(new T(x + 4 * i, my, vx, vy, h, owner, target, damage, int(range), baseSpeed));
	}
	return last;
}

} // namespace

void headingVelocity(float speed, double heading, float& vx, float& vy)
{
	vx = float(speed * std::cos(heading / degreesPerRadian));
	vy = float(speed * std::sin(heading / degreesPerRadian));
}

Projectile* launchShot(Projectile* shot)
{
	env.projectiles->add(shot);
	return shot;
}

// A fan of five pellets 4 degrees apart; each velocity component is turned
// by its own draw of 0 to 14 degrees, the headings are not.
template <>
Projectile* ProjectileFactory<SpreadCannonProj>::create(float x, float y, float heading, float speed,
	FightingObject* owner, CObject* target, int damage, float range, float baseSpeed)
{
	Projectile* last = nullptr;
	for (int i = -2; i <= 2; ++i) {
		const float h = heading + float(4 * i);
		const int r1 = std::rand() % 15;
		const int r2 = std::rand() % 15;
		const float vx = float(speed * std::cos((h + r1) / degreesPerRadian));
		const float vy = float(speed * std::sin((h + r2) / degreesPerRadian));
		last = launchShot(new SpreadCannonProj(x, y, vx, vy, h, owner, target, damage, int(range), baseSpeed));
	}
	return last;
}

// Three shells 0, 20 and 40 px ahead of the muzzle along the heading, each
// turned by up to 2 degrees; the farthest is returned.
template <>
Projectile* ProjectileFactory<AssaultCannonProj>::create(float x, float y, float heading, float speed,
	FightingObject* owner, CObject* target, int damage, float range, float baseSpeed)
{
	Projectile* last = nullptr;
	for (int i = 0; i < 3; ++i) {
		const float jitter = randf(-2, 2);
		const float sx = float(x + 20 * i * std::cos(heading / degreesPerRadian));
		const float sy = float(y + 20 * i * std::sin(heading / degreesPerRadian));
		const float h = heading + jitter;
		float vx, vy;
		headingVelocity(speed, h, vx, vy);
		last = launchShot(new AssaultCannonProj(sx, sy, vx, vy, h, owner, target, damage, int(range), baseSpeed));
	}
	return last;
}

template <>
Projectile* ProjectileFactory<SwarmMissileProj>::create(float x, float y, float heading, float speed,
	FightingObject* owner, CObject* target, int damage, float range, float baseSpeed)
{
	return cluster<SwarmMissileProj>(10, x, y, heading, speed, owner, target, damage, range, baseSpeed);
}

template <>
Projectile* ProjectileFactory<BeeMissileProj>::create(float x, float y, float heading, float speed,
	FightingObject* owner, CObject* target, int damage, float range, float baseSpeed)
{
	return cluster<BeeMissileProj>(0, x, y, heading, speed, owner, target, damage, range, baseSpeed);
}

// One rocket with twice the push of its blast.
template <>
Projectile* ProjectileFactory<BlueRocketProj>::create(float x, float y, float heading, float speed,
	FightingObject* owner, CObject* target, int damage, float range, float baseSpeed)
{
	float vx, vy;
	headingVelocity(speed, heading, vx, vy);
	BlueRocketProj* rocket = new BlueRocketProj(x, y, vx, vy, heading, owner, target, damage, int(range), baseSpeed);
	rocket->blastRadius = 200;
	rocket->blastPower = 4;
	return launchShot(rocket);
}
