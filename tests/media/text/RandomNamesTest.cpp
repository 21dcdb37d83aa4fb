#include "media/text/RandomNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Draws handed out from a script, counted; past its end the script gives 0.
std::vector<int> script;
size_t drawn = 0;

int scriptedDraw()
{
	return drawn < script.size() ? script[drawn++] : (++drawn, 0);
}

class ScriptedNames : public ::testing::Test {
protected:
	void SetUp() override { RNSetDrawSource(scriptedDraw); }
	void TearDown() override { RNSetDrawSource(nullptr); }
	void play(const std::vector<int>& draws)
	{
		script = draws;
		drawn = 0;
	}
};

bool vowel(char c)
{
	return std::string("aeiouAEIOU").find(c) != std::string::npos;
}

} // namespace

TEST(RandomNames, PropertiesOverManySeeds)
{
	int qs = 0, qus = 0;
	for (unsigned seed = 1; seed <= 3000; ++seed) {
		std::srand(seed);
		const std::string name = RNRandName(3, 7, 1);
		ASSERT_GE(name.size(), 3u) << seed;
		ASSERT_LE(name.size(), 8u) << seed;
		EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
		for (size_t i = 1; i < name.size(); ++i) {
			EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[i]))) << name;
			const char before = char(std::tolower(static_cast<unsigned char>(name[i - 1])));
			// H, J, V and Y never take a follow-up, so a vowel comes next.
			if (std::string("hjvy").find(before) != std::string::npos) {
				EXPECT_TRUE(vowel(name[i])) << name;
			}
			// After a q comes its follow-up u or the next main letter, a vowel.
			if (before == 'q') {
				EXPECT_TRUE(vowel(name[i])) << name;
				// The capital takes no follow-up.
				if (i > 1) {
					++qs;
					qus += name[i] == 'u';
				}
			}
		}

		std::srand(seed);
		const std::string plain = RNRandName(3, 7, 0);
		ASSERT_GE(plain.size(), 3u) << seed;
		ASSERT_LE(plain.size(), 7u) << seed;
		for (size_t i = 1; i < plain.size(); ++i)
			EXPECT_NE(vowel(plain[i]), vowel(plain[i - 1])) << plain;
	}
	ASSERT_GT(qs, 50);
	EXPECT_GT(double(qus) / qs, 0.85);
}

TEST(RandomNames, FollowUpChances)
{
	const char* letters = "abcdefghijklmnopqrstuvwxyz";
	const int chances[] = {
		30, 20, 50, 30, 30, 20, 20, 0, 40, 0, 5, 20, 5, 20, 20, 10, 90, 30, 40, 20, 40, 0, 10, 5, 0, 30};
	for (int i = 0; i < 26; ++i) {
		EXPECT_EQ(RNPostPercent(letters[i]), chances[i]) << letters[i];
		EXPECT_EQ(RNPostPercent(char(std::toupper(letters[i]))), chances[i]) << letters[i];
	}
	for (char c : std::string("1 @[`{"))
		EXPECT_EQ(RNPostPercent(c), 0) << c;
	EXPECT_EQ(RNPostPercent('\0'), 0);
	EXPECT_TRUE(RNIsVowel('E'));
	EXPECT_FALSE(RNIsVowel('y'));
	EXPECT_FALSE(RNIsVowel('Y'));
}

