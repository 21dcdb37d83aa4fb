/*
 * Tests ComputerPlayer by giving it a RecordingFighter of team 1 at (1000, 1000), adding
 * opponents, running comp() frame by frame and comparing the calls the fighter recorded.
 * Subclasses narrow the setup: Firing stops decisions so only firing draws numbers, and Decision
 * swaps in a job whose curves are constants that record their inputs. Many tests reseed std::rand
 * and replay the same draws, so the order and number of draws inside comp are part of what is
 * checked.
 */
#include "battle/ComputerPlayer.h"

#include "PilotFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace pilottest;

namespace {

// Names of the fighter calls, in the order they were made.
typedef std::vector<std::string> Calls;

// A pilot of team 1 at (1000, 1000) facing +x, with a brute's job.
class Pilot : public PilotTest {
protected:
	void SetUp() override
	{
		PilotTest::SetUp();
		own = &addFighter(1000, 1000, 1);
		pilot.object = own;
	}
	// The pilot's fighter and one opponent, the only fighters in play.
	void restart(float ownX, float ownY, int ownTeam)
	{
		// Both the environment's list and the fixture's owning vector are emptied, so the new
		// fighter is the only one in play; reassigning pilot resets its timers, charges and modes.
		env.fighters->clear();
		fighters.clear();
		own = &addFighter(ownX, ownY, ownTeam);
		pilot = ComputerPlayer("brute");
		pilot.object = own;
	}
	// One frame in which the pilot neither decides nor fires.
	Calls steer(int turnMode, int moveMode)
	{
		pilot.turnMode = turnMode;
		pilot.moveMode = moveMode;
		own->calls.clear();
		pilot.comp();
		return own->actions();
	}

	ComputerPlayer pilot{"brute"};
	RecordingFighter* own = nullptr;
};

} // namespace

TEST(ComputerPilot, StartsIdleWithTheNamedJob)
{
	// The five kinds differ in their strafe chance.
	for (unsigned seed = 1; seed <= 10; ++seed) {
		// Building a pilot draws from rand the same way jobNamed does, so with equal seeds the
		// strafe chance matches.
		std::srand(seed);
		float expected = jobNamed("Sniper").strafeChance;
		std::srand(seed);
		EXPECT_EQ(ComputerPlayer("Sniper").job.strafeChance, expected) << "seed " << seed;
	}

	ComputerPlayer pilot("sniper");
	EXPECT_EQ(pilot.job.backupCurve, utility_backup_v_distance_sniper);
	EXPECT_TRUE(pilot.enabled);
	// The constructor's argument names the job, not the pilot.
	EXPECT_EQ(pilot.name, "");
	EXPECT_EQ(pilot.object, nullptr);
	EXPECT_EQ(pilot.target, nullptr);
	EXPECT_EQ(pilot.fireCharge, 0);
	EXPECT_EQ(pilot.fireRate, 4);
	EXPECT_EQ(pilot.decisionCharge, 0);
	EXPECT_EQ(pilot.decisionRate, 4);
	EXPECT_EQ(pilot.scanTimer, 0);
	EXPECT_EQ(pilot.scanRate, 4);
	EXPECT_EQ(pilot.moveMode, ComputerPlayer::MOVE_NONE);
	EXPECT_EQ(pilot.turnMode, ComputerPlayer::TURN_NONE);
	EXPECT_EQ(pilot.attacking, 0);
}

TEST_F(Pilot, SightScanCandidates)
{
	const struct {
		const char* what;
		int ownTeam, otherTeam;
		bool active, stealthy, seen;
	} cases[] = {
		{"team 0 against team 0", 0, 0, true, false, true},
		{"team 2 against team 2", 2, 2, true, false, false},
		{"team 2 against team 0", 2, 0, true, false, true},
		{"team 0 against team 2", 0, 2, true, false, true},
		{"team 2 against team 3", 2, 3, true, false, true},
		{"inactive", 0, 0, false, false, false},
		{"stealthy to sight", 0, 3, true, true, false},
	};
	for (auto c : cases) {
		restart(1000, 1000, c.ownTeam);
		RecordingFighter& other = addFighter(1200, 1100, c.otherTeam);
		other.active = c.active;
		other.stealthy = c.stealthy;
		// scanTimer starts at 0, so this first comp scans.
		pilot.comp();
		EXPECT_EQ(pilot.target, c.seen ? &other : nullptr) << c.what;
	}
	// Alone in play, a team-0 pilot does not take itself.
	restart(1000, 1000, 0);
	pilot.comp();
	EXPECT_EQ(pilot.target, nullptr);
}

