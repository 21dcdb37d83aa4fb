/*
 * Runs a piece of space junk through a battle. comp moves and wraps it, while damage and
 * collisions lower its hit points. destroy sprays dust and rolls a power-up only once. spendJunk
 * and freeJunk manage env's live and spent junk lists.
 */
#include "battle/Junk.h"

#include "battle/Collision.h"
#include "battle/Environment.h"
#include "battle/Pixy.h"
#include "battle/PowerupPass.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"

#include <cmath>
#include <cstdlib>

namespace {

const float dropPercent = 10;
const float degreesPerRadian = 57.29577951f;

void freePieces(List<Junk*>* list)
{
	if (list)
		list->free();
}

} // namespace

Junk::Junk(
	int x, int y, int id, float vx, float vy, float mass, float radius, int hp, SDL_Surface* picture, Uint32 dustColor)
	: CObject(KIND_JUNK, (float)x, (float)y, vx, vy, mass, radius), hp(hp), picture(picture), dustColor(dustColor)
{
	// A 10 % drop chance, handed to addPowerup when the piece bursts.
	dropChance = dropPercent;
	this->id = id;
}

bool Junk::damage(int amount, bool)
{
	int before = hp;
	hp -= amount;
	// Only the hit that takes the points from 1 or more to 0 or less destroys the piece and
	// answers true; hits on a piece already at 0 answer false.
	if (hp <= 0 && before >= 1) {
		destroy();
		return true;
	}
	return false;
}

bool Junk::comp()
{
	x += env.dt * vx;
	y += env.dt * vy;
	wrapIntoWorld(x, y);
	if (hp > 0)
		return false;
	destroy();
	return true;
}

void Junk::draw(int px, int py)
{
	DrawIMG(picture, px, py);
}

bool Junk::checkCollision(CObject* obj)
{
	if (obj->dead)
		return false;
	Touch t;
	if (touching(*this, *obj, t)) {
		float impact = bounce(*this, *obj, t, mass, bounceMass(*obj), true);
		addTouchDebris(env.pixies, *this, *obj, t, impact);
	}
	if (hp <= 0) {
		destroy();
		return true;
	}
	return false;
}

void Junk::destroy()
{
	if (destroyed)
		return;
	destroyed = true;
	// Detail 2 gives 200 specks of dust, any other detail 100.
	int count = env.detail == 2 ? 200 : 100;
	for (int i = 0; i < count; ++i) {
		float v = randf(10, 130);
		float angle = (std::rand() % 360) / degreesPerRadian;
		float pvx = v * std::cos(angle), pvy = v * std::sin(angle);
		// The start point is the truncated position plus a fifth of the speck's velocity, so with
		// speeds of 10..130 each speck starts 2 to 26 px out.
		addPixy(env.pixies, (float)(int)x + pvx / 5, (float)(int)y + pvy / 5, pvx, pvy, dustColor, 0, false);
	}
	addPowerup(x, y, vx, vy, dropChance);
}

void spendJunk(Junk* piece)
{
	if (env.junk)
		env.junk->remove(piece);
	// The spent list is made on first use.
	if (!env.spentJunk)
		env.spentJunk = new List<Junk*>();
	env.spentJunk->add(piece);
}

void freeJunk()
{
	freePieces(env.junk);
	freePieces(env.spentJunk);
}
