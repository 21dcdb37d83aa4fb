// Two computer pilots fight it out in real ships with real parts and weapons,
// stepped by the battle's passes on the collision grid at 20 ms a frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "battle/ComputerPlayer.h"
#include "battle/Junk.h"
#include "battle/Quadtree.h"
#include "components/Boosters.h"
#include "components/Engine.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "weapons/Projectile.h"
#include "weapons/ProjectileKind.h"
#include "weapons/WeaponTypes.h"

#include "FighterFixture.h"
#include "support/HeadlessFrame.h"
#include "support/TestPictures.h"

namespace {

// The first definition of the kind in the tier, null when there is none.
template <typename Def>
const Def* first(const ComponentFactory::Tiers<Def>& tiers, int tier)
{
	auto found = tiers.find(tier);
	return found == tiers.end() || found->second.empty() ? nullptr : &found->second.front();
}

// The first weapon definition of the type in the lowest tier that has one.
const WeaponDef* weaponOf(const ComponentFactory& factory, const std::string& type)
{
	for (const auto& tier : factory.weaponDefs)
		for (const WeaponDef& def : tier.second)
			if (def.type == type)
				return &def;
	return nullptr;
}

// How a duel went.
struct Outcome {
	// Frames until the first shot of each side and until one side was disabled.
	int firstShot[2] = {-1, -1};
	int attacking[2] = {-1, -1};
	int end = -1;
	int loser = -1;
	int hp[2] = {0, 0};
	float x[2] = {0, 0};
	bool operator==(const Outcome& o) const
	{
		return firstShot[0] == o.firstShot[0] && firstShot[1] == o.firstShot[1] && end == o.end && loser == o.loser &&
			hp[0] == o.hp[0] && hp[1] == o.hp[1] && x[0] == o.x[0] && x[1] == o.x[1];
	}
};

class PilotDuel : public FighterTest {
protected:
	void SetUp() override
	{
		FighterTest::SetUp();
		for (int id = 0; id < PROJ_KIND_COUNT; ++id)
			ASSERT_TRUE(writeSolidPng(projectilePicturePath(ProjectileKindId(id)), 14, 8, 230, 200, 60));
		setWorld(3000, 2000);
		// The game's own ship parts.
		ASSERT_EQ(chdir(BRANTORA_SOURCE_DIR), 0);
		testing::internal::CaptureStdout();
		parts.load("Components.brd");
		testing::internal::GetCapturedStdout();
		ASSERT_EQ(chdir(dir.path().c_str()), 0);
		for (const char* type : {"ShellCannon", "HomingMissile"})
			ASSERT_NE(weaponOf(parts, type), nullptr) << type;
		env.fighters = new List<FightingObject*>();
		env.junk = new List<Junk*>();
		freshGrid();
	}
	void TearDown() override
	{
		clear();
		delete env.grid;
		env.grid = nullptr;
		FighterTest::TearDown();
	}
	// An empty collision grid over the world.
	void freshGrid()
	{
		delete env.grid;
		env.grid = new Quadtree<FightingObject*>();
		env.grid->init(env.width, env.height, 100, 100, true);
	}
	// Frees the duel's objects and empties the grid of the freed ships.
	void clear()
	{
		env.projectiles->free();
		env.computers->free();
		env.cpuFighters->clear();
		env.fighters->free();
		freeJunk();
		env.effects->free();
		env.animations->free();
		env.pixies->free();
		freshGrid();
	}

	ComponentFactory parts;

	Ship* pilotedShip(const char* job, int team, float x, float direction)
	{
		Ship* s = new Ship(100, nullptr, std::string(job) + " pilot");
		s->x = x;
		s->y = 1000;
		s->direction = direction;
		s->team = team;
		// A ship of the game's size.
		s->radius = 24;
		s->setReactor(new Reactor(*first(parts.reactorDefs, 0)));
		s->setHull(new Hull(*first(parts.hullDefs, 0)));
		s->setShieldGen(new ShieldGen(*first(parts.shieldGenDefs, 0)));
		s->setEngine(new Engine(*first(parts.engineDefs, 0)));
		s->setBoosters(new Boosters(*first(parts.boostersDefs, 0)));
		s->setRadar(new Radar(*first(parts.radarDefs, 0)));
		WeaponDef gun = *weaponOf(parts, "ShellCannon"), missile = *weaponOf(parts, "HomingMissile");
		missile.slotPosition = 1;
		s->setWeapon(1, makeWeapon(gun, false));
		s->setWeapon(2, makeWeapon(missile, false));
		s->reset();
		env.fighters->add(s);
		env.cpuFighters->add(s);
		env.grid->add(s, s->x, s->y);
		ComputerPlayer* pilot = new ComputerPlayer(job);
		pilot->object = s;
		env.computers->add(pilot);
		return s;
	}

	// Two ships 400 px apart, facing each other, fight until one is disabled
	// or ten minutes of battle time have passed.
	Outcome duel(unsigned seed)
	{
		std::srand(seed);
		env.clock = 1000;
		Ship* ships[2] = {pilotedShip("Brute", 1, 1300, 0), pilotedShip("Scout", 2, 1700, 180)};
		ComputerPlayer* pilots[2] = {(*env.computers)[0], (*env.computers)[1]};
		Outcome out;
		for (int frame = 0; frame < 30000 && out.end < 0; ++frame) {
			float recycle[2][2];
			for (int i = 0; i < 2; ++i)
				for (int w = 0; w < 2; ++w)
					recycle[i][w] = ships[i]->getWeapon(w + 1)->recycle;
			headlessFrame();
			for (int i = 0; i < 2; ++i) {
				if (out.attacking[i] < 0 && pilots[i]->attacking)
					out.attacking[i] = frame;
				for (int w = 0; w < 2; ++w)
					if (out.firstShot[i] < 0 && ships[i]->getWeapon(w + 1)->recycle < recycle[i][w])
						out.firstShot[i] = frame;
				if (out.end < 0 && !ships[i]->isActive()) {
					out.end = frame;
					out.loser = i;
				}
			}
		}
		for (int i = 0; i < 2; ++i) {
			out.hp[i] = ships[i]->getHP();
			out.x[i] = ships[i]->x;
		}
		clear();
		return out;
	}
};

} // namespace

TEST_F(PilotDuel, TwoPilotsFightUntilOneShipIsDisabled)
{
	const Outcome first = duel(41);
	for (int i = 0; i < 2; ++i) {
		EXPECT_GE(first.attacking[i], 0) << "pilot " << i << " came to attack";
		EXPECT_GE(first.firstShot[i], 0) << "pilot " << i << " fired";
		EXPECT_LT(first.firstShot[i], 500) << "pilot " << i << ": a shot within 10 s";
	}
	ASSERT_GE(first.end, 0) << "no ship was disabled; hit points " << first.hp[0] << " and " << first.hp[1];
	EXPECT_LE(first.hp[first.loser], 0);
	EXPECT_GT(first.hp[1 - first.loser], 0) << "the other ship is still in action";

	EXPECT_TRUE(duel(41) == first) << "one seed, one duel";
}
