/*
 * Text helpers built on Typerra and SDL: printf into a string, heap copies, word wrapping into a
 * new string, and laying text out on a fresh transparent surface. wrapText and layOutLines cut the
 * text into words that keep their trailing space, and they measure lines with the font. textBox
 * points the font at a new surface for the layout and restores its destination afterwards.
 * qTextBox paints a box on the screen, opaque or blended, draws such a surface over it, and frees
 * the surface.
 */
#include "media/text/TextUtils.h"

#include "media/draw/Quillo.h"
#include "media/text/Typerra.h"
#include "media/core/Video.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

std::string& strprintf(std::string& out, const char* fmt, ...)
{
	char text[2000];
	va_list args;
	va_start(args, fmt);
	// A null format or an encoding error gives an empty string; a longer result is cut to fit the
	// array.
	if (!fmt || vsnprintf(text, sizeof text, fmt, args) < 0)
		text[0] = '\0';
	va_end(args);
	out = text;
	return out;
}

char* copyString(const char* s)
{
	if (!s)
		return nullptr;
	const size_t n = strlen(s) + 1;
	char* copy = new char[n];
	memcpy(copy, s, n);
	return copy;
}

char* copyString(const std::string& s)
{
	return copyString(s.c_str());
}

namespace {

// The next word of text from pos: up to and including its first space, or the
// whole rest when there is none.
std::string nextWord(const std::string& text, std::string::size_type pos)
{
	const std::string::size_type space = text.find(' ', pos);
	// E.g. in "ab cd", the word from 0 is "ab " (three characters) and the word from 3 is "cd".
	return text.substr(pos, space == std::string::npos ? std::string::npos : space - pos + 1);
}

} // namespace

char* wrapText(Typerra& font, const char* text, int width)
{
	if (!text || width <= 0)
		return nullptr;
	const std::string rest(text);
	std::string result, line;
	for (std::string::size_type pos = 0; pos < rest.size();) {
		const std::string word = nextWord(rest, pos);
		pos += word.size();
		// The first word of a line always goes in, even when it is too wide, so no line stays
		// empty and pos always advances.
		if (!line.empty() && font.textWidth((line + word).c_str()) > width) {
			result += line + '\n';
			line = word;
		} else {
			line += word;
		}
	}
	result += line;
	return copyString(result);
}

const char* getColorName(Uint32)
{
	return "No color";
}

void printColor(const SDL_PixelFormat* format, Uint32 pixel)
{
	if (!format)
		return;
	// Each channel is masked out and shifted down; e.g. with an 8-bit channel it prints 0 to 255.
	auto component = [pixel](Uint32 mask, Uint8 shift) { return int((pixel & mask) >> shift); };
	printf("r=%d, g=%d, b=%d, a=%d", component(format->Rmask, format->Rshift), component(format->Gmask, format->Gshift),
		component(format->Bmask, format->Bshift), component(format->Amask, format->Ashift));
}

SDL_Rect makeRect(int x, int y, int w, int h)
{
	// Values outside 16 bits wrap when cut, as the header states.
	return Typerra::makeRect(Sint16(x), Sint16(y), Uint16(w), Uint16(h));
}

namespace {

// Draws the text word by word from row 0: each line takes words while it fits
// in w; the last word of the text goes on the next row when it does not fit.
void layOutLines(Typerra& font, std::string rest, int w)
{
	const int lineHeight = font.getHeight(nullptr);
	auto drawRow = [&](const std::string& line, int row) { font.draw(0, row * lineHeight, "%s", line.c_str()); };
	auto fits = [&](const std::string& line) { return font.textWidth(line.c_str()) <= w; };
	for (int row = 0; !rest.empty(); ++row) {
		// With no space left, the rest is a single word and takes the row alone.
		if (rest.find(' ') == std::string::npos) {
			drawRow(rest, row);
			return;
		}
		std::string line = nextWord(rest, 0);
		rest.erase(0, line.size());
		for (;;) {
			if (rest.find(' ') == std::string::npos) {
				// The last word joins the row when it fits and otherwise goes on the next row,
				// even if it is still too wide there.
				if (fits(line + rest)) {
					drawRow(line + rest, row);
				} else {
					drawRow(line, row);
					drawRow(rest, row + 1);
				}
				return;
			}
			const std::string word = nextWord(rest, 0);
			// A word that would overflow ends the row; it stays in rest and starts the next row.
			if (!fits(line + word)) {
				drawRow(line, row);
				break;
			}
			rest.erase(0, word.size());
			line += word;
		}
	}
}

// Lays the text out on box, setting the font's destination back afterwards.
void layOutBox(Typerra& font, const char* text, int w, SDL_Surface* box)
{
	SDL_Surface* previous = font.getDest();
	font.setDest(box);
	layOutLines(font, text, w);
	font.setDest(previous);
}

} // namespace

SDL_Surface* textBox(Typerra* font, const char* text, int w, int h)
{
	if (!font || !text || w <= 0 || h <= 0)
		return nullptr;
	// Black becomes the colour key; the conversion to display format with alpha then turns keyed
	// pixels fully transparent, so only drawn text shows.
	SDL_Surface* plain = SDL_CreateRGBSurface(SDL_SRCCOLORKEY, w, h, 24, 0x000000FF, 0x0000FF00, 0x00FF0000, 0);
	if (!plain)
		return nullptr;
	SDL_SetColorKey(plain, SDL_SRCCOLORKEY, SDL_MapRGB(plain->format, 0, 0, 0));
	SDL_Surface* box = SDL_DisplayFormatAlpha(plain);
	SDL_FreeSurface(plain);
	if (box)
		layOutBox(*font, text, w, box);
	return box;
}

void qTextBox(Typerra& font, const char* text, int x, int y, int w, int h, Uint32 colour, bool flip)
{
	if (!text || w < 1 || h < 1)
		return;
	SDL_Surface* box = textBox(&font, text, w, h);
	// colour packs the pixel in its top 24 bits and a transparency in its low byte; e.g.
	// 0x00FF0080 gives pixel 0x00FF00 and alpha 255 - 128 = 127.
	const Uint32 pixel = colour >> 8;
	const Uint8 alpha = Uint8(255 - (colour & 0xff));
	const Sint16 x1 = Sint16(x), y1 = Sint16(y), x2 = Sint16(x + w), y2 = Sint16(y + h);
	// A transparency of 0 paints the box opaque without blending.
	if (alpha == 255)
		QLO_RectFilled(screen, x1, y1, x2, y2, pixel);
	else
		QLO_RectFilledBlend(screen, x1, y1, x2, y2, pixel, alpha);
	DrawIMG(box, x, y);
	if (flip)
		SDL_Flip(screen);
	SDL_FreeSurface(box);
}

void drawCentredLines(const Typerra& font, int x, int y, const std::string& text)
{
	// textHeight("") is one line height, so the step is height plus line spacing, the same step
	// drawAligned uses.
	const int step = font.textHeight("") + font.getLineSpacing();
	for (const std::string& line : explode(text, '\n')) {
		font.drawToSurface(x - font.textWidth(line.c_str()) / 2, y, line.c_str());
		y += step;
	}
}
