// The weapon base through a test kind: its registry and flags, recycling,
// stall recovery, charging, the drain, the muzzle side, reset and the
// statistics text.
#include "weapons/WeaponBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "battle/Environment.h"
#include "support/TestParts.h"
#include "weapons/Projectile.h"

namespace {

class WeaponBaseTest : public ::testing::Test {
protected:
	// One comp call is one 20 ms frame. TearDown puts the global back to 0.
	void SetUp() override { env.dt = 0.02f; }
	void TearDown() override { env.dt = 0; }

	// No owner is passed, so only the weapon's own timers run.
	static void run(WeaponBase& w, int frames)
	{
		for (int i = 0; i < frames; ++i)
			w.comp(nullptr);
	}
};

} // namespace

TEST_F(WeaponBaseTest, BuiltFromItsDefinition)
{
	TestWeapon w(weaponDef(2, 12.5f, 40, 7));
	EXPECT_EQ(w.compType, COMP_WEAPON);
	EXPECT_FALSE(w.fixed);
	EXPECT_FALSE(w.shopMark);
	EXPECT_EQ(w.weaponType, "TestKind");
	EXPECT_EQ(w.slotPosition, 2);
	EXPECT_FLOAT_EQ(w.direction, 12.5f);
	// A new weapon starts fully recycled and can fire at once.
	EXPECT_FLOAT_EQ(w.recycle, 100);
	EXPECT_FALSE(w.stalled);
	EXPECT_EQ(w.remoteProjectile, nullptr);
	// The six upgradable stats are registered by name and point to the weapon's own members.
	ASSERT_EQ(w.upgradables.size(), 6u);
	const struct {
		const char* key;
		UpgradableBase* stat;
	} keys[] = {{"damage", &w.damage}, {"range", &w.range}, {"speed", &w.speed}, {"recycleRate", &w.recycleRate},
		{"stallCharge", &w.stallCharge}, {"energyUsage", &w.energyUsage}};
	for (const auto& k : keys)
		EXPECT_EQ(w.upgradables[k.key], k.stat) << k.key;
}

TEST_F(WeaponBaseTest, RecyclingHasNoCapAndWaitsForAStall)
{
	struct Case {
		float rate;
		int frames;
		float recycle;
	} cases[] = {{0, 500, 0}, {100, 25, 50}, {6000, 1, 120}, {6000, 2, 120}};
	for (const Case& c : cases) {
		TestWeapon w(weaponDef(0, 0, c.rate, 0));
		w.recycle = 0;
		run(w, c.frames);
		EXPECT_FLOAT_EQ(w.recycle, c.recycle) << "rate " << c.rate << ", " << c.frames << " frames";
	}

	// Stalled: no recycling until the stall counter reaches 100 at 20 per second.
	TestWeapon w(weaponDef(0, 0, 100, 0));
	w.recycle = 0;
	w.stalled = true;
	// Reaching 100 at 20 per second takes 5 s, which is 250 frames, so the weapon is still stalled
	// after 249.
	run(w, 249);
	EXPECT_TRUE(w.stalled);
	EXPECT_FLOAT_EQ(w.recycle, 0);
	run(w, 1);
	EXPECT_FALSE(w.stalled);
	EXPECT_FLOAT_EQ(w.recycle, 0) << "the frame of recovery recycles nothing";
	EXPECT_GE(w.stallCounter, 100) << "the counter keeps its value";
	run(w, 1);
	// The next frame recycles normally: 100 per second × 0.02 s = 2.
	EXPECT_FLOAT_EQ(w.recycle, 2);
}

