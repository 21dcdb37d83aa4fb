// The radar display of a human player's view: the disc and the view's
// outline, the aim marks, fighters, walls, junk, projectiles, the scan and
// the energy it uses, and what a switched-off radar and a radar without
// range leave out.
#include <gtest/gtest.h>

#include "battle/Junk.h"
#include "battle/TeamColors.h"
#include "support/SceneFixture.h"

namespace {

// The focus at (1000, 1000) of the whole screen with a radar of range 1000:
// the display is centred on (136, 136) with radius 133, 0.133 px a pixel.
class RadarDisplay : public SceneTest {
protected:
	// Runs before every test. The radar is built as radarDef(1000, 10, 2): range 1000, an energy
	// drain of 10 a second and two scans a second. The reactor gives the owner the energy of 100
	// that the tests begin from.
	void SetUp() override
	{
		SceneTest::SetUp();
		setViews(1);
		owner = focus();
		owner->setReactor(new Reactor(reactorDef(0, 0, 100)));
		owner->setRadar(new Radar(radarDef(1000, 10, 2)));
		owner->reset();
		// One frame of 0.02 s at a drain of 10 a second costs 0.2 energy, so the owner goes from
		// 100 to 99.8.
		env.dt = 0.02f;
	}
	Radar& radar() { return *owner->radar; }
	Ship* other(float dx, float dy, int team)
	{
		Ship* s = add(1000 + dx, 1000 + dy, team);
		s->setReactor(new Reactor(reactorDef(0, 0, 100)));
		s->reset();
		return s;
	}
	// Clears the screen to black first, so at() and inkIn() see only what this call draws. Then
	// draws view 0's radar with its corner at (0, 0).
	void compr()
	{
		SDL_FillRect(screen, nullptr, 0);
		radar().compr(owner, 0, 0, env.views[0]);
	}
	Ship* owner = nullptr;
};

} // namespace

// World offsets scale by 0.133 and are truncated. For example (600, 800) becomes (79.8, 106.4),
// which gives (79, 106), and -500 becomes -66.
TEST_F(RadarDisplay, FightersByTeamStateAndReactor)
{
	Ship* atRange = other(600, 800, 2);
	Ship* grey = other(-500, 0, 2);
	grey->active = false;
	Ship* dark = other(0, 500, 2);
	dark->reactor->on = false;
	other(0, -500, 1);
	compr();
	EXPECT_EQ(at(136, 136), 0x00FFFFu) << "the owner in the middle";
	EXPECT_EQ(at(136 + 79, 136 + 106), teamColor(2)) << "exactly at the range is drawn";
	EXPECT_EQ(at(136 - 66, 136), 0x444444u);
	EXPECT_EQ(at(136 - 66 - 2, 136), 0u) << "inactive ones are smaller";
	EXPECT_EQ(inkIn(136 - 3, 136 + 63, 136 + 3, 136 + 69), 0) << "reactor off: hidden";
	EXPECT_EQ(at(136, 136 - 66 + 2), teamColor(1)) << "an ally's triangle";
	// The ship exactly at range 1000 and the inactive one are not chosen. The ship with its
	// reactor off lies 500 away and is chosen even though it is not drawn, so targetDistSq holds
	// 250000.
	EXPECT_NE(radar().currentTarget, atRange);
	EXPECT_NE(radar().currentTarget, grey);
	EXPECT_EQ(radar().currentTarget, dark) << "not drawn, still the target";
	EXPECT_EQ(radar().targetDistSq, 500.0f * 500.0f);
}

TEST_F(RadarDisplay, AimMarksOfTheWeapons)
{
	owner->setWeapon(1, new TestWeapon(weaponDef(1, 0, 100, 0)));
	owner->setWeapon(2, new TestWeapon(weaponDef(2, 0, 100, 0)));
	compr();
	// Weapon 1 ahead: 192 px right of the view's middle.
	EXPECT_EQ(at(592 + 5, 240), 0xBB5432u);
	EXPECT_EQ(at(592, 240 + 5), 0xBB5432u);
	// Both weapons aim at direction 0, so the area 192 px below the middle, around (400, 432),
	// stays empty.
	EXPECT_EQ(inkIn(390, 422, 410, 442), 0) << "one mark for two weapons at 0";
	// Turning weapon 2 to 90 moves its mark into that area, drawn in 0x5432BB. The loop below
	// counts those pixels.
	owner->getWeapon(2)->direction = 90;
	compr();
	EXPECT_EQ(at(592 + 5, 240), 0xBB5432u);
	int second = 0;
	for (int y = 422; y <= 442; ++y)
		for (int x = 390; x <= 410; ++x)
			second += at(x, y) == 0x5432BBu;
	EXPECT_GT(second, 10) << "weapon 2's mark below the middle";
}