TEST_F(Pilot, SightRangeIsStrictlyBelow500PixelsOfTruncatedPositions)
{
	const struct {
		float ownX, otherX, otherY;
		bool seen;
	} cases[] = {
		{1000, 1500, 1000, false},
		{1000, 1499.9f, 1000, true},
		{1000, 1000, 499.99f, false}, // truncated to 499: 501 px
		{1000, 1000, 500, false},
		{1000, 1000, 500.5f, false}, // 499.5 px, taken as 500
		{1000, 1000, 501, true},
		{1000, 1300, 1400, false},
		{1000, 1300, 1399, true},
		{1000.5f, 1500.9f, 1000, true}, // 500.4 px, taken as 1500: 499.5 px
		{1000.5f, 1501, 1000, false},
	};
	// The opponent's coordinates are truncated while the pilot's stay fractional, and the distance
	// must be strictly under 500: own x 1000.5 against 1500.9 gives 1500 - 1000.5 = 499.5, seen,
	// while 1501 gives 500.5, not seen. A 300 by 400 offset is exactly 500 and fails, while 300 by
	// 399 is about 499.2 and passes.
	for (auto c : cases) {
		restart(c.ownX, 1000, 1);
		RecordingFighter& other = addFighter(c.otherX, c.otherY, 2);
		pilot.comp();
		EXPECT_EQ(pilot.target, c.seen ? &other : nullptr) << c.otherX << ", " << c.otherY;
	}
}

TEST_F(Pilot, SightAcrossTheWorldsEdges)
{
	const struct {
		float ownX, ownY, otherX, otherY;
		bool seen;
	} cases[] = {
		{50, 50, 2800, 50, true},
		{50, 50, 50, 1700, true},
		{50, 50, 2950, 1950, true},
		{2950, 1950, 100, 100, true},
		{2900, 1000, 300, 1000, true},
		{50, 50, 1600, 50, false},
		{50, 1990, 50, 600, false},
	};
	// Distances take the shorter way round the edges: from x 50, an opponent at 2800 is 250 px
	// away across the left edge, while one at 1600 is more than 500 px away either way.
	for (auto c : cases) {
		restart(c.ownX, c.ownY, 1);
		RecordingFighter& other = addFighter(c.otherX, c.otherY, 2);
		pilot.comp();
		EXPECT_EQ(pilot.target, c.seen ? &other : nullptr)
			<< "(" << c.ownX << ", " << c.ownY << ") sees (" << c.otherX << ", " << c.otherY << ")";
	}
}

TEST_F(Pilot, NearestOpponentWinsAndTiesKeepListOrder)
{
	addFighter(1300, 1000, 2);
	RecordingFighter& near = addFighter(1000, 800, 2);
	pilot.comp();
	EXPECT_EQ(pilot.target, &near);

	// Both opponents are 200 px away, one across the edge, so the one added first must win
	// whichever side it is on.
	for (int first = 0; first < 2; ++first) {
		restart(100, 1000, 1);
		// 200 px to the right, and 200 px to the left across the edge.
		float xs[2] = {300, 2900};
		RecordingFighter& a = addFighter(xs[first], 1000, 2);
		addFighter(xs[1 - first], 1000, 2);
		pilot.comp();
		EXPECT_EQ(pilot.target, &a) << "first at " << xs[first];
	}
}

TEST_F(Pilot, SightScansFourTimesASecond)
{
	// With dt 0.1 the 0.25 timer set by a scan lasts two more frames (0.15, then 0.05); the third
	// comp scans again.
	env.dt = 0.1f;
	RecordingFighter& other = addFighter(1200, 1000, 2);
	pilot.comp();
	ASSERT_EQ(pilot.target, &other);
	EXPECT_FLOAT_EQ(pilot.scanTimer, 0.25f);
	other.x = 2000;
	run(pilot, 2);
	EXPECT_EQ(pilot.target, &other) << "kept until the next scan";
	pilot.comp();
	EXPECT_EQ(pilot.target, nullptr);
	other.x = 1200;
	run(pilot, 2);
	EXPECT_EQ(pilot.target, nullptr);
	pilot.comp();
	EXPECT_EQ(pilot.target, &other);
}

