// The component factory: its store by kind and tier, the loader of the
// definition files with all its failures, and the draw of a definition.
#include "components/ComponentFactory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/DummyScreen.h"
#include "support/TempDir.h"
#include "support/XmlInputs.h"

#include <fstream>
#include <sstream>

namespace {

// A Hull element with the three statistics a hull reader requires, all with the same values.
// `extra` is pasted raw into the start tag, as with tier='3' below.
std::string hull(const std::string& name, const std::string& extra = "")
{
	std::string stats;
	for (const char* key : {"hpMax", "regenRate", "energyUsage"})
		stats += std::string("<Upgradable name='") + key +
			"' min='100' max='200' upgradeCost='50' maxLevel='10' level='0'/>";
	return "<Hull name='" + name + "' cost='100' mass='5' picFileName='pics/components/hull1.png' " + extra + ">" +
		stats + "</Hull>";
}

std::string file(const std::string& tiers)
{
	return "<?xml version='1.0'?>\n<BRT_Components><Version value='test 1'/>" + tiers + "</BRT_Components>\n";
}

class ComponentFactoryLoad : public DummyScreenTest {
protected:
	TempDir dir{true};
	// Reassigned from a fresh ComponentFactory before each case, so filings never carry over.
	ComponentFactory factory;

	// Writes data/test.brd and loads it; the message thrown, or "" when none.
	std::string load(const std::string& text)
	{
		// factory.load is given only test.brd, and its messages show the data/ prefix it adds.
		dir.write("data/test.brd", text);
		try {
			factory.load("test.brd");
		} catch (const std::runtime_error& e) {
			return e.what();
		}
		return "";
	}

	// Looks the tier up with find rather than [], so asking about an absent tier adds no empty
	// entry to hullDefs.
	size_t hulls(int tier) const
	{
		auto found = factory.hullDefs.find(tier);
		return found == factory.hullDefs.end() ? 0 : found->second.size();
	}
};

} // namespace

// Hulls read before a fault stay filed. In "element without name", A is filed and B, after the
// nameless element, never is. "no version" swaps the 25-character Version element for a tier, so
// the fault comes before any filing.
TEST_F(ComponentFactoryLoad, Failures)
{
	struct Case {
		const char* what;
		std::string text;
		std::string message;
		// How many hulls tier 0 holds after the failure.
		size_t hullsFiled;
	} cases[] = {
		{"not XML", "<BRT_Components><Version", "Failed to load component definitions: Couldn't parse data/test.brd.",
			0},
		{"no root", "<Components><Version value='1'/></Components>", "Failed to load component definitions.", 0},
		{"no version",
			file("").replace(
				file("").find("<Version value='test 1'/>"), 25, "<Tier value='0'>" + hull("A") + "</Tier>"),
			"Loading version failed", 0},
		{"version without value", "<BRT_Components><Version v='1'/></BRT_Components>", "Loading version failed", 0},
		{"element without name", file("<Tier value='0'>" + hull("A") + "<Thing cost='1'/>" + hull("B") + "</Tier>"),
			"Loading component name failed", 1},
		{"engine attribute missing", file("<Tier value='0'>" + hull("A") + "<Engine name='E' cost='1'/></Tier>"),
			"Error loading engine", 1},
		{"no statistics at all", file("<Tier value='0'><Reactor name='R' cost='1' mass='1' picFileName='p'/></Tier>"),
			"Upgradable::load() found no Upgradable element.", 0},
		{"statistic missing",
			file("<Tier value='2'>" + hull("A") + "</Tier><Tier value='0'>" +
				"<Stealth name='S' cost='1' mass='1' picFileName='p'><Upgradable name='recharge'/></Stealth></Tier>"),
			"Upgradable::load() found no Upgradable element named drain", 0},
	};
	for (Case& c : cases) {
		// Each case starts from an empty factory.
		factory = ComponentFactory();
		EXPECT_EQ(load(c.text), c.message) << c.what;
		EXPECT_EQ(hulls(0), c.hullsFiled) << c.what << ": what was filed before the fault stays";
	}
	// Checked after the loop, so it reads the last case. Its Tier 2 hull was filed before the Tier
	// 0 Stealth element threw; that element has recharge but not drain.
	EXPECT_EQ(hulls(2), 1u) << "the tier before the faulty one was filed";

	factory = ComponentFactory();
	// Reaching ADD_FAILURE means load returned normally, which counts as a failure.
	try {
		factory.load("absent.brd");
		ADD_FAILURE() << "no exception";
	} catch (const std::runtime_error& e) {
		EXPECT_STREQ(e.what(), "Failed to load component definitions: Couldn't open data/absent.brd.");
	}
}

