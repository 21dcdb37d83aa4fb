// Upgradeable statistics: the value line, upgrades, temporary overrides and
// the XML form that definition files and profiles share.
#include "components/Upgradable.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

namespace {

// Builds an Upgradable on the given line and level and sets it to that level's value, so get()
// starts there.
template <typename T>
Upgradable<T> make(T min, T max, int maxLevel, int level)
{
	Upgradable<T> u;
	u.min = min;
	u.max = max;
	u.maxLevel = maxLevel;
	u.level = level;
	u.set(u.getValueAtLevel(level));
	return u;
}

// An element parsed from text; the document owns it.
struct Parsed {
	std::unique_ptr<TiXmlDocument> doc = std::make_unique<TiXmlDocument>();
	TiXmlElement* element = nullptr;
};

Parsed parse(const std::string& xml)
{
	Parsed p;
	p.doc->Parse(xml.c_str());
	EXPECT_FALSE(p.doc->Error()) << p.doc->ErrorDesc();
	p.element = p.doc->RootElement();
	return p;
}

// Returns the runtime_error message from load, or an empty string if it did not throw.
std::string thrownBy(TiXmlElement* element, const std::string& key)
{
	try {
		Upgradable<float> u;
		u.load(element, key);
	} catch (const std::runtime_error& e) {
		return e.what();
	}
	return "";
}

} // namespace

// The cases follow min + (max - min) * level / maxLevel, truncated toward zero: 10 + 5 * 5 / 10 =
// 12.5 gives 12, and 10 - 10 / 3 = 6.67 gives 6. The last case, 2e9 * 1000, saturates at
// 2147483647.
TEST(Upgradable, IntValueOnTheLineTruncatesTowardZero)
{
	struct Case {
		int min, max, maxLevel, level, expected;
	} cases[] = {
		{10, 15, 10, 5, 12}, // 12.5
		{10, 0, 3, 1, 6}, // 6.67
		{-10, 0, 3, 1, -6}, // -6.67: toward zero, not down
		{0, 100, 10, 12, 120}, // beyond maxLevel: further along the line
		{7, 100, 0, 5, 7}, // maxLevel 0: always min
		{0, 10, 10, 0, 0}, {0, 10, 10, 10, 10},
		{-2000000000, 2000000000, 1, 1, 2000000000}, // the span itself does not overflow
		{0, 2000000000, 1, 1000, 2147483647}, // a far level saturates instead of overflowing
	};
	for (const Case& c : cases) {
		Upgradable<int> u = make(c.min, c.max, c.maxLevel, c.level);
		EXPECT_EQ(u.getValueAtLevel(c.level), c.expected) << c.min << ".." << c.max << " level " << c.level;
		EXPECT_EQ(u.get(), c.expected);
	}
}

// For example 1 + 1 * 12 / 10 = 2.2 and 10 - 10 * 1 / 4 = 7.5; with maxLevel 0 the value stays at
// min.
TEST(Upgradable, FloatValueOnTheLine)
{
	struct Case {
		float min, max;
		int maxLevel, level;
		float expected;
	} cases[] = {
		{0, 1, 10, 5, 0.5f},
		{1, 2, 10, 12, 2.2f},
		{2.5f, 9, 0, 4, 2.5f},
		{10, 0, 4, 1, 7.5f},
	};
	for (const Case& c : cases)
		EXPECT_FLOAT_EQ(make(c.min, c.max, c.maxLevel, c.level).get(), c.expected) << c.min << ".." << c.max;
}

// An argument of -1 raises the level by one only below maxLevel. A level of 0 or more is taken as
// given but capped at maxLevel. On 0..100 the value is level * 100 / maxLevel.
TEST(Upgradable, UpgradeChoosesTheLevel)
{
	struct Case {
		int maxLevel, level, n, expectedLevel, expectedValue;
	} cases[] = {
		{10, 4, -1, 5, 50}, // next level
		{10, 10, -1, 10, 100}, // at the top: nothing
		{10, 12, -1, 12, 120}, // beyond the top: nothing
		{3, 1, 5, 3, 100}, // lowered to maxLevel
		{10, 4, 0, 0, 0}, // down to level 0
		{0, 0, -1, 0, 0},
	};
	for (const Case& c : cases) {
		Upgradable<int> u = make(0, 100, c.maxLevel, c.level);
		u.upgrade(c.n);
		EXPECT_EQ(u.level, c.expectedLevel) << "from " << c.level << " by " << c.n;
		EXPECT_EQ(u.get(), c.expectedValue) << "from " << c.level << " by " << c.n;
	}
}

// Repeated overrides keep the value saved before the first one, so reset restores 10. set ends the
// override without restoring it. upgrade(5) gives 10 + 10 * 5 / 10 = 15 and ends the override,
// while an upgrade that changes nothing keeps it.
TEST(Upgradable, TemporaryOverride)
{
	Upgradable<float> u = make(10.f, 20.f, 10, 0);

	u.setTemp(30);
	u.setTemp(40);
	EXPECT_FLOAT_EQ(u.get(), 40);
	u.reset();
	EXPECT_FLOAT_EQ(u.get(), 10) << "the value before the first override comes back";
	EXPECT_FALSE(u.temporary);

	u.setTemp(30);
	u.set(50);
	u.reset();
	EXPECT_FLOAT_EQ(u.get(), 50) << "set ends the override without restoring";

	u.setTemp(30);
	u.upgrade(5);
	EXPECT_FLOAT_EQ(u.get(), 15);
	EXPECT_FALSE(u.temporary) << "an upgrade ends the override";

	Upgradable<int> top = make(0, 10, 2, 2);
	top.setTemp(99);
	top.upgrade(-1);
	EXPECT_EQ(top.get(), 99) << "an upgrade that does nothing keeps the override";
	EXPECT_TRUE(top.temporary);

	// Copies carry the saved value too: a copy of u at 15, overridden and copied again, still
	// resets to 15.
	Upgradable<float> copy = u;
	copy.setTemp(1);
	Upgradable<float> copied = copy;
	copied.reset();
	EXPECT_FLOAT_EQ(copied.get(), 15) << "copies carry the override state";
}

