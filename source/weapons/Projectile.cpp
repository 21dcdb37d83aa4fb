#include "weapons/Projectile.h"

#include "battle/Environment.h"

Projectile::Projectile() {}

Projectile::Projectile(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target,
	int damage, int range, float speed)
	: CObject(KIND_UNSET, x, y, vx, vy, 1, 10), heading(heading), life((float)range / speed), hitDamage(damage),
	  birthTime((int)env.clock), owner(owner), target(target)
{}

Projectile::~Projectile() {}

bool Projectile::damage(int, bool)
{
	return true;
}

bool Projectile::comp()
{
	x += vx * env.dt;
	y += vy * env.dt;
	return true;
}

void Projectile::draw(int camX, int camY, int worldW, int worldH, SDL_Rect view, int viewIndex)
{
	drawImageForPlayer(camX, camY, worldW, worldH, view, viewIndex);
}

void Projectile::drawImageForPlayer(int, int, int, int, SDL_Rect, int) {}

void Projectile::hitObj(CObject*) {}

void Projectile::hitWall(CObject*) {}