TEST_F(ComponentFactoryLoad, FilesThatDoNotReadAreToldApart)
{
	// The finding is read in binary and passed on byte for byte through a stringstream.
	std::ifstream finding(xmlFinding("tinyxml-utf8-overread.brd"), std::ios::binary);
	std::stringstream overread;
	overread << finding.rdbuf();
	const std::string open = "Failed to load component definitions: Couldn't open data/",
					  parse = "Failed to load component definitions: Couldn't parse data/test.brd.";
	const struct {
		const char* what;
		std::string text; // none: the file is missing
		std::string printed;
		std::string message;
	} cases[] = {
		{"missing", "", "No such file or directory\n", open + "absent.brd."},
		{"not XML", "<BRT_Components>\n<Version", "Failed to read Element name (line 2, column 2)\n", parse},
		{"the fuzzer's over-read", overread.str(), "Error parsing Element. (line 1, column 38)\n", parse},
		{"17 MB", paddedDocument("BRT_Components", 17 << 20), "Refused: the file is larger than 16 MB\n", parse},
		{"257 levels", file(nestedElements("Deep", 256)), "Refused: elements nested deeper than 256 levels (line 2)\n",
			parse},
		{"40,000 levels", file(nestedElements("Deep", 40000)),
			"Refused: elements nested deeper than 256 levels (line 2)\n", parse},
	};
	for (const auto& c : cases) {
		factory = ComponentFactory();
		// The loader prints its reason on stdout, so stdout is captured around each load.
		testing::internal::CaptureStdout();
		std::string message;
		// An empty text stands for the missing file. That file is loaded directly, since load()
		// would first write one.
		if (c.text.empty()) {
			try {
				factory.load("absent.brd");
			} catch (const std::runtime_error& e) {
				message = e.what();
			}
		} else {
			message = load(c.text);
		}
		EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << c.what;
		EXPECT_EQ(message, c.message) << c.what;
	}

	// Nested as deep as a file may be, the definitions still read.
	testing::internal::CaptureStdout();
	// With 254 nested elements ahead of it, the file loads without error and its tier is still
	// filed.
	EXPECT_EQ(load(file(nestedElements("Deep", 254) + "<Tier value='0'>" + hull("A") + "</Tier>")), "");
	// The captured output is discarded; only the result and the filing are checked.
	testing::internal::GetCapturedStdout();
	EXPECT_EQ(hulls(0), 1u);
}

TEST_F(ComponentFactoryLoad, DefinitionsAreFiledByTheEnclosingTier)
{
	testing::internal::CaptureStdout();
	// The nameless element would throw if read, so the lack of an error shows that a Tier without
	// a value is skipped whole.
	std::string message = load(file("<Tier>" + std::string("<Nameless/>") + hull("skipped") +
		"</Tier>" // no value: skipped whole
		"<Tier value='1'>" +
		hull("first", "tier='3'") +
		"<engine name='lower case'/><Decor name='x'/></Tier>"
		"<Other value='0'>" +
		hull("not a tier") +
		"</Other>"
		"<Tier value='1'>" +
		hull("second") +
		"</Tier>"
		"<Tier value='abc'>" +
		hull("tier zero") + "</Tier>"));
	std::string out = testing::internal::GetCapturedStdout();
	ASSERT_EQ(message, "");
	EXPECT_NE(out.find("Loading components from test 1\n"), std::string::npos) << out;

	// Both Tier value='1' elements file into tier 1 in document order. The tier='3' on the first
	// hull does not change where it is filed.
	ASSERT_EQ(hulls(1), 2u);
	EXPECT_EQ(factory.hullDefs[1][0].name, "first");
	EXPECT_EQ(factory.hullDefs[1][0].tier, 3) << "the element's own tier is kept in the record";
	EXPECT_EQ(factory.hullDefs[1][1].name, "second");
	ASSERT_EQ(hulls(0), 1u);
	// The tier value 'abc' reads as 0.
	EXPECT_EQ(factory.hullDefs[0][0].name, "tier zero");
	// Only tiers 0 and 1 exist: the Other element, the valueless Tier and tier 3 file nothing.
	EXPECT_EQ(factory.hullDefs.size(), 2u);
	EXPECT_TRUE(factory.engineDefs.empty()) << "element names are compared exactly";
}