// save writes min with six significant digits and writes no value attribute, so both the override
// of 77 and the set value of -5 are lost. load recomputes from the level: 10 + 30 * 2 / 6 = 20.
TEST(Upgradable, SaveAndLoadRoundTrip)
{
	TiXmlElement parent("Engine");
	Upgradable<float> f = make(0.1234567f, 2.f, 8, 3);
	f.upgradeCost = 250;
	f.setTemp(77);
	f.save(&parent, "power");
	Upgradable<int> i = make(10, 40, 6, 2);
	i.set(-5);
	i.save(&parent, "hpMax");

	TiXmlElement* written = parent.FirstChildElement("Upgradable");
	ASSERT_NE(written, nullptr);
	EXPECT_STREQ(written->Attribute("name"), "power");
	EXPECT_STREQ(written->Attribute("min"), "0.123457") << "six significant digits";
	EXPECT_STREQ(written->Attribute("upgradeCost"), "250");
	EXPECT_EQ(written->Attribute("value"), nullptr);

	Upgradable<float> f2;
	f2.load(&parent, "power");
	EXPECT_FLOAT_EQ(f2.min, 0.123457f);
	EXPECT_FLOAT_EQ(f2.max, 2.f);
	EXPECT_EQ(f2.upgradeCost, 250);
	EXPECT_EQ(f2.maxLevel, 8);
	EXPECT_EQ(f2.level, 3);
	EXPECT_FLOAT_EQ(f2.get(), f2.getValueAtLevel(3)) << "the override is not stored";
	EXPECT_FALSE(f2.temporary);

	Upgradable<int> i2;
	i2.load(&parent, "hpMax");
	EXPECT_EQ(i2.get(), 20) << "the level's value, not the set one";
}

// load reads min, max, upgradeCost, maxLevel and level in that order and stops at the first one
// missing. Fields it did not reach keep their defaults, and the value is computed only after level
// is read, for example 1 + 2 * 1 / 2 = 2. Text that is not a number reads as 0: 0 + 4 * 2 / 2 = 4.
TEST(Upgradable, LoadStopsQuietlyAtTheFirstMissingAttribute)
{
	struct Case {
		const char* attributes;
		float min, max;
		int upgradeCost, maxLevel, level;
		float value;
	} cases[] = {
		{"min='1' max='3' upgradeCost='5' maxLevel='2' level='1'", 1, 3, 5, 2, 1, 2},
		{"min='1' max='3' upgradeCost='5' maxLevel='2'", 1, 3, 5, 2, 0, 0}, // no level: value not computed
		{"min='1' max='3' maxLevel='2' level='1'", 1, 3, 100, 10, 0, 0}, // stops at upgradeCost
		{"max='3' upgradeCost='5' maxLevel='2' level='1'", 0, 0, 100, 10, 0, 0},
		{"min='abc' max='4' upgradeCost='5' maxLevel='2' level='2'", 0, 4, 5, 2, 2, 4}, // no number reads as 0
	};
	for (const Case& c : cases) {
		Parsed p = parse(std::string("<E><Upgradable name='k' ") + c.attributes + "/></E>");
		Upgradable<float> u;
		u.load(p.element, "k");
		EXPECT_FLOAT_EQ(u.min, c.min) << c.attributes;
		EXPECT_FLOAT_EQ(u.max, c.max) << c.attributes;
		EXPECT_EQ(u.upgradeCost, c.upgradeCost) << c.attributes;
		EXPECT_EQ(u.maxLevel, c.maxLevel) << c.attributes;
		EXPECT_EQ(u.level, c.level) << c.attributes;
		EXPECT_FLOAT_EQ(u.get(), c.value) << c.attributes;
	}
}

// load takes the first Upgradable element with a matching name, skipping other tags and unnamed
// elements. It throws a message naming the key when only other names exist, and a shorter one when
// there is no Upgradable element at all.
TEST(Upgradable, LoadFindsTheFirstNamedChild)
{
	Parsed p = parse("<E><Other name='k' min='9'/><Upgradable min='8'/>"
					 "<Upgradable name='k' min='1' max='1' upgradeCost='1' maxLevel='1' level='0'/>"
					 "<Upgradable name='k' min='2' max='2' upgradeCost='1' maxLevel='1' level='0'/></E>");
	Upgradable<int> u;
	u.load(p.element, "k");
	EXPECT_EQ(u.get(), 1);

	EXPECT_EQ(thrownBy(p.element, "missing"), "Upgradable::load() found no Upgradable element named missing");
	Parsed none = parse("<E><Other name='k'/></E>");
	EXPECT_EQ(thrownBy(none.element, "k"), "Upgradable::load() found no Upgradable element.");
}
