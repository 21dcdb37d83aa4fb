// A player with real parts: the garage and ship in the saved record, what the
// player frees, the ship battle sounds are heard from, and shutdown.
#include "battle/BattleListener.h"
#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "battle/Message.h"
#include "battle/Ship.h"
#include "components/ComponentFactory.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Reactor.h"
#include "media/audio/AudioFixture.h"
#include "media/audio/GameSound.h"
#include "media/draw/ScrollingList.h"
#include "support/GameCopy.h"
#include "support/MenuScript.h"
#include "support/ShipFixture.h"
#include "support/TempDir.h"
#include "support/TestParts.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace {

class PlayerWithParts : public ShipTest {
protected:
	// A player holding a ship, a garage of a hull, an engine and a weapon,
	// and two messages.
	static HumanPlayer* equippedPlayer()
	{
		// The caller owns the returned player; the first test deletes it directly, the second
		// deletes it through env.players.
		HumanPlayer* player = new HumanPlayer("Ana", 1);
		player->garage->add(new Hull(hullDef(50)));
		player->garage->add(new Engine(engineDef(100, 100, 50, 10)));
		player->garage->add(new TestWeapon);
		// The ship becomes the player's object, so deleting the player is expected to free it and
		// its weapon along with the garage's weapon.
		Ship* ship = new Ship(100, nullptr, "Vega");
		ship->setReactor(new Reactor(reactorDef(10, 0, 100)));
		ship->setWeapon(1, new TestWeapon);
		player->object = ship;
		for (int i = 0; i < 2; ++i)
			player->messages->add(new Message);
		return player;
	}
};

// Collects the tag names of the direct child elements, each followed by a space; a parent without
// children gives an empty string.
std::string childNames(TiXmlElement* parent)
{
	std::string names;
	for (TiXmlElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement())
		names += std::string(e->Value()) + " ";
	return names;
}

} // namespace

TEST_F(PlayerWithParts, GarageInListOrderThenTheShipAndAllFreedWithThePlayer)
{
	HumanPlayer* player = equippedPlayer();
	TiXmlElement root("Profile");
	player->savePlayer(&root);
	TiXmlElement* saved = root.FirstChildElement("Player");
	ASSERT_NE(saved, nullptr);
	// The player has no campaigns, so no Campaign elements come before Controls.
	EXPECT_EQ(childNames(saved), "Controls Garage Ship ");
	// The garage keeps the order of the add() calls in equippedPlayer.
	EXPECT_EQ(childNames(saved->FirstChildElement("Garage")), "Hull Engine Weapon ");
	// Only the parts set on the ship are written: a reactor and weapon 1, with no hull or engine.
	EXPECT_EQ(childNames(saved->FirstChildElement("Ship")), "Reactor Weapon ");
	EXPECT_EQ(player->garage->size(), 3) << "saving takes nothing out";

	// TestWeapon::destroyed is a static count shared across tests, so the check is relative to its
	// value just before the delete.
	const int before = TestWeapon::destroyed;
	delete player;
	EXPECT_EQ(TestWeapon::destroyed, before + 2) << "the garage's weapon and the ship's";
}

TEST_F(PlayerWithParts, BattleSoundsAreHeardFromTheFirstPlayersShip)
{
	// The world size set here is what the listener reports as its width and height below.
	setWorld(2000, 2000);
	EXPECT_FALSE(battleSoundListener().present) << "no player";
	env.players[0] = new HumanPlayer("Ana", 1);
	EXPECT_FALSE(battleSoundListener().present) << "a player without a ship";
	env.players[1] = equippedPlayer();
	// Slot 1 holds a player with a ship, yet the listener still stays absent.
	EXPECT_FALSE(battleSoundListener().present) << "only the first slot counts";

	env.players[0]->object = new Ship(100, nullptr, "Vega");
	env.players[0]->object->x = 1950;
	env.players[0]->object->y = 300;
	const SoundListener ear = battleSoundListener();
	EXPECT_TRUE(ear.present);
	EXPECT_EQ(ear.x, 1950);
	EXPECT_EQ(ear.y, 300);
	EXPECT_EQ(ear.width, 2000);
	EXPECT_EQ(ear.height, 2000);
	// The test frees its players itself and clears the slots so env holds no dangling pointers for
	// later tests.
	for (int i = 0; i < 2; ++i) {
		delete env.players[i];
		env.players[i] = nullptr;
	}
}

