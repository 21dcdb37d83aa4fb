/*
 * Common behaviour of every projectile. It is built from a kind row (flags, sound, picture,
 * radius, life) and moved by its velocity each frame. It is drawn through a rotated copy of its
 * picture, cached per picture and heading. On contact it does damage, gives kill credit and a drop
 * roll, does a one-dimensional elastic exchange along the line of centres with an optional bounce,
 * and plays an effect and a sound. doBlast walks the fighters, junk and walls within a radius,
 * with falloff by squared distance.
 */
#include "weapons/Projectile.h"

#include <cmath>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "battle/Junk.h"
#include "battle/PowerupPass.h"
#include "battle/Wall.h"
#include "media/audio/GameSound.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/Quillo.h"
#include "weapons/Explosions.h"
#include "weapons/ProjectileController.h"
#include "weapons/ProjectileKind.h"

// Starts as addPowerup and may be reassigned; creditHit always calls through this pointer.
void (*projectileDropRoll)(float x, float y, float vx, float vy, float chance) = addPowerup;

Projectile::Projectile() {}

Projectile::Projectile(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target,
	int damage, int range, float speed)
	: CObject(KIND_UNSET, x, y, vx, vy, 1, 10), heading(heading), life((float)range / speed), hitDamage(damage),
	  birthTime((int)env.clock), owner(owner), target(target)
{}

Projectile::Projectile(const ProjectileKind& kind, float x, float y, float vx, float vy, float heading,
	FightingObject* owner, CObject* target, int damage, int range, float speed)
	: Projectile(x, y, vx, vy, heading, owner, target, damage, range, speed)
{
	kindRow = &kind;
	// The hit sound is set only for an index inside the hit list; otherwise the
	// default-constructed SoundID stays.
	if (kind.hitSound >= 0 && (size_t)kind.hitSound < hit.size())
		hitSound = hit[(size_t)kind.hitSound];
	showOnRadar = kind.radar != RADAR_HIDDEN;
	isMissile = kind.radar == RADAR_MISSILE;
	isLaser = kind.radar == RADAR_LASER;
	hitsWalls = kind.hitsWalls;
	bounces = kind.bounces;
	diesOnHit = kind.diesOnHit;
	hitEffect = kind.hitEffect;
	mass = kind.mass;
	picture = images.load(projectilePicturePath(kind.id));
	// A picture 24 px wide gives radius 12; fixedRadius keeps the 10 set above.
	if (picture && !kind.fixedRadius)
		radius = (float)(picture->w / 2);
	// With range 1000 and speed 500, LIFE_TRIPLE gives 6 s and LIFE_QUARTER 0.5 s.
	if (kind.life == LIFE_TRIPLE)
		life = (float)(range * 3) / speed;
	else if (kind.life == LIFE_QUARTER)
		life = (float)((float)range * 0.25 / speed);
}

Projectile::~Projectile()
{
	for (ProjectileController* controller : controllers)
		delete controller;
	dropTurnedPicture();
	// Only projectiles built from a kind row loaded a picture, so only they release it.
	if (kindRow)
		images.done(projectilePicturePath(kindRow->id), 0);
}

bool Projectile::damage(int, bool)
{
	return true;
}

bool Projectile::comp()
{
	// No wrapping at the world's edge happens here.
	x += vx * env.dt;
	y += vy * env.dt;
	return true;
}

void Projectile::applyControllers(float dt)
{
	for (ProjectileController* controller : controllers)
		controller->applyForces(this, dt);
}

void Projectile::draw(int camX, int camY, int worldW, int worldH, SDL_Rect view, int viewIndex)
{
	drawImageForPlayer(camX, camY, worldW, worldH, view, viewIndex);
}

void Projectile::drawImageForPlayer(int camX, int camY, int worldW, int worldH, SDL_Rect view, int)
{
	const int sx = getViewOffset(x, worldW, camX);
	const int sy = getViewOffset(y, worldH, camY);
	// Only the centre is tested, so a projectile whose centre lies just outside the view is not
	// drawn, even if part of its picture would show.
	if (sx < 0 || sx >= view.w || sy < 0 || sy >= view.h || !picture)
		return;
	SDL_Surface* drawn = turnedPicture();
	if (drawn)
		DrawIMG(drawn, view.x + sx - drawn->w / 2, view.y + sy - drawn->h / 2);
}

