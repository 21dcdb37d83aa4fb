/*
 * Checks the text and XML attribute conversions, the random range helpers, the angle and square
 * root helpers and the clamp to 16-bit coordinates, each through a table of inputs and expected
 * results. Attribute readers print a line on standard output only when an attribute is missing and
 * no default is given, so the tests capture output to check both the message and its absence.
 */
#include "media/core/Helpers.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

TEST(Helpers, TextConversions)
{
	// toInt reads the leading digits and stops at the first other character; text with no number
	// gives 0.
	EXPECT_EQ(toInt("42abc"), 42);
	EXPECT_EQ(toInt("x"), 0);
	EXPECT_FLOAT_EQ(toFloat("2.5"), 2.5f);
	EXPECT_EQ(toFloat("abc"), 0.0f);

	struct BoolCase {
		const char* text;
		bool value;
	};
	// Only the exact words true and false count as words; other text is true here only when it
	// reads as a nonzero number, so -3 is true while yes and True are false.
	const BoolCase bools[] = {
		{"true", true},
		{"false", false},
		{"1", true},
		{"0", false},
		{"yes", false},
		{"True", false},
		{"-3", true},
	};
	for (const BoolCase& c : bools)
		EXPECT_EQ(toBool(c.text), c.value) << c.text;

	// A missing text is no crash.
	EXPECT_EQ(toInt(nullptr), 0);
	EXPECT_EQ(toFloat(nullptr), 0.0f);
	EXPECT_FALSE(toBool(nullptr));
	EXPECT_EQ(toRect(nullptr).w, 0);
}

TEST(Helpers, ToRect)
{
	struct Case {
		const char* text;
		int x, y, w, h;
	};
	// Braces and spaces anywhere are skipped, a fifth number is ignored, and fewer than four
	// numbers give an all-zero rect; a width of -1 comes back as 65535 because SDL_Rect's width is
	// an unsigned 16-bit field.
	const Case cases[] = {
		{"5,6,7,8", 5, 6, 7, 8},
		{"{10, 20, 300, 40}", 10, 20, 300, 40},
		{"1,2,3,4,5", 1, 2, 3, 4},
		{"{1,2,3}", 0, 0, 0, 0},
		{"", 0, 0, 0, 0},
		{"-5,-6,-1,2", -5, -6, 65535, 2},
		{"1,{2},}3,4{", 1, 2, 3, 4},
	};
	for (const Case& c : cases) {
		SDL_Rect r = toRect(c.text);
		EXPECT_EQ(r.x, c.x) << c.text;
		EXPECT_EQ(r.y, c.y) << c.text;
		EXPECT_EQ(r.w, c.w) << c.text;
		EXPECT_EQ(r.h, c.h) << c.text;
	}
}

namespace {

// Runs f and returns what it printed on standard output.
std::string printed(const std::function<void()>& f)
{
	testing::internal::CaptureStdout();
	f();
	return testing::internal::GetCapturedStdout();
}

} // namespace

TEST(Helpers, AttributeReaders)
{
	TiXmlElement ship("Ship");
	ship.SetAttribute("name", "Kestrel");
	ship.SetAttribute("hull", "120");
	ship.SetAttribute("speed", "2.5");
	ship.SetAttribute("box", "{1,2,3,4}");
	ship.SetAttribute("junk", "abc");

	std::string s;
	int i = -1;
	float f = -1;
	SDL_Rect r = {9, 9, 9, 9};
	// The empty capture shows that present attributes are read without any message.
	EXPECT_EQ(printed([&] {
		s = xmlGetStringAttr(&ship, "name");
		i = xmlGetIntAttr(&ship, "hull");
		f = xmlGetFloatAttr(&ship, "speed");
		r = xmlGetRectAttr(&ship, "box");
	}),
		"");
	EXPECT_EQ(s, "Kestrel");
	EXPECT_EQ(i, 120);
	EXPECT_FLOAT_EQ(f, 2.5f);
	EXPECT_EQ(r.x, 1);
	EXPECT_EQ(r.h, 4);
	// Present but not a number: converts like atof, silently.
	EXPECT_EQ(printed([&] { f = xmlGetFloatAttr(&ship, "junk"); }), "");
	EXPECT_EQ(f, 0.0f);
	// So is a number no float holds: a ship moving at infinity would turn
	// every position it touches into not-a-number.
	for (const char* huge : {"5e79", "-1e39", "inf", "-inf", "nan"}) {
		ship.SetAttribute("velx", huge);
		EXPECT_EQ(xmlGetFloatAttr(&ship, "velx"), 0.0f) << huge;
	}
	ship.SetAttribute("velx", "3e38");
	EXPECT_FLOAT_EQ(xmlGetFloatAttr(&ship, "velx"), 3e38f);

	struct Missing {
		const char* attr;
		std::function<void()> read;
	};
	const Missing missing[] = {
		{"a", [&] { EXPECT_EQ(xmlGetStringAttr(&ship, "a"), ""); }},
		{"b", [&] { EXPECT_EQ(xmlGetIntAttr(&ship, "b"), 0); }},
		{"c", [&] { EXPECT_EQ(xmlGetFloatAttr(&ship, "c"), 0.0f); }},
		{"d",
			[&] {
				SDL_Rect z = xmlGetRectAttr(&ship, "d");
				EXPECT_EQ(z.x + z.y + z.w + z.h, 0);
			}},
	};
	// Each missing attribute with no default prints one line naming the attribute and the
	// element's tag, and returns zero or empty.
	for (const Missing& m : missing)
		EXPECT_EQ(printed(m.read), std::string("Failed to load attribute '") + m.attr + "' from 'Ship' element.\n");

	const SDL_Rect def = {3, 4, 5, 6};
	// With a default, a missing attribute returns the default silently, and a present one ignores
	// it.
	EXPECT_EQ(printed([&] {
		EXPECT_EQ(xmlGetStringAttr(&ship, "a", "dflt"), "dflt");
		EXPECT_EQ(xmlGetIntAttr(&ship, "b", 7), 7);
		EXPECT_EQ(xmlGetFloatAttr(&ship, "c", 1.5f), 1.5f);
		EXPECT_EQ(xmlGetRectAttr(&ship, "d", def).w, 5);
		EXPECT_EQ(xmlGetIntAttr(&ship, "hull", 7), 120);
	}),
		"");
	// A name with a format directive is printed as text, not used as a format.
	EXPECT_EQ(printed([&] { xmlGetIntAttr(&ship, "%s%n"); }), "Failed to load attribute '%s%n' from 'Ship' element.\n");
}

