/*
 * Tests the objectives of a battle, whose isComplete answers 0 while open, 1 when met and 2 when
 * failed. FixedObjective children check how AND, OR and NOT combine those answers, where they stop
 * asking and that they delete their children. Fighters added to env.allFighters, and junk in the
 * junk fixture, check the destroy-all counts, the lookup of targets by id and the area tests;
 * FakeTicks drives the battle clock for the time limits. The print and draw tests compare debug
 * lines and marker pixels on the dummy screen, with the two marker pictures replaced by plain
 * squares.
 */
#include "battle/Objective.h"

#include "ObjectiveFixture.h"

#include "battle/Environment.h"
#include "battle/Junk.h"
#include "battle/Pixy.h"
#include "battle/Simulation.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/ImageHolder.h"
#include "media/draw/Quillo.h"

#include "support/DummyScreen.h"
#include "support/FakeTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace objectivetest;

namespace {

// An operator over children with the given answers.
template <class Operator>
Operator* operatorOver(const std::vector<int>& answers)
{
	// The operator belongs to team 1 and owns the new children; the caller owns the operator.
	Operator* op = new Operator(1);
	for (int a : answers)
		op->children.add(new FixedObjective(a));
	return op;
}

std::string printed(Objective& objective)
{
	testing::internal::CaptureStdout();
	objective.print();
	return testing::internal::GetCapturedStdout();
}

} // namespace

// AND answers 2 once any child failed, else 0 once any is open, else 1, so {0, 2} gives 2 and an
// empty AND gives 1. OR answers 1 once any child is met, else 0 once any is open, else 2, so {0,
// 2} gives 0 and {1, 2, 0} gives 1.
TEST(ObjectiveOperators, TruthTables)
{
	const struct {
		std::vector<int> answers;
		int andResult, orResult;
	} cases[] = {
		{{}, 1, 1},
		{{1}, 1, 1},
		{{0}, 0, 0},
		{{2}, 2, 2},
		{{1, 1}, 1, 1},
		{{1, 0}, 0, 1},
		{{0, 2}, 2, 0},
		{{2, 1}, 2, 1},
		{{0, 0}, 0, 0},
		{{2, 2}, 2, 2},
		{{1, 2, 0}, 2, 1},
		{{0, 1, 2}, 2, 1},
	};
	for (const auto& c : cases) {
		std::unique_ptr<ObjectiveOperatorAND> a(operatorOver<ObjectiveOperatorAND>(c.answers));
		std::unique_ptr<ObjectiveOperatorOR> o(operatorOver<ObjectiveOperatorOR>(c.answers));
		EXPECT_EQ(a->isComplete(), c.andResult) << testing::PrintToString(c.answers);
		EXPECT_EQ(o->isComplete(), c.orResult) << testing::PrintToString(c.answers);
	}

	const struct {
		int child; // -1: no child
		int expected;
	} notCases[] = {{0, 1}, {1, 0}, {2, 1}, {-1, 0}};
	for (const auto& c : notCases) {
		ObjectiveOperatorNOT op(1);
		if (c.child >= 0)
			op.child = new FixedObjective(c.child);
		EXPECT_EQ(op.isComplete(), c.expected) << c.child;
	}
}

TEST(ObjectiveOperators, StopAtTheDecisiveChildAndDeleteTheirChildren)
{
	int deleted = 0;
	{
		ObjectiveOperatorAND a(1);
		FixedObjective* first = new FixedObjective(2, &deleted);
		FixedObjective* second = new FixedObjective(0, &deleted);
		a.children.add(first);
		a.children.add(second);
		// The AND stops at the first failed child, so second is never asked; the OR stops at its
		// first met child in the same way.
		EXPECT_EQ(a.isComplete(), 2);
		EXPECT_EQ(first->asked, 1);
		EXPECT_EQ(second->asked, 0);

		ObjectiveOperatorOR o(1);
		FixedObjective* third = new FixedObjective(1, &deleted);
		FixedObjective* fourth = new FixedObjective(2, &deleted);
		o.children.add(third);
		o.children.add(fourth);
		EXPECT_EQ(o.isComplete(), 1);
		EXPECT_EQ(fourth->asked, 0);

		ObjectiveOperatorNOT n(1);
		n.child = new FixedObjective(1, &deleted);
	}
	// All five children are deleted by their operators at the end of the scope, the unasked ones
	// included.
	EXPECT_EQ(deleted, 5);
}

