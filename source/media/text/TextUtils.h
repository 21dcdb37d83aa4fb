#ifndef BRANTORA_MEDIA_TEXTUTILS_H
#define BRANTORA_MEDIA_TEXTUTILS_H

#include <SDL.h>
#include <string>

class Typerra;

// Formats printf-style into out (at most 1999 characters, the rest cut off)
// and returns out.
std::string& strprintf(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// A new[] copy of s (NULL for NULL); the caller deletes it.
char* copyString(const char* s);
char* copyString(const std::string& s);

// A new[] copy of text with newlines put in wherever the line so far and the
// next word would be wider than width in the font. Words keep their trailing
// space; a word wider than width stands alone on its line; newlines already
// in the text pass through. NULL for a NULL text or a width of 0 or less.
char* wrapText(Typerra& font, const char* text, int width);

// Draws each line of the text centred on x, the first line's top at y, one
// font line (and the font's line spacing) below the other.
void drawCentredLines(const Typerra& font, int x, int y, const std::string& text);

// A display name of a colour: "No color" for every value.
const char* getColorName(Uint32 colour);

// Prints the pixel's components in the format as "r=.., g=.., b=.., a=.."
// (no line end) to standard output; nothing for a NULL format.
void printColor(const SDL_PixelFormat* format, Uint32 pixel);

// The rectangle {x, y, w, h}, each cut to 16 bits.
SDL_Rect makeRect(int x, int y, int w, int h);

// A new w x h surface (display format with alpha, transparent where nothing
// is drawn) with the text laid out on it word by word, one font line after
// another. NULL for a NULL font or text or an empty size.
SDL_Surface* textBox(Typerra* font, const char* text, int w, int h);

// Paints a box from (x, y) to (x + w, y + h) onto the screen in the pixel value
// colour >> 8, whose low byte is a transparency (alpha 255 - (colour & 0xff)),
// draws the laid-out text over it and flips the screen when flip is set.
// Nothing for a NULL text or an empty size.
void qTextBox(Typerra& font, const char* text, int x, int y, int w, int h, Uint32 colour, bool flip);

#endif
