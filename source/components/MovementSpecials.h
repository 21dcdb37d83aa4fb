#ifndef BRANTORA_COMPONENTS_MOVEMENTSPECIALS_H
#define BRANTORA_COMPONENTS_MOVEMENTSPECIALS_H

#include <SDL.h>

#include "components/Special.h"

// The abilities that change the ship's own motion, heading or place at a
// press. Each press is one use: it needs the price in energy (at least) and
// a finished cooldown; Ambush and Vorlash also need a target.

// Takes the fraction Speed Change of the velocity away (2 sends the ship back).
class Reverse : public Special {
public:
	explicit Reverse(const SpecialDef& def);
	void buttonDown(FightingObject* owner, CObject* target) override;
};

// Turns the ship about.
class Flip : public Special {
public:
	explicit Flip(const SpecialDef& def);
	void buttonDown(FightingObject* owner, CObject* target) override;
};

// Jumps up to Max Range - 1 px toward +x and +y, keeping the fraction Percent
// Shield saved of the shields and stalling the shield generator.
class Teleport : public Special {
public:
	explicit Teleport(const SpecialDef& def);
	void buttonDown(FightingObject* owner, CObject* target) override;
};

// Jumps to the distance Range from the target, with the shields down.
class Ambush : public Special {
public:
	explicit Ambush(const SpecialDef& def);
	void buttonDown(FightingObject* owner, CObject* target) override;
};

// A boost that leaves a trail of darkening copies of the ship behind it: for
// two seconds after the boost a copy is taken every 100 ms into one of ten
// slots, and each copy is shown for 700 ms.
class GhostTrail : public Special {
public:
	~GhostTrail() override;

	static const int slots = 10;
	// Owned copies of the ship's picture; null in an empty slot.
	SDL_Surface* ghostImages[slots] = {};
	// Where each copy was taken, in whole world pixels.
	int ghostX[slots] = {};
	int ghostY[slots] = {};
	// Battle clock (ms) when each copy was taken; 0 when never.
	int ghostTimes[slots] = {};
	// Battle clock (ms) of the boost that started the trail; 0 when none runs.
	int trailStart = 0;
	// Battle clock (ms) of the last trail step that could take a copy.
	int lastGhost = 0;
	// 50 x 50 black at alpha 85, laid over every copy at each step; owned.
	SDL_Surface* shade = nullptr;

	// The cooldown step, then the trail step.
	void comp(FightingObject* owner) override;
	// The copies younger than 700 ms, whatever the trail's state.
	void draw(FightingObject* owner, int view) override;
	// Both empty every slot and stop the trail.
	void reset(FightingObject* owner) override;
	void end(FightingObject* owner) override;

	static const int shadeSize = 50;

protected:
	explicit GhostTrail(const SpecialDef& def);
	// Starts the trail anew at the current battle clock; the copies taken stay.
	void startTrail();
	// Frees the shade (before anything it is made over goes).
	void freeShade();

private:
	void emptySlots();
	// Takes a copy of the owner's picture into the first slot free for 700
	// ms; nothing when the owner has no picture or every slot is showing.
	void takeGhost(FightingObject* owner, int now);
};

// Boosts by Speed Boost along the ship's heading.
class Dash : public GhostTrail {
public:
	explicit Dash(const SpecialDef& def);
	void buttonDown(FightingObject* owner, CObject* target) override;
};

// Boosts by Speed Boost toward where the target will be, led by 0.6 s of both
// its motion and the ship's, the short way round the world.
class Vorlash : public GhostTrail {
public:
	explicit Vorlash(const SpecialDef& def);
	~Vorlash() override;

	// The pixels the shade is made over.
	Uint8 shadePixels[shadeSize * shadeSize * 4];

	void buttonDown(FightingObject* owner, CObject* target) override;

	// Seconds of motion by which the target and the ship are led.
	static constexpr float lead = 0.6f;
};

#endif