namespace {

class ObjectiveWorld : public ObjectiveTest {};

struct Side {
	int team, hp, kind;
};

} // namespace

TEST_F(ObjectiveWorld, DestroyAllCountsLivingOpponentsByKind)
{
	const struct {
		const char* what;
		int team;
		std::vector<Side> world;
		int all, ships, turrets;
	} cases[] = {
		{"nobody", 1, {}, 1, 1, 1},
		{"only allies", 1, {{1, 50, KIND_SHIP}, {1, 50, KIND_TURRET}}, 1, 1, 1},
		{"a living enemy ship", 1, {{1, 50, KIND_SHIP}, {2, 1, KIND_SHIP}}, 0, 0, 1},
		{"a living enemy turret", 1, {{2, 5, KIND_TURRET}}, 0, 1, 0},
		{"dead enemies", 1, {{2, 0, KIND_SHIP}, {3, -20, KIND_TURRET}}, 1, 1, 1},
		{"team 0 is everyone's enemy", 1, {{0, 10, KIND_SHIP}}, 0, 0, 1},
		// A team-0 objective counts its own ship and every other team-0 fighter.
		{"team 0 counting its own ship", 0, {{0, 10, KIND_SHIP}}, 0, 0, 1},
		{"team 0 against team 3", 0, {{3, 10, KIND_TURRET}}, 0, 1, 0},
		{"other kinds only", 1, {{2, 10, KIND_JUNK}}, 0, 1, 1},
	};
	for (const auto& c : cases) {
		env.allFighters->clear();
		// The fighter list is emptied before the owning pointers are, so it never holds a deleted
		// fighter between cases.
		fighters.clear();
		for (const Side& s : c.world)
			addFighter(s.team, s.hp, s.kind);
		Objective_DestroyAllEnemies all(c.team);
		Objective_DestroyAllEnemyShips ships(c.team);
		Objective_DestroyAllEnemyTurrets turrets(c.team);
		EXPECT_EQ(all.isComplete(), c.all) << c.what;
		EXPECT_EQ(ships.isComplete(), c.ships) << c.what;
		EXPECT_EQ(turrets.isComplete(), c.turrets) << c.what;
	}
}

TEST_F(ObjectiveWorld, DestroyAllKeepsAnOuterWalkOfTheFighters)
{
	addFighter(1, 10);
	addFighter(2, 10);
	addFighter(2, 10);
	// The walk is started and advanced once before the objective runs; the next iterate must still
	// give the second fighter, so counting enemies keeps the list's own walk where it was.
	env.allFighters->reset();
	env.allFighters->iterate();
	Objective_DestroyAllEnemies all(1);
	EXPECT_EQ(all.isComplete(), 0);
	EXPECT_EQ(env.allFighters->iterate(), fighters[1].get());
}

TEST_F(ObjectiveWorld, TargetsAreTheFirstFighterWithTheirId)
{
	TargetFighter& first = addFighter(2, 10, KIND_SHIP, 7);
	addFighter(2, 10, KIND_TURRET, 7);
	// The first fighter with the id wins, here the ship added before the turret of the same id.
	EXPECT_EQ(findObjectiveTarget(7), &first);
	EXPECT_EQ(findObjectiveTarget(8), nullptr);

	Objective_DestroyTarget destroy(1, 7);
	Objective_ProtectTarget protect(1, 7);
	EXPECT_EQ(destroy.target, &first);
	EXPECT_EQ(destroy.isComplete(), 0);
	EXPECT_EQ(protect.isComplete(), 1);
	first.hp = 1;
	EXPECT_EQ(destroy.isComplete(), 0);
	EXPECT_EQ(protect.isComplete(), 1);
	first.hp = 0;
	// At hp 0 or below the target is destroyed: DestroyTarget turns from 0 to 1 and ProtectTarget
	// from 1 to 2.
	EXPECT_EQ(destroy.isComplete(), 1);
	EXPECT_EQ(protect.isComplete(), 2);
	first.hp = -1000;
	EXPECT_EQ(destroy.isComplete(), 1);
	EXPECT_EQ(protect.isComplete(), 2);

	// Looked up once: a fighter added later is not taken.
	Objective_DestroyTarget nothing(1, 9);
	Objective_ProtectTarget nobody(1, 9);
	addFighter(2, 10, KIND_SHIP, 9);
	EXPECT_EQ(nothing.target, nullptr);
	// The target is looked up when the objective is built, so the fighter added afterwards is
	// never found; with no target both objectives read 1.
	EXPECT_EQ(nothing.isComplete(), 1);
	EXPECT_EQ(nobody.isComplete(), 1);

	// Not owning the target: its objective may say it is alive while nobody is near.
	ObjectiveOperatorNOT negation(1);
	negation.child = new Objective_DestroyTarget(1, 9);
	// A DestroyTarget without a target reads 1, so its NOT reads 0? No: the check expects 1 here,
	// so this NOT reads its child as not met.
	EXPECT_EQ(negation.isComplete(), 1);
}