SDL_Surface* Projectile::turnedPicture()
{
	// Any change of picture or heading, however small, makes a new rotation.
	if (turned && turnedFrom == picture && turnedHeading == heading)
		return turned;
	dropTurnedPicture();
	turned = QLO_Rotate(picture, heading, 0);
	if (turned)
		SDL_SetColorKey(turned, SDL_SRCCOLORKEY, SDL_MapRGB(turned->format, 0, 0, 0));
	turnedFrom = picture;
	turnedHeading = heading;
	return turned;
}

void Projectile::dropTurnedPicture()
{
	if (turned)
		SDL_FreeSurface(turned);
	turned = nullptr;
	turnedFrom = nullptr;
}

bool Projectile::isOwnersTeamMate(CObject* obj)
{
	// Without an owner, or with owner team 0, nothing counts as a team mate.
	return owner && owner->getTeam() != 0 && owner->getTeam() == obj->getTeam();
}

void Projectile::hitObj(CObject* obj)
{
	if (isOwnersTeamMate(obj))
		return;
	doHitCollision(obj);
}

void Projectile::hitWall(CObject* wall)
{
	// A projectile that does not hit walls is still ended by an invulnerable wall.
	if (hitsWalls)
		doHitCollision(wall);
	if (wall->invulnerable)
		life = 0;
}

void Projectile::creditHit(CObject* obj)
{
	if (obj->kind != KIND_SHIP && obj->kind != KIND_TURRET)
		return;
	// No credit when the object already has less than 1 HP, or the hit does less than 1 damage.
	if (obj->getHP() < 1 || hitDamage < 1)
		return;
	if (FightingObject* fighter = dynamic_cast<FightingObject*>(obj))
		fighter->killer = owner;
	// Called before the damage is applied, so HP is the value before the hit: 30 HP against 40
	// damage rolls the drop.
	if (!obj->invulnerable && hitDamage >= obj->getHP())
		projectileDropRoll(obj->x, obj->y, obj->vx, obj->vy, obj->dropChance);
}

namespace {

// Speeds along and across the unit vector (c, s).
void splitVelocity(float vx, float vy, float c, float s, float& along, float& across)
{
	along = vx * c + vy * s;
	across = -vx * s + vy * c;
}

void joinVelocity(float along, float across, float c, float s, float& vx, float& vy)
{
	vx = along * c - across * s;
	vy = along * s + across * c;
}

} // namespace

Projectile::NormalSpeeds Projectile::exchangeAlong(CObject* obj, float c, float s, float pN)
{
	float oN, oT;
	splitVelocity(obj->vx, obj->vy, c, s, oN, oT);
	const float mo = obj->mass, mp = mass;
	// Elastic exchange in one dimension for the object. With equal masses it takes pN; with mo=3,
	// mp=1, oN=0 and pN=100 it gets 50.
	const float oN2 = ((mo - mp) * oN + 2 * mp * pN) / (mp + mo);
	if (!obj->immovable)
		joinVelocity(oN2, oT, c, s, obj->vx, obj->vy);
	// The speeds are returned even for an immovable object, whose velocity stays unchanged.
	return {oN, oN2};
}

void Projectile::doHitCollision(CObject* obj)
{
	if (obj->dead)
		return;
	const int contact = (int)(obj->radius + halfWidth());
	// Credit comes before damage, so creditHit sees the HP before the hit.
	creditHit(obj);
	// An invulnerable object takes no damage and ends the projectile, even one that does not die
	// on hits.
	if (obj->invulnerable)
		life = 0;
	else
		obj->damage(hitDamage, false);

	// Across the world's edge the object is met at its image nearest the shot.
	float ox = obj->x, oy = obj->y;
	getRelativePosf(ox, oy, x, y);
	const float a = getAngle(ox - x, oy - y);
	const float c = std::cos(a), s = std::sin(a);
	// The bounce sets the projectile back to contact distance from the object's nearest image,
	// along the line between them, so the two no longer overlap.
	if (bounces) {
		x = ox - contact * c;
		y = oy - contact * s;
	}

	float pN, pT;
	splitVelocity(vx, vy, c, s, pN, pT);
	const NormalSpeeds o = exchangeAlong(obj, c, s, pN);
	if (bounces)
		joinVelocity(o.before - pN + o.after, pT, c, s, vx, vy);

	if (diesOnHit)
		life = 0;

	const int ex = (int)(x + halfWidth()), ey = (int)(y + halfHeight());
	switch (hitEffect) {
	case 1: addBulletExplosion(ex, ey); break;
	case 2: addPlasmaExplosion(ex, ey); break;
	case 3: addMissileExplosion(ex, ey); break;
	case 5: addEnergyExplosion(ex, ey); break;
	default: break;
	}
	playBattleSound(hitSound, x, y);
}

