#ifndef BRANTORA_MEDIA_RANDOMNAMES_H
#define BRANTORA_MEDIA_RANDOMNAMES_H

#include <string>

// Random pronounceable names for pilots: vowels and consonants in turn after
// a capital, each letter perhaps followed by one letter that suits it ("qu",
// "ch", "ly"), by per-letter chances and tables. Every random number comes
// from RNDraw.

// A name of minLen to maxLen main letters, plus one follow-up letter after a
// main letter now and then when postChars is above 0 (so up to maxLen + 1
// letters). A maxLen below minLen counts as minLen.
std::string RNRandName(int minLen, int maxLen, int postChars);
// A lower-case vowel: draw % 5 over a, e, i, o, u.
char RNVowel();
// A lower-case consonant: draw % 21 over b c d f g h j k l m n p q r s t v w y x z.
char RNConsonant();
// The capital first letter: an odd draw gives a vowel, an even one a consonant.
char RNFirst();
// a, e, i, o and u in either case; y is a consonant.
bool RNIsVowel(char c);
// The percent chance that the letter (either case) gets a follow-up; 0 for
// anything else.
int RNPostPercent(char c);
// The follow-up of the letter (either case) by one draw % 101; afterFirst
// picks the table for the follow-up right after a name's second letter.
// 0 for a letter that has none.
char RNPostChar(char c, bool afterFirst);

// The source of every draw of the names, rand() by default.
typedef int (*RNDrawSource)();
// Sets the source; null puts rand() back.
void RNSetDrawSource(RNDrawSource source);
// The next draw from the source.
int RNDraw();

#endif
