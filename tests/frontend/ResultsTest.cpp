// The results screen: kills and bounties, credits, wins and repairs settled
// into the profiles, the columns it draws, and how it ends.
#include "frontend/Results.h"

#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "battle/Objective.h"
#include "battle/Ship.h"
#include "components/Hull.h"
#include "media/core/FTimer.h"
#include "media/core/Video.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "support/DummyScreen.h"
#include "support/InputEvents.h"
#include "support/MenuScript.h"
#include "support/MenuTextFixture.h"
#include "support/TempDir.h"
#include "support/TestFont.h"
#include "support/TestParts.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// An objective that answers a fixed result.
class FixedObjective : public Objective {
public:
	// Objectives added by addPlayer are of this kind, so the result a test passes, such as
	// Complete or Failed, is what the screen reads for that player.
	explicit FixedObjective(int answer) : answer(answer) {}
	int answer;

protected:
	int liveResult() override { return answer; }
};

// A line of text the screen should show.
struct Line {
	int x, y;
	std::string text;
};

// Takes the left list by value, so joining two columns leaves both of the caller's lists as they
// were.
std::vector<Line> operator+(std::vector<Line> a, const std::vector<Line>& b)
{
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

std::string format(const char* fmt, ...)
{
	// The text is cut at 255 characters, which is far more than any line the columns produce.
	char text[256];
	va_list args;
	va_start(args, fmt);
	std::vsnprintf(text, sizeof text, fmt, args);
	va_end(args);
	return text;
}

// Human players with ships of a 200-point hull, computer ships to settle,
// the test glyph sheet as the menu font and no results picture in the
// working folder, so the columns are drawn on black.
class ResultsScreen : public MenuTextTest {
protected:
	void TearDown() override
	{
		// Each addPlayer adds an objective, so the list is freed here; the loop tests also free it
		// between cases so every case starts with a single objective.
		env.objectives->free();
		MenuTextTest::TearDown();
	}

	// A player whose ship carries the credits it was given, with its
	// objective at the result.
	HumanPlayer* addPlayer(const std::string& name, int credits, int result = Objective::Running)
	{
		humans.emplace_back(new HumanPlayer(name, 0));
		HumanPlayer* player = humans.back().get();
		player->credits = credits;
		Ship* ship = new Ship(100, player, name + "'s ship");
		ship->setHull(new Hull(hullDef(200)));
		// The ship carries exactly the player's credits, so with no kills and no change of the
		// ship's credits the winnings come to 0.
		ship->credits = float(credits);
		player->object = ship;
		slots.push_back(player);
		env.allFighters->add(ship);
		env.objectives->add(new FixedObjective(result));
		return player;
	}
	// A computer ship with its hull at hp, the credits and its last attacker.
	Ship* addFighter(const std::string& name, float hp, float credits, CObject* killer)
	{
		others.emplace_back(new Ship(100, nullptr, name));
		Ship* ship = others.back().get();
		ship->setHull(new Hull(hullDef(100)));
		ship->getHull()->hp = hp;
		ship->credits = credits;
		// The killer may be any ship, not only a player's: the "Other" fighter in the first test
		// is killed by a computer ship and so gives no bounty to anyone.
		ship->killer = killer;
		env.allFighters->add(ship);
		return ship;
	}
	static Hull* hullOf(HumanPlayer* p) { return p->object->getHull(); }

	// Runs the screen; probe sees the first frame's drawing. Return ends it.
	void show(const std::function<void()>& probe = nullptr)
	{
		MenuScript script;
		// The probe runs on the first frame, after the screen has settled the profiles, so
		// column() called inside it reads the settled credits and earnings.
		script.on("results", 1).call([&] {
			if (probe)
				probe();
		});
		// One frame later Return is pressed; run fails if endGame does not return after that.
		script.after(1).press(SDLK_RETURN);
		ASSERT_TRUE(script.run([&] { endGame(slots.data(), int(slots.size())); })) << script.failure();
	}

	// The column of a player as the screen should write it.
	static std::vector<Line> column(
		int x, const HumanPlayer& p, bool won, int winnings, int repairs, const std::vector<std::string>& tally = {})
	{
		// Rows are 20 pixels apart, with gaps at 100 and 220; winnings get '+' when zero or more
		// and a space before the minus sign when negative, so -60 is written " -60".
		std::vector<Line> lines = {
			{x, 80, format(won ? "%s Wins!" : "%s loses...", p.name.c_str())},
			{x, 120, format("Winnings: %c%d", winnings >= 0 ? '+' : ' ', winnings)},
			{x, 140, format("Repairs: -%d", repairs)},
			{x, 160, format("Earnings: %d", winnings - repairs)},
			{x, 180, format("Current Credits: %d", p.credits)},
			{x, 200, format("Total Earnings: %d", p.earnings)},
			{x, 240, "Tallies:"},
		};
		for (size_t r = 0; r < tally.size(); ++r)
			lines.push_back({x, 260 + 20 * int(r), tally[r]});
		return lines;
	}
	// Whether the screen shows exactly these lines on black.
	static ::testing::AssertionResult showsOnly(const std::vector<Line>& lines)
	{
		SDL_Surface* expected = makeTestSurface(800, 480);
		// The expected lines are drawn with the same font onto a separate black surface, and the
		// font is pointed back at the screen afterwards so later frames draw there again.
		RS20Font.setDest(expected);
		for (const Line& line : lines)
			RS20Font.draw(line.x, line.y, "%s", line.text.c_str());
		RS20Font.setDest(screen);
		int wrong = 0, firstX = -1, firstY = -1;
		for (int y = 0; y < 480; ++y) {
			for (int x = 0; x < 800; ++x) {
				// Only the low 24 bits are compared, so any difference in the top byte is ignored.
				if ((testPixel(screen, x, y) & 0xffffff) != (testPixel(expected, x, y) & 0xffffff)) {
					if (wrong++ == 0)
						firstX = x, firstY = y;
				}
			}
		}
		SDL_FreeSurface(expected);
		if (wrong == 0)
			return ::testing::AssertionSuccess();
		return ::testing::AssertionFailure()
			<< wrong << " pixels differ, the first at (" << firstX << ", " << firstY << ")";
	}

	std::vector<std::unique_ptr<HumanPlayer>> humans;
	std::vector<HumanPlayer*> slots;
	std::vector<std::unique_ptr<Ship>> others;
};

} // namespace

