// The player's reactor switch: quick toggles, the lock, and the distress
// signal it sends to every human player.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/DistressPoint.h"
#include "battle/HumanPlayer.h"
#include "battle/Message.h"
#include "battle/Ship.h"
#include "components/Reactor.h"
#include "media/core/Video.h"
#include "media/text/Fonts.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"

namespace {

// Each test gets a reactor built from reactorDef(10, 0, 100) and two human players with ships, in
// slots 0 and 2; the presses come from the player in slot 0.
class ReactorDistress : public ShipTest {
protected:
	void SetUp() override
	{
		ShipTest::SetUp();
		reactor = std::make_unique<Reactor>(reactorDef(10, 0, 100));
		sender = addPlayer(0, "Ana", true);
		addPlayer(2, "Bo", true);
		env.numPlayers = 3; // slot 1 stays empty
		// Fractional coordinates let the tests check that a distress point keeps only the whole
		// part, 123 and 45.
		sender->object->x = 123.7f;
		sender->object->y = 45.2f;
	}
	void TearDown() override
	{
		// All four slots are deleted and cleared, so each test starts with no players left over.
		// The loop also covers the empty slot 1, where deleting a null pointer does nothing.
		for (int i = 0; i < 4; ++i) {
			delete env.players[i];
			env.players[i] = nullptr;
		}
		// The distress points that a signal adds to the environment's list are released here, so
		// the next test starts with none.
		env.distressPoints->free();
		reactor.reset();
		ShipTest::TearDown();
	}

	HumanPlayer* addPlayer(int slot, const std::string& name, bool withShip)
	{
		HumanPlayer* player = new HumanPlayer(name, 1);
		if (withShip)
			player->object = new Ship(100, nullptr, name + "'s ship");
		env.players[slot] = player;
		return player;
	}

	// The clock is set before keyDown because the reactor times presses by the environment clock.
	void pressAt(double clock)
	{
		env.clock = clock;
		reactor->keyDown(sender);
	}

	// Joins a player's message texts, with a "|" after each one. An empty result means no
	// messages, and the order of the messages is kept.
	static std::string texts(HumanPlayer* player)
	{
		std::string all;
		for (int i = 0; i < player->messages->size(); ++i)
			all += (*player->messages)[i]->text + "|";
		return all;
	}

	std::unique_ptr<Reactor> reactor;
	HumanPlayer* sender = nullptr;
};

} // namespace

// The presses are 500 ms apart and toggle the reactor until the one at 6500 signals and locks. At
// 7500 and 8000 (1500 ms after the lock) the reactor stays on; at 9000 (2500 ms after) it toggles
// off.
TEST_F(ReactorDistress, TheFourthQuickPressSignalsAndLocksTheReactorOn)
{
	struct Press {
		double clock;
		bool on;
		int messages;
	} presses[] = {
		{5000, false, 0}, {5500, true, 0}, {6000, false, 0}, {6500, true, 1}, // the signal, and the lock
		{7500, true, 1}, // locked: forced on, nothing else
		{8000, true, 1}, {9000, false, 1}, // more than 2000 ms after the locking press: unlocked and toggled
	};
	for (const Press& p : presses) {
		pressAt(p.clock);
		EXPECT_EQ(reactor->on, p.on) << p.clock;
		EXPECT_EQ(sender->messages->size(), p.messages) << p.clock;
	}
	EXPECT_EQ(texts(sender), "::Distress signal activated::|");
	// The sender reads its own activation text, while the other human reads the sender's name.
	EXPECT_EQ(texts(env.players[2]), "::Ana released a distress signal::|");
	const Message* m = (*sender->messages)[0];
	EXPECT_EQ(m->font, &RB14Font);
	EXPECT_EQ(m->startTime, 6500);
	EXPECT_EQ(m->duration, 2000);

	ASSERT_EQ(env.distressPoints->size(), 2) << "one point for each human player";
	for (int i = 0; i < 2; ++i) {
		const DistressPoint* d = (*env.distressPoints)[i];
		EXPECT_EQ(d->source, sender->object);
		EXPECT_EQ(d->x, 123);
		EXPECT_EQ(d->y, 45);
		EXPECT_EQ(d->time, 6500);
		EXPECT_EQ(d->color, SDL_MapRGB(RGB_getFormat(), 255, 0, 0));
	}
}

// Presses 1500 ms apart only toggle: five of them leave the reactor off, with no count and no
// message.
TEST_F(ReactorDistress, SlowPressesOnlyToggleAndTheFirstIsQuickEarlyInTheClock)
{
	for (double clock : {2000.0, 3500.0, 5000.0, 6500.0, 8000.0})
		pressAt(clock);
	EXPECT_FALSE(reactor->on);
	EXPECT_EQ(reactor->toggleCount, 0);
	EXPECT_EQ(sender->messages->size(), 0);

	// A new reactor has no press history. At 100, 300 and 500 three presses already lock it,
	// because the first one counts as quick, where the first test needed four.
	Reactor early{reactorDef(10, 0, 100)};
	for (double clock : {100.0, 300.0, 500.0}) {
		env.clock = clock;
		early.keyDown(sender);
	}
	EXPECT_TRUE(early.toggleLocked) << "the first press counts as quick before 1000 ms";
	EXPECT_EQ(sender->messages->size(), 1);
}

// With its ship deleted, the sender still sends the text to the others, but with no position no
// point is marked.
TEST_F(ReactorDistress, ASenderWithoutAShipSignalsButMarksNoPoint)
{
	delete sender->object;
	sender->object = nullptr;
	for (double clock : {5000.0, 5100.0, 5200.0, 5300.0})
		pressAt(clock);
	EXPECT_EQ(texts(env.players[2]), "::Ana released a distress signal::|");
	EXPECT_EQ(env.distressPoints->size(), 0);
}
