/*
 * Implements a bitmap font read from a glyph sheet whose top row marks the glyphs as runs of
 * non-magenta pixels between magenta markers. load finds each glyph's column and width. It then
 * measures the baseline, ascent and descent from rows whose pixels differ from the background
 * pixel at the bottom-left. A TrueType font is first rendered glyph by glyph into such a sheet.
 * Every formatted call prints into one static buffer shared by all fonts, and every draw records
 * what it wrote in the shared static data.dirtyRect, so a caller must read either before the next
 * call.
 */
#include "media/text/Typerra.h"

#include "media/draw/SurfaceLock.h"
#include "media/text/TextUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// One formatting buffer for all fonts; setBuffer replaces it, and its size is kept in
// sharedBufferSize.
char* Typerra::buffer = nullptr;
// Shared by all fonts: drawToSurface resets its dirtyRect, and drawPos and drawAll hand it to
// callbacks.
Typerra::AnimData Typerra::data;

namespace {

unsigned sharedBufferSize = 0;

// Slots 0 to 93 hold '!' to '~'; bytes from 161 up take slots from 94 on, since 161 - 67 = 94.
const int FirstGlyphChar = 33, LastGlyphChar = 126;
const int FirstHighChar = 161, HighGlyphOffset = 67;
const int TrueTypeGlyphs = LastGlyphChar - FirstGlyphChar + 1;

// The bottom-left pixel stands for the sheet's background.
Uint32 backgroundOf(SDL_Surface* s)
{
	return Typerra::getPixel(s, 0, s->h - 1);
}

// SDL_ttf fills the untouched pixels of a blended glyph with the text colour at
// alpha 0. Making them zero, the sheet's background, leaves only real ink to
// measure, so the baseline, ascent and descent follow the letters.
void clearTransparentPixels(SDL_Surface* sheet)
{
	// Pixels are read as 32-bit words; buildSheet calls this on the 32-bit sheet it has just made.
	SurfaceLock lock(sheet);
	for (int y = 0; y < sheet->h; ++y) {
		Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(sheet->pixels) + y * sheet->pitch);
		for (int x = 0; x < sheet->w; ++x)
			if (!(row[x] & sheet->format->Amask))
				row[x] = 0;
	}
}

} // namespace

Typerra::Typerra()
{
	init();
}

Typerra::Typerra(SDL_Surface* sheet)
{
	init();
	load(sheet);
}

Typerra::Typerra(SDL_Surface* destination, SDL_Surface* sheet)
{
	init();
	load(sheet);
	setDest(destination);
}

Typerra::Typerra(TTF_Font* font, SDL_Color fg)
{
	init();
	load(font, fg);
}

void Typerra::init()
{
	surface = nullptr;
	dest = nullptr;
	height = maxWidth = baseline = ascent = descent = lineSpacing = spacing = 0;
	maxPos = 0;
	// The first font made allocates the shared buffer; later ones reuse it.
	if (!buffer)
		setBuffer(DefaultBufferSize);
}

char* Typerra::copyString(const char* s)
{
	return ::copyString(s);
}

void Typerra::freeSurface()
{
	// surface keeps its value, so the font must be loaded again before any further draw or
	// measurement.
	SDL_FreeSurface(surface);
}

void Typerra::setBuffer(unsigned size)
{
	// Any text in the old buffer is lost; a size of 0 falls back to DefaultBufferSize.
	delete[] buffer;
	sharedBufferSize = size ? size : unsigned(DefaultBufferSize);
	buffer = new char[sharedBufferSize];
	buffer[0] = '\0';
}

unsigned Typerra::bufferSize()
{
	return sharedBufferSize;
}

bool Typerra::format(const char* fmt, va_list args)
{
	if (!fmt)
		return false;
	if (!buffer)
		setBuffer(DefaultBufferSize);
	// A longer text is cut to the buffer, and an encoding error empties it; false is returned only
	// for a null format, which callers treat as no text.
	if (vsnprintf(buffer, sharedBufferSize, fmt, args) < 0)
		buffer[0] = '\0';
	return true;
}