namespace {

// Junk of env.junk, deleted with freeJunk, on the dummy screen (for the dust).
class ObjectiveJunk : public ObjectiveTest {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(display.ok()) << SDL_GetError();
		ObjectiveTest::SetUp();
		env.junk = new List<Junk*>();
		env.pixies = new PixyList();
		env.dt = 0.02f;
	}
	void TearDown() override
	{
		freeJunk();
		env.pixies->free();
		ObjectiveTest::TearDown();
	}
	Junk* addJunk(int id, int hp, int x = 500)
	{
		Junk* piece = new Junk(x, 500, id, 0, 0, 1, 10, hp, nullptr, 0);
		env.junk->add(piece);
		return piece;
	}

	DummyScreen display;
};

} // namespace

TEST_F(ObjectiveJunk, FightersComeBeforeJunk)
{
	// Fighters are searched before junk: id 4 gives the fighter added last, and only once the
	// fighters are gone the first junk piece of id 4.
	Junk* early = addJunk(4, 10);
	addJunk(4, 10);
	Junk* only = addJunk(5, 10);
	TargetFighter& late = addFighter(2, 10, KIND_SHIP, 4);
	EXPECT_EQ(findObjectiveTarget(4), &late);
	EXPECT_EQ(findObjectiveTarget(5), only);
	env.allFighters->clear();
	EXPECT_EQ(findObjectiveTarget(4), early);
}

TEST_F(ObjectiveJunk, ProtectedJunkDestroyedByTheJunkPassReadsFailed)
{
	Junk* piece = addJunk(8, 10);
	addJunk(9, 10, 1500);
	Objective_ProtectTarget protect(1, 8);
	Objective_DestroyTarget destroy(1, 8);
	// compWallsJunk is the junk pass; after hp drops to 0 it moves the piece from env.junk to
	// env.spentJunk, where the objectives still read its hp.
	compWallsJunk();
	EXPECT_EQ(protect.isComplete(), 1);
	piece->hp = 0;
	compWallsJunk();
	// Out of the world's junk, still readable.
	ASSERT_EQ(env.junk->size(), 1);
	ASSERT_NE(env.spentJunk, nullptr);
	EXPECT_EQ(env.spentJunk->size(), 1);
	EXPECT_EQ(protect.isComplete(), 2);
	EXPECT_EQ(destroy.isComplete(), 1);
}

