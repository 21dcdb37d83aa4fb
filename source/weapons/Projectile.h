#ifndef BRANTORA_WEAPONS_PROJECTILE_H
#define BRANTORA_WEAPONS_PROJECTILE_H

#include <list>

#include <SDL.h>

#include "battle/CObject.h"
#include "media/audio/AXSoundID.h"

class FightingObject;
class ProjectileController;
class WeaponBase;
struct ProjectileKind;

// The base of every shot: shells, pulses, waves, laser beams, rockets, homing
// missiles, the remote bomb and its fragments. The battle's projectile list
// owns every projectile; the projectile pass moves it, offers it the fighters,
// junk and walls it touches, and deletes it when its lifetime is over. A hit
// ends a projectile only by setting its life to 0.
class Projectile : public CObject {
public:
	// Heading 0, a life of 100000 s, damage 100, no owner or target.
	Projectile();
	// Mass 1, radius 10, life range / speed, born at the battle clock.
	Projectile(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target, int damage,
		int range, float speed);
	// Frees the controllers and the drawing copy and gives the kind's picture back.
	virtual ~Projectile();

	// The kind's picture from the image cache; null when it did not load.
	SDL_Surface* picture = nullptr;
	// Degrees, 0 along +x, growing towards +y.
	float heading = 0;
	// Seconds, counted from birthTime.
	float life = 100000;
	int hitDamage = 100;
	// Battle clock in ms at construction.
	int birthTime = 0;
	bool showOnRadar = true;
	bool isMissile = false;
	bool isMine = false;
	bool isLaser = false;
	FightingObject* owner = nullptr;
	CObject* target = nullptr;
	WeaponBase* weapon = nullptr;
	bool hitsWalls = true;
	bool bounces = true;
	bool diesOnHit = true;
	// 1 bullet, 2 plasma, 3 missile, 5 energy explosion, anything else none.
	int hitEffect = 1;
	// Owned; applied in order by applyControllers.
	std::list<ProjectileController*> controllers;
	AX::SoundID hitSound;

	// Projectiles take no damage.
	bool damage(int amount, bool direct) override;
	// One frame of flight: position += velocity x env.dt.
	bool comp() override;
	virtual void draw(int camX, int camY, int worldW, int worldH, SDL_Rect view, int viewIndex);
	// The turned picture centred on the projectile, when its centre lies inside the view.
	virtual void drawImageForPlayer(int camX, int camY, int worldW, int worldH, SDL_Rect view, int viewIndex);
	// Contact with a fighter or a piece of junk; team mates of the owner are passed through.
	virtual void hitObj(CObject* obj);
	// Contact with a wall; an indestructible wall ends every projectile.
	virtual void hitWall(CObject* wall);
	// Called once, just before the projectile pass removes and deletes it.
	virtual void destroy() {}

	// Damage, kill credit and drop, set-back, elastic push, effect and sound.
	void doHitCollision(CObject* obj);
	// Ends the projectile unless the object is dead.
	void doBlastCollision(CObject* obj);
	// Damages and pushes the fighters, junk and walls within radius of the projectile.
	void doBlast(float radius, float maxDamage, float power);
	void applyControllers(float dt);

protected:
	// The kinds' constructor: the base as above, then the kind's hit sound,
	// flags, hit effect, mass, picture, radius and life.
	Projectile(const ProjectileKind& kind, float x, float y, float vx, float vy, float heading, FightingObject* owner,
		CObject* target, int damage, int range, float speed);

	// A ship, drone or turret with hit points left takes the owner as its
	// last attacker, and a hit that reaches its hit points rolls its drop.
	void creditHit(CObject* obj);
	// Whether the object is on the owner's team (the same team, not 0), which
	// the owner's shots pass through.
	bool isOwnersTeamMate(CObject* obj);
	// The object's speeds along the unit vector (c, s) before and after a hit.
	struct NormalSpeeds {
		float before, after;
	};
	// The elastic exchange along (c, s) with a body of this projectile's mass
	// moving at pN along it: the object takes its new speed along (c, s),
	// unless it is immovable, and keeps its speed across.
	NormalSpeeds exchangeAlong(CObject* obj, float c, float s, float pN);
	// The half width and height of the picture, 0 without one.
	int halfWidth() const { return picture ? picture->w / 2 : 0; }
	int halfHeight() const { return picture ? picture->h / 2 : 0; }
	// Forgets the drawing copy; for kinds that replace `picture`.
	void dropTurnedPicture();

private:
	// The picture turned by the heading, remade when either changes.
	SDL_Surface* turnedPicture();

	// The kind's table row, null for a projectile made without one.
	const ProjectileKind* kindRow = nullptr;
	SDL_Surface* turned = nullptr;
	SDL_Surface* turnedFrom = nullptr;
	float turnedHeading = 0;
};

// Where a hit's power-up drop is rolled: addPowerup. Replaceable so that the
// roll can be watched.
extern void (*projectileDropRoll)(float x, float y, float vx, float vy, float chance);

// Both (1 - (sqrt(d2) / radius)^2) x the second argument, d2 a squared distance.
float getBlastDamage(float radius, float maxDamage, float d2);
float getBlastPower(float radius, float power, float d2);

#endif