TEST_F(ResultsScreen, KillsEarnTheirBountiesAndOnlyTheKillerCountsThem)
{
	HumanPlayer* ana = addPlayer("Ana", 100);
	FightingObject* ship = ana->object;
	Ship* rich = addFighter("Rich", -5, 455, ship);
	Ship* poor = addFighter("Poor", 0.5f, 9, ship);
	Ship* byOther = addFighter("Other", -5, 300, rich);
	Ship* alive = addFighter("Alive", 50, 300, ship);
	// The hull loses 40 of its 200 points. Rich gives up 45 of its 455 credits while Poor keeps
	// its 9, yet both count as kills, Poor even at 0.5 hp; Other and Alive add nothing.
	hullOf(ana)->hp = 160;
	show([&] { EXPECT_TRUE(showsOnly(column(200, *ana, false, 45, 10, {"Rich", "Poor"}))); });

	EXPECT_EQ(rich->credits, 410);
	EXPECT_EQ(poor->credits, 9);
	EXPECT_EQ(byOther->credits, 300);
	EXPECT_EQ(alive->credits, 300);
	EXPECT_EQ(ana->shipsDestroyed, 2);
	EXPECT_EQ(ana->earnings, 45);
	EXPECT_EQ(ship->credits, 145);
	// 145 carried home, 10 for the 40 points of hull lost.
	EXPECT_EQ(ana->credits, 135);
	EXPECT_EQ(ana->wins, 0);
}

TEST_F(ResultsScreen, RepairsCostAQuarterOfTheHullLost)
{
	// Case by case: 160 hp costs a quarter of the 40 lost, 10; 250 costs nothing; -5 and -999 cost
	// 50 and the hull is set to 0; -1000 and lower cost 75 and the hull keeps its value.
	struct Case {
		float hp;
		int repairs;
		float hpAfter;
	} cases[] = {
		{200, 0, 200},
		{160, 10, 160},
		{250, 0, 250},
		{-5, 50, 0},
		{-999, 50, 0},
		{-1000, 75, -1000},
		{-2500, 75, -2500},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.hp);
		HumanPlayer* bo = addPlayer("Bo", 100);
		hullOf(bo)->hp = c.hp;
		show();
		EXPECT_EQ(bo->credits, 100 - c.repairs);
		EXPECT_EQ(hullOf(bo)->hp, c.hpAfter);
		// Slots, fighters and objectives are cleared so the next case's screen settles only that
		// case's player.
		slots.clear();
		env.allFighters->clear();
		env.objectives->free();
	}
	HumanPlayer* hullless = addPlayer("Cy", 100);
	Hull* hull = hullOf(hullless);
	// With no hull there is nothing to repair, so the credits stay at 100.
	hullless->object->setHull(nullptr);
	delete hull;
	show();
	EXPECT_EQ(hullless->credits, 100);
}

