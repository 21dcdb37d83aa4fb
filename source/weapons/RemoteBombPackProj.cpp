#include "weapons/RemoteBombPackProj.h"

#include <cmath>
#include <cstdlib>

#include "battle/Environment.h"
#include "media/core/Helpers.h"
#include "weapons/StraightProjectiles.h"
#include "weapons/WeaponBase.h"

namespace {

// Degrees between fragments: two full turns of 20 directions.
const int fragmentStep = 18;

// A start offset below `half` px, or 0 for a picture too small to give one;
// rand() is drawn either way, so that one seed keeps giving one battle.
int startOffset(int half)
{
	const int r = std::rand();
	return half > 0 ? r % half : 0;
}

} // namespace

RemoteBombPackProj::RemoteBombPackProj(float x, float y, float vx, float vy, float heading, FightingObject* owner,
	CObject* target, int damage, int range, float speed)
	: KindProj(x, y, vx, vy, heading, owner, target, damage, range, speed), fragmentSpeed(speed),
	  fragmentRange((float)(range / 3))
{}

RemoteBombPackProj::~RemoteBombPackProj()
{
	if (!burst)
		releaseWeapon();
}

void RemoteBombPackProj::hitObj(CObject* obj)
{
	contact(obj);
}

void RemoteBombPackProj::hitWall(CObject* wall)
{
	contact(wall);
}

void RemoteBombPackProj::contact(CObject* obj)
{
	if (burst)
		return;
	// Passes a dead object by, but the bomb bursts on it all the same.
	doHitCollision(obj);
	destroy();
}

void RemoteBombPackProj::destroy()
{
	if (burst)
		return;
	burst = true;
	releaseWeapon();
	const float s = fragmentSpeed;
	const int damage = (int)(hitDamage / 1.5);
	for (int i = 0; i < fragmentCount; ++i) {
		const double theta = i * fragmentStep / 57.295779;
		const float c = (float)std::cos(theta), sn = (float)std::sin(theta);
		const float fx = x + startOffset(halfWidth()) * c;
		const float fy = y + startOffset(halfHeight()) * sn;
		const float fvx = randf(s, 3 * s) * c;
		const float fvy = randf(s, 3 * s) * sn;
		env.projectiles->add(
			new ShrapnelProj(fx, fy, fvx, fvy, heading, owner, target, damage, (int)fragmentRange, 2 * s));
	}
}

void RemoteBombPackProj::releaseWeapon()
{
	if (weapon && weapon->remoteProjectile == this)
		weapon->remoteProjectile = nullptr;
	weapon = nullptr;
}
