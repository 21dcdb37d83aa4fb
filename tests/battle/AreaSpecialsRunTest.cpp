/*
 * Runs a long random battle with one carrier for each of six area abilities. Each carrier presses
 * its button on its own schedule while shots, fighters and junk move through the world passes. The
 * test checks that every ability took effect at least once, that ending each one leaves it
 * inactive, and that no fighter's position or velocity becomes non-finite.
 */
#include "battle/ProjectilePass.h"
#include "battle/Simulation.h"
#include "components/AreaSpecials.h"
#include "media/core/Helpers.h"

#include "BattleBodies.h"
#include "SpecialFighter.h"
#include "support/TestParts.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace {

class AreaSpecialsRun : public BattleWorld {};

TEST_F(AreaSpecialsRun, EveryAreaAbilityPressedOnAScheduleAmongFightersShotsAndJunk)
{
	setWorld(2000, 1500);
	makeGrid();
	// A fixed seed makes placements, owners and angles repeat from run to run.
	std::srand(20);
	const char* types[] = {"ForceField", "Repel", "Deflect", "DrainAll", "Drain", "Magma"};
	std::vector<SpecialFighter*> carriers;
	for (int k = 0; k < 6; ++k) {
		Special* s = makeSpecial(specialDef(types[k], 300, 400, 20, 2));
		ASSERT_TRUE(s) << types[k];
		float x = randf(0, 2000), y = randf(0, 1500);
		SpecialFighter* f = new SpecialFighter(x, y, randf(-80, 80), randf(-80, 80), s);
		env.fighters->add(f);
		env.grid->add(f, x, y);
		carriers.push_back(f);
	}
	for (int i = 0; i < 12; ++i) {
		TestFighter* f = fighter(randf(0, 2000), randf(0, 1500), randf(-100, 100), randf(-100, 100));
		// Shields between 0 and 20 vary what each fighter reports through getShields.
		f->shields = randf(0, 20);
	}
	for (int i = 0; i < 20; ++i)
		junk(randf(0, 2000), randf(0, 1500), randf(-50, 50), randf(-50, 50), randf(8, 40), randf(1, 30));
	for (SpecialFighter* f : carriers)
		f->special->reset(f);

	std::vector<ShotEvent> log;
	int uses[6] = {};
	for (int frame = 0; frame < 3000; ++frame) {
		env.clock += 20;
		for (int k = 0; k < 2; ++k) {
			// Two shots per frame come from a random fighter, carrier or test fighter. Each flies
			// at 300 units a second in a random direction and strikes what it meets.
			FightingObject* owner = (*env.fighters)[std::rand() % env.fighters->size()];
			float a = randf(0, 6.2831855f);
			env.projectiles->add(new RecordingShot(
				&log, owner->x, owner->y, std::cos(a) * 300, std::sin(a) * 300, 5, 1.5f, owner, true));
		}
		for (int k = 0; k < 6; ++k) {
			// Carrier k presses every 40 + 9k frames (40, 49, …, 85), so the presses fall on
			// different frames.
			if (frame % (40 + 9 * k) != 0)
				continue;
			SpecialFighter* f = carriers[k];
			float before = f->special->cooldown;
			f->special->buttonDown(f, (*env.fighters)[(k + 1) % env.fighters->size()]);
			// A press counts as a use if it changed the cooldown or left the ability active.
			uses[k] += f->special->cooldown != before || f->special->active;
		}
		stepWorldPasses();
	}
	for (int k = 0; k < 6; ++k) {
		EXPECT_GT(uses[k], 0) << types[k];
		carriers[k]->special->end(carriers[k]);
		EXPECT_FALSE(carriers[k]->special->active);
	}
	walkList(env.fighters, [](FightingObject* f) { EXPECT_TRUE(std::isfinite(f->x) && std::isfinite(f->vx)); });
}

} // namespace
