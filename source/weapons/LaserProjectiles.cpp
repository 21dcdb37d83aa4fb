/*
 * Builds the hit-scan beams. The constructor lays a beam along the heading at the kind's length,
 * scans the fighters for the nearest one inside the beam's cone and radius, shortens the beam to
 * end there and hits it at once. After that, the projectile pass calls sweep each frame, which
 * keeps the start in place on the first frame and then walks it forward while the end stays put.
 * comp moves hitState on and ends the beam once it is spent. draw clips the line to the view and
 * adds four blended copies, each shifted by one pixel.
 */
#include "weapons/LaserProjectiles.h"

#include <algorithm>
#include <cmath>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/Quillo.h"
#include "weapons/Explosions.h"

namespace {

const LaserBeam laserBeams[] = {
	// id, length, colour
	{PROJ_ARGON_LASER, 1200, 153, 68, 68},
	{PROJ_PULSE_LASER, 800, 68, 68, 153},
};

const LaserBeam& laserBeam(ProjectileKindId id)
{
	// Any id other than the pulse laser gets the argon row.
	return id == PROJ_PULSE_LASER ? laserBeams[1] : laserBeams[0];
}

// Half the beam's cone, degrees off the heading.
const float coneHalf = 75;
// The blended copies of the line, one pixel to each side.
const Uint8 glowAlpha = 96;
const int glowShifts[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Cuts the segment (x1, y1)-(x2, y2) to the rectangle [left, right] x [top, bottom]; false when nothing is left.
bool clipSegment(float& x1, float& y1, float& x2, float& y2, float left, float top, float right, float bottom)
{
	// Parametric (Liang–Barsky) clipping: t0 and t1 bound the part of the segment that lies
	// inside. For example, x from -10 to 10 against left 0 gives p=-20, q=-10, t=0.5, so the start
	// moves to x=0.
	float t0 = 0, t1 = 1;
	const float dx = x2 - x1, dy = y2 - y1;
	const float p[4] = {-dx, dx, -dy, dy};
	const float q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
	for (int i = 0; i < 4; ++i) {
		// A segment parallel to this edge is either wholly outside it (q<0) or puts no bound on t.
		if (p[i] == 0) {
			if (q[i] < 0)
				return false;
			continue;
		}
		const float t = q[i] / p[i];
		// A negative p means the segment enters across this edge, which raises t0; a positive p
		// means it leaves, which lowers t1.
		if (p[i] < 0)
			t0 = std::max(t0, t);
		else
			t1 = std::min(t1, t);
		if (t0 > t1)
			return false;
	}
	// The start is saved because x1 and y1 are overwritten before the end is computed from them.
	const float sx = x1, sy = y1;
	x1 = sx + t0 * dx;
	y1 = sy + t0 * dy;
	x2 = sx + t1 * dx;
	y2 = sy + t1 * dy;
	return true;
}

} // namespace

LaserProj::LaserProj(const ProjectileKind& kind, float x, float y, float vx, float vy, float heading,
	FightingObject* owner, CObject* target, int damage, int range, float speed)
	: Projectile(kind, x, y, vx, vy, heading, owner, target, damage, range, speed), beam(laserBeam(kind.id))
{
	// Degrees to radians; the vx and vy passed in are replaced, so the beam's length does not
	// depend on speed.
	const double a = heading / 57.295779;
	this->vx = (float)(beam.length * std::cos(a));
	this->vy = (float)(beam.length * std::sin(a));
	if (this->heading > 180)
		this->heading -= 360;
	else if (this->heading < -180)
		this->heading += 360;
	// A vertical beam leaves slope and intercept at 0, which avoids dividing by zero.
	if (this->vx != 0) {
		slope = this->vy / this->vx;
		intercept = y - slope * x;
	}
	// The shortened beam ends at the centre of the fighter's image nearest the start, so hitObj's
	// burst at x+vx lands on the fighter.
	if (FightingObject* hit = scan()) {
		int dx, dy;
		shiftNearStart(hit, dx, dy);
		this->vx = hit->x + dx - x;
		this->vy = hit->y + dy - y;
		hitObj(hit);
	}
	beamColor = SDL_MapRGB(RGB_getFormat(), beam.r, beam.g, beam.b);
}

void LaserProj::shiftNearStart(const CObject* obj, int& dx, int& dy) const
{
	const int ox = (int)obj->x, oy = (int)obj->y;
	int nx = ox, ny = oy;
	getClosestPos(nx, ny, (int)x, (int)y);
	dx = nx - ox;
	dy = ny - oy;
}

FightingObject* LaserProj::scan()
{
	List<FightingObject*>* fighters = env.fighters;
	if (!fighters)
		return nullptr;
	// Fighters whose nearest image is as far as the beam's length or farther are never taken; an
	// 800 px beam starts best at 640000.
	int best = beam.length * beam.length;
	FightingObject* hit = nullptr;
	// The list's cursor is saved and restored around this walk.
	fighters->pushi();
	fighters->reset();
	while (fighters->ready()) {
		FightingObject* f = fighters->iterate();
		if (f == owner)
			continue;
		int dx, dy;
		shiftNearStart(f, dx, dy);
		const float fx = f->x + dx - x, fy = f->y + dy - y;
		const int d2 = (int)(fx * fx + fy * fy);
		// Only a strictly nearer fighter replaces the current one, so on a tie the first found is
		// kept.
		if (d2 < best && checkCollision(f, beam.length, heading)) {
			best = d2;
			hit = f;
		}
	}
	fighters->popi();
	return hit;
}

bool LaserProj::checkCollision(CObject* obj, int, float heading)
{
	if (obj->dead)
		return false;
	int dx, dy;
	shiftNearStart(obj, dx, dy);
	const float ox = (float)((int)obj->x + dx) - x, oy = (float)((int)obj->y + dy) - y;
	// getAngle gives radians. The difference from the heading is wrapped into [-180, 180] before
	// the cone test, which rejects objects behind the start.
	float d = getAngle(ox, oy) * 57.29578f - heading;
	if (d < -180)
		d += 360;
	else if (d > 180)
		d -= 360;
	if (d < -coneHalf || d > coneHalf)
		return false;
	// The distance from the line by the cross product with the beam, which
	// also holds for a beam along the y axis.
	const float length2 = vx * vx + vy * vy;
	if (length2 == 0)
		return false;
	// e is the cross product, and e²/|beam|² is the squared distance from the line. A beam of
	// (800,0) and an object at (400,30) with radius 40 give 900 ≤ 1600, which is a hit.
	const float e = vx * oy - vy * ox;
	return obj->radius * obj->radius >= e * e / length2;
}

bool LaserProj::spent() const
{
	return !firstFrame && vx * vx + vy * vy <= sweepStep * sweepStep;
}

bool LaserProj::comp()
{
	// A hit marked in the constructor becomes 2 at the first comp, and from then on draw skips the
	// beam.
	if (hitState == 1)
		hitState = 2;
	if (spent())
		life = 0;
	return true;
}

bool LaserProj::holdsStart(Projectile* p)
{
	// A projectile that is not a LaserProj is never held, so sweep moves it like a beam.
	LaserProj* laser = dynamic_cast<LaserProj*>(p);
	if (!laser)
		return false;
	if (laser->firstFrame) {
		laser->firstFrame = false;
		return true;
	}
	return laser->spent();
}

void LaserProj::sweep(Projectile* p)
{
	if (holdsStart(p))
		return;
	// The start moves and vx, vy shrink by the same amount, so the end point stays fixed. A 1200
	// px beam is spent after 23 sweeps, when 50 px remain.
	const float a = p->heading * 0.017453292f;
	const float dx = std::cos(a) * sweepStep, dy = std::sin(a) * sweepStep;
	p->x += dx;
	p->y += dy;
	p->vx -= dx;
	p->vy -= dy;
}

void LaserProj::draw(int camX, int camY, int, int, SDL_Rect view, int viewIndex)
{
	if (hitState >= 2)
		return;
	int sx, sy;
	getViewPos(x, y, camX, camY, viewIndex, sx, sy);
	// End of the beam on screen: the start's view position plus the beam vector.
	const int ex = (int)(sx + vx), ey = (int)(sy + vy);
	const int left = view.x, top = view.y, right = view.x + view.w, bottom = view.y + view.h;
	// Fast rejection when both endpoints lie past the same side of the view.
	if ((sx < left && ex < left) || (sy < top && ey < top) || (sx > right && ex > right) ||
		(sy > bottom && ey > bottom))
		return;
	float x1 = (float)sx, y1 = (float)sy, x2 = (float)ex, y2 = (float)ey;
	// Clipped to right-1 and bottom-1 so that neither endpoint falls outside the view's last
	// column or row.
	if (!clipSegment(x1, y1, x2, y2, (float)left, (float)top, (float)(right - 1), (float)(bottom - 1)))
		return;
	const Sint16 ax = (Sint16)std::lround(x1), ay = (Sint16)std::lround(y1);
	const Sint16 bx = (Sint16)std::lround(x2), by = (Sint16)std::lround(y2);
	QLO_Line(screen, ax, ay, bx, by, beamColor);
	for (const int* d : glowShifts)
		QLO_LineBlend(
			screen, Sint16(ax + d[0]), Sint16(ay + d[1]), Sint16(bx + d[0]), Sint16(by + d[1]), beamColor, glowAlpha);
}

void LaserProj::hitObj(CObject* obj)
{
	if (obj->dead || isOwnersTeamMate(obj))
		return;
	// After a hit from the constructor, x+vx is the fighter's position, so the burst lands on it.
	addLaserExplosion((int)(x + vx), (int)(y + vy), beamColor);
	hitState = 1;
	creditHit(obj);
	if (!obj->invulnerable)
		obj->damage(hitDamage, false);
	// Away from the owner along the short line, the beam counting as a
	// normal speed of 1; along the beam when it has no owner.
	float a = heading * 0.017453292f;
	// The push direction runs from the owner to the object's image nearest the owner. The exchange
	// uses the beam's mass with a normal speed of 1.
	if (owner) {
		float ox = obj->x, oy = obj->y;
		getRelativePosf(ox, oy, owner->x, owner->y);
		a = getAngle(ox - owner->x, oy - owner->y);
	}
	exchangeAlong(obj, std::cos(a), std::sin(a), 1);
}