int Typerra::glyphIndex(unsigned char c)
{
	// Space (32), control bytes and 127 to 160 give -1, which is why drawing and measuring handle
	// the space themselves; e.g. byte 200 maps to slot 133.
	if (c >= FirstGlyphChar && c <= LastGlyphChar)
		return c - FirstGlyphChar;
	if (c >= FirstHighChar)
		return c - HighGlyphOffset;
	return -1;
}

Uint32 Typerra::getPixel(SDL_Surface* s, int x, int y)
{
	if (!s || x < 0 || x >= s->w || y < 0 || y >= s->h)
		return 0;
	const int bpp = s->format->BytesPerPixel;
	const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * bpp;
	switch (bpp) {
	case 1: return *p;
	case 2: return *reinterpret_cast<const Uint16*>(p);
	// At 3 bytes per pixel, each channel is read at its byte offset (shift / 8) and mapped again,
	// which keeps the read independent of byte order.
	case 3: return SDL_MapRGB(s->format, p[s->format->Rshift / 8], p[s->format->Gshift / 8], p[s->format->Bshift / 8]);
	default: return *reinterpret_cast<const Uint32*>(p);
	}
}

namespace {

// Writes a raw pixel value at 1, 2, 3 (byte by byte through the colour shifts)
// or 4 bytes per pixel; the caller locks the surface.
void putPixel(SDL_Surface* s, int x, int y, Uint32 value)
{
	const int bpp = s->format->BytesPerPixel;
	Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * bpp;
	switch (bpp) {
	case 1: *p = Uint8(value); break;
	case 2: *reinterpret_cast<Uint16*>(p) = Uint16(value); break;
	case 3: {
		Uint8 r, g, b;
		SDL_GetRGB(value, s->format, &r, &g, &b);
		p[s->format->Rshift / 8] = r;
		p[s->format->Gshift / 8] = g;
		p[s->format->Bshift / 8] = b;
		break;
	}
	default: *reinterpret_cast<Uint32*>(p) = value;
	}
}

// One channel of the gradient at t, truncated into 0..255.
Uint8 gradientChannel(Uint8 top, Uint8 bottom, float t)
{
	// Linear blend from top at t = 0 to bottom at t = 1; t can fall outside that range, hence the
	// clamp.
	const float v = top * (1 - t) + bottom * t;
	return v <= 0 ? 0 : (v >= 255 ? 255 : Uint8(v));
}

} // namespace

// Recolours the glyph pixels of s in place with a top-to-bottom gradient and returns s; a surface
// that cannot be locked is returned unchanged.
SDL_Surface* Typerra::verticalGradient(SDL_Surface* s, Uint32 top, Uint32 bottom, int heightAdjust)
{
	if (!s)
		return nullptr;
	SDL_PixelFormat* f = s->format;
	Uint8 tr, tg, tb, br, bg, bb;
	SDL_GetRGB(top, f, &tr, &tg, &tb);
	SDL_GetRGB(bottom, f, &br, &bg, &bb);
	const bool perPixelAlpha = (s->flags & SDL_SRCALPHA) != 0;
	const Uint32 marker = SDL_MapRGBA(f, 255, 0, 255, 255);
	// A sheet as tall as the adjustment gets the top colour throughout.
	const int span = s->h - heightAdjust;
	SurfaceLock lock(s);
	if (!lock.ok())
		return s;
	for (int y = 0; y < s->h; ++y) {
		// Rows 0 and 1 give t below 0, extrapolating slightly past the top colour before the
		// clamp; e.g. span 20 gives row 12 t = 0.5.
		const float t = span ? float(y - 2) / float(span) : 0.0f;
		const Uint8 r = gradientChannel(tr, br, t), g = gradientChannel(tg, bg, t), b = gradientChannel(tb, bb, t);
		for (int x = 0; x < s->w; ++x) {
			const Uint32 pixel = getPixel(s, x, y);
			// Magenta markers are left alone, and so are colour-keyed background pixels on a sheet
			// without per-pixel alpha.
			if (pixel == marker || (!perPixelAlpha && pixel == f->colorkey))
				continue;
			Uint8 pr, pg, pb, alpha = 255;
			// Per-pixel alpha is kept, so the glyph edges keep their coverage and only the colour
			// changes.
			if (perPixelAlpha)
				SDL_GetRGBA(pixel, f, &pr, &pg, &pb, &alpha);
			Uint32 value = SDL_MapRGBA(f, r, g, b, alpha);
			// The new colour must not turn into the colour key or a marker.
			if (!perPixelAlpha && value == f->colorkey)
				value = value ? value - 1 : 1;
			// The marker is mapped with this pixel's own alpha, so the test compares the full
			// value.
			if (value == SDL_MapRGBA(f, 255, 0, 255, alpha))
				--value;
			putPixel(s, x, y, value);
		}
	}
	return s;
}

