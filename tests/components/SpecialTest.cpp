/*
 * Tests the area specials that makeSpecial builds from a definition. They check the six known
 * kinds with their upgradable keys, exact name matching, stats texts, cooldown from rest charge,
 * the energy price and an XML round trip through saveComponent and getSpecialDef. Every special
 * comes from the SpecialWorld fixture's special helper, and the fixture's fighters act as owners,
 * so energy and pushes can be read from plain fields.
 */
#include <set>
#include <string>

#include <tinyxml.h>

#include "components/DefinitionReaders.h"
#include "SpecialWorld.h"

namespace {

using SpecialBase = SpecialWorld;

// One row per kind: its type name and the exact set of keys its upgradables map must hold.
struct KindKeys {
	const char* type;
	std::set<std::string> keys;
};

// ForceField, Repel and Deflect carry push strength and range. Magma carries damage and range. The
// two drains carry only energy usage and rest charge.
const KindKeys areaKinds[] = {
	{"ForceField", {"energyUsage", "restCharge", "Push Strength", "Range"}},
	{"Repel", {"energyUsage", "restCharge", "Push Strength", "Range"}},
	{"Deflect", {"energyUsage", "restCharge", "Push Strength", "Range"}},
	{"DrainAll", {"energyUsage", "restCharge"}},
	{"Drain", {"energyUsage", "restCharge"}},
	{"Magma", {"energyUsage", "restCharge", "Damage per Second", "Range"}},
};

TEST_F(SpecialBase, NewKindsAreInactiveReadyAndRegistered)
{
	for (const KindKeys& k : areaKinds) {
		std::unique_ptr<Special> s = special(k.type, 1, 2, 3, 4);
		ASSERT_TRUE(s) << k.type;
		EXPECT_FALSE(s->active) << k.type;
		EXPECT_EQ(s->cooldown, 0) << k.type;
		EXPECT_EQ(s->compType, 10) << k.type;
		EXPECT_FALSE(s->fixed) << k.type;
		EXPECT_FALSE(s->shopMark) << k.type;
		EXPECT_EQ(s->type, k.type);
		std::set<std::string> keys;
		for (const auto& entry : s->upgradables)
			keys.insert(entry.first);
		EXPECT_EQ(keys, k.keys) << k.type;
		// The map holds the address of the member itself, so a change made through the map changes
		// the special's own statistic.
		EXPECT_EQ(s->upgradables.at("energyUsage"), &s->energyUsage) << k.type;
		ASSERT_NE(s->statsText, nullptr);
		EXPECT_FALSE(s->description.empty());
	}
}

TEST_F(SpecialBase, OnlyExactKnownNamesAreBuilt)
{
	// Matching is exact in case and spacing, and names of kinds that this set does not include are
	// refused too.
	for (const char* name : {"", "repel", "Repel ", "Unknown", "flip", "ballchain"})
		EXPECT_EQ(makeSpecial(specialDef(name, 1, 1, 1, 1)), nullptr) << name;
}

TEST_F(SpecialBase, TextsShowTheEnergyPriceForThePushers)
{
	// Only the pusher shows the energy price, with one decimal, after cost and mass.
	std::unique_ptr<Special> repel = special("Repel", 1, 2, 7.5f);
	EXPECT_STREQ(repel->statsText, "Cost: 100  Mass: 2.0Mg  EnergyDrain: 7.5");
	std::unique_ptr<Special> drain = special("Drain", 1, 2, 7.5f);
	EXPECT_STREQ(drain->statsText, "Cost: 100  Mass: 2.0Mg");
	EXPECT_EQ(drain->description, "The Drain Special dissipates energy from your target.");
}

// A rest charge of 4 per second over 0.0625 s frames removes 0.25 a frame, so a cooldown of 1 runs
// 0.75, 0.5, 0.25, 0. While it is above 0 a press spends nothing; at 0 a press costs energy usage
// 1 and restarts the cooldown at 1.
TEST_F(SpecialBase, CooldownRunsDownByRestChargeUnclamped)
{
	EnergyFighter* owner = fighter(100, 100, 1000);
	std::unique_ptr<Special> s = special("Repel", 0, 0, 1, 4);
	s->buttonDown(owner, nullptr);
	const float expected[] = {0.75f, 0.5f, 0.25f, 0};
	for (float e : expected) {
		s->comp(owner);
		EXPECT_FLOAT_EQ(s->cooldown, e);
		if (e > 0) {
			float before = owner->energy;
			s->buttonDown(owner, nullptr);
			EXPECT_EQ(owner->energy, before) << "a press while cooling does nothing";
		}
	}
	float before = owner->energy;
	s->buttonDown(owner, nullptr);
	EXPECT_EQ(owner->energy, before - 1);
	EXPECT_EQ(s->cooldown, 1);

	// With a rest charge of 3, 0.1 - 3 * 0.0625 = -0.0875, which is kept below zero and still
	// counts as ready.
	std::unique_ptr<Special> slow = special("Repel", 0, 0, 1, 3);
	slow->cooldown = 0.1f;
	slow->comp(owner);
	EXPECT_LT(slow->cooldown, 0) << "not clamped";
	EXPECT_TRUE(slow->ready());
}

// With a rest charge of 0 the cooldown never falls, so only reset or end makes the special ready
// again; end also clears active.
TEST_F(SpecialBase, WithoutRestChargeAUsedSpecialWaitsForReset)
{
	EnergyFighter* owner = fighter(100, 100, 1000);
	std::unique_ptr<Special> s = special("DrainAll", 0, 0, 1, 0);
	s->buttonDown(owner, nullptr);
	for (int i = 0; i < 100; ++i)
		s->comp(owner);
	EXPECT_FALSE(s->ready());
	s->reset(owner);
	EXPECT_TRUE(s->ready());
	s->cooldown = 1;
	s->active = true;
	s->end(owner);
	EXPECT_TRUE(s->ready());
	EXPECT_FALSE(s->active);
}

// Energy of 5 against a price of 5 is refused: no energy is spent, the cooldown stays 0, the
// fighter 50 px away is not pushed and no particles appear.
TEST_F(SpecialBase, EnergyExactlyThePriceIsNotEnoughForRepel)
{
	EnergyFighter* owner = fighter(100, 100, 5);
	EnergyFighter* other = fighter(150, 100);
	std::unique_ptr<Special> s = special("Repel", 100, 200, 5);
	s->buttonDown(owner, nullptr);
	EXPECT_EQ(owner->energy, 5);
	EXPECT_EQ(s->cooldown, 0);
	EXPECT_EQ(other->vx, 0);
	EXPECT_EQ(env.pixies->size(), 0);
}

TEST_F(SpecialBase, SavedElementReadsBackToTheSameStatistics)
{
	SpecialDef def = specialDef("Magma", 3, 250, 12, 0.5f);
	def.effectStrength.min = 1;
	def.effectStrength.max = 21;
	def.effectStrength.upgrade(4);
	std::unique_ptr<Special> s(makeSpecial(def));
	TiXmlElement parent("Parent");
	// With a child already present, the saved element must be the one appended last.
	parent.LinkEndChild(new TiXmlElement("First"));
	s->saveComponent(&parent);
	TiXmlElement* element = parent.LastChild()->ToElement();
	ASSERT_STREQ(element->Value(), "Special");
	std::vector<std::string> attributes;
	for (TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
		attributes.push_back(a->Name());
	EXPECT_EQ(attributes, (std::vector<std::string>{"name", "type", "tier", "cost", "mass", "picFileName"}));
	std::vector<std::string> children;
	for (TiXmlElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement())
		children.push_back(c->Attribute("name"));
	EXPECT_EQ(children, (std::vector<std::string>{"effectStrength", "effectStrength2", "energyUsage", "restCharge"}));

	std::unique_ptr<Special> back(makeSpecial(getSpecialDef(element)));
	ASSERT_TRUE(back);
	EXPECT_EQ(back->type, "Magma");
	EXPECT_EQ(back->name, s->name);
	EXPECT_EQ(back->cost, s->cost);
	EXPECT_FLOAT_EQ(back->mass, s->mass);
	// Each of the four statistics must match in value, level and max after the read-back.
	const Upgradable<float>* a[] = {&s->effectStrength, &s->effectStrength2, &s->energyUsage, &s->restCharge};
	const Upgradable<float>* b[] = {
		&back->effectStrength, &back->effectStrength2, &back->energyUsage, &back->restCharge};
	for (int i = 0; i < 4; ++i) {
		EXPECT_FLOAT_EQ(b[i]->get(), a[i]->get()) << i;
		EXPECT_EQ(b[i]->level, a[i]->level) << i;
		EXPECT_FLOAT_EQ(b[i]->max, a[i]->max) << i;
	}
	EXPECT_FLOAT_EQ(back->effectStrength.get(), 9);
}

} // namespace