// The caller has walked the list to a; after comp, iterate must still continue with b, so the scan
// keeps its own walk.
TEST_F(Pilot, SightScanLeavesTheCallersWalkAlone)
{
	RecordingFighter& a = addFighter(1100, 1000, 2);
	RecordingFighter& b = addFighter(1200, 1000, 2);
	List<FightingObject*>& list = *env.fighters;
	list.reset();
	EXPECT_EQ(list.iterate(), own);
	EXPECT_EQ(list.iterate(), &a);
	pilot.comp();
	EXPECT_EQ(pilot.target, &a);
	ASSERT_TRUE(list.ready());
	EXPECT_EQ(list.iterate(), &b);
	EXPECT_FALSE(list.ready());
}

TEST_F(Pilot, RadarTargetServesWhenSightFindsNone)
{
	// Stealthy to sight, but the radar has it.
	RecordingFighter& hidden = addFighter(1000, 1300, 2);
	hidden.stealthy = true;
	own->radarTarget = &hidden;
	own->hasRadar = true;
	// Facing +x with the hidden fighter straight below, turning toward it means turning right; the
	// pilot steers by the radar target without adopting it.
	EXPECT_EQ(steer(ComputerPlayer::TURN_TOWARD, ComputerPlayer::MOVE_NONE), Calls{"turnRight"});
	EXPECT_EQ(pilot.target, nullptr) << "the radar's target is not the pilot's own";

	// Without a radar, its target is not asked for: the pilot wanders.
	own->hasRadar = false;
	// The first draw decides the forward thrust while wandering.
	std::srand(3);
	pilot.comp();
	std::srand(3);
	EXPECT_EQ(std::rand() % 2 == 0, own->count("moveForward") == 1);
	EXPECT_EQ(own->count("turnLeft"), 0);

	// A target in sight goes before the radar's: straight ahead, no turn.
	own->hasRadar = true;
	RecordingFighter& ahead = addFighter(1200, 1000, 2);
	// Forcing a scan on the next comp lets sight find the opponent ahead before the radar is used.
	pilot.scanTimer = 0;
	EXPECT_EQ(steer(ComputerPlayer::TURN_TOWARD, ComputerPlayer::MOVE_NONE), Calls{});
	EXPECT_EQ(pilot.target, &ahead);
}

TEST_F(Pilot, FirstDecisionOnThe26thFrameWithATarget)
{
	// Wandering frames do not count.
	run(pilot, 10);
	EXPECT_EQ(pilot.decisionCharge, 0);

	addFighter(1300, 1000, 2);
	pilot.scanTimer = 0;
	// Facing 90 degrees with the target straight along +x gives a 90 degree offset.
	own->direction = 90;
	// Only chasing and attacking have a wish, so the first decision must choose to attack and
	// chase.
	pilot.job.rationality = 1;
	pilot.job.escapeCurve = [](float) { return 0.0f; };
	pilot.job.backupCurve = [](float) { return 0.0f; };
	pilot.job.strafeCurve = [](float) { return 0.0f; };
	pilot.job.chaseCurve = [](float) { return 1.0f; };
	pilot.job.attackDistanceCurve = [](float) { return 1.0f; };
	// Until the first decision both modes are still none, so no calls are made.
	for (int frame = 1; frame <= 25; ++frame) {
		own->calls.clear();
		pilot.comp();
		ASSERT_EQ(own->actions(), Calls{}) << "frame " << frame;
	}
	own->calls.clear();
	pilot.comp();
	EXPECT_EQ(pilot.decisionCharge, 0);
	EXPECT_EQ(pilot.attacking, 1);
	EXPECT_EQ(pilot.moveMode, ComputerPlayer::MOVE_CHASE);
	// 90 degrees off: it turns, but does not yet thrust; the first shot waits for the charge.
	EXPECT_EQ(own->actions(), Calls{"turnLeft"});
	// The fire charge stands at 4 right after the decision, so no shot comes on this frame.
	EXPECT_EQ(pilot.fireCharge, 4);
}

