/*
 * Flight rules for the self-propelled shots. The blue rocket thrusts along a fixed heading and
 * bursts once in a blast. Each homing kind looks up its row of the rule table once, at
 * construction. Every frame it moves, then turns toward the target's aim point while steers()
 * allows, then applies drag and thrust. The swarm missile holds back steering until its random
 * launch delay runs out.
 */
#include "weapons/MissileProjectiles.h"

#include <cmath>
#include <cstdlib>

#include "battle/Environment.h"
#include "battle/Geometry.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/CircleRipple.h"
#include "weapons/Explosions.h"

namespace {

// The rocket's thrust along its heading, px/s^2, and how far behind it its smoke puffs.
const float rocketThrust = 0.4f;
const float smokeBehind = 20;

// The leading kinds turn by the first step beyond 200 px of their aim point, by the second within.
const float farStep = 5, nearStep = 10, nearDistance2 = 200 * 200;

const HomingRule homingRules[] = {
	// id, lead, turn rate, smoke, drag, thrust, top speed squared
	{PROJ_HOMING_MISSILE, 0, 100, true, 2000, 6000, 70000},
	{PROJ_REBEL_MISSILE, 0.2, 0, true, 2000, 8000, 100000},
	{PROJ_SWARM_MISSILE, 0.2, 0, true, 2000, 8000, 100000},
	{PROJ_BEE_MISSILE, 0.2, 0, false, 2000, 8000, 100000},
	{PROJ_HOMING_PLASMA, 0, 100, false, 2, 6, 70000},
};

const HomingRule& homingRule(ProjectileKindId id)
{
	for (const HomingRule& r : homingRules)
		if (r.id == id)
			return r;
	// An id missing from the table falls back to the first row.
	return homingRules[0];
}

// A puff of smoke behind the projectile.
void smokeBehindOf(const Projectile& p)
{
	// Degrees to radians; the puff sits smokeBehind px back along the heading.
	const float a = p.heading * 0.017453292f;
	addSmoke((int)(p.x - smokeBehind * std::cos(a)), (int)(p.y - smokeBehind * std::sin(a)));
}

} // namespace

bool BlueRocketProj::comp()
{
	// The move uses the old velocity, so this frame's thrust first shows in the next frame's move.
	Projectile::comp();
	const float a = heading * 0.017453292f;
	vx += rocketThrust * env.dt * std::cos(a);
	vy += rocketThrust * env.dt * std::sin(a);
	smokeBehindOf(*this);
	return true;
}

void BlueRocketProj::hitObj(CObject* obj)
{
	burst(obj);
}

void BlueRocketProj::hitWall(CObject* wall)
{
	burst(wall);
}

void BlueRocketProj::burst(CObject* obj)
{
	// burstDone makes a second contact in the same life do nothing, for example a wall touched
	// after a ship.
	if (obj->dead || burstDone)
		return;
	burstDone = true;
	// Life drops to 0 first. The blast then damages everything in range except the owner, and
	// pushes everything in range, the owner included.
	doBlastCollision(obj);
	doBlast(blastRadius, (float)hitDamage, blastPower);
	addMissileExplosion((int)(x + halfWidth()), (int)(y + halfHeight()));
	env.effects->add(new CircleRipple(x, y, blastRadius, 4, SDL_MapRGB(RGB_getFormat(), 255, 0, 0), 3));
}

HomingProj::HomingProj(const ProjectileKind& kind, float x, float y, float vx, float vy, float heading,
	FightingObject* owner, CObject* target, int damage, int range, float speed)
	: Projectile(kind, x, y, vx, vy, heading, owner, target, damage, range, speed), rule(homingRule(kind.id))
{}

bool HomingProj::comp()
{
	Projectile::comp();
	// steers() runs first, so the swarm delay counts down even while there is no target. Smoke is
	// only added on frames with steering.
	if (steers() && target && target->isActive() && !target->isStealthyToRadar()) {
		steer();
		if (rule.smokes)
			smokeBehindOf(*this);
	}
	// Drag and thrust apply every frame, whether or not the missile steered.
	dragAndThrust();
	return true;
}

void HomingProj::steer()
{
	// In whole pixels, at its image within half a world of the missile.
	float ax = (float)(int)(target->x + rule.lead * target->vx);
	float ay = (float)(int)(target->y + rule.lead * target->vy);
	setRealDistance(ax, ay, ax, ay, x, y);
	const float bearing = getAngle(ax - x, ay - y) * 57.29578f;
	// The difference is truncated to whole degrees and wrapped. For example, a bearing of 10.7
	// against a heading of 10 gives 0, so there is no turn.
	int d = (int)(bearing - heading);
	if (d < -180)
		d += 360;
	else if (d > 180)
		d -= 360;
	// A fixed rate turns turnRate×dt per frame. The leading kinds (rate 0) turn 5 or 10 degrees
	// per frame whatever dt is.
	float step = rule.turnRate * env.dt;
	if (rule.turnRate == 0) {
		const float d2 = (ax - x) * (ax - x) + (ay - y) * (ay - y);
		step = d2 > nearDistance2 ? farStep : nearStep;
	}
	// The full step is taken even when |d| is smaller: d=3 with a step of 5 turns 2 degrees past
	// the bearing.
	if (d < 0)
		heading -= step;
	else if (d > 0)
		heading += step;
	if (heading >= 180)
		heading -= 360;
	else if (heading < -180)
		heading += 360;
}

void HomingProj::dragAndThrust()
{
	const float slowing = rule.drag * env.dt;
	float s = std::sqrt(vx * vx + vy * vy);
	if (s != 0) {
		const float b = getAngle(vx, vy);
		s -= slowing;
		// Since s was not negative before drag, this stops any speed below twice the slowing. With
		// a slowing of 40, a speed of 70 falls to 30 and is set to 0.
		if (s > -slowing && s < slowing)
			s = 0;
		vx = s * std::cos(b);
		vy = s * std::sin(b);
	}
	// The speed after drag is compared squared, so thrust stops at the square root of topSpeed2.
	if (vx * vx + vy * vy < rule.topSpeed2) {
		const float a = heading * 0.017453292f;
		vx += rule.thrust * env.dt * std::cos(a);
		vy += rule.thrust * env.dt * std::sin(a);
	}
}

SwarmMissileProj::SwarmMissileProj(float x, float y, float vx, float vy, float heading, FightingObject* owner,
	CObject* target, int damage, int range, float speed)
	: KindProj(x, y, vx, vy, heading, owner, target, damage, range, speed),
	  launchDelay((float)(std::rand() % 150 + 200) / 1000)
{}

bool SwarmMissileProj::steers()
{
	// The delay falls by dt each frame, and steering begins on the first frame after it has gone
	// below 0.
	if (launchDelay >= 0) {
		launchDelay -= env.dt;
		return false;
	}
	return true;
}
