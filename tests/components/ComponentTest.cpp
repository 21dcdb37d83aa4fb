// The component base: the statistics registry, random upgrades and the
// statistics text buffer.
#include "components/Component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

#include <tinyxml.h>
#include <cstring>
#include <string>

#include "components/ComponentDef.h"
#include "media/draw/ImageHandler.h"
#include "media/core/Video.h"
#include "support/DummyScreen.h"
#include "support/TempDir.h"

namespace {

// A part with three statistics entered under "b", "a", "c".
class TestPart : public Component {
public:
	// duplicate is registered under the key a after a itself, to show which entry a repeated key
	// keeps.
	Upgradable<int> a, b, c, duplicate;

	// The definition gives the name Part, tier 2, cost 300 and mass 1.5. Setting max to 10 ×
	// maxLevel makes each level worth 10, so with maxLevel 5, level 1 reads 10.
	explicit TestPart(int maxLevel, const std::string& picture = "pics/components/part.png")
		: Component(ComponentDef("Part", 2, 300, 1.5f, picture))
	{
		// With no file at the default path, pic stays null.
		loadPicture();
		for (Upgradable<int>* u : {&a, &b, &c, &duplicate}) {
			u->maxLevel = maxLevel;
			u->max = 10 * maxLevel;
		}
		// Entered as b, a, c; upgradeRandomly indexes them in key order a, b, c.
		addUpgradable("b", &b);
		addUpgradable("a", &a);
		addUpgradable("c", &c);
		addUpgradable("a", &duplicate);
	}

	// Empty overrides that only make the class concrete.
	void comp(FightingObject*) override {}
	void saveComponent(TiXmlElement*) override {}

	using Component::newComponentElement;
	using Component::saveColour;
	using Component::setStatsText;
};

// Asks the shared image cache for its list of paths, which this code owns through unique_ptr. A
// null list counts as not cached.
bool cached(const std::string& path)
{
	std::unique_ptr<std::list<std::string>> paths(images.getAllString());
	return paths && std::find(paths->begin(), paths->end(), path) != paths->end();
}

} // namespace

TEST(Component, HoldsOneReferenceToItsPicture)
{
	DummyScreen display;
	ASSERT_TRUE(display.ok());
	TempDir dir(true);
	// A 40 × 40 surface saved as BMP gives the part a real picture file in the temporary
	// directory.
	SDL_Surface* drawn = SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 40, 32, 0xff0000, 0xff00, 0xff, 0);
	ASSERT_EQ(SDL_SaveBMP(drawn, "part.bmp"), 0);
	SDL_FreeSurface(drawn);

	{
		TestPart first(1, "part.bmp");
		ASSERT_NE(first.pic, nullptr);
		{
			TestPart second(1, "part.bmp");
			EXPECT_EQ(second.pic, first.pic) << "the cache shares one picture";
		}
		EXPECT_TRUE(cached("part.bmp")) << "still held by the first part";
	}
	EXPECT_FALSE(cached("part.bmp")) << "the last part gave the picture back";

	// A path with no file leaves pic null.
	TestPart missing(1, "no such file.png");
	EXPECT_EQ(missing.pic, nullptr);
}

TEST(Component, HeadAndRegistry)
{
	TestPart part(5);
	EXPECT_EQ(part.name, "Part");
	EXPECT_EQ(part.tier, 2);
	EXPECT_EQ(part.cost, 300);
	EXPECT_EQ(part.picFileName, "pics/components/part.png");
	EXPECT_EQ(part.pic, nullptr) << "no picture file, no picture";
	EXPECT_EQ(part.statsText, nullptr);
	EXPECT_FALSE(part.shopMark);
	ASSERT_EQ(part.upgradables.size(), 3u);
	// The duplicate under a was dropped: there are three entries, and a still points at the first.
	EXPECT_EQ(part.upgradables["a"], &part.a) << "the first entry under a key stays";
}

