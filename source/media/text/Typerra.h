#ifndef BRANTORA_MEDIA_TYPERRA_H
#define BRANTORA_MEDIA_TYPERRA_H

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdarg>
#include <list>
#include <string>
#include <vector>

#define TYPERRA_PRINTF(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))

// The game's bitmap font: glyphs stand side by side on one picture (the glyph
// sheet), marked out by runs of non-magenta pixels in its top row. A sheet is
// read from a picture or built from a TrueType font. Text is formatted
// printf-style into one buffer shared by every font, then blitted glyph by
// glyph onto the font's destination surface.
class Typerra {
public:
	// What a per-glyph position callback gets to see of the text being drawn.
	struct AnimData {
		const Typerra* font = nullptr;
		SDL_Surface* dest = nullptr;
		SDL_Surface* sheet = nullptr;
		const char* text = nullptr;
		int height = 0;
		const int* charPos = nullptr;
		const int* charWidth = nullptr;
		int maxPos = 0;
		// Position of the current character in the text; -1 before the first.
		int index = -1;
		// Counts the characters of the current word; 1 on a space or newline.
		int letterNum = 0;
		int wordNum = 1;
		int lineNum = 1;
		int startX = 0;
		int startY = 0;
		// The caller's value, stored by setAnimData; drawing never touches it.
		void* userVar = nullptr;
		// Union of what the current drawing call blitted.
		SDL_Rect dirtyRect = {0, 0, 0, 0};
	};

	// Moves the pen position of the current glyph (for that glyph only).
	typedef void (*PosCallback)(int& x, int& y, AnimData& data);

	enum { GlyphSlots = 256, DefaultBufferSize = 1024 };

	// The shared text buffer: every printf-style operation formats into it.
	static char* buffer;
	static AnimData data;

	Typerra();
	explicit Typerra(SDL_Surface* sheet);
	Typerra(SDL_Surface* dest, SDL_Surface* sheet);
	Typerra(TTF_Font* font, SDL_Color fg);
	// Owns neither the sheet nor the destination.
	~Typerra() = default;

	// Clears the sheet, the destination and the metrics (not the glyph
	// tables) and makes the shared buffer when there is none yet.
	void init();
	void freeSurface();
	// Replaces the shared buffer by one of size bytes (1024 for 0).
	static void setBuffer(unsigned size);
	static unsigned bufferSize();

	void setDest(SDL_Surface* d) { dest = d; }
	SDL_Surface* getDest() const { return dest; }
	SDL_Surface* getSurface() const { return surface; }

	// Reads a glyph sheet; false (with a message) for a NULL sheet.
	bool load(SDL_Surface* sheet);
	bool load(SDL_Surface* destination, SDL_Surface* sheet);
	// Builds a blended sheet of the glyphs '!' to '~' and reads it.
	bool load(TTF_Font* font, SDL_Color fg);
	// Opens a TrueType file at a point size and style and builds a sheet from it.
	bool load(const char* file, unsigned size, SDL_Color fg, int style);

	// Renders one glyph of a TrueType font (TTF_RenderText_Blended by default).
	typedef SDL_Surface* (*GlyphRenderer)(TTF_Font* font, const char* text, SDL_Color fg);
	// The blended glyph sheet of a TrueType font, owned by the caller; NULL
	// (with a message) when the font is NULL or a glyph cannot be rendered.
	static SDL_Surface* buildSheet(TTF_Font* font, SDL_Color fg, GlyphRenderer render = TTF_RenderText_Blended);
	// A 24-bit copy of a blended sheet with its glyphs laid over an opaque
	// background colour (not magenta) and its markers kept, for sheets stored
	// without alpha (BMP); read as a sheet it gets the background as its colour
	// key. The caller frees it; NULL when it cannot be made.
	static SDL_Surface* flattenSheet(SDL_Surface* sheet, SDL_Color background);

	int setBaseline(int n);
	int getBaseline() const { return baseline; }
	int getMaxWidth() const { return maxWidth; }
	int getSpacing() const { return spacing; }
	int getLineSpacing() const { return lineSpacing; }
	void setSpacing(int s) { spacing = s; }
	void setLineSpacing(int s) { lineSpacing = s; }