bool Typerra::rowHasInk(int row, int x0, int x1, Uint32 background) const
{
	for (int x = x0; x < x1; ++x)
		if (getPixel(surface, x, row) != background)
			return true;
	return false;
}

int Typerra::lowestInkRow(int glyph, Uint32 background) const
{
	// Scans the glyph's own columns from the bottom up, never row 0, the marker row; 0 means no
	// ink was found.
	const int x0 = charPos[glyph], x1 = x0 + charWidth[glyph];
	for (int row = surface->h - 1; row >= 1; --row)
		if (rowHasInk(row, x0, x1, background))
			return row;
	return 0;
}

// The destination is set before loading, so it is kept even when the sheet is null.
bool Typerra::load(SDL_Surface* destination, SDL_Surface* sheet)
{
	setDest(destination);
	return load(sheet);
}

bool Typerra::load(SDL_Surface* sheet)
{
	// surface is set even to null, so a failed load leaves the font without a sheet.
	surface = sheet;
	if (!sheet) {
		printf("\n ERROR: Typerra given a NULL surface\n");
		return false;
	}
	// Slots the sheet does not fill stay 0 wide, so their characters draw and measure as nothing.
	std::fill(charPos, charPos + GlyphSlots, 0);
	std::fill(charWidth, charWidth + GlyphSlots, 0);

	const int w = sheet->w, h = sheet->h;
	Uint32 background;
	{
		SurfaceLock lock(sheet);
		const Uint32 magenta = SDL_MapRGB(sheet->format, 255, 0, 255);
		maxWidth = 0;
		// Every run of non-magenta pixels in the top row is one glyph. A sheet
		// with more runs than slots stops at the last slot.
		int x = 1;
		// Scanning starts at column 1, after the first marker; e.g. a top row of marker, a, b,
		// marker, c, marker gives slot 0 at column 1, width 2, and slot 1 at column 4, width 1.
		for (int i = 0; x < w && i < GlyphSlots; ++x) {
			if (getPixel(sheet, x, 0) == magenta)
				continue;
			charPos[i] = x;
			while (x < w && getPixel(sheet, x, 0) != magenta)
				++x;
			charWidth[i] = x - charPos[i];
			maxWidth = std::max(maxWidth, charWidth[i]);
			++i;
		}
		// The last column the scan reached.
		maxPos = x - 1;

		background = backgroundOf(sheet);
		// The baseline is found from the glyphs of a, b and c, so charPos and charWidth must be
		// filled first.
		setBaseline(-1);
		// Ascent runs from the highest row with ink anywhere on the sheet, skipping row 0, down to
		// the baseline; e.g. baseline 15 and first ink at row 3 give 12.
		for (int row = 1; row < baseline && row < h; ++row)
			if (rowHasInk(row, 0, w, background)) {
				ascent = baseline - row;
				break;
			}
		// Descent counts the baseline row itself; e.g. lowest ink at row 18 with baseline 15 gives
		// 4.
		for (int row = h - 1; row > baseline && row > 0; --row)
			if (rowHasInk(row, 0, w, background)) {
				descent = row - baseline + 1;
				break;
			}
		// Every glyph is blitted as this many rows, starting at baseline - ascent; e.g. 12 + 4 =
		// 16.
		height = ascent + descent;
	}
	// A sheet without alpha takes its background as colour key, so the background is not drawn.
	if (!(sheet->flags & SDL_SRCALPHA))
		SDL_SetColorKey(sheet, SDL_SRCCOLORKEY, background);
	return true;
}

