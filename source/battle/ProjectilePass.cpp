/*
 * Moves each projectile in flight once per frame and settles its contacts. Fighters are refiled
 * and walls and junk filed first, so the near searches see this frame's places. Each projectile
 * then moves, wraps, meets fighters (lasers sweep instead), junk and walls, and only then is its
 * lifetime checked.
 */
#include "battle/ProjectilePass.h"

#include "battle/Collision.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Junk.h"
#include "battle/NearSearch.h"
#include "battle/Wall.h"
#include "weapons/LaserProjectiles.h"
#include "weapons/Projectile.h"

namespace {

// Whether q, at its image nearest p, lies closer to p than their radii.
bool overlaps(const CObject& p, const CObject& q)
{
	float x = q.x, y = q.y;
	imageNear(x, y, p.x, p.y);
	float reach = q.radius + p.radius;
	float dx = x - p.x, dy = y - p.y;
	// Strict comparison: radii 3 and 2 at distance exactly 5 give 25 > 25, no contact.
	return reach * reach > dx * dx + dy * dy;
}

void offerFighters(Projectile* p, float largest)
{
	visitFighters(*p, largest, [p](FightingObject* q) {
		// A projectile never hits its own owner.
		if (q == p->owner || !overlaps(*p, *q))
			return;
		float x = q->x, y = q->y;
		p->hitObj(q);
		// A hit that pushed the fighter refiles it, so later projectiles this pass find it where
		// it now is.
		if (q->x != x || q->y != y)
			refileFighter(q);
	});
}

void offerJunk(Projectile* p)
{
	visitPieces(junkGrid(), env.junk, *p, [p](Junk* j) {
		if (!overlaps(*p, *j))
			return;
		float x = j->x, y = j->y;
		p->hitObj(j);
		// A blast may have taken a ball and chain's ball out with its ship.
		if (junkGrid().holds(j) && (j->x != x || j->y != y))
			junkGrid().refresh(j);
	});
}

void offerWalls(Projectile* p)
{
	visitPieces(wallGrid(), env.walls, *p, [p](Wall* w) {
		if (overlaps(*p, *w))
			p->hitWall(w);
	});
}

bool lifeOver(const Projectile* p)
{
	return (env.clock - p->birthTime) / 1000 > p->life;
}

} // namespace

void compProjectiles()
{
	List<Projectile*>* projectiles = env.projectiles;
	if (!projectiles)
		return;
	float largest = refileFighters();
	fileWallsAndJunk();
	projectiles->reset();
	while (projectiles->ready()) {
		Projectile* p = projectiles->iterate();
		p->comp();
		wrapIntoWorld(p->x, p->y);
		if (p->isLaser)
			LaserProj::sweep(p);
		else
			offerFighters(p, largest);
		offerJunk(p);
		offerWalls(p);
		// Checked after the contacts, so a projectile still hits in its last frame.
		if (lifeOver(p)) {
			p->destroy();
			projectiles->remove();
			delete p;
		}
	}
}
