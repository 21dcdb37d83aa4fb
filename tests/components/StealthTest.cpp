// The stealth device: its states and their transitions, drain and recharge.
#include "components/Stealth.h"

#include <gtest/gtest.h>

#include "battle/Environment.h"
#include "support/TestParts.h"

namespace {

// With dt 0.5, each comp covers half a second; TearDown puts dt back to 0.
class StealthDevice : public ::testing::Test {
protected:
	void SetUp() override { env.dt = 0.5f; }
	void TearDown() override { env.dt = 0; }

	// recharge 10/s, drain 20/s, delay 1 s.
	Stealth device{stealthDef(10, 20, 1, 1, 1)};

	// The test's own view of the device: ON while active, otherwise WAITING while the delay timer
	// is positive, otherwise READY.
	enum State { READY, ON, WAITING };
	State state() const
	{
		if (device.active)
			return ON;
		return device.delayTimer > 0 ? WAITING : READY;
	}
	// Reaches a state from a reset: switching on gives ON, and switching on and then off gives
	// WAITING, because turning off an active device starts the delay.
	void enter(State s)
	{
		device.reset();
		if (s != READY)
			device.set(true);
		if (s == WAITING)
			device.set(false);
	}
};

} // namespace

TEST_F(StealthDevice, Transitions)
{
	// In the table, a comp with charge 0 drops ON to WAITING while a charge of 50 keeps it ON.
	// WAITING refuses both switches, and reset leads every state to READY.
	enum Event { SET_ON, SET_OFF, COMP, RESET };
	struct Case {
		State from;
		Event event;
		float charge;
		State to;
	} cases[] = {
		{READY, SET_ON, 100, ON},
		{READY, SET_OFF, 100, READY},
		{ON, SET_OFF, 100, WAITING},
		{ON, SET_ON, 100, ON},
		{ON, COMP, 0, WAITING},
		{ON, COMP, 50, ON},
		{WAITING, SET_ON, 100, WAITING},
		{WAITING, SET_OFF, 100, WAITING},
		{READY, RESET, 10, READY},
		{ON, RESET, 10, READY},
		{WAITING, RESET, 10, READY},
	};
	for (const Case& c : cases) {
		enter(c.from);
		device.stealthCharge = c.charge;
		float delayBefore = device.delayTimer;
		switch (c.event) {
		case SET_ON: device.set(true); break;
		case SET_OFF: device.set(false); break;
		case COMP: device.comp(nullptr); break;
		case RESET: device.reset(); break;
		}
		EXPECT_EQ(state(), c.to) << "from " << c.from << " event " << c.event;
		// Reset refills the charge to 100 and clears the delay.
		if (c.event == RESET) {
			EXPECT_FLOAT_EQ(device.stealthCharge, 100);
			EXPECT_FLOAT_EQ(device.delayTimer, 0);
		}
		if (c.from == WAITING && c.event == SET_OFF) {
			EXPECT_FLOAT_EQ(device.delayTimer, delayBefore) << "switching off an inactive device restarts no delay";
		}
	}
}

TEST_F(StealthDevice, TheDelayRunsOutAndTheChargeFollowsTheState)
{
	// Draining 20 per second takes 10 per frame, 100 to 90. Switching off sets the delay to 1, and
	// recharging 10 per second adds 5: 95, then 100, while the delay runs 1, 0.5, 0.
	device.set(true);
	device.comp(nullptr);
	EXPECT_FLOAT_EQ(device.stealthCharge, 90);
	device.set(false);
	EXPECT_FLOAT_EQ(device.delayTimer, 1);
	device.comp(nullptr);
	EXPECT_FLOAT_EQ(device.stealthCharge, 95) << "recharging while waiting";
	device.set(true);
	EXPECT_FALSE(device.active) << "refused during the delay";
	device.comp(nullptr);
	EXPECT_LE(device.delayTimer, 0);
	EXPECT_FLOAT_EQ(device.stealthCharge, 100);
	device.comp(nullptr);
	EXPECT_FLOAT_EQ(device.stealthCharge, 100) << "full stays full";
	device.set(true);
	EXPECT_TRUE(device.active);
}

TEST_F(StealthDevice, SwitchedOnEmptyItGoesOffAtTheNextFrameWithoutDraining)
{
	// With no charge the device still switches on. The next comp turns it off without draining or
	// recharging and starts the 1 s delay.
	device.stealthCharge = 0;
	device.set(true);
	EXPECT_TRUE(device.active);
	device.comp(nullptr);
	EXPECT_FALSE(device.active);
	EXPECT_FLOAT_EQ(device.stealthCharge, 0) << "neither drained nor recharged that frame";
	EXPECT_FLOAT_EQ(device.delayTimer, 1);

	// Draining below 0 switches it off one frame later.
	device.reset();
	device.stealthCharge = 5;
	device.set(true);
	// 5 - 10 leaves -5 while the device stays active, and only the following comp switches it off.
	device.comp(nullptr);
	EXPECT_TRUE(device.active);
	EXPECT_FLOAT_EQ(device.stealthCharge, -5);
	device.comp(nullptr);
	EXPECT_FALSE(device.active);
	// Releasing the control now restarts no delay.
	device.comp(nullptr);
	float waiting = device.delayTimer;
	device.set(false);
	EXPECT_FLOAT_EQ(device.delayTimer, waiting);
}

TEST_F(StealthDevice, NoDrainAndNoRecharge)
{
	// With no drain it stays on at 100 indefinitely; with no recharge an empty device stays at 0.
	device.drain = fixedStat(0.0f);
	device.set(true);
	for (int i = 0; i < 100; ++i)
		device.comp(nullptr);
	EXPECT_TRUE(device.active);
	EXPECT_FLOAT_EQ(device.stealthCharge, 100);

	device.recharge = fixedStat(0.0f);
	device.set(false);
	device.stealthCharge = 0;
	for (int i = 0; i < 100; ++i)
		device.comp(nullptr);
	EXPECT_FLOAT_EQ(device.stealthCharge, 0) << "only a reset brings it back";
	device.reset();
	EXPECT_FLOAT_EQ(device.stealthCharge, 100);
}
