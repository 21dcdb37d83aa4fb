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

// Whether a file-name editor refuses the character.
bool refusedInFileName(char c);

#endif