TEST_F(ResultsScreen, TheColumnShowsSignedWinningsAndCreditsBelowZero)
{
	struct Case {
		int credits;
		float carried;
		float hp;
		int winnings, repairs;
	} cases[] = {
		{100, 100, 200, 0, 0},
		{100, 40, 200, -60, 0},
		{0, 0, -1000, 0, 75},
		{50, 90, 120, 40, 20},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.carried);
		HumanPlayer* di = addPlayer("Di", c.credits);
		di->object->credits = c.carried;
		hullOf(di)->hp = c.hp;
		bool drawn = false;
		show([&] {
			EXPECT_TRUE(showsOnly(column(200, *di, false, c.winnings, c.repairs)));
			drawn = true;
		});
		// Checks that the probe ran at all, since a screen that never drew would otherwise pass.
		EXPECT_TRUE(drawn);
		EXPECT_EQ(di->credits, int(c.carried) - c.repairs);
		slots.clear();
		env.allFighters->clear();
		env.objectives->free();
	}
}

TEST_F(ResultsScreen, TwoPlayersGetAColumnEachAndOneWinApiece)
{
	HumanPlayer* ed = addPlayer("Ed", 10, Objective::Complete);
	HumanPlayer* flo = addPlayer("Flo", 20, Objective::Complete);
	ed->wins = 3;
	// With two players the columns sit at x 100 and 500 rather than the single player's 200.
	show([&] { EXPECT_TRUE(showsOnly(column(100, *ed, true, 0, 0) + column(500, *flo, true, 0, 0))); });
	EXPECT_EQ(ed->wins, 4);
	EXPECT_EQ(flo->wins, 1);
}

TEST_F(ResultsScreen, AFailedObjectiveLoses)
{
	HumanPlayer* gus = addPlayer("Gus", 10, Objective::Failed);
	show([&] { EXPECT_TRUE(showsOnly(column(200, *gus, false, 0, 0))); });
	EXPECT_EQ(gus->wins, 0);
}

TEST_F(ResultsScreen, ATallyLongerThanTheScreenWritesNothingOutsideIt)
{
	HumanPlayer* hal = addPlayer("Hal", 0);
	std::vector<std::string> names;
	for (int i = 0; i < 40; ++i) {
		names.push_back("Kill" + std::to_string(i));
		addFighter(names.back(), -1, 0, hal->object);
	}
	// Rows from 260 down to 460 are on the screen, the rest nowhere.
	names.resize(11);
	show([&] { EXPECT_TRUE(showsOnly(column(200, *hal, false, 0, 0, names))); });
	EXPECT_EQ(hal->shipsDestroyed, 40);
}

TEST_F(ResultsScreen, AMouseButtonOrTheEscapeButtonEndsItToo)
{
	addPlayer("Ivy", 0);
	for (bool mouse : {true, false}) {
		MenuScript script;
		if (mouse)
			script.on("results", 2).click(10, 10);
		else
			script.on("results", 2).press(SDLK_LCTRL);
		ASSERT_TRUE(script.run([&] { endGame(slots.data(), 1); })) << script.failure();
		// Either input ends the screen on the second frame, the frame it arrives in.
		EXPECT_EQ(script.lastFrame(), 2);
	}
}

TEST_F(ResultsScreen, AQuitEventEndsTheProgramAtOnce)
{
	addPlayer("Jo", 0);
	// The exit code must be 0: std::exit(3) is reached only if endGame returns after the quit
	// event, and that would fail the check.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			SDL_Event quit = input_events::quit();
			SDL_PushEvent(&quit);
			timer.setFps(50);
			endGame(slots.data(), 1);
			std::exit(3);
		},
		testing::ExitedWithCode(0), "");
}