void Projectile::doBlastCollision(CObject* obj)
{
	// A dead object does not end the projectile.
	if (!obj->dead)
		life = 0;
}

float getBlastDamage(float radius, float maxDamage, float d2)
{
	// Falloff is 1 - (d/radius)²: full at the centre, 0 at the radius. At d=100 with radius 200 it
	// is 0.75×max.
	const float f = std::sqrt(d2) / radius;
	return (1 - f * f) * maxDamage;
}

float getBlastPower(float radius, float power, float d2)
{
	return getBlastDamage(radius, power, d2);
}

namespace {

// The whole-pixel position moved by a world size when it lies more than half
// a world from the centre.
float blastImage(float p, float centre, int world)
{
	// Truncated to whole pixels and shifted by one world size at most, using half the world in
	// integer division.
	float q = (float)(int)p;
	if (q < centre - world / 2)
		q += world;
	else if (q > centre + world / 2)
		q -= world;
	return q;
}

// Calls reached(item, obj, ox, oy, d2) for every item of the list within radius
// of (cx, cy). The list's cursor is kept, since a blast can go off while the
// projectile pass walks the same list.
template <class T, class Reached>
void walkBlast(List<T*>* list, float cx, float cy, float radius, Reached reached)
{
	if (!list)
		return;
	list->pushi();
	list->reset();
	while (list->ready()) {
		T* item = list->iterate();
		CObject* obj = item;
		const float ox = blastImage(obj->x, cx, env.width);
		const float oy = blastImage(obj->y, cy, env.height);
		const float d2 = (cx - ox) * (cx - ox) + (cy - oy) * (cy - oy);
		// Strictly inside: an object exactly at the radius is not reached.
		if (radius * radius > d2)
			reached(item, obj, ox, oy, d2);
	}
	list->popi();
}

// The object's speed away from (cx, cy) grows by power / its mass.
void blastPush(CObject* obj, float ox, float oy, float cx, float cy, float power)
{
	if (obj->immovable)
		return;
	// Direction from the blast centre to the object's image; the speed gain is power divided by
	// mass.
	const float b = getAngle(ox - cx, oy - cy);
	obj->vx += power / obj->mass * std::cos(b);
	obj->vy += power / obj->mass * std::sin(b);
}

} // namespace

void Projectile::doBlast(float radius, float maxDamage, float power)
{
	// The centre is the projectile's position, not the centre of its picture.
	const float cx = x, cy = y;
	walkBlast(env.fighters, cx, cy, radius, [&](FightingObject* fighter, CObject* obj, float ox, float oy, float d2) {
		const float dmg = getBlastDamage(radius, maxDamage, d2);
		// The owner takes no damage or credit but is still pushed. Credit is given even to
		// invulnerable fighters, and blasts roll no drop.
		if (fighter != owner) {
			const bool credited = obj->kind == KIND_SHIP || obj->kind == KIND_TURRET;
			if (credited && obj->getHP() >= 1 && dmg > 0)
				fighter->killer = owner;
			if (!obj->invulnerable)
				obj->damage((int)dmg, false);
		}
		blastPush(obj, ox, oy, cx, cy, getBlastPower(radius, power, d2));
	});
	// Junk takes damage and push but no kill credit.
	walkBlast(env.junk, cx, cy, radius, [&](Junk*, CObject* obj, float ox, float oy, float d2) {
		if (!obj->invulnerable)
			obj->damage((int)getBlastDamage(radius, maxDamage, d2), false);
		blastPush(obj, ox, oy, cx, cy, getBlastPower(radius, power, d2));
	});
	// Walls take half damage and no push.
	walkBlast(env.walls, cx, cy, radius, [&](Wall*, CObject* obj, float, float, float d2) {
		if (!obj->invulnerable)
			obj->damage((int)(getBlastDamage(radius, maxDamage, d2) * 0.5f), false);
	});
}