int Typerra::setBaseline(int n)
{
	if (n >= 0) {
		baseline = n;
		return baseline;
	}
	if (!surface)
		return baseline;
	SurfaceLock lock(surface);
	const Uint32 background = backgroundOf(surface);
	double sum = 0;
	// Mean of the lowest ink rows of a, b and c, rounded; e.g. 15, 15 and 16 give 15.33, so the
	// baseline is 15. A glyph with no ink adds 0.
	for (char c : {'a', 'b', 'c'})
		sum += lowestInkRow(glyphIndex(c), background);
	baseline = int(sum / 3.0 + 0.5);
	return baseline;
}

// Renders each character '!' to '~' with render and lays them side by side on one 32-bit RGBA
// sheet, with a magenta marker column before each and after the last.
SDL_Surface* Typerra::buildSheet(TTF_Font* font, SDL_Color fg, GlyphRenderer render)
{
	if (!font)
		return nullptr;
	// One surface per glyph; a failure frees those made so far and gives up.
	SDL_Surface* glyphs[TrueTypeGlyphs] = {};
	auto freeGlyphs = [&glyphs]() {
		for (SDL_Surface* g : glyphs)
			SDL_FreeSurface(g);
	};
	int width = 0, sheetHeight = 0;
	for (int i = 0; i < TrueTypeGlyphs; ++i) {
		const char text[2] = {char(FirstGlyphChar + i), '\0'};
		glyphs[i] = render(font, text, fg);
		if (!glyphs[i]) {
			printf("Unable to render TrueType glyph '%c': %s \n", text[0], TTF_GetError());
			freeGlyphs();
			return nullptr;
		}
		width += glyphs[i]->w;
		sheetHeight = std::max(sheetHeight, glyphs[i]->h);
	}
	SDL_Surface* sheet = SDL_CreateRGBSurface(
		0, width + TrueTypeGlyphs + 1, sheetHeight, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
	if (!sheet) {
		printf("Unable to make a glyph sheet: %s \n", SDL_GetError());
		freeGlyphs();
		return nullptr;
	}
	// All zero is transparent black, which load then reads as the background at the bottom-left.
	SDL_FillRect(sheet, nullptr, 0);
	const Uint32 magenta = SDL_MapRGBA(sheet->format, 255, 0, 255, 255);
	SDL_SetAlpha(sheet, 0, 255);
	int x = 1;
	for (SDL_Surface* glyph : glyphs) {
		// The marker takes one pixel of the top row, just left of where this glyph starts.
		SDL_Rect marker = makeRect(Sint16(x - 1), 0, 1, 1);
		SDL_FillRect(sheet, &marker, magenta);
		// Copy the glyph's pixels with their alpha instead of blending them.
		SDL_SetAlpha(glyph, 0, 255);
		SDL_Rect at = makeRect(Sint16(x), 0, 0, 0);
		SDL_BlitSurface(glyph, nullptr, sheet, &at);
		x += glyph->w + 1;
	}
	SDL_Rect marker = makeRect(Sint16(x - 1), 0, 1, 1);
	SDL_FillRect(sheet, &marker, magenta);
	freeGlyphs();
	// Cleared before load measures, so alpha-0 pixels do not count as ink.
	clearTransparentPixels(sheet);
	// Alpha is turned back on, so the sheet blends onto its destination.
	SDL_SetAlpha(sheet, SDL_SRCALPHA, 255);
	return sheet;
}

SDL_Surface* Typerra::flattenSheet(SDL_Surface* sheet, SDL_Color background)
{
	if (!sheet)
		return nullptr;
	// Blending the sheet onto a solid colour gives a 24-bit sheet without alpha, which load then
	// colour-keys by its bottom-left pixel.
	SDL_Surface* flat = SDL_CreateRGBSurface(SDL_SWSURFACE, sheet->w, sheet->h, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0);
	if (!flat)
		return nullptr;
	SDL_FillRect(flat, nullptr, SDL_MapRGB(flat->format, background.r, background.g, background.b));
	const Uint32 sheetFlags = sheet->flags & SDL_SRCALPHA;
	SDL_SetAlpha(sheet, SDL_SRCALPHA, 255);
	SDL_BlitSurface(sheet, nullptr, flat, nullptr);
	SDL_SetAlpha(sheet, sheetFlags, 255);
	// The markers stay magenta; a blended glyph pixel of the top row that came
	// out magenta is moved off it so that it cannot split its glyph.
	const Uint32 sheetMagenta = SDL_MapRGB(sheet->format, 255, 0, 255);
	SurfaceLock sheetLock(sheet), flatLock(flat);
	Uint8* row = static_cast<Uint8*>(flat->pixels);
	for (int x = 0; x < flat->w; ++x) {
		Uint8* p = row + 3 * x;
		if (getPixel(sheet, x, 0) == sheetMagenta) {
			p[0] = 255;
			p[1] = 0;
			p[2] = 255;
		} else if (p[0] == 255 && p[1] == 0 && p[2] == 255) {
			// E.g. a blended pixel of bytes 255, 0, 255 becomes 255, 0, 254.
			p[2] = 254;
		}
	}
	return flat;
}

bool Typerra::load(TTF_Font* font, SDL_Color fg)
{
	if (!font)
		return false;
	SDL_Surface* sheet = buildSheet(font, fg);
	// The sheet built here becomes the font's own surface.
	return sheet && load(sheet);
}

bool Typerra::load(const char* file, unsigned size, SDL_Color fg, int style)
{
	// SDL_ttf is started on first use and left running.
	if (!TTF_WasInit() && TTF_Init() < 0) {
		printf("Unable to initialize SDL_ttf: %s \n", SDL_GetError());
		return false;
	}
	TTF_Font* font = TTF_OpenFont(file, int(size));
	if (!font) {
		printf("Unable to load TrueType font: %s \n", SDL_GetError());
		return false;
	}
	TTF_SetFontStyle(font, style);
	const bool loaded = load(font, fg);
	// The TrueType font can be closed at once, because the sheet holds copies of every glyph.
	TTF_CloseFont(font);
	return loaded;
}

// Width of the widest line, with a space as wide as slot 0; the spacing that drawing adds between
// glyphs is not counted.
int Typerra::textWidth(const char* text) const
{
	int line = 0, widest = 0;
	for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
		if (*p == '\n') {
			widest = std::max(widest, line);
			line = 0;
		} else if (*p == ' ') {
			line += charWidth[0];
		} else {
			const int g = glyphIndex(*p);
			if (g >= 0)
				line += charWidth[g];
		}
	}
	return std::max(widest, line);
}

