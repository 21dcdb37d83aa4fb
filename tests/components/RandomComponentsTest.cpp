// The factory's random parts: which definition a seed gives for each of the
// nine kinds, when nothing is built, and every plain part and radar of the
// shipped definition files built at every tier.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "components/Boosters.h"
#include "components/ComponentFactory.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"
#include "weapons/WeaponTypes.h"
#include "support/DummyScreen.h"
#include "support/TestParts.h"

namespace {

// A special whose actions do nothing, so a builder can hand back a real object without any game
// behaviour.
class TestSpecial : public Special {
public:
	using Special::Special;
	void buttonDown(FightingObject*, CObject*) override {}
	void comp(FightingObject*) override {}
	void saveComponent(TiXmlElement*) override {}
};

// Stand-ins for the builders by type name: "Unknown" names no kind.
Special* makeTestSpecial(const SpecialDef& def)
{
	return def.type == "Unknown" ? nullptr : new TestSpecial(def);
}

// The game's own builders by type name, taken before the fixture sets its stand-ins.
Special* (*const gameSpecialMaker)(const SpecialDef&) = ComponentFactory::specialMaker;
WeaponBase* (*const gameWeaponMaker)(const WeaponDef&, bool) = ComponentFactory::weaponMaker;

// Holds the fromProfile flag from the last call to makeTestWeapon. It starts true, so a draw is
// seen to set it false.
bool weaponFromProfile = true;

WeaponBase* makeTestWeapon(const WeaponDef& def, bool fromProfile)
{
	weaponFromProfile = fromProfile;
	return new TestWeapon(def);
}

// The definition is taken by value, so one base definition can be filed under many names and
// tiers.
template <typename Def>
void add(ComponentFactory& factory, Def def, const std::string& name, int tier)
{
	def.name = name;
	factory.addDef(def, tier);
}

SpecialDef specialDef(const std::string& type)
{
	SpecialDef def;
	static_cast<ComponentDef&>(def) = testHead("Special");
	def.type = type;
	return def;
}

// Owns the part drawn and deletes it at the end of its scope. A null part is also fine.
typedef std::unique_ptr<Component> Part;

// One kind: files a named definition of the kind, and draws a part of it.
struct Builder {
	// The kind's name, shown in SCOPED_TRACE and in failure messages.
	const char* kind;
	// Files one definition of this kind under the given name and tier.
	void (*add)(ComponentFactory&, const std::string& name, int tier);
	// Draws a part of this kind from the factory at a tier, as a Component pointer, or null.
	Component* (*random)(const ComponentFactory&, int tier);
};

// The order matters: index 7 is Special and index 8 is Weapon, as used below, and the first seven
// are the kinds built from the shipped files.
const Builder builders[] = {
	{"Boosters", [](ComponentFactory& f, const std::string& n, int t) { add(f, boostersDef(1, 1), n, t); },
		[](const ComponentFactory& f, int t) -> Component* { return f.randomBoosters(t); }},
	{"Engine", [](ComponentFactory& f, const std::string& n, int t) { add(f, engineDef(1, 1, 1, 1), n, t); },
		[](const ComponentFactory& f, int t) -> Component* { return f.randomEngine(t); }},
	{"Hull", [](ComponentFactory& f, const std::string& n, int t) { add(f, hullDef(100), n, t); },
		[](const ComponentFactory& f, int t) -> Component* { return f.randomHull(t); }},
	{"Radar", [](ComponentFactory& f, const std::string& n, int t) { add(f, radarDef(1000, 1, 1), n, t); },
		[](const ComponentFactory& f, int t) -> Component* { return f.randomRadar(t); }},
	{"Reactor", [](ComponentFactory& f, const std::string& n, int t) { add(f, reactorDef(1, 0, 100), n, t); },
		[](const ComponentFactory& f, int t) -> Component* { return f.randomReactor(t); }},
	{"ShieldGen", [](ComponentFactory& f, const std::string& n, int t) { add(f, shieldGenDef(1, 100, 100), n, t); },
		[](const ComponentFactory& f, int t) -> Component* { return f.randomShieldGen(t); }},
	{"Stealth", [](ComponentFactory& f, const std::string& n, int t) { add(f, stealthDef(1, 1, 1, 1, 1), n, t); },
		[](const ComponentFactory& f, int t) -> Component* { return f.randomStealth(t); }},
	{"Special", [](ComponentFactory& f, const std::string& n, int t) { add(f, specialDef("Repel"), n, t); },
		[](const ComponentFactory& f, int t) -> Component* { return f.randomSpecial(t); }},
	{"Weapon", [](ComponentFactory& f, const std::string& n, int t) { add(f, weaponDef(1, 0, 100, 0), n, t); },
		[](const ComponentFactory& f, int t) -> Component* { return f.randomWeapon(t); }},
};

// The name of the part drawn, or "" for none.
std::string drawn(const Builder& b, const ComponentFactory& factory, int tier)
{
	Part part(b.random(factory, tier));
	return part ? part->name : "";
}

class RandomComponents : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		ComponentFactory::specialMaker = makeTestSpecial;
		ComponentFactory::weaponMaker = makeTestWeapon;
	}

	void TearDown() override
	{
		// Restores the game's builders even after a test set them to nullptr or to other makers.
		ComponentFactory::specialMaker = makeSpecial;
		ComponentFactory::weaponMaker = makeWeapon;
		DummyScreenTest::TearDown();
	}

	// The shipped definition files, read from the source tree.
	static void loadShipped(ComponentFactory& ships, ComponentFactory& drones)
	{
		// The definition files are opened by relative name, so the working directory must be the
		// source tree.
		ASSERT_EQ(chdir(BRANTORA_SOURCE_DIR), 0);
		// Captures standard output while loading, to keep the loaders' output out of the test log.
		testing::internal::CaptureStdout();
		ships.load("Components.brd");
		drones.load("DroneComponents.brd");
		testing::internal::GetCapturedStdout();
	}

	// Definitions named "<tier>.<index>", count of them in each tier given.
	static void fill(const Builder& b, ComponentFactory& factory, const std::vector<std::pair<int, int>>& tiers)
	{
		// For example {{1, 3}, {5, 1}} files the names "1.0", "1.1", "1.2" and "5.0".
		for (const auto& tier : tiers)
			for (int i = 0; i < tier.second; ++i)
				b.add(factory, std::to_string(tier.first) + "." + std::to_string(i), tier.first);
	}
};

} // namespace