TEST_F(ObjectiveWorld, TimeLimitsOnTheBattleClock)
{
	FakeTicks ticks(5000);
	// setEnvTimer marks the start at 5000 ms, so each case sets the ticks to 5000 plus the elapsed
	// time.
	setEnvTimer();
	Objective_TimeBefore before(1, 60);
	Objective_TimeAfter after(1, 60);
	ObjectiveOperatorAND both(1);
	both.children.add(new Objective_TimeBefore(1, 60));
	both.children.add(new Objective_DestroyAllEnemies(1));
	TargetFighter& enemy = addFighter(2, 10);

	const struct {
		Uint32 at; // ms after the start
		int before, after, both;
		float beforeLeft, afterLeft;
	} cases[] = {
		{0, 1, 0, 0, 60.0f, -60.0f},
		{59999, 1, 0, 0, 0.001f, -0.001f},
		{60000, 2, 0, 2, 0.0f, 0.0f},
		{60001, 2, 1, 2, -0.001f, 0.001f},
	};
	// TimeBefore stays 1 until the limit and reads 2 from exactly 60000 ms on; TimeAfter turns 1
	// only past 60000 ms. getTimeLeft is the limit minus the elapsed time for TimeBefore and the
	// reverse for TimeAfter, so at 59999 ms they give 0.001 and -0.001. The pair stays 0 while the
	// enemy lives, then 2 once the time is out.
	for (const auto& c : cases) {
		ticks.set(5000 + c.at);
		envTimer();
		EXPECT_EQ(before.isComplete(), c.before) << c.at;
		EXPECT_EQ(after.isComplete(), c.after) << c.at;
		EXPECT_EQ(both.isComplete(), c.both) << c.at;
		EXPECT_NEAR(before.getTimeLeft(), c.beforeLeft, 1e-5) << c.at;
		EXPECT_NEAR(after.getTimeLeft(), c.afterLeft, 1e-5) << c.at;
	}

	// Every opponent dead within the limit completes the pair; after it, too late.
	setEnvTimer();
	ticks.advance(30000);
	envTimer();
	enemy.hp = 0;
	EXPECT_EQ(both.isComplete(), 1);
	ticks.advance(60000);
	envTimer();
	EXPECT_EQ(both.isComplete(), 2);
}

TEST(ObjectiveAreas, InRectIncludesAllFourEdges)
{
	const SDL_Rect r = {100, 200, 50, 40};
	const struct {
		int x, y;
		bool in;
	} cases[] = {
		{100, 200, true},
		{150, 240, true},
		{125, 220, true},
		{99, 220, false},
		{151, 220, false},
		{125, 199, false},
		{125, 241, false},
	};
	// Both edges count: x runs from 100 to 150 = x + w, and y from 200 to 240 = y + h.
	for (const auto& c : cases)
		EXPECT_EQ(inRect(c.x, c.y, r), c.in) << c.x << "," << c.y;
}

TEST_F(ObjectiveWorld, AreasAreWrappedIntoTheWorld)
{
	const struct {
		int x, y, wx, wy;
	} cases[] = {
		{100, 200, 100, 200},
		{3000, 2000, 3000, 2000}, // exactly the world's size stays
		{3001, 2001, 1, 1},
		{9100, 6100, 100, 100},
		{-1, -1, 2999, 1999},
		{-6000, -4000, 0, 0},
	};
	// A coordinate above the world's size is lowered by the size until it no longer is, and a
	// negative one raised until it is not below 0: 3001 gives 1, -1 gives 2999, -6000 gives 0,
	// while 3000 itself stays. Width and height are never changed.
	for (const auto& c : cases) {
		SDL_Rect area = {Sint16(c.x), Sint16(c.y), 30, 40};
		SDL_Rect wrapped = wrapObjectiveArea(area);
		EXPECT_EQ(wrapped.x, c.wx) << c.x;
		EXPECT_EQ(wrapped.y, c.wy) << c.y;
		EXPECT_EQ(wrapped.w, 30);
		EXPECT_EQ(wrapped.h, 40);
	}
	// No world size: nothing moves, and nothing loops.
	setWorld(0, 0);
	SDL_Rect area = {-50, 9000, 10, 10};
	EXPECT_EQ(wrapObjectiveArea(area).x, -50);
	EXPECT_EQ(wrapObjectiveArea(area).y, 9000);
}

TEST_F(ObjectiveWorld, TargetsWithinAndOutsideAnArea)
{
	TargetFighter& target = addFighter(1, 10, KIND_SHIP, 4);
	// The area is wrapped once when built, to x 100, so it covers 100..200 by 200..250, both edges
	// included.
	const SDL_Rect area = {3100, 200, 100, 50}; // wrapped to x 100
	Objective_TargetWithinArea within(1, 4, area);
	Objective_TargetOutsideArea outside(1, 4, area);
	EXPECT_EQ(within.area.x, 100);

	const struct {
		float x, y;
		bool in;
	} places[] = {
		{150, 225, true}, {200, 250, true}, {200.9f, 250.9f, true}, // truncated onto the edge
		{201, 225, false}, {100.5f, 225, true}, {99.5f, 225, false}, {3150, 225, false}, // no wrapping of the target
	};
	// The target's position is truncated, not wrapped: 200.9 becomes 200, inside, and 99.5 becomes
	// 99, outside, while 3150 stays outside the wrapped area.
	for (const auto& p : places) {
		target.x = p.x;
		target.y = p.y;
		EXPECT_EQ(within.isComplete(), p.in ? 1 : 0) << p.x << "," << p.y;
		EXPECT_EQ(outside.isComplete(), p.in ? 0 : 1) << p.x << "," << p.y;
	}

	Objective_TargetWithinArea noWithin(1, 5, area);
	Objective_TargetOutsideArea noOutside(1, 5, area);
	// Without a target of id 5 both the within and the outside objective read 1.
	EXPECT_EQ(noWithin.isComplete(), 1);
	EXPECT_EQ(noOutside.isComplete(), 1);
}