int Typerra::textHeight(const char* text) const
{
	// E.g. three lines at height 16 with spacing 2 give 3 * 16 + 2 * 2 = 52.
	const int lines = 1 + int(std::count(text, text + strlen(text), '\n'));
	return lines * height + lineSpacing * (lines - 1);
}

int Typerra::getWidth(const char* fmt, ...) const
{
	va_list args;
	va_start(args, fmt);
	const bool formatted = format(fmt, args);
	va_end(args);
	return formatted ? textWidth(buffer) : 0;
}

int Typerra::getHeight(const char* fmt, ...) const
{
	va_list args;
	va_start(args, fmt);
	const bool formatted = format(fmt, args);
	va_end(args);
	// A null format gives the font's line height.
	return formatted ? textHeight(buffer) : height;
}

// Above the baseline, counts from the first ink row down to the baseline; below it, from the
// baseline to the lowest ink row, without the + 1 that load adds to descent.
int Typerra::glyphInkExtent(unsigned char c, bool above) const
{
	const int g = glyphIndex(c);
	if (g < 0 || !surface)
		return 0;
	SurfaceLock lock(surface);
	const Uint32 background = backgroundOf(surface);
	const int x0 = charPos[g], x1 = x0 + charWidth[g];
	if (above) {
		for (int row = 1; row < baseline && row < surface->h; ++row)
			if (rowHasInk(row, x0, x1, background))
				return baseline - row;
	} else {
		for (int row = surface->h - 1; row > baseline && row > 0; --row)
			if (rowHasInk(row, x0, x1, background))
				return row - baseline;
	}
	return 0;
}

