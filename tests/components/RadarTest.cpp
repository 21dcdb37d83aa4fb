// The radar: its texts, flags and registry, the target scan over the
// fighters in play, its per-frame step for computer pilots, the switch with
// its quick-toggle lock, and its saved element.
#include "components/Radar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include <tinyxml.h>

#include "battle/ComputerPass.h"
#include "battle/Ship.h"
#include "components/DefinitionReaders.h"
#include "components/Reactor.h"
#include "components/Stealth.h"
#include "media/core/Video.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"

namespace {

// An owner at (1000, 1000) with a radar of range 500 scanning twice a
// second, a full reactor, and fighters in play made on demand.
class RadarScan : public ShipTest {
protected:
	void SetUp() override
	{
		ShipTest::SetUp();
		env.fighters = new List<FightingObject*>();
		owner = add(1000, 1000, 0);
		owner->setRadar(new Radar(radarDef(500, 10, 2)));
		owner->setReactor(new Reactor(reactorDef(0, 0, 100)));
		owner->reset();
	}
	void TearDown() override
	{
		delete env.fighters;
		env.fighters = nullptr;
		ShipTest::TearDown();
	}

	Ship* add(float x, float y, int team)
	{
		ships.emplace_back(new Ship(100, nullptr, "Ship"));
		Ship* s = ships.back().get();
		s->x = x;
		s->y = y;
		s->team = team;
		env.fighters->add(s);
		return s;
	}
	Radar& radar() { return *owner->radar; }
	FightingObject* scanNow()
	{
		radar().scanTimer = 0;
		radar().comp(owner);
		return radar().currentTarget;
	}

	std::vector<std::unique_ptr<Ship>> ships;
	Ship* owner = nullptr;
};

class RadarPart : public DummyScreenTest {};

} // namespace

TEST_F(RadarScan, TheNearestCandidateStrictlyWithinRange)
{
	Ship* atRange = add(1500, 1000, 0);
	EXPECT_EQ(scanNow(), nullptr) << "exactly at the range is out of it";
	EXPECT_EQ(radar().scanTimer, 0.5f);
	Ship* inside = add(1000, 1499, 0);
	EXPECT_EQ(scanNow(), inside);
	atRange->x = 1300;
	EXPECT_EQ(scanNow(), atRange);

	// Of two at the same distance the earlier in the list stays.
	inside->y = 700;
	EXPECT_EQ(scanNow(), atRange);

	// Positions are measured across the wrap (a world of 3000 x 2000) and truncated.
	// At x 2600.9 the truncated image lies at -400, exactly at the range.
	Ship* acrossTheEdge = add(2600.9f, 1000, 0);
	owner->x = 100;
	EXPECT_EQ(scanNow(), nullptr) << "truncated to exactly the range";
	acrossTheEdge->x = 2601;
	EXPECT_EQ(scanNow(), acrossTheEdge) << "499 px away through the left edge";
}

TEST_F(RadarScan, WhoIsACandidate)
{
	struct Case {
		const char* what;
		int ownerTeam, team;
		bool active, stealthy;
		bool targeted;
	} cases[] = {
		{"team 0 hunts team 0", 0, 0, true, false, true},
		{"team 0 hunts team 3", 0, 3, true, false, true},
		{"team 3 spares team 3", 3, 3, true, false, false},
		{"team 3 hunts team 0", 3, 0, true, false, true},
		{"team 3 hunts team 2", 3, 2, true, false, true},
		{"inactive", 0, 0, false, false, false},
		{"stealthy to radar", 0, 0, true, true, false},
	};
	for (const Case& c : cases) {
		env.fighters->clear();
		env.fighters->add(owner);
		owner->team = c.ownerTeam;
		Ship* other = add(1100, 1000, c.team);
		other->active = c.active;
		if (c.stealthy) {
			other->setStealth(new Stealth(stealthDef(10, 10, 0.1f, 0.95f, 1)));
			other->enableStealth();
		}
		EXPECT_EQ(scanNow() == other, c.targeted) << c.what;
	}
	env.fighters->clear();
	env.fighters->add(owner);
	EXPECT_EQ(scanNow(), nullptr) << "never itself";
}

TEST_F(RadarScan, AWalkOfTheFightersGoesOnAfterAScan)
{
	Ship* second = add(1100, 1000, 0);
	Ship* third = add(1200, 1000, 0);
	env.fighters->reset();
	ASSERT_EQ(env.fighters->iterate(), owner);
	ASSERT_EQ(env.fighters->iterate(), second);
	scanNow();
	ASSERT_TRUE(env.fighters->ready());
	EXPECT_EQ(env.fighters->iterate(), third);
	EXPECT_FALSE(env.fighters->ready());
}