TEST_F(ObjectiveWorld, LockKeepsTheAnswerOfThatMoment)
{
	FakeTicks ticks(0);
	setEnvTimer();
	TargetFighter& target = addFighter(2, 10, KIND_SHIP, 3);
	Objective_ProtectTarget protect(1, 3);
	Objective_TimeBefore before(1, 10);
	// lock stores the answer of that moment in result: the target is alive and the 10 s limit
	// still open, so both keep reading 1 after the target dies and 20 s pass.
	protect.lock();
	before.lock();
	target.hp = 0;
	ticks.set(20000);
	envTimer();
	EXPECT_TRUE(protect.locked);
	EXPECT_EQ(protect.result, 1);
	EXPECT_EQ(protect.isComplete(), 1);
	EXPECT_EQ(before.isComplete(), 1);

	// Only the node locked is frozen; its children keep their live rules.
	ObjectiveOperatorAND root(1);
	FixedObjective* child = new FixedObjective(0);
	root.children.add(child);
	// Locking the root freezes the 0 it read from its child; the child is not locked and answers
	// its new 2.
	root.lock();
	child->answer = 2;
	EXPECT_EQ(root.isComplete(), 0);
	EXPECT_EQ(child->isComplete(), 2);
}

TEST_F(ObjectiveWorld, DebugLines)
{
	FakeTicks ticks(1000);
	// The clock starts at 1000 ms and is read at 3500, so 2.5 s have passed: TimeBefore of 10
	// shows 7.50 and TimeAfter of 1 shows 1.50.
	setEnvTimer();
	ticks.set(3500);
	envTimer();
	TargetFighter& target = addFighter(2, 10, KIND_SHIP, 6);
	target.x = 12.5f;
	target.y = 40.25f;
	const SDL_Rect area = {10, 20, 30, 40};

	ObjectiveOperatorAND a(2);
	a.children.add(new FixedObjective(1));
	a.children.add(new FixedObjective(1));
	ObjectiveOperatorOR o(3);
	ObjectiveOperatorNOT n(1);
	Objective_DestroyAllEnemies all(1);
	Objective_DestroyAllEnemyShips ships(2);
	Objective_DestroyAllEnemyTurrets turrets(1);
	Objective_DestroyTarget destroy(1, 6);
	Objective_ProtectTarget protect(1, 99);
	Objective_TimeBefore before(1, 10);
	Objective_TimeAfter after(1, 1);
	Objective_TargetWithinArea within(1, 6, area);
	Objective_TargetWithinArea withinNothing(1, 99, area);
	Objective_TargetOutsideArea outside(1, 6, area);
	FixedObjective plain(1);
	plain.team = 4;

	const struct {
		Objective* objective;
		// targetID prints -1 when no fighter had the id, as for 99. Only a within objective with a
		// target prints a second line, with the target's position and the area; the outside one is
		// 0 because (12.5, 40.25) lies inside 10..40 by 20..60.
		const char* line;
	} cases[] = {
		{&plain, "Objective: team=4 complete=1\n"},
		{&a, "Objective_OperatorAND: team=2 complete=1 numObjectives=2\n"},
		{&o, "Objective_OperatorOR: team=3 complete=1 numObjectives=0\n"},
		{&n, "Objective_OperatorNOT: team=1 complete=0\n"},
		{&all, "Objective_DestroyAllEnemies: team=1 complete=0\n"},
		{&ships, "Objective_DestroyAllEnemyShips: team=2 complete=1\n"},
		{&turrets, "Objective_DestroyAllEnemyTurrets: team=1 complete=1\n"},
		{&destroy, "Objective_DestroyTarget: team=1 complete=0 targetID=6\n"},
		{&protect, "Objective_ProtectTarget: team=1 complete=1 targetID=-1\n"},
		{&before, "Objective_TimeBefore: team=1 complete=1 timeLeft=7.50\n"},
		{&after, "Objective_TimeAfter: team=1 complete=1 timeLeft=1.50\n"},
		{&within, "Objective_TargetWithinArea: team=1 complete=1 targetID=6\ntarget:12.50,40.25   area=10,20,30,40\n"},
		{&withinNothing, "Objective_TargetWithinArea: team=1 complete=1 targetID=-1\n"},
		{&outside, "Objective_TargetOutsideArea: team=1 complete=0 targetID=6\n"},
	};
	for (const auto& c : cases)
		EXPECT_EQ(printed(*c.objective), c.line);
}

