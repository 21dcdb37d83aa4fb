#ifndef BRANTORA_COMPONENTS_BALLANDCHAIN_H
#define BRANTORA_COMPONENTS_BALLANDCHAIN_H

#include <SDL.h>

#include "battle/Junk.h"
#include "components/Special.h"

// One link of the ball's chain: a short rod from its start (the ship's side)
// to its end (the ball's side), drawn as the chain picture turned along it.
class BallChainChain {
public:
	float startX = 0, startY = 0;
	float endX = 0, endY = 0;
	// Only the first link's length is read: it sets the leash.
	float length = 10;
	// Radians, from the start to the end.
	float angle = 0;
	// 1 to 10, the link's place in the chain.
	int index = 0;

	// Lays the link out from (x, y) for link 1, else from the previous link's end.
	void init(float x, float y, const BallChainChain* previous, int index);
	// The chain picture turned along the link, in a view.
	void draw(int view);
};

// The spiked ball of the ball and chain: a piece of junk that the junk
// passes move and test like any other, held on a chain of ten links behind
// its ship. It swings around the ship, is dragged along when the chain is
// taut and strikes what it meets harder the faster it hits. It takes no
// damage and never leaves the junk list by itself: only its ability takes
// it in.
class BallChainBall : public Junk {
public:
	static const int linkCount = 10;

	BallChainBall(float x, float y, float vx, float vy, float mass, float radius, FightingObject* owner, float damage);

	SDL_Surface* ballImage;
	// The ship that let the ball out; not owned.
	FightingObject* owner;
	// Link 0 starts at the ship, the last one ends at the ball.
	BallChainChain links[linkCount];
	// Radians: the last link's angle, by which the ball is drawn turned.
	float ballAngle = 0;
	// Damage of a strike at 1 px/s or more along the line of contact.
	float impactDamage;

	// The ball cannot be hurt.
	bool damage(int amount, bool direct) override;
	// The rope step; the ball always stays in play.
	bool comp() override;
	using Junk::draw;
	// The junk drawing does not show the ball: its ability draws it.
	void draw(int x, int y) override;
	// Strikes obj when they touch; the ball always stays in play.
	bool checkCollision(CObject* obj) override;
	// Nothing bursts and nothing drops.
	void destroy() override;
	// The ball turned along its last link, in a view.
	void draw(int view);

private:
	// Shares the motion along the chain between the ship and the ball,
	// the ship counting as a mass of 1000.
	void pull(float c, float s);
};

// The ball and chain ability: a press lets the ball out into the junk
// list, another press, or running out of energy, takes it in and starts
// the cooldown. While out it costs energyUsage a second.
class BallChain : public Special {
public:
	explicit BallChain(const SpecialDef& def);
	~BallChain() override;

	// The ball in play (also in env.junk), or null.
	BallChainBall* ball = nullptr;

	void comp(FightingObject* owner) override;
	void buttonDown(FightingObject* owner, CObject* target) override;
	void draw(FightingObject* owner, int view) override;
	void end(FightingObject* owner) override;

private:
	// Takes the ball out of the junk list and deletes it, when one is out.
	void takeIn();
};

#endif