TEST(Helpers, RandomRanges)
{
	// A fixed seed makes every run draw the same numbers.
	std::srand(1234);
	std::set<int> steps;
	// randf moves in steps of one thousandth of the range: each value times 1000 is within 0.001
	// of a whole number, and over 20000 draws both 0 and 1 appear, so both ends are included.
	for (int i = 0; i < 20000; ++i) {
		float v = randf(0, 1);
		ASSERT_GE(v, 0.0f);
		ASSERT_LE(v, 1.0f);
		float k = v * 1000.0f;
		ASSERT_NEAR(k, std::round(k), 1e-3);
		steps.insert((int)std::round(k));
	}
	EXPECT_TRUE(steps.count(0) && steps.count(1000));
	EXPECT_EQ(randf(2, 2), 2.0f);

	struct Case {
		int a, b, lo, hi;
	};
	// randr includes both ends, and every value between them appears within 5000 draws, so the
	// count seen is hi - lo + 1.
	const Case cases[] = {
		{40, 255, 40, 255},
		{5, 5, 5, 5},
		{10, 3, 3, 10}, // bounds the wrong way round still give the range
		{-3, 3, -3, 3},
	};
	for (const Case& c : cases) {
		std::set<int> seen;
		for (int i = 0; i < 5000; ++i) {
			int v = randr(c.a, c.b);
			ASSERT_GE(v, c.lo);
			ASSERT_LE(v, c.hi);
			seen.insert(v);
		}
		EXPECT_EQ((int)seen.size(), c.hi - c.lo + 1) << c.a << ".." << c.b;
	}
	// The widest int range must return without a crash; only the call itself is checked.
	int wide = randr(-2147483647 - 1, 2147483647);
	(void)wide;
}

TEST(Helpers, AngleAndRoot)
{
	const float pi = 3.1415927f;
	struct Case {
		float dx, dy, angle;
	};
	// In radians from -pi to pi, these match atan2(dy, dx) in every case but the zero vector,
	// which gives -pi/2 here instead of 0.
	const Case cases[] = {
		{1, 0, 0},
		{-1, 0, pi},
		{0, 1, pi / 2},
		{0, -1, -pi / 2},
		{0, 0, -pi / 2},
		{-1, 1, 3 * pi / 4},
		{-1, -1, -3 * pi / 4},
		{1, 1, pi / 4},
		{2, -2, -pi / 4},
	};
	for (const Case& c : cases)
		EXPECT_NEAR(getAngle(c.dx, c.dy), c.angle, 1e-6) << c.dx << "," << c.dy;
	EXPECT_FLOAT_EQ(qsqrt(2.25f), 1.5f);
}

TEST(Helpers, SixteenBitCoordinatesAreCutToTheirRange)
{
	// Values are truncated toward zero, then held to -32768..32767, and nan gives 0.
	const struct {
		double v;
		Sint16 cut;
	} cases[] = {
		{123.9, 123},
		{-123.9, -123},
		{32767, 32767},
		{40000, 32767},
		{-32768, -32768},
		{-40000, -32768},
		{1e30, 32767},
		{-1e30, -32768},
		{std::nan(""), 0},
	};
	for (const auto& c : cases)
		EXPECT_EQ(toSint16(c.v), c.cut) << c.v;
}