TEST_F(Pilot, TurningByOffset)
{
	const int toward = ComputerPlayer::TURN_TOWARD, away = ComputerPlayer::TURN_AWAY;
	const struct {
		int mode;
		float otherX, direction;
		const char* turn; // null: none
	} cases[] = {
		{toward, 1300, 20, "turnLeft"},
		{toward, 1300, -20, "turnRight"},
		{toward, 1300, 5, nullptr},
		{toward, 1300, -10, nullptr},
		{toward, 1300, 10, nullptr},
		{toward, 1300, -10.5f, "turnRight"},
		{toward, 1300, 10.5f, "turnLeft"},
		{toward, 1300, 170, "turnLeft"},
		// Target behind: bearing 180, offsets brought into -180..180.
		{toward, 700, -160, "turnLeft"},
		{toward, 700, 160, "turnRight"},
		{toward, 700, -170, nullptr},
		{away, 1300, -9.9f, "turnRight"},
		{away, 1300, -10, "turnLeft"},
		{away, 1300, 90, "turnRight"},
		{ComputerPlayer::TURN_NONE, 1300, 90, nullptr},
	};
	// Heading minus bearing decides the turn: with TURN_TOWARD a positive offset turns left and a
	// negative one right, with no turn up to 10 degrees either way and a turn at 10.5. For a
	// target behind, heading -160 against bearing 180 is -340, brought to 20, so left. The away
	// rows show no such dead zone: -9.9 already turns right.
	for (auto c : cases) {
		restart(1000, 1000, 1);
		addFighter(c.otherX, 1000, 2);
		own->direction = c.direction;
		Calls expected;
		if (c.turn)
			expected.push_back(c.turn);
		EXPECT_EQ(steer(c.mode, ComputerPlayer::MOVE_NONE), expected)
			<< "mode " << c.mode << ", target at " << c.otherX << ", heading " << c.direction;
	}
}

TEST_F(Pilot, MovementModes)
{
	// Target straight below: bearing 90 degrees.
	addFighter(1000, 1300, 2);
	const struct {
		int mode;
		float direction;
		const char* move;
	} steady[] = {
		{ComputerPlayer::MOVE_ESCAPE, 0, "moveForward"},
		{ComputerPlayer::MOVE_CHASE, 90, "moveForward"},
		{ComputerPlayer::MOVE_CHASE, 1, "moveForward"},
		{ComputerPlayer::MOVE_CHASE, 179, "moveForward"},
		{ComputerPlayer::MOVE_CHASE, 0, nullptr},
		{ComputerPlayer::MOVE_CHASE, 180, nullptr},
		{ComputerPlayer::MOVE_NONE, 90, nullptr},
	};
	// Chasing thrusts only when the heading is less than 90 degrees off the bearing (1 and 179
	// thrust, 0 and 180 do not); escaping thrusts even when facing away.
	for (auto c : steady) {
		own->direction = c.direction;
		Calls expected;
		if (c.move)
			expected.push_back(c.move);
		EXPECT_EQ(steer(ComputerPlayer::TURN_NONE, c.mode), expected)
			<< "mode " << c.mode << " heading " << c.direction;
	}

	// Strafing boosts sideways and backing up boosts away, each on even draws.
	const struct {
		int mode;
		float angle;
	} boosts[] = {{ComputerPlayer::MOVE_STRAFE, 3.1415926f}, {ComputerPlayer::MOVE_BACKUP, 4.712389f}};
	for (auto c : boosts) {
		own->boostAngles.clear();
		std::srand(77);
		int expected = 0;
		for (int i = 0; i < 20; ++i)
			expected += std::rand() % 2 == 0;
		std::srand(77);
		for (int i = 0; i < 20; ++i) {
			// Keeping the charge at 0 stops a decision from replacing the mode set by steer.
			pilot.decisionCharge = 0;
			steer(ComputerPlayer::TURN_NONE, c.mode);
		}
		ASSERT_EQ((int)own->boostAngles.size(), expected) << "mode " << c.mode;
		for (float a : own->boostAngles)
			EXPECT_NEAR(a, c.angle, 1e-5f) << "mode " << c.mode;
	}
}