int Typerra::inkExtent(const char* text, bool above) const
{
	// 0 for an empty text or one with no glyphs.
	int most = 0;
	for (const char* p = text; *p; ++p)
		most = std::max(most, glyphInkExtent(static_cast<unsigned char>(*p), above));
	return most;
}

int Typerra::getAscent(char c) const
{
	return glyphInkExtent(static_cast<unsigned char>(c), true);
}

int Typerra::getDescent(char c) const
{
	return glyphInkExtent(static_cast<unsigned char>(c), false);
}

int Typerra::getAscent(const char* fmt, ...) const
{
	va_list args;
	va_start(args, fmt);
	const bool formatted = format(fmt, args);
	va_end(args);
	// Without a format, the whole font's ascent is returned.
	return formatted ? inkExtent(buffer, true) : ascent;
}

int Typerra::getDescent(const char* fmt, ...) const
{
	va_list args;
	va_start(args, fmt);
	const bool formatted = format(fmt, args);
	va_end(args);
	return formatted ? inkExtent(buffer, false) : descent;
}

SDL_Rect Typerra::makeRect(Sint16 x, Sint16 y, Uint16 w, Uint16 h)
{
	SDL_Rect r;
	r.x = x;
	r.y = y;
	r.w = w;
	r.h = h;
	return r;
}

SDL_Rect Typerra::rectUnion(const SDL_Rect& a, const SDL_Rect& b)
{
	// E.g. {0, 0, 10, 10} and {5, 5, 10, 10} give {0, 0, 15, 15}.
	const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
	const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
	return makeRect(Sint16(x), Sint16(y), Uint16(right - x), Uint16(bottom - y));
}

// Blits one glyph with its top-left at (x, y) and adds what was written to the
// dirty rectangle of the current call.
SDL_Rect Typerra::blitGlyph(int glyph, int x, int y) const
{
	// Positions outside Sint16 cannot go into an SDL_Rect, so the glyph is skipped with an empty
	// rectangle.
	if (x < -32768 || x > 32767 || y < -32768 || y > 32767)
		return makeRect(0, 0, 0, 0);
	// Every glyph takes the same band of rows, from baseline - ascent, so all glyphs line up on
	// the baseline.
	SDL_Rect source =
		makeRect(Sint16(charPos[glyph]), Sint16(baseline - ascent), Uint16(charWidth[glyph]), Uint16(height));
	SDL_Rect target = makeRect(Sint16(x), Sint16(y), source.w, source.h);
	// SDL_UpperBlit clips and writes the clipped area back into target, so only what was written
	// joins the dirty rectangle.
	SDL_UpperBlit(surface, &source, dest, &target);
	if (target.w && target.h) {
		SDL_Rect& dirty = data.dirtyRect;
		// An empty dirty rectangle is replaced, not merged, so the starting point that
		// drawToSurface sets does not stretch it.
		dirty = (dirty.w && dirty.h) ? rectUnion(dirty, target) : target;
	}
	return target;
}