TEST_F(RadarScan, ComputerStepEnergyAndTimer)
{
	Ship* other = add(1100, 1000, 0);
	radar().comp(owner);
	EXPECT_EQ(radar().currentTarget, other) << "the first step scans at once";
	EXPECT_FLOAT_EQ(owner->getEnergy(), 100 - 10 * 0.02f);

	// Too little energy: the old target stays, the timer stands, nothing is spent.
	other->x = 5000;
	owner->reactor->energy = 0.19f;
	float timer = radar().scanTimer;
	radar().comp(owner);
	EXPECT_EQ(radar().currentTarget, other);
	EXPECT_EQ(radar().scanTimer, timer);
	EXPECT_FLOAT_EQ(owner->getEnergy(), 0.19f);

	// Energy again: the target holds until the next scan is due.
	owner->reactor->energy = 100;
	int frames = 0;
	while (radar().currentTarget && frames < 100) {
		radar().comp(owner);
		++frames;
	}
	EXPECT_EQ(frames, 25) << "two scans a second";

	// Switched off or with no fighters in play there is no target.
	Ship* near = add(1050, 1000, 0);
	EXPECT_EQ(scanNow(), near);
	radar().enabled = false;
	float energy = owner->getEnergy();
	radar().comp(owner);
	EXPECT_EQ(radar().currentTarget, nullptr);
	EXPECT_FLOAT_EQ(owner->getEnergy(), energy);
	radar().enabled = true;
	EXPECT_EQ(scanNow(), near);
	env.fighters->clear();
	radar().scanTimer = 0.3f;
	radar().comp(owner);
	EXPECT_EQ(radar().currentTarget, nullptr);
}

TEST_F(RadarScan, HugeRangesDoNotOverflow)
{
	radar().range = fixedStat(INT_MAX);
	Ship* far = add(2400, 1900, 0);
	EXPECT_EQ(scanNow(), far);
}

TEST_F(RadarScan, KeyDownLockTimeline)
{
	// Each press: the battle clock, then the state and lock after it.
	struct Press {
		double clock;
		bool enabled, locked;
	} presses[] = {
		{5000, false, false},
		{5500, true, false},
		{6000, false, false},
		{6500, true, true}, // the fourth quick press locks it on
		{8000, true, true}, // 1500 ms on: forced on, nothing else
		{9000, false, false}, // 2500 ms on: unlocked and switched off
		{9500, true, false},
	};
	for (const Press& p : presses) {
		env.clock = p.clock;
		if (p.clock == 8000)
			radar().enabled = false;
		radar().keyDown(owner);
		EXPECT_EQ(radar().enabled, p.enabled) << p.clock;
		EXPECT_EQ(radar().toggleLocked, p.locked) << p.clock;
	}
	EXPECT_EQ(radar().lastToggleTime, 9500);
	EXPECT_EQ(radar().toggleCount, 1);

	// The very first press is quick only below 1000 ms of battle clock.
	const struct {
		double clock;
		int count;
	} first[] = {{999, 1}, {1000, 0}};
	for (const auto& f : first) {
		Radar fresh(radarDef(500, 10, 2));
		env.clock = f.clock;
		fresh.keyDown(owner);
		EXPECT_EQ(fresh.toggleCount, f.count) << f.clock;
		EXPECT_FALSE(fresh.enabled);
	}
}

TEST_F(RadarPart, TextsFlagsAndKeys)
{
	RadarDef def = radarDef(1200, 4, 2);
	def.projectiles = def.mines = true;
	def.crossFn = getCrossFn(1);
	Radar radar(def);
	EXPECT_EQ(radar.compType, COMP_RADAR);
	EXPECT_FALSE(radar.fixed);
	EXPECT_FALSE(radar.shopMark);
	EXPECT_TRUE(radar.enabled);
	EXPECT_EQ(radar.infoFlags, 125);
	EXPECT_EQ(radar.currentTarget, nullptr);
	EXPECT_EQ(
		radar.description, "Radar allows your ship to detect objects and threats outside of your range of vision.");
	EXPECT_STREQ(radar.statsText,
		"Cost: 100  Mass: 2.0Mg  \nRange: 1200  EnergyDrain: 4  \nDetects: P m   Precision: "
		"1  \nCrossHair: No color Circle");
	std::vector<std::string> keys;
	for (const auto& entry : radar.upgradables)
		keys.push_back(entry.first);
	EXPECT_EQ(keys, (std::vector<std::string>{"energyUsage", "precision", "range", "scanRate"}));

	RadarDef huge = radarDef(INT_MIN, -3e38f, 2);
	huge.precision = fixedStat(-3e38f);
	huge.cost = INT_MIN;
	huge.mass = -3e38f;
	EXPECT_EQ(std::strlen(Radar(huge).statsText), size_t(Component::StatsTextSize - 1));
}

