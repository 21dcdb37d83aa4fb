#include "media/text/RandomNames.h"

#include <cctype>
#include <cstdlib>

namespace {

int randDraw()
{
	return std::rand();
}

RNDrawSource drawSource = randDraw;

// A letter's follow-up chance and its follow-up tables. A table is a run of
// letters, each but the last followed by the highest draw (of 0 to 100) that
// gives it; the last letter takes the draws above. The first table serves
// the follow-up right after a name's second letter; null there means the
// same as later.
struct PostRule {
	int chance;
	const char* later;
	const char* first;
};

const PostRule postRules[26] = {
	{30, "e29o59i79u", nullptr}, // a
	{20, "r49l", nullptr}, // b
	{50, "r29h59l", nullptr}, // c
	{30, "d29s59r", "s59r"}, // d
	{30, "e19o39a59i79u", "o39a59u"}, // e
	{20, "l49t69r", "l49r"}, // f
	{20, "r49l", nullptr}, // g
	{0, "", nullptr}, // h
	{40, "e29u59a79o", "a79o"}, // i
	{0, "", nullptr}, // j
	{5, "k49y", "y"}, // k
	{20, "m29d59y", "y"}, // l
	{5, "m29n49y", "n49y"}, // m
	{20, "n49y", "y"}, // n
	{20, "e19a39o59i79u", nullptr}, // o
	{10, "p49h", "h"}, // p
	{90, "u", nullptr}, // q
	{30, "t19d39m59n79y", "y"}, // r
	{40, "t19p39m59l79h", nullptr}, // s
	{20, "h", "r49h"}, // t
	{40, "e29o59i79a", "a"}, // u
	{0, "", nullptr}, // v
	{10, "l39y", "h59y"}, // w
	{5, "x49y", "y"}, // x
	{0, "", nullptr}, // y
	{30, "z49y", "y"}, // z
};

const PostRule* ruleOf(char c)
{
	const int lower = std::tolower(static_cast<unsigned char>(c));
	if (lower < 'a' || lower > 'z')
		return nullptr;
	return &postRules[lower - 'a'];
}

// The letter of the table that the draw r (0 to 100) gives; 0 for an empty table.
char pickFrom(const char* table, int r)
{
	while (*table) {
		const char letter = *table++;
		if (!std::isdigit(static_cast<unsigned char>(*table)))
			return letter;
		int highest = 0;
		while (std::isdigit(static_cast<unsigned char>(*table)))
			highest = highest * 10 + (*table++ - '0');
		if (r <= highest)
			return letter;
	}
	return 0;
}

// The next draw reduced to 0 .. n - 1.
int drawBelow(int n)
{
	const int r = drawSource() % n;
	return r < 0 ? r + n : r;
}

} // namespace

void RNSetDrawSource(RNDrawSource source)
{
	drawSource = source ? source : randDraw;
}

int RNDraw()
{
	return drawSource();
}

bool RNIsVowel(char c)
{
	switch (std::tolower(static_cast<unsigned char>(c))) {
	case 'a':
	case 'e':
	case 'i':
	case 'o':
	case 'u': return true;
	default: return false;
	}
}

char RNVowel()
{
	return "aeiou"[drawBelow(5)];
}

char RNConsonant()
{
	return "bcdfghjklmnpqrstvwyxz"[drawBelow(21)];
}

char RNFirst()
{
	const char letter = drawBelow(2) ? RNVowel() : RNConsonant();
	return char(std::toupper(static_cast<unsigned char>(letter)));
}

int RNPostPercent(char c)
{
	const PostRule* rule = ruleOf(c);
	return rule ? rule->chance : 0;
}

char RNPostChar(char c, bool afterFirst)
{
	const int r = drawBelow(101);
	const PostRule* rule = ruleOf(c);
	if (!rule)
		return 0;
	return pickFrom(afterFirst && rule->first ? rule->first : rule->later, r);
}

std::string RNRandName(int minLen, int maxLen, int postChars)
{
	if (maxLen < minLen)
		maxLen = minLen;
	const int length = minLen + drawBelow(maxLen - minLen + 1);
	char current = RNFirst();
	std::string name(1, current);
	bool first = true;
	for (int count = 1; count < length; ++count) {
		current = RNIsVowel(current) ? RNConsonant() : RNVowel();
		name += current;
		if (postChars > 0 && drawBelow(101) < RNPostPercent(current)) {
			name += RNPostChar(current, first);
			++count;
		}
		first = false;
	}
	return name;
}