TEST_F(Pilot, AFighterThatCannotMoveOnlyTurns)
{
	addFighter(1000, 1300, 2);
	own->mobile = false;
	own->direction = 0;
	const int modes[] = {ComputerPlayer::MOVE_ESCAPE, ComputerPlayer::MOVE_CHASE, ComputerPlayer::MOVE_STRAFE,
		ComputerPlayer::MOVE_BACKUP};
	for (int mode : modes) {
		std::srand(5);
		for (int i = 0; i < 10; ++i) {
			pilot.decisionCharge = 0;
			// From heading 0 toward bearing 90 the fighter turns right, and in every move mode
			// nothing else happens.
			EXPECT_EQ(steer(ComputerPlayer::TURN_TOWARD, mode), Calls{"turnRight"}) << "mode " << mode;
		}
		std::srand(5);
		int next = std::rand();
		std::srand(5);
		pilot.comp();
		// Had comp drawn a number, the next draw would differ from the seed's first value.
		EXPECT_EQ(std::rand(), next) << "mode " << mode << " drew a number";
	}
}

namespace {

// An attacking pilot that takes no decisions, so that only firing draws numbers.
class Firing : public Pilot {
protected:
	void SetUp() override
	{
		Pilot::SetUp();
		addFighter(1200, 1000, 2);
		// With a decision rate of 0 the charge never rises, so attacking stays set and modes never
		// change.
		pilot.decisionRate = 0;
		pilot.attacking = 1;
	}
	// The frames (from 1) on which each call of the given kind came.
	std::vector<int> framesOf(const std::string& call, int frames)
	{
		std::vector<int> out;
		for (int frame = 1; frame <= frames; ++frame) {
			own->calls.clear();
			pilot.comp();
			if (own->count(call))
				out.push_back(frame);
		}
		return out;
	}
};

} // namespace

TEST_F(Firing, OneWeaponFiresEvery25thFrame)
{
	std::srand(21);
	std::vector<int> releases;
	for (int frame = 1; frame <= 100; ++frame) {
		// Each attacking frame makes two draws; the second one, when divisible by 50, releases the
		// trigger. The replay mirrors this to predict the release frames.
		std::rand();
		if (std::rand() % 50 == 0)
			releases.push_back(frame);
	}
	std::srand(21);
	std::vector<int> shots, released;
	for (int frame = 1; frame <= 100; ++frame) {
		own->calls.clear();
		pilot.comp();
		if (own->count("fire 1"))
			shots.push_back(frame);
		if (own->count("release 1"))
			released.push_back(frame);
		ASSERT_EQ(own->count("fire 2") + own->count("release 2"), 0);
	}
	EXPECT_EQ(shots, (std::vector<int>{25, 50, 75, 100}));
	EXPECT_EQ(released, releases);
}

TEST_F(Firing, TwoWeaponsShareTheShots)
{
	own->slot[1] = true;
	own->weapons = 2;
	for (int i = 0; i < 1000; ++i)
		pilot.comp();
	int first = own->count("fire 1"), second = own->count("fire 2");
	// Over 1000 frames the 40 shots are shared between the two slots by chance; the bounds only
	// require each slot to get some of them.
	EXPECT_EQ(first + second, 40);
	EXPECT_GT(first, 5);
	EXPECT_GT(second, 5);
}

TEST_F(Firing, ASecondWeaponAloneStillFires)
{
	own->slot[0] = false;
	own->slot[1] = true;
	// An empty first slot does not stop firing; the shots come from slot 2 at the same cadence.
	EXPECT_EQ(framesOf("fire 2", 100), (std::vector<int>{25, 50, 75, 100}));
	EXPECT_EQ(own->count("fire 1") + own->count("release 1"), 0);
}

TEST_F(Firing, NoShotsUnlessAttackingAndArmed)
{
	const struct {
		const char* what;
		int attacking;
		bool armed;
		int weapons;
	} cases[] = {{"not attacking", 0, true, 1}, {"cannot attack", 1, false, 1}, {"no weapons", 1, true, 0}};
	for (auto c : cases) {
		pilot.attacking = c.attacking;
		pilot.fireCharge = 0;
		own->armed = c.armed;
		own->weapons = c.weapons;
		own->calls.clear();
		run(pilot, 60);
		EXPECT_EQ(own->actions(), Calls{}) << c.what;
		// Without an attack, an armed fighter and at least one weapon, the fire charge stays at 0.
		EXPECT_EQ(pilot.fireCharge, 0) << c.what;
	}
}