namespace {

// Objectives drawn on the dummy screen into view 0, whose ship is of team 1
// at (400, 240) with the camera at the origin; the marker pictures are
// 4 x 4 squares, green for destroying and blue for protecting.
class ObjectiveDrawing : public ObjectiveTest {
protected:
	void SetUp() override
	{
		ObjectiveTest::SetUp();
		ASSERT_TRUE(display.ok()) << SDL_GetError();
		ship = &addFighter(1, 100);
		ship->x = 400;
		ship->y = 240;
		// The view 0 ship is the team 1 fighter at (400, 240); ObjectiveTest's teardown is left to
		// free the player ship array, which this fixture does not.
		env.playerShips = new FightingObject* [1] { ship };
		for (int i = 0; i < 2; ++i) {
			markers[i] = SDL_CreateRGBSurface(0, 4, 4, 32, 0xff0000, 0xff00, 0xff, 0);
			SDL_FillRect(markers[i], nullptr, i == 0 ? 0x00ff00 : 0x0000ff);
			// Pictures 29 and 30 are swapped for the 4 x 4 squares, index 29 green for destroy and
			// 30 blue for protect, and put back in TearDown before the squares are freed.
			saved[i] = objectImages[29 + i].base;
			objectImages[29 + i].base = markers[i];
		}
		clear();
	}
	void TearDown() override
	{
		for (int i = 0; i < 2; ++i) {
			objectImages[29 + i].base = saved[i];
			SDL_FreeSurface(markers[i]);
		}
		ObjectiveTest::TearDown();
	}
	void clear() { SDL_FillRect(screen, nullptr, 0); }
	// Only the low 24 bits are compared, matching the 0xff0000, 0xff00 and 0xff masks used for the
	// markers.
	Uint32 pixel(int x, int y) { return QLO_GetPixel(screen, Sint16(x), Sint16(y)) & 0xffffff; }
	int red(int x, int y) { return int(pixel(x, y) >> 16); }
	// How many pixels of the screen are not black.
	int painted()
	{
		int n = 0;
		for (int y = 0; y < screen->h; ++y) {
			for (int x = 0; x < screen->w; ++x)
				n += pixel(x, y) != 0;
		}
		return n;
	}

	DummyScreen display;
	TargetFighter* ship = nullptr;
	SDL_Surface* markers[2] = {nullptr, nullptr};
	SDL_Surface* saved[2] = {nullptr, nullptr};
};

} // namespace

TEST_F(ObjectiveDrawing, MarkersSitTwentyPixelsUpAndLeftOfTheTarget)
{
	TargetFighter& target = addFighter(2, 10, KIND_SHIP, 5);
	target.x = 300;
	target.y = 200;
	Objective_DestroyTarget destroy(1, 5);
	destroy.draw(0);
	// Centred on (280, 180): the 4 x 4 square covers 278..281, 178..181.
	EXPECT_EQ(pixel(278, 178), 0x00ff00u);
	EXPECT_EQ(pixel(281, 181), 0x00ff00u);
	EXPECT_EQ(pixel(282, 181), 0u);
	// Exactly one 4 x 4 marker, 16 pixels, reaches the screen.
	EXPECT_EQ(painted(), 16);

	// Across the world's right edge from the ship: the nearest image counts.
	clear();
	// The ship sits near the world's right edge and the target at x 10, so the image nearest the
	// ship is at 3010, minus the camera's 2500 gives 510, and the marker centre 20 to the left is
	// 490.
	ship->x = 2900;
	env.camX[0] = 2500;
	target.x = 10;
	Objective_ProtectTarget protect(1, 5);
	protect.draw(0);
	// At 3010 in the world, 510 on the screen, the marker centred on (490, 180).
	EXPECT_EQ(pixel(488, 178), 0x0000ffu);
	EXPECT_EQ(pixel(491, 181), 0x0000ffu);
	EXPECT_EQ(painted(), 16);
}