TEST(Component, UpgradeRandomlyWalksTheKeysInOrder)
{
	for (unsigned seed : {1u, 2u, 3u, 9u}) {
		TestPart part(5);
		// One draw of rand() % 3 picks the key index.
		std::srand(seed);
		int k = std::rand() % 3;
		std::srand(seed);
		part.upgradeRandomly(1);
		Upgradable<int>* byKey[] = {&part.a, &part.b, &part.c};
		for (int i = 0; i < 3; ++i)
			EXPECT_EQ(byKey[i]->level, i == k ? 1 : 0) << "seed " << seed << " key "
													   << "abc"[i];
		EXPECT_EQ(byKey[k]->get(), 10);
	}

	TestPart part(5);
	std::srand(4);
	int first = std::rand();
	std::srand(4);
	// No upgrade is asked for, so no draw is made: the next rand() is still the first of the
	// sequence.
	part.upgradeRandomly(0);
	EXPECT_EQ(std::rand(), first) << "no draw for no upgrade";

	TestPart top(0);
	std::srand(4);
	// Three draws are burned to find the fourth value of seed 4.
	std::rand();
	std::rand();
	std::rand();
	int fourth = std::rand();
	std::srand(4);
	// At maxLevel 0 nothing can rise, yet one draw per requested upgrade is still made.
	top.upgradeRandomly(3);
	EXPECT_EQ(std::rand(), fourth) << "three draws even when nothing can rise";
	EXPECT_EQ(top.a.level + top.b.level + top.c.level, 0);

	TestPart many(100);
	// With room at every key, each of the 30 upgrades raises exactly one level.
	many.upgradeRandomly(30);
	EXPECT_EQ(many.a.level + many.b.level + many.c.level, 30);
}

TEST(Component, StatsTextIsShortenedToItsBuffer)
{
	TestPart part(1);
	part.setStatsText("Cost: %d  Mass: %.1fMg", part.cost, part.mass);
	EXPECT_STREQ(part.statsText, "Cost: 300  Mass: 1.5Mg");

	// The 500 x's overflow the buffer. The text is cut to StatsTextSize - 1 characters, with its
	// start kept.
	std::string longName(500, 'x');
	part.setStatsText("Cost: %d  %s", part.cost, longName.c_str());
	EXPECT_EQ(std::strlen(part.statsText), size_t(Component::StatsTextSize - 1));
	EXPECT_EQ(std::string(part.statsText, 11), "Cost: 300  ");

	// 1e30 printed with %.1f is a long run of digits, which still ends within the buffer.
	part.setStatsText("Mass: %.1f", 1e30f);
	EXPECT_LT(std::strlen(part.statsText), size_t(Component::StatsTextSize));
}

TEST(Component, ElementHeadAndColourForSaving)
{
	DummyScreen display;
	ASSERT_TRUE(display.ok());
	TestPart part(1);
	part.mass = 2.25f;
	std::string type = "Dash";
	// type is written right after name, and only when a type is passed.
	struct Case {
		const std::string* type;
		std::vector<std::string> order;
	} cases[] = {
		{nullptr, {"name", "tier", "cost", "mass", "picFileName"}},
		{&type, {"name", "type", "tier", "cost", "mass", "picFileName"}},
	};
	for (const Case& c : cases) {
		// newComponentElement returns an element the caller owns, held here through unique_ptr.
		std::unique_ptr<TiXmlElement> element(part.newComponentElement("Special", c.type));
		std::vector<std::string> order;
		for (TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
			order.push_back(a->Name());
		EXPECT_EQ(order, c.order);
		EXPECT_STREQ(element->Value(), "Special");
		EXPECT_STREQ(element->Attribute("tier"), "2");
		EXPECT_STREQ(element->Attribute("mass"), "2.25");
	}

	// A colour saved from a reader's pixel value reads back the same.
	TiXmlElement engine("Engine");
	// saveColour splits a pixel value into R, G and B attributes under the given prefix, using the
	// screen's pixel format, so it needs the dummy screen.
	TestPart::saveColour(&engine, "pixyColor", SDL_MapRGB(screen->format, 250, 128, 7));
	EXPECT_STREQ(engine.Attribute("pixyColorR"), "250");
	EXPECT_STREQ(engine.Attribute("pixyColorG"), "128");
	EXPECT_STREQ(engine.Attribute("pixyColorB"), "7");
}