TEST_F(RadarPart, SavedAndReadBack)
{
	const struct {
		int crossNum;
		bool flags[4];
	} cases[] = {{0, {true, false, true, false}}, {2, {false, true, false, true}}, {5, {true, true, true, true}}};
	for (const auto& c : cases) {
		RadarDef def;
		static_cast<ComponentDef&>(def) = ComponentDef("Long Eye", 2, 640, 1.25f, "pics/components/radar2.png");
		def.range = fixedStat(1500);
		def.range.maxLevel = 6;
		def.range.upgrade(2);
		def.energyUsage = fixedStat(3.5f);
		def.scanRate = fixedStat(1.5f);
		def.precision = fixedStat(0.75f);
		def.projectiles = c.flags[0];
		def.missiles = c.flags[1];
		def.mines = c.flags[2];
		def.obstacles = c.flags[3];
		def.crossColor = SDL_MapRGB(screen->format, 0, 220, 90);
		def.crossFn = getCrossFn(c.crossNum);
		Radar radar(def);

		TiXmlElement parent("Ship");
		radar.saveComponent(&parent);
		TiXmlElement* saved = parent.FirstChildElement("Radar");
		ASSERT_NE(saved, nullptr);
		std::vector<std::string> attributes;
		for (TiXmlAttribute* a = saved->FirstAttribute(); a; a = a->Next())
			attributes.push_back(a->Name());
		EXPECT_EQ(attributes,
			(std::vector<std::string>{"name", "tier", "cost", "mass", "picFileName", "projectiles", "missiles", "mines",
				"obstacles", "crossColorR", "crossColorG", "crossColorB", "crossNum"}));
		int crossNum = 99;
		saved->QueryIntAttribute("crossNum", &crossNum);
		EXPECT_EQ(crossNum, c.crossNum == 5 ? -1 : c.crossNum);

		Radar copy(getRadarDef(saved));
		EXPECT_EQ(copy.name, radar.name);
		EXPECT_EQ(copy.tier, 2);
		EXPECT_EQ(copy.cost, 640);
		EXPECT_EQ(copy.mass, 1.25f);
		EXPECT_EQ(copy.range.get(), radar.range.get());
		EXPECT_EQ(copy.range.level, 2);
		EXPECT_EQ(copy.range.maxLevel, 6);
		EXPECT_EQ(copy.energyUsage.get(), 3.5f);
		EXPECT_EQ(copy.scanRate.get(), 1.5f);
		EXPECT_EQ(copy.precision.get(), 0.75f);
		EXPECT_EQ(copy.projectiles, c.flags[0]);
		EXPECT_EQ(copy.missiles, c.flags[1]);
		EXPECT_EQ(copy.mines, c.flags[2]);
		EXPECT_EQ(copy.obstacles, c.flags[3]);
		EXPECT_EQ(copy.crossColor, radar.crossColor);
		EXPECT_EQ(copy.crossFn, radar.crossFn);
	}
}

// The computer pass steps the radars of the computer fighters (not those of
// the human ships) after the pilots.
TEST_F(RadarScan, TheComputerPassStepsTheComputerFightersRadars)
{
	Ship* other = add(1100, 1000, 0);
	Ship* human = add(1050, 1050, 0);
	human->setRadar(new Radar(radarDef(500, 10, 2)));
	human->setReactor(new Reactor(reactorDef(0, 0, 100)));
	human->reset();
	env.computers = new List<ComputerPlayer*>();
	env.cpuFighters = new List<FightingObject*>();
	env.cpuFighters->add(owner);
	compComputers();
	EXPECT_EQ(radar().currentTarget, human);
	EXPECT_EQ(human->radar->currentTarget, nullptr);
	EXPECT_FLOAT_EQ(owner->getEnergy(), 100 - 10 * 0.02f);
	(void)other;
	delete env.cpuFighters;
	delete env.computers;
	env.cpuFighters = nullptr;
	env.computers = nullptr;
}