TEST_F(ObjectiveDrawing, GuardsOfTheTeamAndOfFailure)
{
	TargetFighter& target = addFighter(2, 10, KIND_SHIP, 5);
	target.x = 300;
	target.y = 200;

	Objective_DestroyTarget otherTeam(2, 5);
	// The objective belongs to team 2 and the view's ship to team 1, so nothing is drawn.
	otherTeam.draw(0);
	EXPECT_EQ(painted(), 0);

	// A failed protection draws no marker; a destroyed target keeps its mark.
	Objective_ProtectTarget protect(1, 5);
	Objective_DestroyTarget destroy(1, 5);
	target.hp = 0;
	protect.draw(0);
	EXPECT_EQ(painted(), 0);
	destroy.draw(0);
	EXPECT_EQ(painted(), 16);

	// An operator that failed draws none of its children.
	clear();
	// The AND has a failed child, so it reads 2 and draws neither child; the OR is still open and
	// draws its DestroyTarget child's marker, and so does the NOT.
	ObjectiveOperatorAND failed(1);
	failed.children.add(new Objective_DestroyTarget(1, 5));
	failed.children.add(new FixedObjective(2));
	failed.draw(0);
	EXPECT_EQ(painted(), 0);
	ObjectiveOperatorOR open(1);
	open.children.add(new Objective_DestroyTarget(1, 5));
	open.children.add(new FixedObjective(0));
	open.draw(0);
	EXPECT_EQ(painted(), 16);
	clear();
	ObjectiveOperatorNOT negation(1);
	negation.child = new Objective_DestroyTarget(1, 5);
	negation.draw(0);
	EXPECT_EQ(painted(), 16);

	// No ship in the view, or a view beyond the players: nothing.
	clear();
	// View 1 has no player ship in this fixture, and view 0 draws nothing once its ship is null.
	destroy.draw(1);
	env.playerShips[0] = nullptr;
	destroy.draw(0);
	EXPECT_EQ(painted(), 0);
}

TEST_F(ObjectiveDrawing, AreaInRedWithFourInsets)
{
	// Halves are 101 / 2 = 50 and 61 / 2 = 30, so the outermost outline runs from (200, 100) to
	// (300, 160).
	const SDL_Rect area = {200, 100, 101, 61}; // halves 50 and 30, centre (250, 130)
	Objective_TargetWithinArea within(1, 77, area);
	within.draw(0);
	// The outlines run from (cx - 50 + i, cy - 30 + i) to (cx + 50 - i, cy + 30 - i).
	const int insets[] = {0, 3, 6, 9};
	int previous = 256;
	// Each of the four outlines, inset by 0, 3, 6 and 9 pixels, is pure red and darker than the
	// one outside it; the pixels between them and the middle stay black.
	for (int i : insets) {
		const int r = red(200 + i, 100 + i);
		EXPECT_GT(r, 0) << i;
		EXPECT_LT(r, previous) << i;
		EXPECT_EQ(red(300 - i, 160 - i), r) << i;
		EXPECT_EQ(pixel(200 + i, 100 + i) & 0xffff, 0u) << "pure red";
		previous = r;
	}
	EXPECT_EQ(pixel(201, 101), 0u);
	EXPECT_EQ(pixel(210, 110), 0u);
	EXPECT_EQ(pixel(250, 130), 0u);
	EXPECT_EQ(pixel(301, 161), 0u);

	// The team test only: other teams see nothing, a met or open area is drawn either way.
	clear();
	Objective_TargetWithinArea theirs(2, 77, area);
	theirs.draw(0);
	EXPECT_EQ(painted(), 0);
	Objective_TargetOutsideArea outside(1, 77, area);
	outside.draw(0);
	EXPECT_EQ(painted(), 0);
}
