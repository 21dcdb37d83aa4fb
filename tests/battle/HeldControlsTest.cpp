// Steering, thrust, boosting and held fire from held keys and the stick.
#include "battle/HeldControls.h"

#include "battle/FightingObject.h"
#include "battle/HumanPlayer.h"
#include "components/Boosters.h"
#include "components/Engine.h"
#include "support/FakeJoystick.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A ship stand-in that writes down the held-control operations it receives.
class HeldLog : public FightingObject {
public:
	// Each overridden action appends its word and a space, so one frame's calls read as a single
	// string in call order, such as "stop thrust ".
	std::string calls;
	float heading = 0;
	bool active = true;
	Engine* engine = nullptr;
	Boosters* boosters = nullptr;
	CObject* aim = nullptr;

	bool isActive() override { return active; }
	float getDirection() override { return heading; }
	Engine* getEngine() override { return engine; }
	Boosters* getBoosters() override { return boosters; }
	CObject* getTarget() override { return aim; }
	float getEnergy() override { return 100; }
	void stopTurning() override { calls += "stop "; }
	void turnLeft() override { calls += "left "; }
	void turnRight() override { calls += "right "; }
	void moveForward() override { calls += "thrust "; }
	void startBrake() override { calls += "brake "; }
	void fireRapid(int w, CObject* target) override
	{
		// Records the weapon number, then "? " when the target passed in is not the ship's own
		// aim, so a shot at the wrong target shows up in the string.
		calls += "rapid" + std::to_string(w) + (target == aim ? " " : "? ");
	}
	bool damage(int, bool) override { return false; }
	void saveToXML(TiXmlElement*) override {}
};

// One keyboard player whose ship is a HeldLog with an engine and boosters,
// and a keyboard state array of the tests' own.
class HeldControls : public ShipTest {
protected:
	void SetUp() override
	{
		ShipTest::SetUp();
		keys.assign(SDLK_LAST, 0);
		// The global keystates points into this test-owned array of SDLK_LAST entries. TearDown
		// nulls it before the vector is destroyed with the fixture.
		keystates = keys.data();
		engine = std::make_unique<Engine>(engineDef(100, 100, 50, 10));
		boosters = std::make_unique<Boosters>(boostersDef(200, 40));
		ship = new HeldLog;
		ship->engine = engine.get();
		ship->boosters = boosters.get();
		player.object = ship;
	}
	void TearDown() override
	{
		keystates = nullptr;
		ShipTest::TearDown();
	}

	// The ship's calls of one frame with these keys held.
	std::string frame(std::initializer_list<SDLKey> held)
	{
		// Clears every key first, so only the listed keys count as held in this frame.
		keys.assign(SDLK_LAST, 0);
		for (SDLKey k : held)
			keys[k] = 1;
		return frame();
	}
	std::string frame()
	{
		// Empties the log and runs the held-control pass for this one player, so the result holds
		// only that frame's calls.
		ship->calls.clear();
		HumanPlayer* players[] = {&player};
		playerRepeatControls(players, 1);
		return ship->calls;
	}

	std::vector<Uint8> keys;
	std::unique_ptr<Engine> engine;
	std::unique_ptr<Boosters> boosters;
	HumanPlayer player{"Ana", 1};
	HeldLog* ship = nullptr;
};

} // namespace

TEST_F(HeldControls, KeysSteerTowardsTheirDirectionWithADeadBand)
{
	// Every frame starts with one stop; with no direction held, a second stop takes the place of
	// steering. Going by the rows, d points to 0 degrees, s to 90, w to -90 and a to 180. The ship
	// turns toward the wanted direction unless it is within 4.5 degrees, and thrusts only when the
	// heading is within 45 degrees of it.
	struct Case {
		float heading;
		std::initializer_list<SDLKey> held;
		const char* calls;
	} cases[] = {
		{0, {}, "stop stop "},
		{0, {SDLK_d}, "stop thrust "},
		{-90, {SDLK_w, SDLK_s}, "stop thrust "}, // up wins over down
		{0, {SDLK_a, SDLK_d}, "stop right "}, // left wins: half a turn away, no thrust
		{0, {SDLK_s}, "stop right "},
		{0, {SDLK_w}, "stop left "},
		{0, {SDLK_s, SDLK_d}, "stop right "}, // 45 degrees is outside the thrust cone
		{-44, {SDLK_s, SDLK_d}, "stop right "},
		{10, {SDLK_s, SDLK_d}, "stop right thrust "},
		// Input 3 degrees off the heading, and either side of the 4.5-degree dead band.
		{-3, {SDLK_d}, "stop thrust "},
		{-4.4f, {SDLK_d}, "stop thrust "},
		{-4.6f, {SDLK_d}, "stop right thrust "},
		{4.4f, {SDLK_d}, "stop thrust "},
		{4.6f, {SDLK_d}, "stop left thrust "},
		{160, {SDLK_a}, "stop right thrust "}, // across the half turn
		{-160, {SDLK_a}, "stop left thrust "},
	};
	for (const Case& c : cases) {
		ship->heading = c.heading;
		EXPECT_EQ(frame(c.held), c.calls) << "heading " << c.heading;
	}
}

