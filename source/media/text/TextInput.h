#ifndef BRANTORA_MEDIA_TEXTINPUT_H
#define BRANTORA_MEDIA_TEXTINPUT_H

#include <SDL.h>
#include <string>

// Line editors driven one SDL event at a time by the caller's own loop. The
// typed character comes from keysym.unicode (Unicode translation must be on).
// The cursor is first clamped to the text's length. Escape or Return end the
// editing (-1); Backspace erases the character before the cursor (1, or 0 at
// the start); a character with a Unicode value of 1 to 127 is inserted at the
// cursor while the text is shorter than maxLen; anything else gives 0.

// Digits only.
int numberInput(const SDL_Event& event, int& cursor, int maxLen, std::string& text);
// Any character; in file-name mode not \ / : * ? < > | or the double quote.
int textInput(const SDL_Event& event, int& cursor, int maxLen, std::string& text, bool fileName);

class Typerra;

// A self-contained editor over a frozen copy of the 800 x 480 screen: draws the
// text at (x, y) with a red cursor after it until Return or a mouse click, and
// returns the text. At maxLen characters the next one typed replaces the last.
// A quit event or the escape binding end the program. maxLen below 1 counts as 1.
std::string input(int x, int y, int maxLen, Typerra* font, const std::string& initial, bool fileName);

// Whether a file-name editor refuses the character.
bool refusedInFileName(char c);

#endif
