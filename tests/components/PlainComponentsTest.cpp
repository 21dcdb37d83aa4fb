// The plain parts (engine, boosters, hull, reactor, shield generator,
// stealth device) as built from their definitions: kind numbers, shop flags,
// registry keys, texts, and the round trip through their saved element.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "components/Boosters.h"
#include "components/DefinitionReaders.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Stealth.h"
#include "media/core/Video.h"
#include "support/DummyScreen.h"
#include "support/TestParts.h"

namespace {

// The dummy screen supplies the pixel format that SavedAndReadBackTheyAreEqual passes to
// SDL_MapRGB.
class PlainComponents : public DummyScreenTest {};

// Builds a new part that the caller owns. With extreme set, every statistic and the head's cost
// and mass go to their most negative values.
typedef std::function<Component*(bool extreme)> Maker;

// Every float statistic at 3e38 (or every int one at INT_MAX) and the head's
// price and mass at their largest, for texts that cannot fit.
template <typename T>
void stretch(Upgradable<T>& u)
{
	// Float statistics take -3e38f and all others INT_MIN. The choice is made at compile time, so
	// each instantiation compiles only its own assignment.
	if constexpr (std::is_same<T, float>::value)
		u = fixedStat(-3e38f);
	else
		u = fixedStat(INT_MIN);
}

template <typename Def>
Def extremeHead(Def def)
{
	// A cost of INT_MIN prints as -2147483648, and a mass of -3e38 starts with a minus sign. These
	// are the only parts of the cut text that KindsFlagsKeysAndTexts compares.
	def.cost = INT_MIN;
	def.mass = -3e38f;
	return def;
}

// keys must match the iteration order of the part's upgradables. The lists below are in ascending
// byte order, so "HPMax" comes before "energyUsage".
struct Kind {
	const char* name;
	Maker make;
	int compType;
	bool fixed;
	std::vector<std::string> keys;
	const char* description;
	const char* statsText;
};

std::vector<Kind> kinds()
{
	return {
		{"Engine",
			[](bool extreme) {
				// Only power, top speed, drag and turn power are given. 12.25 is an exact binary
				// tie, and printf at one decimal rounds it to even, giving 12.2.
				EngineDef d = engineDef(150, 300, 40, 12.25f);
				if (extreme) {
					d = extremeHead(d);
					stretch(d.power), stretch(d.topSpeed), stretch(d.drag), stretch(d.turnPower);
				}
				return new Engine(d);
			},
			COMP_ENGINE, true, {"drag", "power", "topSpeed", "turnPower"},
			"The engine controls the movement and turning of your ship.",
			"Cost: 100  Mass: 2.0Mg  \nPower: 150.00  TopSpeed: 300.0  Drag: 40.0  TurnPower: 12.2"},
		{"Boosters",
			[](bool extreme) {
				// Only front power 250 and front drain 60 are given. Every other booster statistic
				// shows 1 in the expected text.
				BoostersDef d = boostersDef(250, 60);
				if (extreme) {
					d = extremeHead(d);
					stretch(d.fwdPow), stretch(d.bckPow), stretch(d.sidePow), stretch(d.fwdRegen);
					stretch(d.sideRegen), stretch(d.fwdEnergy), stretch(d.bckEnergy), stretch(d.sideEnergy);
				}
				return new Boosters(d);
			},
			COMP_BOOSTERS, false,
			{"bckEnergy", "bckPow", "fwdEnergy", "fwdPow", "fwdRegen", "sideEnergy", "sidePow", "sideRegen"},
			"Boosters allow your ship to dodge projectiles or accelerate quickly by double-tapping a directional "
			"button.",
			"Cost: 100  Mass: 2.0Mg  \nFrontPower: 250.0  BackPower: 1.0  \nSidePower: 1.0  Front/BackRegen: 1.0  "
			"\nSideRegen: 1.0  FrontDrain: 60  \nBackDrain: 1  SideDrain: 1"},
		{"Hull",
			[](bool extreme) {
				// The registry keys here are HPMax and regenR, while the saved children are named
				// hpMax and regenRate.
				HullDef d = hullDef(240);
				if (extreme) {
					d = extremeHead(d);
					stretch(d.hpMax), stretch(d.regenRate), stretch(d.energyUsage);
				}
				return new Hull(d);
			},
			COMP_HULL, true, {"HPMax", "energyUsage", "regenR"},
			"The hull of your ship gives it structure and durability.  Your hitpoints are determined by your hull.",
			"Cost: 100  Mass: 2.0Mg  \nHPMax: 240  RegenRate: 1.0  EnergyDrain: 1"},
		{"Reactor",
			[](bool extreme) {
				// Reliability 90 and StallCharge 10 appear in the text without being passed here.
				ReactorDef d = reactorDef(12.5f, 4, 300);
				if (extreme) {
					d = extremeHead(d);
					stretch(d.charge), stretch(d.variance), stretch(d.reliability), stretch(d.stallCharge);
					stretch(d.energyMax);
				}
				return new Reactor(d);
			},
			COMP_REACTOR, true, {"charge", "energyMax", "reliability", "stallCharge", "variance"},
			"The reactor generates and stores energy for ship functions.",
			"Cost: 100  Mass: 2.0Mg  \nCharge: 12.5  Variance: 4  \nReliability: 90  StallCharge: 10  EnergyMax: 300"},
		{"ShieldGen",
			[](bool extreme) {
				// The shield generator prints reliability with a percent sign, unlike the reactor.
				ShieldGenDef d = shieldGenDef(7.5f, 80, 95);
				if (extreme) {
					d = extremeHead(d);
					stretch(d.charge), stretch(d.energyUsage), stretch(d.shieldMax), stretch(d.stallCharge);
					stretch(d.reliability);
				}
				return new ShieldGen(d);
			},
			COMP_SHIELDGEN, false, {"charge", "energyUsage", "reliability", "shieldMax", "stallCharge"},
			"A shield generator sets up a protective barrier around your ship.  Adequate shielding will prevent most "
			"projectiles from damaging your hull.",
			"Cost: 100  Mass: 2.0Mg  \nCharge: 7.5  \nShieldMax: 80  EnergyDrain: 1.0  \nStallCharge: 10.0  "
			"Reliability: 95%"},
		{"Stealth",
			[](bool extreme) {
				// Delay prints with six decimals, while the other stealth statistics print with
				// one or two.
				StealthDef d = stealthDef(8, 30, 0.9f, 0.95f, 6);
				if (extreme) {
					d = extremeHead(d);
					stretch(d.recharge), stretch(d.drain), stretch(d.sight), stretch(d.radar), stretch(d.delay);
				}
				return new Stealth(d);
			},
			COMP_STEALTH, false, {"delay", "drain", "radar", "recharge", "sight"},
			"A Stealth device renders your ship invisible to radar or sight for a short time.",
			"Cost: 100  Mass: 2.0Mg  \nRecharge: 8.0  Drain: 30.0  Sight: 0.90  Radar: 0.95  Delay: 6.000000"},
	};
}

// A statistic with distinct min, max, price and levels, for the round trip.
template <typename T>
Upgradable<T> levelled(T min, T max, int level)
{
	// Every statistic gets cost 35 and 8 levels, and level picks its value. Some callers pass min
	// above max, such as drag from 60 to 40, so the round trip must keep that order.
	Upgradable<T> u;
	u.min = min;
	u.max = max;
	u.upgradeCost = 35;
	u.maxLevel = 8;
	u.upgrade(level);
	return u;
}

template <typename T>
void expectSameStat(UpgradableBase* a, UpgradableBase* b, const std::string& what)
{
	// Both sides must hold the same statistic type, or a cast yields null and the assertion stops
	// the check.
	auto* x = dynamic_cast<Upgradable<T>*>(a);
	auto* y = dynamic_cast<Upgradable<T>*>(b);
	ASSERT_TRUE(x && y) << what;
	EXPECT_EQ(x->min, y->min) << what;
	EXPECT_EQ(x->max, y->max) << what;
	EXPECT_EQ(x->get(), y->get()) << what;
}

// Equal heads and equal statistics under every registry key.
void expectSameParts(Component& a, Component& b, const char* kind)
{
	EXPECT_EQ(a.name, b.name) << kind;
	EXPECT_EQ(a.tier, b.tier) << kind;
	EXPECT_EQ(a.cost, b.cost) << kind;
	EXPECT_EQ(a.mass, b.mass) << kind;
	EXPECT_EQ(a.picFileName, b.picFileName) << kind;
	ASSERT_EQ(a.upgradables.size(), b.upgradables.size()) << kind;
	for (const auto& entry : a.upgradables) {
		std::string what = std::string(kind) + "." + entry.first;
		UpgradableBase* other = b.upgradables[entry.first];
		ASSERT_NE(other, nullptr) << what;
		EXPECT_EQ(entry.second->level, other->level) << what;
		EXPECT_EQ(entry.second->maxLevel, other->maxLevel) << what;
		EXPECT_EQ(entry.second->upgradeCost, other->upgradeCost) << what;
		// Int statistics are compared as int and all others as float.
		if (dynamic_cast<Upgradable<int>*>(entry.second))
			expectSameStat<int>(entry.second, other, what);
		else
			expectSameStat<float>(entry.second, other, what);
	}
}

// Saves the part into a parent element and reads it back with the kind's reader.
template <typename Part, typename Def>
std::unique_ptr<Part> roundTrip(Part& part, Def (*reader)(TiXmlElement*), const char* element)
{
	TiXmlElement parent("Ship");
	// saveComponent adds the part's own element under the parent, and that element is what the
	// reader is given.
	part.saveComponent(&parent);
	TiXmlElement* saved = parent.FirstChildElement();
	EXPECT_EQ(saved, parent.LastChild()) << "one element";
	EXPECT_STREQ(saved->Value(), element);
	// The copy is a new part built from the definition that the reader returns.
	return std::unique_ptr<Part>(new Part(reader(saved)));
}

std::vector<std::string> childKeys(TiXmlElement* element)
{
	std::vector<std::string> keys;
	// The names come back in document order, which is the order saveComponent wrote them.
	for (TiXmlElement* c = element->FirstChildElement("Upgradable"); c; c = c->NextSiblingElement("Upgradable"))
		keys.push_back(c->Attribute("name"));
	return keys;
}

} // namespace