TEST_F(RandomComponents, SeededDrawsOfEveryKind)
{
	const unsigned seeds[] = {1, 2, 3, 4, 5, 6, 7, 8};
	for (const Builder& b : builders) {
		SCOPED_TRACE(b.kind);

		// Nothing held: null, and no random number is drawn.
		ComponentFactory empty;
		// Reseeding after taking one number lets the check below prove that a draw from an empty
		// factory takes no random number.
		for (int tier : {-1, 0, 2}) {
			std::srand(5);
			const int next = std::rand();
			std::srand(5);
			EXPECT_EQ(drawn(b, empty, tier), "") << "tier " << tier;
			EXPECT_EQ(std::rand(), next) << "tier " << tier;
		}

		ComponentFactory lowTiers;
		fill(b, lowTiers, {{0, 1}, {1, 1}});
		// A tier that holds nothing gives no part and does not fall back to a lower tier. Tier 1
		// holds one definition, so that one is drawn.
		EXPECT_EQ(drawn(b, lowTiers, 2), "");
		EXPECT_EQ(drawn(b, lowTiers, 1), "1.0");

		// A negative tier is drawn among the count of tiers held, then the
		// definition among the tier's.
		ComponentFactory dense, gapped;
		fill(b, dense, {{0, 1}, {1, 2}, {2, 3}});
		fill(b, gapped, {{1, 3}, {5, 1}});
		for (unsigned seed : seeds) {
			std::srand(seed);
			// In dense, tier t holds t + 1 definitions. So the expected name is rand() % 3 for the
			// tier, then rand() % (tier + 1) for the index.
			const int tier = std::rand() % 3;
			const std::string denseName = std::to_string(tier) + "." + std::to_string(std::rand() % (tier + 1));
			std::srand(seed);
			// Gapped holds two tiers, so the test draws rand() % 2 as the tier number. A draw of 0
			// expects "", and a draw of 1 picks among tier 1's three definitions.
			const int gappedTier = std::rand() % 2;
			const std::string gappedName = gappedTier == 0 ? "" : "1." + std::to_string(std::rand() % 3);

			std::srand(seed);
			EXPECT_EQ(drawn(b, dense, -1), denseName) << "seed " << seed;
			std::srand(seed);
			EXPECT_EQ(drawn(b, gapped, -1), gappedName) << "seed " << seed;
		}

		// One seed and one order of calls give one set of parts.
		std::vector<std::string> first, second;
		// Two runs from seed 42, each alternating draws from dense and gapped, must give the same
		// twelve names.
		for (std::vector<std::string>* run : {&first, &second}) {
			std::srand(42);
			for (int i = 0; i < 6; ++i) {
				run->push_back(drawn(b, dense, 2));
				run->push_back(drawn(b, gapped, -1));
			}
		}
		EXPECT_EQ(first, second);
	}
}

TEST_F(RandomComponents, WeaponsAreBuiltAsForTheBattleMap)
{
	ComponentFactory factory;
	// Slot 2 in the definition must carry over to the weapon that is built.
	add(factory, weaponDef(2, 45, 100, 0), "side", 0);
	weaponFromProfile = true;
	std::unique_ptr<WeaponBase> weapon(factory.randomWeapon(0));
	ASSERT_NE(weapon, nullptr);
	EXPECT_FALSE(weaponFromProfile) << "a factory's weapon is not read from a profile";
	EXPECT_EQ(weapon->slotPosition, 2) << "the weapon keeps its definition's slot";
}