TEST_F(ScriptedNames, FollowUpLettersAtTheirBoundaries)
{
	const struct {
		char letter;
		bool afterFirst;
		int draw;
		char expected;
	} cases[] = {
		{'d', true, 59, 's'},
		{'d', true, 60, 'r'},
		{'d', false, 29, 'd'},
		{'d', false, 30, 's'},
		{'d', false, 59, 's'},
		{'D', false, 60, 'r'},
		{'d', false, 100, 'r'},
		{'e', false, 19, 'e'},
		{'e', false, 20, 'o'},
		{'e', true, 39, 'o'},
		{'e', true, 40, 'a'},
		{'e', true, 59, 'a'},
		{'e', true, 60, 'u'},
		{'a', true, 0, 'e'},
		{'a', false, 79, 'i'},
		{'a', true, 80, 'u'},
		{'a', false, 100, 'u'},
		{'c', false, 29, 'r'},
		{'c', false, 30, 'h'},
		{'c', true, 60, 'l'},
		{'f', false, 69, 't'},
		{'f', true, 69, 'r'},
		{'i', false, 59, 'u'},
		{'i', true, 59, 'a'},
		{'i', true, 80, 'o'},
		{'k', false, 49, 'k'},
		{'k', true, 0, 'y'},
		{'m', false, 49, 'n'},
		{'m', true, 0, 'n'},
		{'m', true, 50, 'y'},
		{'p', false, 49, 'p'},
		{'p', true, 49, 'h'},
		{'q', false, 0, 'u'},
		{'q', true, 100, 'u'},
		{'r', false, 79, 'n'},
		{'r', false, 80, 'y'},
		{'r', true, 0, 'y'},
		{'s', false, 100, 'h'},
		{'s', true, 20, 'p'},
		{'t', false, 0, 'h'},
		{'t', true, 49, 'r'},
		{'t', true, 50, 'h'},
		{'u', false, 80, 'a'},
		{'u', true, 0, 'a'},
		{'w', false, 39, 'l'},
		{'w', false, 40, 'y'},
		{'w', true, 59, 'h'},
		{'w', true, 60, 'y'},
		{'x', false, 0, 'x'},
		{'z', true, 0, 'y'},
		{'z', false, 49, 'z'},
		// The draw is taken modulo 101.
		{'d', false, 101, 'd'},
		{'d', false, 201, 'r'},
		// Letters without follow-ups, and other characters.
		{'h', false, 0, '\0'},
		{'y', true, 50, '\0'},
		{'!', false, 0, '\0'},
	};
	for (const auto& c : cases) {
		play({c.draw});
		EXPECT_EQ(RNPostChar(c.letter, c.afterFirst), c.expected) << c.letter << " " << c.afterFirst << " " << c.draw;
		EXPECT_EQ(drawn, 1u);
	}
}

TEST_F(ScriptedNames, LettersFromTheirDraws)
{
	const struct {
		std::vector<int> draws;
		char (*pick)();
		char expected;
	} cases[] = {
		{{0}, RNVowel, 'a'},
		{{4}, RNVowel, 'u'},
		{{7}, RNVowel, 'i'},
		{{0}, RNConsonant, 'b'},
		{{18}, RNConsonant, 'y'},
		{{19}, RNConsonant, 'x'},
		{{20}, RNConsonant, 'z'},
		{{21}, RNConsonant, 'b'},
		{{1, 1}, RNFirst, 'E'},
		{{2, 12}, RNFirst, 'Q'},
		{{3, 4}, RNFirst, 'U'},
	};
	for (const auto& c : cases) {
		play(c.draws);
		EXPECT_EQ(c.pick(), c.expected);
		EXPECT_EQ(drawn, c.draws.size());
	}
}

TEST_F(ScriptedNames, NameDrawOrder)
{
	const struct {
		int minLen, maxLen, postChars;
		std::vector<int> draws;
		const char* expected;
	} cases[] = {
		// Length 3 + 2 % 5; T; a with its follow-up i (the second letter's
		// table); d with its follow-up s (the later table).
		{3, 7, 1, {2, 0, 15, 0, 10, 65, 2, 29, 59}, "Taids"},
		// The follow-up draw is taken for every letter, even one that never gets one.
		{2, 2, 1, {0, 1, 0, 18, 0}, "Ay"},
		// A follow-up draw at the chance gives none.
		{2, 2, 1, {0, 0, 0, 0, 30}, "Ba"},
		// A follow-up on the last letter makes the name one longer.
		{2, 2, 1, {0, 0, 12, 0, 29, 0}, "Qae"},
		// Without follow-ups only the letters are drawn.
		{4, 4, 0, {7, 1, 3, 12, 4, 0}, "Oqub"},
		// A maximum below the minimum counts as the minimum: % 1.
		{5, 2, 0, {123, 0, 0, 0, 0, 0, 0}, "Babab"},
	};
	for (const auto& c : cases) {
		play(c.draws);
		EXPECT_EQ(RNRandName(c.minLen, c.maxLen, c.postChars), c.expected);
		EXPECT_EQ(drawn, c.draws.size()) << c.expected;
	}
}

TEST(RandomNames, DrawsComeFromRandByDefault)
{
	std::srand(77);
	const int first = std::rand();
	std::srand(77);
	EXPECT_EQ(RNDraw(), first);
}
