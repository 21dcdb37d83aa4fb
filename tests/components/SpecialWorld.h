#ifndef BRANTORA_TESTS_COMPONENTS_SPECIALWORLD_H
#define BRANTORA_TESTS_COMPONENTS_SPECIALWORLD_H

#include <memory>
#include <utility>
#include <vector>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Junk.h"
#include "battle/Pixy.h"
#include "components/AreaSpecials.h"
#include "weapons/Projectile.h"

#include "support/BattleStateFixture.h"
#include "support/DummyScreen.h"
#include "support/TestParts.h"

// A fighter that answers energy and shields from fields and records the
// damage it takes as (points, direct).
class EnergyFighter : public FightingObject {
public:
	EnergyFighter(float x, float y, float energy = 100, float maxEnergy = 100) : energy(energy), maxEnergy(maxEnergy)
	{
		kind = KIND_SHIP;
		this->x = x;
		this->y = y;
	}

	float energy;
	float maxEnergy;
	float shields = 0;
	std::vector<std::pair<int, bool>> hits;

	// Records every hit as (points, direct) and returns false for each one.
	bool damage(int amount, bool direct) override
	{
		hits.push_back({amount, direct});
		return false;
	}
	float getEnergy() override { return energy; }
	float getMaxEnergy() override { return maxEnergy; }
	// No clamp is applied, so energy can rise above maxEnergy or fall below 0.
	void addEnergy(float e) override { energy += e; }
	float getShields() override { return shields; }
	void setShields(float s) override { shields = s; }
	void saveToXML(TiXmlElement*) override {}
};

// On the dummy screen, a world 2000 x 2000 with lists of fighters, junk and particles and a frame of 0.0625 s.
class SpecialWorld : public BattleStateTest {
protected:
	void SetUp() override
	{
		// The dummy screen must be open before the base setup runs, and a failure reports SDL's
		// error.
		ASSERT_TRUE(display.ok()) << SDL_GetError();
		BattleStateTest::SetUp();
		setWorld(2000, 2000);
		env.fighters = new List<FightingObject*>();
		env.junk = new List<Junk*>();
		env.pixies = new PixyList();
		env.dt = 0.0625f;
	}
	void TearDown() override
	{
		// The particles are freed through their list. The fighters, junk and shots belong to the
		// vectors, so only their lists are deleted here. The pointers are then nulled so that no
		// later test reaches deleted lists.
		env.pixies->free();
		delete env.pixies;
		delete env.junk;
		delete env.fighters;
		env.pixies = nullptr;
		env.junk = nullptr;
		env.fighters = nullptr;
		BattleStateTest::TearDown();
	}

	// A fighter in play, owned by the test.
	EnergyFighter* fighter(float x, float y, float energy = 100)
	{
		fighters.emplace_back(new EnergyFighter(x, y, energy));
		env.fighters->add(fighters.back().get());
		return fighters.back().get();
	}
	Junk* junk(int x, int y)
	{
		pieces.emplace_back(new Junk(x, y, -1, 0, 0, 2, 10, 10, nullptr, 0));
		env.junk->add(pieces.back().get());
		return pieces.back().get();
	}
	Projectile* shot(float x, float y, FightingObject* owner)
	{
		shots.emplace_back(new Projectile(x, y, 0, 0, 0, owner, nullptr, 10, 100, 1));
		env.projectiles->add(shots.back().get());
		return shots.back().get();
	}
	// The rest charge defaults to 1 per second.
	std::unique_ptr<Special> special(
		const std::string& type, float strength, float strength2, float energyUsage, float restCharge = 1)
	{
		return std::unique_ptr<Special>(makeSpecial(specialDef(type, strength, strength2, energyUsage, restCharge)));
	}

	DummyScreen display;
	std::vector<std::unique_ptr<EnergyFighter>> fighters;
	std::vector<std::unique_ptr<Junk>> pieces;
	std::vector<std::unique_ptr<Projectile>> shots;
};

#endif
