#ifndef BRANTORA_BATTLE_JUNK_H
#define BRANTORA_BATTLE_JUNK_H

#include <SDL.h>

#include "battle/CObject.h"

// A piece of space junk: drifting debris of a battle map that bounces off
// other junk, fighters and walls, can be shot to pieces and may leave a
// power-up when it bursts. Objectives may name a piece by its map id. The
// ball of the ball-and-chain ability is a kind of junk.
class Junk : public CObject {
public:
	// The picture comes from the image cache and is not given back here.
	Junk(int x, int y, int id, float vx, float vy, float mass, float radius, int hp, SDL_Surface* picture,
		Uint32 dustColor);

	int hp;
	SDL_Surface* picture;
	// Pixel value of the debris.
	Uint32 dustColor;
	// destroy() has run.
	bool destroyed = false;

	bool damage(int amount, bool direct) override;
	// Drifts by its velocity and wraps into the world; true when the hit
	// points are gone (the piece is then destroyed and must leave env.junk).
	bool comp() override;
	int getHP() override { return hp; }
	using CObject::draw;
	// Draws the picture with its top-left corner at (x, y) on the screen.
	virtual void draw(int x, int y);
	// Bounces obj off this piece when they touch; true when the hit points
	// are gone (the piece is then destroyed and must leave env.junk).
	virtual bool checkCollision(CObject* obj);
	// Bursts into debris and rolls a power-up drop; the base acts only once.
	virtual void destroy();
	virtual ~Junk() {}
};

// Takes a destroyed piece out of env.junk (when it is still there) into
// env.spentJunk, where objectives that name it still read it.
void spendJunk(Junk* piece);
// Deletes every piece of env.junk and env.spentJunk and empties both lists.
// The map loader calls it before it fills a new battle's junk; shutdown
// calls it last.
void freeJunk();

#endif