	int getHeight(const char* fmt, ...) const TYPERRA_PRINTF(2, 3);
	int getWidth(const char* fmt, ...) const TYPERRA_PRINTF(2, 3);
	int getAscent(const char* fmt, ...) const TYPERRA_PRINTF(2, 3);
	int getDescent(const char* fmt, ...) const TYPERRA_PRINTF(2, 3);
	int getAscent(char c) const;
	int getDescent(char c) const;
	// Width of unformatted text: the widest of its newline-separated lines.
	int textWidth(const char* text) const;
	int textHeight(const char* text) const;
	// The lines in which drawRect lays an unformatted text out in a
	// rectangle `width` wide: its own lines, each broken before the word
	// that would make it wider (a word wider than that stands alone).
	std::vector<std::string> rectLines(const std::string& text, int width) const;

	// Every drawing call returns its dirty rectangle.
	SDL_Rect draw(int x, int y, const char* fmt, ...) const TYPERRA_PRINTF(4, 5);
	SDL_Rect drawToSurface(int x, int y, const char* text) const;
	SDL_Rect drawCenter(int x, int y, const char* fmt, ...) const TYPERRA_PRINTF(4, 5);
	SDL_Rect drawRight(int x, int y, const char* fmt, ...) const TYPERRA_PRINTF(4, 5);
	SDL_Rect drawRect(const SDL_Rect& rect, const char* fmt, ...) const TYPERRA_PRINTF(3, 4);
	SDL_Rect drawPos(int x, int y, PosCallback callback, const char* fmt, ...) const TYPERRA_PRINTF(5, 6);
	SDL_Rect drawToSurfacePos(int x, int y, PosCallback callback) const;
	// Formats, then hands the callback the start position and this font's
	// description once; draws nothing and returns the dirty rectangle of the
	// previous drawing call as it was.
	SDL_Rect drawAll(int x, int y, PosCallback callback, const char* fmt, ...) const TYPERRA_PRINTF(5, 6);

	static void setAnimData(void* value) { data.userVar = value; }
	static SDL_Rect makeRect(Sint16 x, Sint16 y, Uint16 w, Uint16 h);
	static SDL_Rect rectUnion(const SDL_Rect& a, const SDL_Rect& b);
	// A copy of s in a new[] array (the caller deletes it); NULL for NULL.
	static char* copyString(const char* s);
	// The raw pixel value at (x, y); 0 outside the surface.
	static Uint32 getPixel(SDL_Surface* s, int x, int y);
	// The glyph of a character, or -1 for characters without one.
	static int glyphIndex(unsigned char c);
	// Recolours a sheet's glyphs from top (row 2) to bottom (row H - heightAdjust),
	// keeping the colour key, the markers and per-pixel alpha; returns s.
	static SDL_Surface* verticalGradient(SDL_Surface* s, Uint32 top, Uint32 bottom, int heightAdjust);

private:
	// Describes this font in the shared record for a position callback.
	void describeTo(AnimData& d, int x, int y) const;
	// Formats into the shared buffer (truncating); false for a NULL format.
	static bool format(const char* fmt, va_list args) TYPERRA_PRINTF(1, 0);
	SDL_Rect drawAligned(int x, int y, int alignDivisor, const char* fmt, va_list args) const TYPERRA_PRINTF(5, 0);
	SDL_Rect blitGlyph(int glyph, int x, int y) const;
	bool rowHasInk(int row, int x0, int x1, Uint32 background) const;
	int lowestInkRow(int glyph, Uint32 background) const;
	int glyphInkExtent(unsigned char c, bool above) const;
	int inkExtent(const char* text, bool above) const;

	SDL_Surface* surface;
	SDL_Surface* dest;
	int height;
	int maxWidth;
	int baseline;
	int ascent;
	int descent;
	int lineSpacing;
	int spacing;
	// Empty from construction; only loading a sheet fills or clears them.
	int charPos[GlyphSlots] = {};
	int charWidth[GlyphSlots] = {};
	int maxPos;
};

// The pieces of s between the occurrences of c (n occurrences, n + 1 pieces).
std::list<std::string> explode(const std::string& s, char c);

// The position of the first character of text at which the running sum of
// the glyph widths (a space counting as glyph 0, other characters without a
// glyph as 0) reaches width; 0 when it never does.
int getIndexPastWidth(const char* text, int width, const int* widths);

#endif
