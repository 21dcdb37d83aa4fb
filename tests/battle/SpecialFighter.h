/*
 * Test fighter with an energy store capped at 200: each comp recharges it by recharge times
 * env.dt, then steps the special it owns against this fighter, then runs TestFighter::comp. The
 * special is deleted with the fighter.
 */
#ifndef BRANTORA_TESTS_BATTLE_SPECIALFIGHTER_H
#define BRANTORA_TESTS_BATTLE_SPECIALFIGHTER_H

#include <cmath>

#include "components/Special.h"

#include "BattleBodies.h"

// A pass-test fighter with an energy store that recharges and a special it steps every frame.
class SpecialFighter : public TestFighter {
public:
	SpecialFighter(float x, float y, float vx, float vy, Special* special, float recharge = 30)
		: TestFighter(x, y, vx, vy, 20, 10), special(special), recharge(recharge)
	{}
	~SpecialFighter() override { delete special; }

	Special* special;
	float recharge;
	float energy = 200;

	bool comp() override
	{
		energy = std::fmin(energy + recharge * env.dt, 200);
		special->comp(this);
		return TestFighter::comp();
	}
	float getEnergy() override { return energy; }
	float getMaxEnergy() override { return 200; }
	// Not capped, so energy can go above 200 until the next comp clamps it through fmin.
	void addEnergy(float e) override { energy += e; }
	void setShields(float s) override { shields = s; }
};

#endif