TEST_F(WeaponBaseTest, ChargeReachesExactlyOneHundred)
{
	// The second argument makes the test weapon chargeable, as the plain weapon at the end of this
	// test shows.
	TestWeapon w(weaponDef(0, 0, 100, 40), true);
	EXPECT_FLOAT_EQ(w.getDrain(), 0) << "starting to charge needs no energy";
	run(w, 10);
	EXPECT_FLOAT_EQ(w.charge, 0) << "only while charging";
	w.charging = true;
	// Charge grows by 1 each 20 ms frame.
	run(w, 99);
	EXPECT_FLOAT_EQ(w.charge, 99);
	run(w, 1);
	EXPECT_EQ(w.charge, 100.0f);
	run(w, 50);
	EXPECT_EQ(w.charge, 100.0f);
	EXPECT_FLOAT_EQ(w.getDrain(), 40);

	env.dt = 0.03f;
	w.charge = 99;
	// A 30 ms frame adds 1.5, which takes 99 to 100.5 before the clamp.
	run(w, 1);
	EXPECT_EQ(w.charge, 100.0f) << "an overshoot is clamped";
	w.charge = 50;
	// The drain scales with the charge: 40 × 50 / 100 = 20.
	EXPECT_FLOAT_EQ(w.getDrain(), 20);

	TestWeapon plain(weaponDef(0, 0, 100, 40));
	plain.charging = true;
	run(plain, 10);
	EXPECT_FLOAT_EQ(plain.charge, 0) << "a weapon that is not chargeable never charges";
	EXPECT_FLOAT_EQ(plain.getDrain(), 40);
}

TEST_F(WeaponBaseTest, SlotDirections)
{
	const struct {
		int slot, direction;
	} cases[] = {{1, -90}, {2, 90}, {0, 0}, {3, 0}, {-1, 0}};
	for (const auto& c : cases)
		EXPECT_EQ(TestWeapon(weaponDef(c.slot, 0, 100, 0)).getSlotDirection(), c.direction) << c.slot;
}

TEST_F(WeaponBaseTest, ResetClearsTheFiringState)
{
	// The projectile lives on the stack, so reset must only drop the pointer and never delete it.
	Projectile inFlight(0, 0, 0, 0, 0, nullptr, nullptr, 10, 100, 100);
	TestWeapon w(weaponDef(0, 0, 100, 40), true);
	w.recycle = 3;
	w.stalled = true;
	w.stallCounter = 70;
	w.charge = 60;
	w.charging = true;
	w.remote = true;
	w.remoteProjectile = &inFlight;
	w.reset();
	EXPECT_FLOAT_EQ(w.recycle, 100);
	EXPECT_FALSE(w.stalled);
	EXPECT_FLOAT_EQ(w.stallCounter, 0);
	EXPECT_FLOAT_EQ(w.charge, 0);
	EXPECT_FALSE(w.charging);
	EXPECT_EQ(w.remoteProjectile, nullptr);
}

TEST_F(WeaponBaseTest, StatisticsTextShowsTheKindsFlags)
{
	TestWeapon plain(weaponDef(0, 0, 40.4f, 7));
	// The recycle rate 40.4 is shown as a whole number, 40.
	EXPECT_STREQ(plain.statsText,
		"Cost: 100  Mass: 2.0Mg  \nDamage: X  Speed: X  \nRapidFire: Yes  RecycleRate: 40  \n"
		"Seeking: None  Energy Usage: 7  \nStallCharge: 20");
	const struct {
		bool rapid, seeking;
		const char *rapidText, *seekingText;
	} cases[] = {
		{false, true, "RapidFire: No ", "Seeking: Homing "}, {true, false, "RapidFire: Yes ", "Seeking: None "}};
	for (const auto& c : cases) {
		TestWeapon w(weaponDef(0, 0, 40, 7), false, c.rapid, c.seeking);
		EXPECT_NE(std::strstr(w.statsText, c.rapidText), nullptr) << w.statsText;
		EXPECT_NE(std::strstr(w.statsText, c.seekingText), nullptr) << w.statsText;
	}
	// Extreme values are cut to the buffer.
	WeaponDef huge = weaponDef(0, 0, 3e38f, 3e38f);
	huge.cost = 2147483647;
	huge.mass = 3e38f;
	TestWeapon big(huge);
	EXPECT_EQ(std::strlen(big.statsText), size_t(Component::StatsTextSize - 1));
}