TEST_F(HeldControls, StickAnglesAroundTheThrustCone)
{
	FakeJoystick stick;
	player.joystick = stick.handle();
	struct Case {
		float degrees;
		const char* calls;
	} cases[] = {
		{90, "stop right "},
		{30, "stop right thrust "},
		{-30, "stop left thrust "},
		{44, "stop right thrust "},
		{46, "stop right "},
		// Each axis has its own dead zone: the small sideways part is dropped.
		{5.5f, "stop thrust "},
		{6, "stop right thrust "},
	};
	// Axes 0 and 1 get a full-length push at the row's angle. At 5.5 degrees the sideways part is
	// 32767·sin 5.5° ≈ 3141, inside the dead zone, so only the forward part counts; at 6 degrees
	// it is ≈ 3425 and steers right.
	for (const Case& c : cases) {
		const double rad = c.degrees * M_PI / 180;
		stick.axes[0] = Sint16(std::lround(32767 * std::cos(rad)));
		stick.axes[1] = Sint16(std::lround(32767 * std::sin(rad)));
		EXPECT_EQ(frame(), c.calls) << c.degrees << " degrees";
	}
}

TEST_F(HeldControls, StickDeadZoneAndItsOwnAxesAndButtons)
{
	FakeJoystick stick;
	player.joystick = stick.handle();
	// This player reads axis 3 as x and axis 2 as y. A value of 3276 is still inside the dead
	// zone, while 3277 is outside it.
	player.joyAxisX = 3;
	player.joyAxisY = 2;
	stick.axes[3] = 3276;
	EXPECT_EQ(frame(), "stop stop ");
	stick.axes[3] = 3277;
	EXPECT_EQ(frame(), "stop thrust ");
	stick.axes[3] = -3276;
	stick.axes[2] = 3276;
	EXPECT_EQ(frame(), "stop stop ");
	// A y of -3277 points up, a quarter turn left of heading 0, so the ship turns left without
	// thrust.
	stick.axes[2] = -3277;
	stick.axes[0] = 30000; // not one of the player's axes
	EXPECT_EQ(frame(), "stop left ");

	stick.axes[2] = 0;
	stick.buttons[1] = 1; // weapon 1
	stick.buttons[0] = 1; // weapon 2
	EXPECT_EQ(frame(), "stop stop rapid1 rapid2 ");
	// Keys mean nothing to a stick player.
	stick.buttons[0] = stick.buttons[1] = 0;
	EXPECT_EQ(frame({SDLK_d, SDLK_h}), "stop stop ");
}

TEST_F(HeldControls, BoostPushesTowardsTheInputInsteadOfSteering)
{
	ship->heading = 0;
	EXPECT_EQ(frame({SDLK_j}), "stop stop ") << "no direction, no boost";
	EXPECT_EQ(ship->vx, 0);
	EXPECT_EQ(ship->vy, 0);

	// Holding s as well gives a downward direction, so vy grows while the log shows only the first
	// stop.
	EXPECT_EQ(frame({SDLK_j, SDLK_s}), "stop ");
	// fwdPow / 10 / mass, straight down.
	EXPECT_NEAR(ship->vx, 0, 1e-4);
	EXPECT_NEAR(ship->vy, 20, 1e-4);

	ship->vy = 0;
	ship->active = false;
	EXPECT_EQ(frame({SDLK_j, SDLK_s}), "stop ");
	EXPECT_EQ(ship->vy, 0) << "a disabled ship does not boost";

	ship->active = true;
	ship->boosters = nullptr;
	EXPECT_EQ(frame({SDLK_j, SDLK_s}), "stop ") << "no boosters: nothing, and no steering either";

	FakeJoystick stick;
	player.joystick = stick.handle();
	ship->boosters = boosters.get();
	stick.axes[0] = -32767;
	// On a stick, button 3 boosts. A full push left on axis 0 adds the same 20, this time along
	// -x.
	stick.buttons[3] = 1;
	EXPECT_EQ(frame(), "stop ");
	EXPECT_NEAR(ship->vx, -20, 1e-4);
}

