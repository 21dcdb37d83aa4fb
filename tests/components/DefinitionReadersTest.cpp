// The nine readers of the component element: every required item, the order
// in which they are checked, the mapping of statistics to record fields, and
// the colours, flags and cross-hair styles.
#include "components/DefinitionReaders.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "media/core/Video.h"
#include "support/DummyScreen.h"

namespace {

// One required item of a component element in read order: an attribute with
// its text, or (value null) an Upgradable child named `name`.
struct Item {
	// An attribute name or a statistic key.
	std::string name;
	// Attribute text, or null for an Upgradable child.
	const char* value;
};

// Statistic key to the min read back, as a float even for integer statistics.
typedef std::map<std::string, float> Mins;

// A kind: element name, the word of its messages, the items after the common
// head, and a reader that returns each statistic's min by key.
struct Kind {
	const char* element;
	const char* word;
	std::vector<Item> items;
	// Runs the kind's get*Def reader and collects the mins.
	std::function<Mins(TiXmlElement*)> read;
};

// Marks a statistic: an item with no attribute text.
const Item upg(const char* key)
{
	return Item{key, nullptr};
}

// Composes a get*Def function with a field mapping, so every kind has the same reader type. Both
// are copied into the lambda.
template <typename Def>
std::function<Mins(TiXmlElement*)> reader(Def (*read)(TiXmlElement*), std::function<Mins(const Def&)> mins)
{
	return [=](TiXmlElement* e) { return mins(read(e)); };
}

const std::vector<Kind>& kinds()
{
	// Built once, on first use. Kinds are later taken by index: 1 is Engine, 3 Radar, 7 Special, 8
	// Weapon. Integer statistics are cast to float.
	static const std::vector<Kind> table = {
		{"Boosters", "boosters",
			{upg("fwdPow"), upg("bckPow"), upg("sidePow"), upg("fwdRegen"), upg("sideRegen"), upg("fwdEnergy"),
				upg("bckEnergy"), upg("sideEnergy")},
			reader<BoostersDef>(getBoostersDef,
				[](const BoostersDef& d) {
					return Mins{{"fwdPow", d.fwdPow.min}, {"bckPow", d.bckPow.min}, {"sidePow", d.sidePow.min},
						{"fwdRegen", d.fwdRegen.min}, {"sideRegen", d.sideRegen.min}, {"fwdEnergy", d.fwdEnergy.min},
						{"bckEnergy", d.bckEnergy.min}, {"sideEnergy", d.sideEnergy.min}};
				})},
		{"Engine", "engine",
			{upg("power"), upg("topSpeed"), upg("drag"), upg("turnPower"), {"pixyColorR", "1"}, {"pixyColorG", "2"},
				{"pixyColorB", "3"}},
			reader<EngineDef>(getEngineDef,
				[](const EngineDef& d) {
					return Mins{{"power", d.power.min}, {"topSpeed", d.topSpeed.min}, {"drag", d.drag.min},
						{"turnPower", d.turnPower.min}};
				})},
		{"Hull", "hull", {upg("hpMax"), upg("regenRate"), upg("energyUsage")},
			reader<HullDef>(getHullDef,
				[](const HullDef& d) {
					return Mins{{"hpMax", float(d.hpMax.min)}, {"regenRate", d.regenRate.min},
						{"energyUsage", d.energyUsage.min}};
				})},
		{"Radar", "radar",
			{upg("range"), upg("energyUsage"), upg("scanRate"), {"projectiles", "1"}, {"missiles", "0"}, {"mines", "1"},
				{"obstacles", "0"}, {"crossColorR", "4"}, {"crossColorG", "5"}, {"crossColorB", "6"}, upg("precision"),
				{"crossNum", "1"}},
			reader<RadarDef>(getRadarDef,
				[](const RadarDef& d) {
					return Mins{{"range", float(d.range.min)}, {"energyUsage", d.energyUsage.min},
						{"scanRate", d.scanRate.min}, {"precision", d.precision.min}};
				})},
		{"Reactor", "reactor",
			{upg("charge"), upg("variance"), upg("reliability"), upg("stallCharge"), upg("energyMax")},
			reader<ReactorDef>(getReactorDef,
				[](const ReactorDef& d) {
					return Mins{{"charge", d.charge.min}, {"variance", d.variance.min},
						{"reliability", float(d.reliability.min)}, {"stallCharge", d.stallCharge.min},
						{"energyMax", d.energyMax.min}};
				})},
		{"ShieldGen", "shieldGen",
			{upg("charge"), upg("shieldMax"), upg("energyUsage"), upg("stallCharge"), upg("reliability")},
			reader<ShieldGenDef>(getShieldGenDef,
				[](const ShieldGenDef& d) {
					return Mins{{"charge", d.charge.min}, {"shieldMax", float(d.shieldMax.min)},
						{"energyUsage", d.energyUsage.min}, {"stallCharge", d.stallCharge.min},
						{"reliability", float(d.reliability.min)}};
				})},
		{"Stealth", "stealth", {upg("recharge"), upg("drain"), upg("sight"), upg("radar"), upg("delay")},
			reader<StealthDef>(getStealthDef,
				[](const StealthDef& d) {
					return Mins{{"recharge", d.recharge.min}, {"drain", d.drain.min}, {"sight", d.sight.min},
						{"radar", d.radar.min}, {"delay", d.delay.min}};
				})},
		{"Special", "special",
			{{"type", "Dash"}, upg("effectStrength"), upg("effectStrength2"), upg("restCharge"), upg("energyUsage")},
			reader<SpecialDef>(getSpecialDef,
				[](const SpecialDef& d) {
					return Mins{{"effectStrength", d.effectStrength.min}, {"effectStrength2", d.effectStrength2.min},
						{"restCharge", d.restCharge.min}, {"energyUsage", d.energyUsage.min}};
				})},
		{"Weapon", "weapon",
			{{"type", "ShellCannon"}, {"slotPosition", "2"}, {"direction", "22.5"}, upg("damage"), upg("range"),
				upg("speed"), upg("recycleRate"), upg("stallCharge"), upg("energyUsage")},
			reader<WeaponDef>(getWeaponDef,
				[](const WeaponDef& d) {
					return Mins{{"damage", float(d.damage.min)}, {"range", float(d.range.min)}, {"speed", d.speed.min},
						{"recycleRate", d.recycleRate.min}, {"stallCharge", d.stallCharge.min},
						{"energyUsage", d.energyUsage.min}};
				})},
	};
	return table;
}

// Every kind's element starts with these four attributes, which are read first, so kind items
// start at position 4.
const std::vector<Item> headItems = {
	{"name", "Part"}, {"cost", "120"}, {"mass", "2.5"}, {"picFileName", "pics/components/part.png"}};

// The kind's element with every item except those whose position in the
// read order (head first) is in `skip`. Each statistic's min is its position.
TiXmlElement buildElement(const Kind& kind, const std::vector<size_t>& skip = {})
{
	TiXmlElement element(kind.element);
	std::vector<Item> all = headItems;
	all.insert(all.end(), kind.items.begin(), kind.items.end());
	// Items go in read order. A statistic becomes an Upgradable child whose min is its position i
	// and max i + 10, so a field read from the wrong key shows the wrong min.
	for (size_t i = 0; i < all.size(); ++i) {
		bool skipped = false;
		for (size_t s : skip)
			skipped = skipped || s == i;
		if (skipped)
			continue;
		if (all[i].value) {
			element.SetAttribute(all[i].name, all[i].value);
		} else {
			TiXmlElement stat("Upgradable");
			stat.SetAttribute("name", all[i].name);
			stat.SetAttribute("min", int(i));
			stat.SetAttribute("max", int(i) + 10);
			stat.SetAttribute("upgradeCost", 50);
			stat.SetAttribute("maxLevel", 5);
			stat.SetAttribute("level", 0);
			element.InsertEndChild(stat);
		}
	}
	return element;
}

// A missing attribute gives the kind's generic message. A missing statistic gives a message naming
// it, unless the element has no Upgradable child at all.
std::string expectedMessage(const Kind& kind, const Item& missing, bool anyUpgradableLeft)
{
	if (missing.value)
		return std::string("Error loading ") + kind.word;
	if (!anyUpgradableLeft)
		return "Upgradable::load() found no Upgradable element.";
	return "Upgradable::load() found no Upgradable element named " + missing.name;
}

std::string thrownMessage(const Kind& kind, TiXmlElement& element)
{
	try {
		kind.read(&element);
	} catch (const std::runtime_error& e) {
		return e.what();
	}
	// A sentinel that no expected message equals, so a reader that throws nothing fails the
	// comparison.
	return "(nothing thrown)";
}

// Colour attributes are mapped through the screen's pixel format, so the readers need a video
// mode.
class DefinitionReaders : public DummyScreenTest {};

} // namespace

