#ifndef BRANTORA_WEAPONS_PROJECTILE_H
#define BRANTORA_WEAPONS_PROJECTILE_H

#include <list>

#include <SDL.h>

#include "battle/CObject.h"
#include "media/audio/AXSoundID.h"

class FightingObject;
class ProjectileController;
class WeaponBase;

// The base of every shot: shells, pulses, waves, laser beams, rockets, homing
// missiles, the remote bomb and its fragments. The battle's projectile list
// owns every projectile; the projectile pass moves it, offers it the fighters,
// junk and walls it touches, and deletes it when its lifetime is over. A hit
// ends a projectile only by setting its life to 0.
class Projectile : public CObject {
public:
	Projectile();
	Projectile(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target, int damage,
		int range, float speed);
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
	std::list<ProjectileController*> controllers;
	AX::SoundID hitSound;

	bool damage(int amount, bool direct) override;
	bool comp() override;
	virtual void draw(int camX, int camY, int worldW, int worldH, SDL_Rect view, int viewIndex);
	virtual void drawImageForPlayer(int camX, int camY, int worldW, int worldH, SDL_Rect view, int viewIndex);
	// Contact with a fighter or a piece of junk.
	virtual void hitObj(CObject* obj);
	// Contact with a wall.
	virtual void hitWall(CObject* wall);
	// Called once, just before the projectile pass removes and deletes it.
	virtual void destroy() {}
};

#endif