TEST_F(RadarDisplay, HighlightedJunkBlinks)
{
	// 300 px to the right becomes 39.9 on the display, which gives the x of 175 checked below.
	Junk* j = new Junk(1300, 1000, 1, 0, 0, 1, 30, 5, nullptr, 0);
	Junk* plain = new Junk(1000, 1300, 1, 0, 0, 1, 30, 5, nullptr, 0);
	j->radarHighlight = true;
	env.junk->add(j);
	env.junk->add(plain);
	// With blink set, the highlighted junk is white, while the plain junk stays 0x555555. With
	// blink clear, the highlighted junk is blue.
	env.blink = true;
	compr();
	EXPECT_EQ(at(136 + 39, 136), rgb(255, 255, 255));
	EXPECT_EQ(at(136, 136 + 39), 0x555555u);
	env.blink = false;
	compr();
	EXPECT_EQ(at(136 + 39, 136), rgb(0, 0, 255));
	// Frees the two pieces of junk added here.
	env.junk->free();
}

TEST_F(RadarDisplay, SwitchedOffOrWithoutRangeOnlyTheRim)
{
	other(300, 0, 2);
	owner->setWeapon(1, new TestWeapon(weaponDef(1, 0, 100, 0)));
	// The target is set by hand, so the check below shows that a switched-off radar clears it.
	radar().currentTarget = owner;
	radar().enabled = false;
	compr();
	EXPECT_EQ(radar().currentTarget, nullptr);
	// The disc's rim at x 3 is still drawn, but nothing inside it is, and no energy is spent.
	EXPECT_NE(at(136 - 133, 136), 0u) << "the disc";
	EXPECT_EQ(at(136, 136), 0u);
	EXPECT_EQ(at(592 + 5, 240), 0u) << "no aim mark";
	EXPECT_EQ(owner->getEnergy(), 100);

	radar().enabled = true;
	// With a range of 0, only the rim is drawn and no target is chosen.
	radar().range = fixedStat(0);
	compr();
	EXPECT_NE(at(136 - 133, 136), 0u);
	EXPECT_EQ(at(136, 136), 0u) << "no marks without range";
	EXPECT_EQ(radar().currentTarget, nullptr);
}

TEST_F(RadarDisplay, ScansWhenDueAndSpendsByTheTimePassed)
{
	Ship* t = other(300, 0, 2);
	// With dt 0 the timer of 0.3 cannot run down, so no scan happens and nothing is spent.
	radar().scanTimer = 0.3f;
	env.dt = 0;
	compr();
	EXPECT_EQ(radar().scanTimer, 0.3f) << "no time passed";
	EXPECT_EQ(radar().currentTarget, nullptr);
	EXPECT_EQ(owner->getEnergy(), 100);
	radar().scanTimer = 0;
	compr();
	EXPECT_EQ(radar().currentTarget, t) << "a due scan runs while the world stands, as in the countdown";
	// After a scan the timer restarts at 1 / scanRate = 0.5.
	EXPECT_EQ(radar().scanTimer, 0.5f);
	EXPECT_EQ(owner->getEnergy(), 100) << "and costs nothing then";
	env.dt = 0.02f;
	compr();
	// One frame takes 0.02 off the timer (0.5 to 0.48) and 10 × 0.02 off the energy.
	EXPECT_FLOAT_EQ(radar().scanTimer, 0.48f);
	EXPECT_FLOAT_EQ(owner->getEnergy(), 100 - 10 * 0.02f);
	// A human pilot's radar spends below zero energy too.
	owner->reactor->energy = 0;
	compr();
	// The countdown goes on with no energy left: 0.48 to 0.46.
	EXPECT_FLOAT_EQ(radar().scanTimer, 0.46f);
	EXPECT_EQ(owner->getEnergy(), 0.0f);
}