TEST_F(Pilot, WandersWithoutATarget)
{
	addFighter(1600, 1000, 2); // out of sight
	std::srand(8);
	Calls expected;
	// While wandering, each frame makes two draws: an even first draw thrusts forward and an even
	// second draw turns right.
	for (int i = 0; i < 50; ++i) {
		if (std::rand() % 2 == 0)
			expected.push_back("moveForward");
		if (std::rand() % 2 == 0)
			expected.push_back("turnRight");
	}
	std::srand(8);
	run(pilot, 50);
	EXPECT_EQ(own->actions(), expected);
	EXPECT_EQ(own->count("stopTurning"), 50);
	EXPECT_EQ(pilot.decisionCharge, 0);
}

TEST_F(Pilot, DisabledOrDisownedPilotOnlyStopsTheTurn)
{
	addFighter(1200, 1000, 2);
	const struct {
		const char* what;
		int hp;
		bool enabled;
	} cases[] = {{"no hit points", 0, true}, {"negative hit points", -5, true}, {"pilot disabled", 100, false}};
	for (auto c : cases) {
		own->hp = c.hp;
		pilot.enabled = c.enabled;
		own->calls.clear();
		std::srand(4);
		// The pilot must draw nothing, so the next draw after the run still equals the seed's
		// first value.
		int next = std::rand();
		std::srand(4);
		run(pilot, 30);
		EXPECT_EQ(own->calls, Calls(30, "stopTurning")) << c.what;
		EXPECT_EQ(pilot.target, nullptr) << c.what;
		EXPECT_EQ(std::rand(), next) << c.what;
	}
	// A pilot with no fighter is stepped once; the test only needs this call to return.
	ComputerPlayer alone("brute");
	alone.comp();
}

namespace {

// What the constant test curves answer, and what the pilot last gave them.
struct Wishes {
	float escape, backup, strafe, chase, attack;
};
Wishes wishes;
// These stay at namespace scope because the curves must be captureless lambdas, which convert to
// plain function pointers; the comparison with utility_backup_v_distance_sniper shows the job's
// curve fields hold plain function pointers.
float lastHealth, lastBackupD, lastStrafeD, lastChaseD, lastAttackD;

// A fully rational job whose curves are constants.
Job constantJob(float strafeChance)
{
	Job job;
	job.rationality = 1;
	job.strafeChance = strafeChance;
	// The comma operator records the argument and then returns the constant wish.
	job.escapeCurve = [](float h) { return lastHealth = h, wishes.escape; };
	job.backupCurve = [](float d) { return lastBackupD = d, wishes.backup; };
	job.strafeCurve = [](float d) { return lastStrafeD = d, wishes.strafe; };
	job.chaseCurve = [](float d) { return lastChaseD = d, wishes.chase; };
	job.attackDistanceCurve = [](float d) { return lastAttackD = d, wishes.attack; };
	return job;
}

class Decision : public Pilot {
protected:
	void SetUp() override
	{
		Pilot::SetUp();
		// The opponent is 400 px straight ahead.
		addFighter(1400, 1000, 2);
	}
	// One frame that decides.
	void decide(const Wishes& w, float strafeChance, int attacking = 0)
	{
		wishes = w;
		pilot.job = constantJob(strafeChance);
		pilot.attacking = attacking;
		pilot.moveMode = ComputerPlayer::MOVE_NONE;
		pilot.turnMode = ComputerPlayer::TURN_NONE;
		// A charge of 100 forces a decision on this frame, and the check that follows confirms the
		// charge was spent.
		pilot.decisionCharge = 100;
		pilot.comp();
		ASSERT_EQ(pilot.decisionCharge, 0);
	}
};

} // namespace

