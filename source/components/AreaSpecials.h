#ifndef BRANTORA_COMPONENTS_AREASPECIALS_H
#define BRANTORA_COMPONENTS_AREASPECIALS_H

#include "components/Special.h"

// The abilities that act on what lies within a distance of the ship. All of
// them measure that distance across the world's wrap, push along a direction
// from the ship and show themselves with rings of particles.

// Pushes other fighters' projectiles in range away from the ship.
class ForceField : public Special {
public:
	explicit ForceField(const SpecialDef& def);
	void buttonDown(FightingObject* owner, CObject* target) override;
};

// Pushes the fighters and junk in range away from the ship.
class Repel : public Special {
public:
	explicit Repel(const SpecialDef& def);
	void buttonDown(FightingObject* owner, CObject* target) override;
};

// Pushes fighters in range, and junk and other fighters' projectiles within
// 500 px, sideways around the ship.
class Deflect : public Special {
public:
	explicit Deflect(const SpecialDef& def);
	void buttonDown(FightingObject* owner, CObject* target) override;
};

// Takes a third of each nearby fighter's maximum energy.
class DrainAll : public Special {
public:
	explicit DrainAll(const SpecialDef& def);
	void buttonDown(FightingObject* owner, CObject* target) override;
};

// Takes half of the target's maximum energy when it is near.
class Drain : public Special {
public:
	explicit Drain(const SpecialDef& def);
	void buttonDown(FightingObject* owner, CObject* target) override;
};

// A toggled aura that wears down every fighter in range, whole points at a time.
class Magma : public Special {
public:
	explicit Magma(const SpecialDef& def);

	// Damage gathered and not yet dealt; only its fraction carries over.
	float pendingDamage = 0;

	void comp(FightingObject* owner) override;
	void buttonDown(FightingObject* owner, CObject* target) override;
	void reset(FightingObject* owner) override;

private:
	// Deals points to f, shields first, then hull.
	static void burn(FightingObject* f, int points);
};

#endif