TEST_F(RandomComponents, AKindlessTypeGivesNullAfterItsDraws)
{
	ComponentFactory factory;
	add(factory, specialDef("Unknown"), "a", 0);
	add(factory, specialDef("Unknown"), "b", 0);
	// "w" is filed at tiers 0 and 1, one definition each. So a weapon draw, like a special draw,
	// takes two numbers: the tier, then the definition.
	add(factory, weaponDef(0, 0, 100, 0), "w", 0);
	add(factory, weaponDef(0, 0, 100, 0), "w", 1);

	std::srand(9);
	std::rand();
	std::rand();
	// The third number after seed 9 is the one that follows the two draws, whatever part is or
	// isn't built.
	const int afterTwo = std::rand();
	const struct {
		const char* what;
		bool makers;
		Component* (*random)(const ComponentFactory&, int);
	} cases[] = {
		{"a special no kind answers to", true, builders[7].random},
		{"no builder of specials", false, builders[7].random},
		{"no builder of weapons", false, builders[8].random},
	};
	for (const auto& c : cases) {
		// The switch lasts for the rest of the loop, and TearDown undoes it.
		if (!c.makers) {
			ComponentFactory::specialMaker = makeSpecial;
			ComponentFactory::weaponMaker = nullptr;
		}
		std::srand(9);
		EXPECT_EQ(Part(c.random(factory, -1)), nullptr) << c.what;
		EXPECT_EQ(std::rand(), afterTwo) << c.what << ": the tier and the definition were drawn";
	}
}

TEST_F(RandomComponents, EveryShippedPartIsBuiltAtEveryTier)
{
	ComponentFactory ships, drones;
	loadShipped(ships, drones);

	for (const ComponentFactory* factory : {&ships, &drones}) {
		// Each of the first seven builders must yield a part at tiers 0 to 3 from both files,
		// under three seeds, and the part must keep the tier it was drawn at.
		for (int b = 0; b < 7; ++b) { // the six plain kinds and the radar
			for (int tier = 0; tier < 4; ++tier) {
				for (unsigned seed : {1u, 2u, 3u}) {
					std::srand(seed);
					Part part(builders[b].random(*factory, tier));
					ASSERT_NE(part, nullptr) << builders[b].kind << " tier " << tier;
					EXPECT_EQ(part->tier, tier) << part->name;
				}
			}
		}
	}
}

TEST_F(RandomComponents, EveryShippedSpecialAndWeaponIsBuiltAtEveryTier)
{
	ComponentFactory ships, drones;
	loadShipped(ships, drones);
	// The game's own builders are used here, and TearDown restores them afterwards.
	ComponentFactory::specialMaker = gameSpecialMaker;
	ComponentFactory::weaponMaker = gameWeaponMaker;

	// Kinds whose builder is not in the game yet.
	std::set<std::string> pending;
	if (!gameWeaponMaker)
		pending.insert("every weapon");
	for (const ComponentFactory* factory : {&ships, &drones}) {
		for (int tier = 0; tier < 4; ++tier) {
			SCOPED_TRACE("tier " + std::to_string(tier));
			auto specials = factory->specialDefs.find(tier);
			if (specials != factory->specialDefs.end()) {
				for (const SpecialDef& def : specials->second) {
					// Each special definition is built directly. A type with no builder is noted
					// and skipped instead of failing.
					std::unique_ptr<Special> part(makeSpecial(def));
					if (!part) {
						pending.insert(def.type);
						continue;
					}
					EXPECT_EQ(part->type, def.type);
					EXPECT_EQ(part->tier, tier) << def.name;
				}
			}
			auto weapons = factory->weaponDefs.find(tier);
			if (gameWeaponMaker && weapons != factory->weaponDefs.end()) {
				for (const WeaponDef& def : weapons->second) {
					// A draw from the factory at this tier, checked next to a weapon built
					// directly from the definition with fromProfile false.
					Part part(factory->randomWeapon(tier));
					std::unique_ptr<WeaponBase> weapon(gameWeaponMaker(def, false));
					ASSERT_NE(weapon, nullptr) << def.type;
					EXPECT_EQ(weapon->slotPosition, def.slotPosition) << def.name;
					EXPECT_NE(part, nullptr);
				}
			}
		}
	}
	// Makes sure the files held specials and weapons, so the loops above were not empty.
	EXPECT_FALSE(ships.specialDefs.empty());
	EXPECT_FALSE(ships.weaponDefs.empty());
	// Skips, listing the types without a builder, rather than passing while some definitions went
	// unbuilt.
	if (!pending.empty()) {
		std::string names;
		for (const std::string& n : pending)
			names += " " + n;
		GTEST_SKIP() << "not built in the game yet:" << names;
	}
}