TEST_F(PlainComponents, KindsFlagsKeysAndTexts)
{
	for (const Kind& k : kinds()) {
		std::unique_ptr<Component> part(k.make(false));
		EXPECT_EQ(part->compType, k.compType) << k.name;
		EXPECT_EQ(part->fixed, k.fixed) << k.name;
		EXPECT_FALSE(part->shopMark) << k.name;
		std::vector<std::string> keys;
		for (const auto& entry : part->upgradables)
			keys.push_back(entry.first);
		EXPECT_EQ(keys, k.keys) << k.name;
		EXPECT_EQ(part->description, k.description) << k.name;
		EXPECT_STREQ(part->statsText, k.statsText) << k.name;
		EXPECT_EQ(part->pic, nullptr) << k.name << ": its picture file does not exist";

		std::unique_ptr<Component> extreme(k.make(true));
		ASSERT_NE(extreme->statsText, nullptr) << k.name;
		// The extreme text is longer than the buffer, so it is cut to StatsTextSize - 1 characters
		// plus the terminator.
		EXPECT_EQ(std::strlen(extreme->statsText), size_t(Component::StatsTextSize - 1))
			<< k.name << ": cut to the buffer: " << extreme->statsText;
		// The first 26 characters must be exactly the extreme cost and the start of the negative
		// mass.
		EXPECT_EQ(std::strncmp(extreme->statsText, "Cost: -2147483648  Mass: -", 26), 0) << k.name;
	}
}