TEST_F(DefinitionReaders, EveryStatisticLandsInItsOwnField)
{
	for (const Kind& kind : kinds()) {
		TiXmlElement element = buildElement(kind);
		Mins mins = kind.read(&element);
		for (size_t i = 0; i < kind.items.size(); ++i) {
			if (!kind.items[i].value) {
				// Item i of the kind sits at position headItems.size() + i overall, which is the
				// min written: Engine's power, its first item, reads 4.
				EXPECT_FLOAT_EQ(mins.at(kind.items[i].name), float(headItems.size() + i))
					<< kind.element << "." << kind.items[i].name;
			}
		}
	}
}

TEST_F(DefinitionReaders, EveryRequiredItemIsCheckedInReadOrder)
{
	for (const Kind& kind : kinds()) {
		std::vector<Item> all = headItems;
		all.insert(all.end(), kind.items.begin(), kind.items.end());
		for (size_t i = 0; i < all.size(); ++i) {
			// Only this item missing: it is required.
			TiXmlElement one = buildElement(kind, {i});
			bool othersHaveUpgradables = false;
			for (size_t j = 0; j < all.size(); ++j)
				othersHaveUpgradables = othersHaveUpgradables || (j != i && !all[j].value);
			EXPECT_EQ(thrownMessage(kind, one), expectedMessage(kind, all[i], othersHaveUpgradables))
				<< kind.element << " without " << all[i].name;

			// This item and every later one missing: nothing later is looked at first.
			std::vector<size_t> rest;
			bool earlierUpgradable = false;
			for (size_t j = i; j < all.size(); ++j)
				rest.push_back(j);
			for (size_t j = 0; j < i; ++j)
				earlierUpgradable = earlierUpgradable || !all[j].value;
			// Everything from i on is absent; reporting item i rather than a later one shows the
			// items are checked in read order. Whether an Upgradable remains now depends on the
			// earlier items only: a Hull without hpMax onward has none left and gets the generic
			// message.
			TiXmlElement truncated = buildElement(kind, rest);
			EXPECT_EQ(thrownMessage(kind, truncated), expectedMessage(kind, all[i], earlierUpgradable))
				<< kind.element << " from " << all[i].name << " on";
		}
	}
}