SDL_Rect Typerra::drawToSurface(int x, int y, const char* text) const
{
	// Starts as an empty rectangle at the pen; callers get that back when nothing is drawn.
	data.dirtyRect = makeRect(Sint16(x), Sint16(y), 0, 0);
	if (!text || !surface || !dest)
		return data.dirtyRect;
	int penX = x, penY = y;
	for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
		if (*p == '\n') {
			penX = x;
			penY += height + lineSpacing;
		} else if (*p == ' ') {
			penX += charWidth[0] + spacing;
		} else {
			const int g = glyphIndex(*p);
			// An unknown byte is skipped without moving the pen; past the right or bottom edge of
			// dest, nothing more on that line can show.
			if (g < 0 || penX >= dest->w || penY >= dest->h)
				continue;
			blitGlyph(g, penX, penY);
			penX += charWidth[g] + spacing;
		}
	}
	return data.dirtyRect;
}

SDL_Rect Typerra::draw(int x, int y, const char* fmt, ...) const
{
	va_list args;
	va_start(args, fmt);
	const bool formatted = format(fmt, args);
	va_end(args);
	if (!formatted)
		return makeRect(Sint16(x), Sint16(y), 0, 0);
	return drawToSurface(x, y, buffer);
}

SDL_Rect Typerra::drawAligned(int x, int y, int alignDivisor, const char* fmt, va_list args) const
{
	if (!format(fmt, args))
		return makeRect(Sint16(x), Sint16(y), 0, 0);
	// Measuring and drawing must not read the shared buffer while it changes.
	const std::string text(buffer);
	SDL_Rect last = makeRect(Sint16(x), Sint16(y), 0, 0);
	for (const std::string& line : explode(text, '\n')) {
		last = drawToSurface(x - textWidth(line.c_str()) / alignDivisor, y, line.c_str());
		y += height + lineSpacing;
	}
	return last;
}

SDL_Rect Typerra::drawCenter(int x, int y, const char* fmt, ...) const
{
	va_list args;
	va_start(args, fmt);
	const SDL_Rect r = drawAligned(x, y, 2, fmt, args);
	va_end(args);
	return r;
}

SDL_Rect Typerra::drawRight(int x, int y, const char* fmt, ...) const
{
	va_list args;
	va_start(args, fmt);
	const SDL_Rect r = drawAligned(x, y, 1, fmt, args);
	va_end(args);
	return r;
}

// Splits on newlines, then breaks each line that is too wide at single spaces, refilling it word
// by word; a lone word wider than width still gets a line of its own.
std::vector<std::string> Typerra::rectLines(const std::string& text, int width) const
{
	std::vector<std::string> lines;
	for (const std::string& line : explode(text, '\n')) {
		if (textWidth(line.c_str()) <= width) {
			lines.push_back(line);
			continue;
		}
		const std::list<std::string> words = explode(line, ' ');
		auto word = words.begin();
		std::string current = *word;
		for (++word; word != words.end(); ++word) {
			// Words are joined again with one space each, so a run of spaces shrinks to one.
			const std::string longer = current + " " + *word;
			if (textWidth(longer.c_str()) > width) {
				lines.push_back(current);
				current = *word;
			} else {
				current = longer;
			}
		}
		lines.push_back(current);
	}
	return lines;
}

SDL_Rect Typerra::drawRect(const SDL_Rect& rect, const char* fmt, ...) const
{
	va_list args;
	va_start(args, fmt);
	const bool formatted = format(fmt, args);
	va_end(args);
	if (!formatted || !dest)
		return makeRect(rect.x, rect.y, 0, 0);
	const std::string text(buffer);
	SDL_Rect saved;
	SDL_GetClipRect(dest, &saved);
	SDL_Rect clip = rect;
	// Clipping to rect hides whatever falls outside it; the old clip is restored afterwards, and
	// the whole rect is returned, not the area drawn.
	SDL_SetClipRect(dest, &clip);
	int y = rect.y;
	for (const std::string& line : rectLines(text, rect.w)) {
		drawToSurface(rect.x, y, line.c_str());
		y += height + lineSpacing;
	}
	SDL_SetClipRect(dest, &saved);
	return rect;
}

