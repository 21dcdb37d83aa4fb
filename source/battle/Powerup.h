#ifndef BRANTORA_BATTLE_POWERUP_H
#define BRANTORA_BATTLE_POWERUP_H

#include <SDL.h>

#include "battle/CObject.h"

class FightingObject;

// A pick-up floating in the battle, the base of the power-up kinds. While
// free it belongs to env.powerups, drifts to a stop, wraps and ripples. A
// human ship that touches it starts it: most kinds then sit in the ship's
// slot, where the ship steps it every frame, offers it each fire press and
// deletes it when it is spent.
class Powerup : public CObject {
public:
	// Kind 3, mass 100, radius 20, highlighted on radar; the picture is entry
	// imageIndex of the power-up picture table.
	Powerup(int imageIndex, float x, float y, float vx, float vy);
	virtual ~Powerup() = default;

	// The kind's colour, of its ripples and its held disc.
	Uint32 color = 0;
	int imageIndex;
	// Battle clock (ms) at the pick-up.
	int startTime = 0;
	// True from the pick-up until the effect ends.
	bool held = false;
	// Battle clock (ms) of the last ripple sent while free.
	int lastRipple = 0;
	// Shared with the picture table, never freed here.
	SDL_Surface* picture = nullptr;

	// Power-ups take no damage.
	bool damage(int amount, bool direct) override;
	// The battle steps a free power-up through compFree.
	bool comp() override { return true; }
	using CObject::comp;
	using CObject::draw;

	// One frame of a free power-up: drift, wrap, slow down, ripple.
	void compFree();
	// The picture centred on the power-up in view `view`, while free.
	void drawFree(int view);

	// The step while held by holder.
	virtual void comp(FightingObject* holder) = 0;
	// The drawing while held, in the holder's view.
	virtual void draw(int view) = 0;
	// The holder fired; true when the power-up is used up.
	virtual bool use(FightingObject*, CObject*) { return false; }
	// The pick-up by ship.
	virtual void start(FightingObject* ship) = 0;
	// Undoes the kind's effect on the holder.
	virtual void reset(FightingObject* holder) = 0;

protected:
	// The part of every pick-up: the start time and the held flag.
	void markPickedUp();
	// Takes the power-up out of the free ones.
	void leaveFreeList();
	// Appends a ripple of the power-up's colour at its position.
	void addRipple(float maxRadius, float decay);
	// The position by the view's drawing rule, with the focus of the view as
	// reference: the place of a held power-up on the screen.
	void heldScreenPos(int view, int& sx, int& sy) const;
};

#endif
