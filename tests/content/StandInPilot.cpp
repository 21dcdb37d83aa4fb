/*
 * Flies the player's ship with the game's computer pilot, and takes over the steering only when
 * the objective gives a place to be or the HUD's arrows point at an opponent out of sight. The
 * goal is worked out once, from the objective tree, in the constructor. Each comp call then tries
 * wantsPlace, then wantsArrow, and falls back to ComputerPlayer::comp when neither applies or the
 * ship is disabled or destroyed. Both checks search env.fighters through nearestOpponent, and
 * steerTo turns and thrusts toward the chosen point.
 */
#include "StandInPilot.h"
#include "ContentLint.h"

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "battle/Objective.h"
#include "media/core/Helpers.h"

namespace {

// The job of a fighter that goes for its opponents and keeps at them: it
// wants to attack from the farthest and runs only when nearly destroyed.
const char* const standInJob = "brute";
// The pilots' sight.
const float sightRange = 500;
// Close enough to an ally to cover it.
const float coverRange = 250;
// The pilots' aim: within this many degrees either side the heading is held.
const float aimTolerance = 10;
const double degreesPerRadian = 57.29577951;

} // namespace

StandInPilot::StandInPilot(FightingObject* ship, Objective* objective)
	: ComputerPlayer(standInJob), goal(goalOf(objective, ship))
{
	// The base constructor takes only the job, so the ship is attached here.
	object = ship;
}

StandInPilot::Goal StandInPilot::goalOf(Objective* o, FightingObject* ship)
{
	Goal g;
	if (auto* within = dynamic_cast<Objective_TargetWithinArea*>(o)) {
		// Only an area objective whose target is this very ship gives a place to fly to.
		if (within->target == ship) {
			g.area = true;
			g.rect = within->area;
		}
	} else if (auto* protect = dynamic_cast<Objective_ProtectTarget*>(o)) {
		// Protecting junk gives no ally to follow.
		if (protect->target && protect->target->kind != KIND_JUNK)
			g.ally = protect->target;
	} else if (auto* all = dynamic_cast<ObjectiveOperatorAND*>(o)) {
		// Children are searched in order, and the first one that yields a goal wins. Other
		// objective kinds, negations among them, yield none.
		for (int i = 0; i < all->children.size() && !g.any(); ++i)
			g = goalOf(all->children[i], ship);
	} else if (auto* any = dynamic_cast<ObjectiveOperatorOR*>(o)) {
		for (int i = 0; i < any->children.size() && !g.any(); ++i)
			g = goalOf(any->children[i], ship);
	}
	return g;
}

void StandInPilot::comp()
{
	if (!enabled || !object || object->getHP() <= 0) {
		ComputerPlayer::comp();
		return;
	}
	float gx, gy;
	if (!wantsPlace(gx, gy) && !wantsArrow(gx, gy)) {
		ComputerPlayer::comp();
		return;
	}
	// The pilot scans afresh as soon as it takes over again.
	scanTimer = 0;
	target = nullptr;
	steerTo(gx, gy);
}

FightingObject* StandInPilot::nearestOpponent(float range, bool byArrows)
{
	FightingObject* best = nullptr;
	float bestD2 = range * range;
	const int team = object->getTeam();
	List<FightingObject*>& fighters = *env.fighters;
	fighters.pushi();
	for (fighters.reset(); fighters.ready();) {
		FightingObject* f = fighters.iterate();
		// A ship of team 0 treats every other active fighter as an opponent.
		if (f == object || (team != 0 && f->getTeam() == team) || !f->isActive())
			continue;
		if (byArrows ? f->isStealthyToRadar() : f->isStealthyToSight())
			continue;
		float fx = f->x, fy = f->y;
		setRealDistance(fx, fy, fx, fy, object->x, object->y);
		const float d2 = (fx - object->x) * (fx - object->x) + (fy - object->y) * (fy - object->y);
		// Squared distances are compared, so no square root is needed. Only a strictly nearer
		// fighter replaces the best, so on a tie the first one met is kept.
		if (d2 < bestD2) {
			bestD2 = d2;
			best = f;
		}
	}
	fighters.popi();
	return best;
}

bool StandInPilot::wantsPlace(float& gx, float& gy)
{
	if (!goal.any() || nearestOpponent(sightRange, false))
		return false;
	if (goal.area) {
		gx = float(goal.rect.x + goal.rect.w / 2);
		gy = float(goal.rect.y + goal.rect.h / 2);
		setRealDistance(gx, gy, gx, gy, object->x, object->y);
		// Inside the area, the goal becomes the ship's own position, which makes steerTo stop
		// turning and not thrust.
		if (inRect(int(object->x), int(object->y), goal.rect))
			gx = object->x, gy = object->y;
		return true;
	}
	if (goal.ally->getHP() <= 0)
		return false;
	gx = goal.ally->x;
	gy = goal.ally->y;
	setRealDistance(gx, gy, gx, gy, object->x, object->y);
	// Within 250 of the ally, the ship holds its place instead of crowding it.
	if ((gx - object->x) * (gx - object->x) + (gy - object->y) * (gy - object->y) < coverRange * coverRange)
		gx = object->x, gy = object->y;
	return true;
}

bool StandInPilot::wantsArrow(float& gx, float& gy)
{
	// Arrows matter only with nothing in sight and no target already held.
	if (nearestOpponent(sightRange, false) || object->getTarget())
		return false;
	FightingObject* f = nearestOpponent(ContentLint::ArrowReach, true);
	if (!f)
		return false;
	gx = f->x;
	gy = f->y;
	setRealDistance(gx, gy, gx, gy, object->x, object->y);
	return true;
}

void StandInPilot::steerTo(float gx, float gy)
{
	object->stopTurning();
	if (gx == object->x && gy == object->y)
		return;
	const float bearing = float(getAngle(gx - object->x, gy - object->y) * degreesPerRadian);
	float offset = bearing - object->getDirection();
	// Brings the offset into -180..180. For example, a bearing of 10 against a heading of 350
	// gives -340, which becomes 20, so the ship turns right.
	if (offset < -180)
		offset += 360;
	if (offset > 180)
		offset -= 360;
	if (offset < -aimTolerance)
		object->turnLeft();
	else if (offset > aimTolerance)
		object->turnRight();
	// Thrust is applied only while the point lies less than 90 degrees to either side of the
	// heading, so the ship does not fly away from it while turning.
	if (object->canMove() && offset > -90 && offset < 90)
		object->moveForward();
}