TEST_F(DefinitionReaders, HeadAndPlainAttributes)
{
	const Kind& weapon = kinds()[8];
	TiXmlElement element = buildElement(weapon);
	WeaponDef w = getWeaponDef(&element);
	EXPECT_EQ(w.name, "Part");
	EXPECT_EQ(w.tier, 0) << "no tier attribute";
	EXPECT_EQ(w.cost, 120);
	EXPECT_FLOAT_EQ(w.mass, 2.5f);
	EXPECT_EQ(w.picFileName, "pics/components/part.png");
	EXPECT_EQ(w.type, "ShellCannon");
	EXPECT_EQ(w.slotPosition, 2);
	EXPECT_FLOAT_EQ(w.direction, 22.5f);

	element.SetAttribute("tier", "3");
	element.SetAttribute("cost", "lots");
	// An explicit tier attribute is read; without one the tier is 0.
	EXPECT_EQ(getWeaponDef(&element).tier, 3);
	EXPECT_EQ(getWeaponDef(&element).cost, 0) << "text that is no number reads as 0";

	TiXmlElement special = buildElement(kinds()[7]);
	EXPECT_EQ(getSpecialDef(&special).type, "Dash");
}

TEST_F(DefinitionReaders, RadarFlagsColourAndCrossHair)
{
	const Kind& radar = kinds()[3];
	// Flags are true for any non-zero number, negatives included. Colour components are taken
	// modulo 256: 256 gives 0, 300 gives 44 and -1 gives 255. A crossNum outside 0 to 2, such as 3
	// or -1, gives no cross-hair function.
	struct Case {
		const char *missiles, *obstacles, *r, *g, *b, *crossNum;
		bool expectMissiles, expectObstacles;
		Uint8 er, eg, eb;
		CrossFn fn;
	} cases[] = {
		{"2", "0", "255", "128", "0", "0", true, false, 255, 128, 0, filledSquareCross},
		{"0", "-1", "256", "300", "-1", "1", false, true, 0, 44, 255, circleCross},
		{"1", "1", "10", "20", "30", "2", true, true, 10, 20, 30, filledCircleCross},
		{"0", "0", "0", "0", "0", "3", false, false, 0, 0, 0, nullptr},
		{"0", "0", "0", "0", "0", "-1", false, false, 0, 0, 0, nullptr},
	};
	for (const Case& c : cases) {
		TiXmlElement element = buildElement(radar);
		element.SetAttribute("missiles", c.missiles);
		element.SetAttribute("obstacles", c.obstacles);
		element.SetAttribute("crossColorR", c.r);
		element.SetAttribute("crossColorG", c.g);
		element.SetAttribute("crossColorB", c.b);
		element.SetAttribute("crossNum", c.crossNum);
		RadarDef d = getRadarDef(&element);
		EXPECT_EQ(d.missiles, c.expectMissiles) << c.missiles;
		EXPECT_EQ(d.obstacles, c.expectObstacles) << c.obstacles;
		EXPECT_TRUE(d.projectiles);
		EXPECT_TRUE(d.mines);
		EXPECT_EQ(d.crossColor, SDL_MapRGB(screen->format, c.er, c.eg, c.eb)) << c.r << "," << c.g << "," << c.b;
		EXPECT_EQ(d.crossFn, c.fn) << "crossNum " << c.crossNum;
	}
	// The Engine element carries the pixyColor parts 1, 2 and 3 from its item list.
	TiXmlElement engine = buildElement(kinds()[1]);
	EXPECT_EQ(getEngineDef(&engine).pixyColor, 0x010203u) << "the dummy screen is 0xRRGGBB";
}

TEST(DefinitionReadersWithoutVideo, ColourBeforeTheVideoModeIsAnError)
{
	// There is no dummy screen here, so the global screen is still null.
	ASSERT_EQ(screen, nullptr);
	TiXmlElement engine = buildElement(kinds()[1]);
	// The error names the kind being read and the unset video mode.
	EXPECT_EQ(thrownMessage(kinds()[1], engine), "Error loading engine: the video mode is not set");
}
