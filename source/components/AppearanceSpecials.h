#ifndef BRANTORA_COMPONENTS_APPEARANCESPECIALS_H
#define BRANTORA_COMPONENTS_APPEARANCESPECIALS_H

#include <vector>

#include <SDL.h>

#include "components/Special.h"

// The abilities that change how the ship looks, and the one that makes it
// heavier. Illusion, ColorSwap and Massive offer their picture for the
// ship's drawing while their effect shows (getAppearance); until a reset has
// named their fighter they take the one passed to the press.

// A toggle that draws ghost copies of the ship around it; in the other
// players' views each ghost carries the ship's bars and name. Costs energy
// a second while on.
class Mirage : public Special {
public:
	explicit Mirage(const SpecialDef& def);

	// Offset of each ghost from the ship, whole pixels from -300 to 299, drawn at each switch-on.
	std::vector<float> offsetX;
	std::vector<float> offsetY;
	// Number of ghosts, Number of Mirages rounded (never below 0), taken at reset.
	int mirageCount = 0;

	void comp(FightingObject* owner) override;
	void buttonDown(FightingObject* owner, CObject* target) override;
	void draw(FightingObject* owner, int view) override;
	void reset(FightingObject* owner) override;
	void end(FightingObject* owner) override;
};

// A toggle that shows the ship turned otherwise than it flies: spinning,
// held at the heading of the switch-on, or swaying; each switch-on takes the
// next of the three. Costs energy a second while on.
class Illusion : public Special {
public:
	explicit Illusion(const SpecialDef& def);
	~Illusion() override;

	// Degrees of turn, 0 at each switch-on.
	float rotation = 0;
	// The fighter's heading at the switch-on.
	float startHeading = 0;
	// 0 spin, 1 hold, 2 sway; -1 before the first switch-on.
	int mode = -1;
	// Not owned.
	FightingObject* owner = nullptr;
	SDL_Surface* baseImage = nullptr;
	// Owned: baseImage turned by the illusion against the fighter's own turn.
	SDL_Surface* rotatedImage = nullptr;

	void comp(FightingObject* owner) override;
	void buttonDown(FightingObject* owner, CObject* target) override;
	void reset(FightingObject* owner) override;
	void end(FightingObject* owner) override;
	// The turned picture while on.
	SDL_Surface* getAppearance() override;

private:
	void freeRotated();
};

// Each use selects the next of the ship's own picture and its red, green and
// blue tinted copies.
class ColorSwap : public Special {
public:
	explicit ColorSwap(const SpecialDef& def);
	~ColorSwap() override;

	static const int tints = 3;
	// Not owned.
	FightingObject* owner = nullptr;
	SDL_Surface* baseImage = nullptr;
	// Owned copies of baseImage tinted toward red, green and blue.
	SDL_Surface* tintedCopies[tints] = {};
	// baseImage or one of the copies.
	SDL_Surface* currentImage = nullptr;

	void buttonDown(FightingObject* owner, CObject* target) override;
	// Makes the copies from the fighter's picture and selects it.
	void reset(FightingObject* owner) override;
	void end(FightingObject* owner) override;
	// The copy selected, if one is.
	SDL_Surface* getAppearance() override;

private:
	void freeCopies();
};

// While the control is held and the energy lasts, the ship is heavier by
// Extra Mass; it gets its own mass back on release, when the energy runs
// out, when it is disabled and when the battle ends.
class Massive : public Special {
public:
	explicit Massive(const SpecialDef& def);
	~Massive() override;

	// The fighter's mass before the extra mass.
	float savedMass = 0;
	// Not owned.
	FightingObject* owner = nullptr;
	// Owned copy of the fighter's picture, tinted.
	SDL_Surface* tintedImage = nullptr;

	void comp(FightingObject* owner) override;
	void buttonDown(FightingObject* owner, CObject* target) override;
	void buttonUp(FightingObject* owner, CObject* target) override;
	void reset(FightingObject* owner) override;
	void end(FightingObject* owner) override;
	// The tinted picture while held.
	SDL_Surface* getAppearance() override;

private:
	// Takes the extra mass off the fighter that carries it.
	void dropMass();
};

#endif
