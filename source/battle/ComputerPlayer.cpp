#include "battle/ComputerPlayer.h"

#include <cmath>
#include <cstdlib>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "components/Hull.h"
#include "media/core/Helpers.h"

namespace {

// Opponents are seen only closer than 500 px.
const float sightRange2 = 250000;
const double degreesPerRadian = 57.29577951;
const double radiansPerDegree = 0.017453292;
// Within this many degrees either side a pilot turning toward its target holds its heading.
const float aimTolerance = 10;
const float fullCharge = 100;
// Distances reach the curves in units of 800 px.
const float distanceScale = 800;

// The game's hull reader. Until the hull component can be read here, no
// fighter has a known maximum, and so no pilot runs for it.
float hullMaxHP(FightingObject* fighter)
{
	Hull* hull = fighter->getHull();
	return hull ? (float)hull->hpMax.get() : 0;
}

MaxHPReader maxHPReader = hullMaxHP;

bool even(int n)
{
	return n % 2 == 0;
}

// The weapon number of the k-th present weapon slot (k from 0); a fighter
// that reports fewer present slots than weapons gets slot k + 1.
int presentWeapon(FightingObject* fighter, int k)
{
	int present = 0;
	for (int slot = 1; slot <= 2; ++slot) {
		if (fighter->getWeapon(slot) && present++ == k)
			return slot;
	}
	return k + 1;
}

} // namespace

float fighterMaxHP(FightingObject* fighter)
{
	return maxHPReader(fighter);
}

void setMaxHPReader(MaxHPReader reader)
{
	maxHPReader = reader ? reader : hullMaxHP;
}

ComputerPlayer::ComputerPlayer(const std::string& jobName) : job(jobNamed(jobName)) {}

void ComputerPlayer::comp()
{
	if (object)
		object->stopTurning();
	if (!enabled || !object || object->getHP() <= 0)
		return;
	float sx = object->x;
	float sy = object->y;
	scanSight(sx, sy);

	CObject* t = target;
	if (!t && object->getRadar())
		t = object->getTarget();
	if (!t) {
		wander();
		return;
	}

	float tx = t->x;
	float ty = t->y;
	setRealDistance(tx, ty, tx, ty, sx, sy);
	float dist2 = (sx - tx) * (sx - tx) + (sy - ty) * (sy - ty);
	float bearing = (float)(getAngle(tx - sx, ty - sy) * degreesPerRadian);
	float offset = bearing - object->getDirection();
	if (offset < -180)
		offset += 360;
	if (offset > 180)
		offset -= 360;

	decisionCharge += decisionRate;
	if (decisionCharge > fullCharge) {
		decisionCharge = 0;
		decide(dist2);
	}
	turn(offset);
	move(bearing, offset);
	shoot(t);
}

void ComputerPlayer::scanSight(float sx, float sy)
{
	scanTimer -= env.dt;
	if (scanTimer > 0)
		return;
	scanTimer = 1 / scanRate;
	target = nullptr;
	float best = sightRange2;
	int team = object->getTeam();
	List<FightingObject*>& fighters = *env.fighters;
	fighters.pushi();
	fighters.reset();
	while (fighters.ready()) {
		FightingObject* f = fighters.iterate();
		if (f == object || (team != 0 && f->getTeam() == team) || !f->isActive() || f->isStealthyToSight())
			continue;
		float fx = (float)(int)f->x;
		float fy = (float)(int)f->y;
		setRealDistance(fx, fy, fx, fy, sx, sy);
		float d2 = (sx - fx) * (sx - fx) + (sy - fy) * (sy - fy);
		if (d2 < best) {
			best = d2;
			target = f;
		}
	}
	fighters.popi();
}

void ComputerPlayer::wander()
{
	if (even(std::rand()))
		object->moveForward();
	if (even(std::rand()))
		object->turnRight();
}

void ComputerPlayer::decide(float dist2)
{
	if (wantsToEscape()) {
		moveMode = MOVE_ESCAPE;
		turnMode = TURN_AWAY;
		attacking = 0;
		return;
	}
	float d = std::sqrt(dist2) / distanceScale;
	chooseMove(d);
	turnMode = TURN_TOWARD;
	// Once attacking, a pilot stops only by escaping.
	float mod = job.getRationalMod();
	float wish = mod * job.attackDistanceCurve(d);
	if (wish > randf(0.2f, 0.6f))
		attacking = 1;
}

bool ComputerPlayer::wantsToEscape()
{
	if (!object->canMove() || !object->getHull())
		return false;
	// A hull that holds no hit points gives no health fraction.
	float maxHP = fighterMaxHP(object);
	if (maxHP <= 0)
		return false;
	float h = (float)object->getHP() / maxHP;
	float mod = job.getRationalMod();
	float wish = mod * job.escapeCurve(h);
	return wish > randf(0.1f, 0.6f);
}

void ComputerPlayer::chooseMove(float d)
{
	float backup = job.getRationalMod() * job.backupCurve(d);
	float strafe = job.getRationalMod() * job.strafeCurve(d);
	float chase = job.getRationalMod() * job.chaseCurve(d);
	if (chase > backup && chase > strafe) {
		moveMode = MOVE_CHASE;
	} else if (backup > chase && backup > strafe) {
		moveMode = MOVE_BACKUP;
	} else {
		float draw = randf(0, 1);
		moveMode = (draw < job.strafeChance && strafe > chase && strafe > backup) ? MOVE_STRAFE : MOVE_NONE;
	}
}

void ComputerPlayer::turn(float offset)
{
	if (turnMode == TURN_AWAY) {
		if (offset < aimTolerance)
			object->turnRight();
		else
			object->turnLeft();
	} else if (turnMode == TURN_TOWARD) {
		if (offset < -aimTolerance)
			object->turnLeft();
		else if (offset > aimTolerance)
			object->turnRight();
	}
}

void ComputerPlayer::move(float bearing, float offset)
{
	if (!object->canMove())
		return;
	switch (moveMode) {
	case MOVE_ESCAPE: object->moveForward(); break;
	case MOVE_CHASE:
		if (offset > -90 && offset < 90)
			object->moveForward();
		break;
	case MOVE_STRAFE:
		if (even(std::rand()))
			object->boost((float)((bearing + 90) * radiansPerDegree));
		break;
	case MOVE_BACKUP:
		if (even(std::rand()))
			object->boost((float)((bearing + 180) * radiansPerDegree));
		break;
	default: break;
	}
}

void ComputerPlayer::shoot(CObject* t)
{
	if (attacking != 1 || !object->canAttack())
		return;
	int count = object->getNumWeapons();
	if (count < 1)
		return;
	// Only the slots that hold a weapon are drawn from, so a fighter whose
	// first slot is empty still fires its second.
	int k = std::rand() % count;
	if (fireCharge <= fullCharge)
		fireCharge += fireRate;
	if (k > 1)
		return;
	int weapon = presentWeapon(object, k);
	if (fireCharge >= fullCharge) {
		object->fire(weapon, t);
		fireCharge = 0;
	}
	if (std::rand() % 50 == 0)
		object->fireRelease(weapon, t);
}