TEST_F(HeldControls, SecondStyleTurnsWithSidewaysAndThrustsOrBrakesWithUpAndDown)
{
	// In style 1, sideways keys turn, up thrusts and down brakes. Steering comes before thrust or
	// brake, and weapons come after them.
	player.controlStyle = 1;
	ship->heading = 120; // the heading plays no part
	struct Case {
		std::initializer_list<SDLKey> held;
		const char* calls;
	} cases[] = {
		{{SDLK_a}, "stop left "},
		{{SDLK_d}, "stop right "},
		{{SDLK_w}, "stop thrust "},
		{{SDLK_s}, "stop brake "},
		{{SDLK_s, SDLK_d}, "stop right brake "},
		{{SDLK_w, SDLK_a, SDLK_h}, "stop left thrust rapid1 "},
	};
	for (const Case& c : cases)
		EXPECT_EQ(frame(c.held), c.calls);
	ship->active = false;
	// An inactive ship in this style also gets only the opening stop.
	EXPECT_EQ(frame({SDLK_w, SDLK_a}), "stop ");
}

TEST_F(HeldControls, HeldWeaponsFireAtTheTargetWhileTheShipIsActive)
{
	HeldLog target;
	ship->aim = &target;
	// h holds weapon 1 and g weapon 2. Both shots go to the ship's own aim, since no "?" follows,
	// and weapon 1 fires first.
	EXPECT_EQ(frame({SDLK_g, SDLK_h}), "stop stop rapid1 rapid2 ");
	EXPECT_EQ(frame({SDLK_g, SDLK_d}), "stop thrust rapid2 ");
	ship->active = false;
	EXPECT_EQ(frame({SDLK_g, SDLK_h, SDLK_s}), "stop ") << "a disabled ship only stops turning";
	EXPECT_EQ(frame({SDLK_g, SDLK_h}), "stop stop ");
	ship->engine = nullptr;
	ship->active = true;
	EXPECT_EQ(frame({SDLK_d}), "stop ") << "no engine: no thrust";
}

TEST_F(HeldControls, KeyNumbersOutsideTheKeyboardAreNeverHeld)
{
	// Every array entry is held, yet only keyWeapon2 at SDLK_LAST - 1 reads as held. Every other
	// binding is at or past SDLK_LAST, hence "stop stop rapid2 ".
	keys.assign(SDLK_LAST, 1);
	player.keyUp = SDLKey(511);
	player.keyDown = SDLKey(SDLK_LAST);
	player.keyLeft = SDLKey(400);
	player.keyRight = SDLKey(SDLK_LAST + 1);
	player.keyBoost = SDLKey(SDLK_LAST);
	player.keyWeapon1 = SDLKey(SDLK_LAST);
	player.keyWeapon2 = SDLKey(SDLK_LAST - 1);
	EXPECT_EQ(frame(), "stop stop rapid2 ");
	// keyHeld takes any int: negatives and numbers at or past SDLK_LAST give false, while 0 and
	// SDLK_LAST - 1, the array's two ends, read the array.
	EXPECT_FALSE(keyHeld(-1));
	EXPECT_FALSE(keyHeld(100000));
	EXPECT_FALSE(keyHeld(SDLK_LAST));
	EXPECT_TRUE(keyHeld(SDLK_LAST - 1));
	EXPECT_TRUE(keyHeld(0));
}

TEST_F(HeldControls, PlayersWithoutAShipOrKeyboardStateArePassedOver)
{
	HumanPlayer shipless("Bo", 1);
	HumanPlayer second("Cy", 1);
	HeldLog* other = new HeldLog;
	second.object = other;
	HumanPlayer* players[] = {&shipless, nullptr, &player, &second};
	keys[SDLK_h] = 1;
	// With a count of 3, the shipless player and the null entry are passed over and second lies
	// beyond the count, so only player acts.
	playerRepeatControls(players, 3);
	EXPECT_EQ(ship->calls, "stop stop rapid1 ");
	EXPECT_EQ(other->calls, "") << "beyond the count";

	ship->calls.clear();
	keystates = nullptr;
	// With keystates null, keyboard players are skipped entirely, without even a stop.
	playerRepeatControls(players, 4);
	EXPECT_EQ(ship->calls, "");
	EXPECT_EQ(other->calls, "");

	FakeJoystick stick;
	second.joystick = stick.handle();
	stick.buttons[1] = 1;
	// Once second has a stick it is served, even with keystates still null.
	playerRepeatControls(players, 4);
	EXPECT_EQ(other->calls, "stop stop rapid1 ") << "a stick player needs no keyboard state";
}