TEST_F(PlainComponents, SavedAndReadBackTheyAreEqual)
{
	// One head serves every part: name, tier 3, cost 450, mass 2.75 and a picture path.
	ComponentDef head("Saved part", 3, 450, 2.75f, "pics/components/saved.png");
	{
		EngineDef d(head, levelled(100.f, 200.f, 3), levelled(250.f, 330.f, 8), levelled(60.f, 40.f, 1),
			levelled(9.f, 15.f, 5), SDL_MapRGB(screen->format, 10, 200, 30));
		Engine part(d);
		TiXmlElement parent("Ship");
		part.saveComponent(&parent);
		TiXmlElement* saved = parent.FirstChildElement("Engine");
		ASSERT_NE(saved, nullptr);
		int r = -1, g = -1, b = -1;
		saved->QueryIntAttribute("pixyColorR", &r);
		saved->QueryIntAttribute("pixyColorG", &g);
		saved->QueryIntAttribute("pixyColorB", &b);
		EXPECT_EQ(r, 10);
		EXPECT_EQ(g, 200);
		EXPECT_EQ(b, 30);
		// The saved order of power, topSpeed, drag and turnPower differs from the sorted registry
		// order.
		EXPECT_EQ(childKeys(saved), (std::vector<std::string>{"power", "topSpeed", "drag", "turnPower"}));
		std::unique_ptr<Engine> copy = roundTrip(part, getEngineDef, "Engine");
		expectSameParts(part, *copy, "Engine");
		EXPECT_EQ(copy->pixyColor, part.pixyColor);
	}
	{
		BoostersDef d(head, levelled(100.f, 200.f, 3), levelled(1.f, 2.f, 4), levelled(3.f, 5.f, 5),
			levelled(6.f, 7.f, 6), levelled(8.f, 9.f, 7), levelled(40.f, 30.f, 8), levelled(10.f, 11.f, 0),
			levelled(12.f, 13.f, 2));
		Boosters part(d);
		std::unique_ptr<Boosters> copy = roundTrip(part, getBoostersDef, "Boosters");
		expectSameParts(part, *copy, "Boosters");
	}
	{
		Hull part(HullDef(head, levelled(100, 300, 3), levelled(1.f, 2.f, 4), levelled(3.f, 5.f, 5)));
		TiXmlElement parent("Ship");
		part.saveComponent(&parent);
		EXPECT_EQ(
			childKeys(parent.FirstChildElement()), (std::vector<std::string>{"hpMax", "regenRate", "energyUsage"}));
		std::unique_ptr<Hull> copy = roundTrip(part, getHullDef, "Hull");
		expectSameParts(part, *copy, "Hull");
		// hpMax levelled(100, 300, 3) over 8 levels gives 100 + 3 * (300 - 100) / 8 = 175, and a
		// hull just built from the read definition starts there.
		EXPECT_EQ(copy->hp, 175) << "a fresh hull at hpMax of its level";
	}
	{
		Reactor part(ReactorDef(head, levelled(10.f, 20.f, 3), levelled(1.f, 5.f, 4), levelled(80, 96, 5),
			levelled(30.f, 50.f, 6), levelled(200.f, 400.f, 7)));
		std::unique_ptr<Reactor> copy = roundTrip(part, getReactorDef, "Reactor");
		expectSameParts(part, *copy, "Reactor");
	}
	{
		ShieldGen part(ShieldGenDef(head, levelled(5.f, 9.f, 3), levelled(1.f, 2.f, 4), levelled(50, 90, 5),
			levelled(20.f, 40.f, 6), levelled(85, 99, 7)));
		TiXmlElement parent("Ship");
		part.saveComponent(&parent);
		// The shield generator writes its statistics in this order, again not the sorted registry
		// order.
		EXPECT_EQ(childKeys(parent.FirstChildElement()),
			(std::vector<std::string>{"charge", "shieldMax", "energyUsage", "stallCharge", "reliability"}));
		std::unique_ptr<ShieldGen> copy = roundTrip(part, getShieldGenDef, "ShieldGen");
		expectSameParts(part, *copy, "ShieldGen");
	}
	{
		Stealth part(StealthDef(head, levelled(8.f, 12.f, 3), levelled(30.f, 24.f, 4), levelled(0.9f, 0.95f, 5),
			levelled(0.92f, 1.f, 6), levelled(6.f, 4.f, 7)));
		std::unique_ptr<Stealth> copy = roundTrip(part, getStealthDef, "Stealth");
		expectSameParts(part, *copy, "Stealth");
	}
}