// Through the mixer: the battle state installs the listener.
class ListenerAtTheMixer : public OpenMixer {
protected:
	// The mixer is opened before the battle state is set up; the half sizes are set by hand to
	// match the 2000 px world, and muted is cleared so sounds actually play.
	void SetUp() override
	{
		OpenMixer::SetUp();
		initBattleState();
		env.width = env.height = 2000;
		env.halfWidth = env.halfHeight = 1000;
		muted = false;
	}
	// Teardown runs in reverse: the player goes before the battle state is released, and the
	// listener is cleared before the mixer closes.
	void TearDown() override
	{
		delete env.players[0];
		env.players[0] = nullptr;
		releaseBattleState();
		setSoundListener(nullptr);
		OpenMixer::TearDown();
	}
};

TEST_F(ListenerAtTheMixer, TheShipOfPlayerOnePlacesTheSound)
{
	TempDir dir;
	AX::SoundID sound = mixer.loadSound(sound_files::writeWav(dir.file("a.wav"), 1000).c_str());
	ASSERT_TRUE(sound.isGood());
	EXPECT_EQ(panningOf(sound, 50, 500), "not played") << "no human ship";

	env.players[0] = new HumanPlayer("Ana", 1);
	// With the ship at x 1950 in a 2000 px world, a sound at x 50 lies 2000 - 1950 + 50 = 100 px
	// to the right across the edge.
	Ship* ship = new Ship(-1, nullptr, "Vega");
	ship->x = 1950;
	ship->y = 500;
	env.players[0]->object = ship;
	// 100 px to the right of the ship, across the world's edge.
	EXPECT_EQ(panningOf(sound, 50, 500), "213/233");
	// A sound at the ship's own position gives equal values on both sides.
	EXPECT_EQ(panningOf(sound, 1950, 500), "254/254");
	ship->x = 50;
	// Moving the ship to x 50 puts the sound at 1950 100 px to its left across the edge, so the
	// pair is the mirror of the one above.
	EXPECT_EQ(panningOf(sound, 1950, 500), "233/213");
	// From the ship at (50, 500), the sound at (1050, 1500) is 1000 px off on each axis, about
	// 1414 px in all.
	EXPECT_EQ(panningOf(sound, 1050, 1500), "not played") << "over 1200 px away";
}

// The lambda fills slots 0 and 2, leaving slot 1 empty, and the game's own shutdown must then free
// both players.
TEST(PlayerShutdown, APlayerWithShipMessagesAndGarageIsFreedAtShutdown)
{
	GameCopy game;
	ASSERT_TRUE(game.ok());
	const int before = TestWeapon::destroyed;
	// The game's console output is captured and then dropped so it stays out of the test log.
	testing::internal::CaptureStdout();
	EXPECT_EQ(runGameInProcess([] {
		for (int slot : {0, 2}) {
			HumanPlayer* player = new HumanPlayer("Pilot" + std::to_string(slot), 1);
			Ship* ship = new Ship(100, nullptr, "Vega");
			ship->setHull(env.shipFactory.randomHull(0));
			ship->setEngine(env.shipFactory.randomEngine(0));
			ship->setWeapon(1, new TestWeapon);
			player->object = ship;
			player->garage->add(env.shipFactory.randomReactor(0));
			player->garage->add(new TestWeapon);
			player->messages->add(new Message);
			env.players[slot] = player;
		}
	}),
		0);
	testing::internal::GetCapturedStdout();
	// Each player has one TestWeapon on its ship and one in its garage: 2 players times 2 gives 4.
	EXPECT_EQ(TestWeapon::destroyed, before + 4) << "both players' ships and garages";
	// After shutdown the players array itself is released, not just its entries.
	EXPECT_EQ(env.players, nullptr);
}