TEST_F(ComponentFactoryLoad, AFaultSaysWhereItIs)
{
	testing::internal::CaptureStdout();
	std::string message = load(file("<Tier value='2'><Engine name='Broken' cost='1'/></Tier>"));
	std::string out = testing::internal::GetCapturedStdout();
	EXPECT_EQ(message, "Error loading engine");
	// The printed location gives the file, the tier value, the element name and the component
	// name.
	EXPECT_NE(out.find("data/test.brd, Tier 2, element Engine named \"Broken\""), std::string::npos) << out;
}

// addDef appends to the store of the definition's own kind, under the given tier, in call order.
TEST(ComponentFactory, AddDefKeepsKindsAndTiersApart)
{
	ComponentFactory factory;
	HullDef a, b, c;
	a.name = "a";
	b.name = "b";
	c.name = "c";
	factory.addDef(a, 0);
	factory.addDef(b, 0);
	factory.addDef(c, 4);
	EngineDef e;
	factory.addDef(e, 0);
	ASSERT_EQ(factory.hullDefs[0].size(), 2u);
	EXPECT_EQ(factory.hullDefs[0][0].name, "a");
	EXPECT_EQ(factory.hullDefs[0][1].name, "b");
	EXPECT_EQ(factory.hullDefs[4].size(), 1u);
	EXPECT_EQ(factory.engineDefs.size(), 1u);
	EXPECT_EQ(factory.engineDefs[0].size(), 1u);
	EXPECT_TRUE(factory.radarDefs.empty());
}

TEST(ComponentFactory, PickDrawsTierAndDefinition)
{
	ComponentFactory::Tiers<HullDef> tiers;
	// An empty store yields nullptr.
	EXPECT_EQ(ComponentFactory::pick(tiers, 0), nullptr);

	// Nothing held: no random number is drawn.
	std::srand(11);
	int first = std::rand();
	std::srand(11);
	ComponentFactory::pick(tiers, -1);
	EXPECT_EQ(std::rand(), first);

	for (const char* name : {"one", "two", "three"}) {
		HullDef d;
		d.name = name;
		tiers[1].push_back(d);
	}
	// Tier 5 holds one default hull, so the store has two tiers; tier 2 is absent and yields
	// nullptr.
	tiers[5].push_back(HullDef());
	EXPECT_EQ(ComponentFactory::pick(tiers, 2), nullptr);

	for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
		std::srand(seed);
		// For a given tier, pick draws once, rand() % size, to index that tier's list.
		int index = std::rand() % 3;
		std::srand(seed);
		const HullDef* picked = ComponentFactory::pick(tiers, 1);
		ASSERT_NE(picked, nullptr);
		EXPECT_EQ(picked, &tiers[1][index]) << "seed " << seed;

		// A negative tier is a tier number drawn among the count of tiers:
		// 0 is absent here, 1 is present.
		std::srand(seed);
		// The tier number is rand() % 2, the count of tiers, followed by rand() % 3 inside that
		// tier. Tier 5 lies outside 0..1, so it is never drawn this way.
		int tier = std::rand() % 2;
		int def = std::rand() % 3;
		std::srand(seed);
		picked = ComponentFactory::pick(tiers, -1);
		EXPECT_EQ(picked, tier == 1 ? &tiers[1][def] : nullptr) << "seed " << seed;
	}
}
