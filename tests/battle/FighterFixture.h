/*
 * Gives battle tests a fixture that builds on the ship fixture. SetUp gives the shared environment
 * fresh, empty lists for graphical effects and animations. TearDown frees their contents, deletes
 * them and nulls the pointers before the base teardown runs. A special-ability stub counts its end
 * calls, and make builds a drone, turret or ship behind one ArmedFighter pointer.
 */
#ifndef BRANTORA_TESTS_BATTLE_FIGHTERFIXTURE_H
#define BRANTORA_TESTS_BATTLE_FIGHTERFIXTURE_H

#include <memory>
#include <string>

#include <tinyxml.h>

#include "battle/ArmedFighter.h"
#include "battle/Drone.h"
#include "battle/Ship.h"
#include "battle/Turret.h"
#include "components/Hull.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/GraphicalEffect.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"

// A special ability that counts how often it was ended.
class EndCountingSpecial : public Special {
public:
	EndCountingSpecial() : Special(testHead("Special")) {}
	int ends = 0;
	void comp(FightingObject*) override {}
	void saveComponent(TiXmlElement*) override {}
	void buttonDown(FightingObject*, CObject*) override {}
	// Only end has an effect, so a test reads ends to learn how many times the ability was
	// stopped.
	void end(FightingObject*) override { ++ends; }
};

enum FighterKind { SHIP, DRONE, TURRET };

// Ships, drones and turrets with the battle's effect and animation lists.
class FighterTest : public ShipTest {
protected:
	void SetUp() override
	{
		ShipTest::SetUp();
		env.effects = new List<GraphicalEffect*>();
		env.animations = new List<AnimationXYT*>();
	}
	void TearDown() override
	{
		env.effects->free();
		delete env.effects;
		// Nulling the pointers after delete keeps a later test from reaching the freed lists
		// through env.
		env.effects = nullptr;
		env.animations->free();
		delete env.animations;
		env.animations = nullptr;
		ShipTest::TearDown();
	}

	// Any kind other than DRONE or TURRET, SHIP included, gives a Ship. Each fighter gets the
	// image id, a null second argument and its kind's name.
	static std::unique_ptr<ArmedFighter> make(FighterKind kind, int imageId = 100)
	{
		if (kind == DRONE)
			return std::make_unique<Drone>(imageId, nullptr, "Drone");
		if (kind == TURRET)
			return std::make_unique<Turret>(imageId, nullptr, "Turret");
		return std::make_unique<Ship>(imageId, nullptr, "Ship");
	}
};

#endif