TEST_F(Decision, MovementByTheLargestWish)
{
	const int none = ComputerPlayer::MOVE_NONE;
	const struct {
		const char* what;
		Wishes w;
		float strafeChance;
		int move;
	} cases[] = {
		{"escape beats everything", {1, 1, 1, 1, 1}, 0.5f, ComputerPlayer::MOVE_ESCAPE},
		{"chase", {0, 0.1f, 0.1f, 0.9f, 0}, 0.5f, ComputerPlayer::MOVE_CHASE},
		{"back up", {0, 0.9f, 0.1f, 0.1f, 0}, 0.5f, ComputerPlayer::MOVE_BACKUP},
		{"strafe", {0, 0.1f, 0.9f, 0.1f, 0}, 2, ComputerPlayer::MOVE_STRAFE},
		{"strafe lead, never strafes", {0, 0.1f, 0.9f, 0.1f, 0}, 0, none},
		{"tie of chase and back-up", {0, 0.5f, 0.1f, 0.5f, 0}, 2, none},
		{"tie of strafe and chase", {0, 0.1f, 0.5f, 0.5f, 0}, 2, none},
		{"tie of strafe and back-up", {0, 0.5f, 0.5f, 0.1f, 0}, 2, none},
		{"no wishes", {0, 0, 0, 0, 0}, 2, none},
		{"escape wish under every threshold", {0.09f, 0.1f, 0.1f, 0.9f, 0}, 2, ComputerPlayer::MOVE_CHASE},
	};
	// The largest movement wish wins, but a tie for the lead gives no movement. An escape wish of
	// 1 wins even when it ties every other wish, yet 0.09 is too low to escape. A strafe chance of
	// 0 never strafes and 2 always does. Escaping turns away and every other outcome turns toward.
	for (auto c : cases) {
		decide(c.w, c.strafeChance);
		EXPECT_EQ(pilot.moveMode, c.move) << c.what;
		int turn = c.move == ComputerPlayer::MOVE_ESCAPE ? ComputerPlayer::TURN_AWAY : ComputerPlayer::TURN_TOWARD;
		EXPECT_EQ(pilot.turnMode, turn) << c.what;
	}
}

TEST_F(Decision, OnlyEscapingEndsAnAttack)
{
	const struct {
		const char* what;
		float escape, attack;
		int before, after;
	} cases[] = {
		{"attack test passes", 0, 1, 0, 1},
		{"attack test fails, idle", 0, 0, 0, 0},
		{"attack test fails, attacking", 0, 0, 1, 1},
		{"escaping", 1, 1, 1, 0},
	};
	// A passing attack test starts an attack, a failing one keeps the current state, and only
	// escaping clears it.
	for (auto c : cases) {
		decide({c.escape, 0, 0, 1, c.attack}, 0.5f, c.before);
		EXPECT_EQ(pilot.attacking, c.after) << c.what;
	}
}

TEST_F(Decision, EscapeNeedsMotionAndAHullWithHitPoints)
{
	const struct {
		const char* what;
		bool mobile, hull;
		float maxHP;
		bool escapes;
	} cases[] = {
		{"able", true, true, 100, true},
		{"cannot move", false, true, 100, false},
		{"no hull", true, false, 100, false},
		{"hull of 0", true, true, 0, false},
		{"hull below 0", true, true, -10, false},
	};
	// Escaping needs a mobile fighter with a hull whose maximum hit points are above 0; otherwise
	// the chase wish of 1 wins.
	for (auto c : cases) {
		own->mobile = c.mobile;
		own->hasHull = c.hull;
		own->maxHP = c.maxHP;
		decide({1, 0, 0, 1, 0}, 0.5f);
		EXPECT_EQ(pilot.moveMode == ComputerPlayer::MOVE_ESCAPE, c.escapes) << c.what;
	}
}

TEST_F(Decision, CurvesTakeHealthFractionAndScaledDistance)
{
	restart(50, 50, 1);
	addFighter(2810, 50, 2); // 240 px away across the edge
	own->hp = 30;
	own->maxHP = 120;
	// Health is passed as a fraction (30 / 120 = 0.25), and distance is scaled: 240 px becomes
	// 0.3, so the scale is 240 / 0.3 = 800 px.
	decide({0, 0, 0, 0, 0}, 0.5f);
	EXPECT_FLOAT_EQ(lastHealth, 0.25f);
	EXPECT_FLOAT_EQ(lastBackupD, 0.3f);
	EXPECT_FLOAT_EQ(lastStrafeD, 0.3f);
	EXPECT_FLOAT_EQ(lastChaseD, 0.3f);
	EXPECT_FLOAT_EQ(lastAttackD, 0.3f);
}

TEST(MaxHP, ReaderCanBeReplacedAndPutBack)
{
	RecordingFighter f(0, 0);
	f.maxHP = 250;
	setMaxHPReader(recordedMaxHP);
	EXPECT_EQ(fighterMaxHP(&f), 250);
	// Passing nullptr brings back the default reader, which for a fighter without a hull gives no
	// positive maximum.
	setMaxHPReader(nullptr);
	f.hasHull = false;
	EXPECT_LE(fighterMaxHP(&f), 0);
}