SDL_Rect Typerra::drawPos(int x, int y, PosCallback callback, const char* fmt, ...) const
{
	va_list args;
	va_start(args, fmt);
	const bool formatted = format(fmt, args);
	va_end(args);
	if (!formatted) {
		data.dirtyRect = makeRect(Sint16(x), Sint16(y), 0, 0);
		return data.dirtyRect;
	}
	return drawToSurfacePos(x, y, callback);
}

void Typerra::describeTo(AnimData& d, int x, int y) const
{
	d.font = this;
	d.dest = dest;
	d.sheet = surface;
	// text points into the shared buffer, so it is good only until the next formatted call.
	d.text = buffer;
	d.height = height;
	d.charPos = charPos;
	d.charWidth = charWidth;
	d.maxPos = maxPos;
	d.startX = x;
	d.startY = y;
}

SDL_Rect Typerra::drawAll(int x, int y, PosCallback callback, const char* fmt, ...) const
{
	va_list args;
	va_start(args, fmt);
	const bool formatted = format(fmt, args);
	va_end(args);
	if (!formatted)
		return makeRect(Sint16(x), Sint16(y), 0, 0);
	// Nothing is drawn here: the callback gets the description and draws itself, and the dirty
	// rectangle returned is whatever data holds after it.
	describeTo(data, x, y);
	if (callback)
		callback(x, y, data);
	return data.dirtyRect;
}

SDL_Rect Typerra::drawToSurfacePos(int x, int y, PosCallback callback) const
{
	AnimData& d = data;
	describeTo(d, x, y);
	d.dirtyRect = makeRect(Sint16(x), Sint16(y), 0, 0);
	// index starts at -1 so that the first byte gets 0; words and lines count from 1.
	d.index = -1;
	d.letterNum = 0;
	d.wordNum = 1;
	d.lineNum = 1;
	if (!buffer || !surface || !dest)
		return d.dirtyRect;
	int penX = x, penY = y;
	for (const unsigned char* p = reinterpret_cast<const unsigned char*>(buffer); *p; ++p) {
		++d.index;
		++d.letterNum;
		if (*p == '\n') {
			d.letterNum = 1;
			d.wordNum = 1;
			++d.lineNum;
			penX = d.startX;
			penY += height + lineSpacing;
		} else if (*p == ' ') {
			d.letterNum = 1;
			++d.wordNum;
			penX += charWidth[0] + spacing;
		} else {
			const int g = glyphIndex(*p);
			if (g < 0)
				continue;
			// The callback sees each glyph's position and d before the blit; the pen advances from
			// penX whatever the callback does.
			int glyphX = penX, glyphY = penY;
			if (callback)
				callback(glyphX, glyphY, d);
			blitGlyph(g, glyphX, glyphY);
			penX += charWidth[g] + spacing;
		}
	}
	return d.dirtyRect;
}

// Always gives at least one piece; e.g. "a,,b" on ',' gives "a", "" and "b", and an empty string
// gives one empty piece.
std::list<std::string> explode(const std::string& s, char c)
{
	std::list<std::string> pieces;
	std::string::size_type start = 0, at;
	while ((at = s.find(c, start)) != std::string::npos) {
		pieces.push_back(s.substr(start, at - start));
		start = at + 1;
	}
	pieces.push_back(s.substr(start));
	return pieces;
}

// Index of the first character at which the running width reaches width, with a space as slot 0;
// e.g. widths of 5 each and width 12 give 2. 0 when the width is never reached, the same as for
// the first character.
int getIndexPastWidth(const char* text, int width, const int* widths)
{
	if (!text || !widths)
		return 0;
	int sum = 0;
	for (int i = 0; text[i]; ++i) {
		const int g = text[i] == ' ' ? 0 : Typerra::glyphIndex(static_cast<unsigned char>(text[i]));
		if (g >= 0)
			sum += widths[g];
		if (sum >= width)
			return i;
	}
	return 0;
}
