// The five bitmap font sheets, built from DejaVu faces with the game's own
// TrueType sheet builder, coloured with a vertical gradient (the menu font
// and the HUD's with a dark rim round every glyph), and checked by reading
// each written sheet back: the point size is chosen so that the sheet
// reader finds exactly the intended line height. Also ships the TrueType font of the
// profile chooser, at the size that fits the chooser's fields, with its
// licence.
#include "Art.h"

#include "media/text/Typerra.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

struct SheetStyle {
	const char* path;
	const char* face;
	int height;
	Rgba top, bottom;
	// BMP sheets have no alpha: faint edge pixels become the background
	// colour (the colour key) and the rest take their full colour.
	bool keyed;
	// A one-pixel rim of this colour round every glyph, so that the text
	// reads on light and dark alike; none when its alpha is 0.
	Rgba rim = Rgba{};
};

// A glyph as SDL_ttf renders it, one pixel wider on every side, with a rim
// round its ink: white ink, black rim, the coverage of both in alpha.
SDL_Surface* rimmedGlyph(TTF_Font* font, const char* text, SDL_Color)
{
	SDL_Surface* glyph = TTF_RenderText_Blended(font, text, SDL_Color{255, 255, 255, 0});
	if (!glyph)
		return nullptr;
	SDL_Surface* out =
		SDL_CreateRGBSurface(0, glyph->w + 2, glyph->h + 2, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
	if (!out) {
		SDL_FreeSurface(glyph);
		return nullptr;
	}
	SDL_LockSurface(glyph);
	auto ink = [&](int x, int y) {
		if (x < 0 || y < 0 || x >= glyph->w || y >= glyph->h)
			return 0;
		Uint8 r, g, b, a;
		SDL_GetRGBA(static_cast<Uint32*>(glyph->pixels)[y * (glyph->pitch / 4) + x], glyph->format, &r, &g, &b, &a);
		return int(a);
	};
	Uint32* pixels = static_cast<Uint32*>(out->pixels);
	for (int y = 0; y < out->h; ++y)
		for (int x = 0; x < out->w; ++x) {
			int near = 0;
			for (int dy = -1; dy <= 1; ++dy)
				for (int dx = -1; dx <= 1; ++dx)
					near = std::max(near, ink(x - 1 + dx, y - 1 + dy));
			const int own = ink(x - 1, y - 1), a = std::max(own, near);
			const Uint8 light = Uint8(a > 0 ? own * 255 / a : 0);
			pixels[y * (out->pitch / 4) + x] = SDL_MapRGBA(out->format, light, light, light, Uint8(a));
		}
	SDL_UnlockSurface(glyph);
	SDL_FreeSurface(glyph);
	return out;
}

// The built sheet as a canvas, its glyphs recoloured from top to bottom
// (alpha and so the ink rows unchanged; the magenta markers kept).
Canvas styled(SDL_Surface* sheet, const SheetStyle& s)
{
	Canvas c(sheet->w, sheet->h);
	SDL_LockSurface(sheet);
	for (int y = 0; y < sheet->h; ++y)
		for (int x = 0; x < sheet->w; ++x) {
			Uint32 p = static_cast<Uint32*>(sheet->pixels)[y * (sheet->pitch / 4) + x];
			Uint8 r, g, b, a;
			SDL_GetRGBA(p, sheet->format, &r, &g, &b, &a);
			if (y == 0 && r == 255 && g == 0 && b == 255 && a == 255) {
				c.at(x, y) = rgba(255, 0, 255);
				continue;
			}
			if (a == 0)
				continue;
			// Ink takes the gradient, the rim (black in a rimmed glyph) its own colour.
			Rgba col = mix(s.rim, mix(s.top, s.bottom, static_cast<float>(y) / std::max(1, sheet->h - 1)), r / 255.0f);
			if (s.keyed) {
				if (a < 100)
					continue;
				col = shade(col, 0.55f + 0.45f * a / 255.0f);
				col.a = 255;
			} else {
				col.a = a;
			}
			c.at(x, y) = col;
		}
	SDL_UnlockSurface(sheet);
	return c;
}

// The line height that the sheet reader finds in the written file.
int readBackHeight(const std::string& file)
{
	SDL_Surface* s = IMG_Load(file.c_str());
	if (!s)
		throw std::runtime_error("cannot read back " + file);
	Typerra font;
	font.load(s);
	int h = font.getHeight(nullptr);
	SDL_FreeSurface(s);
	return h;
}

// Writes the sheet of the face at a point size; the height the sheet reader
// finds in the written file.
int writeSheet(Output& out, const SheetStyle& s, const std::vector<char>& face, int size)
{
	TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(face.data(), int(face.size())), 1, size);
	if (!font)
		throw std::runtime_error(std::string("cannot open ") + s.face);
	SDL_Surface* sheet =
		Typerra::buildSheet(font, SDL_Color{255, 255, 255, 0}, s.rim.a > 0 ? rimmedGlyph : TTF_RenderText_Blended);
	TTF_CloseFont(font);
	if (!sheet)
		throw std::runtime_error(std::string("cannot build a glyph sheet from ") + s.face);
	out.picture(s.path, styled(sheet, s), s.keyed ? Store::Opaque : Store::Alpha);
	SDL_FreeSurface(sheet);
	return readBackHeight(out.full(s.path));
}

std::vector<char> scaledTrueType(const std::string& file, float scale);

// Writes the sheet at the point size whose read-back height is the wanted
// one: whole sizes first, then, where two whole sizes step over it, the
// sizes in between in quarters of a point.
void makeSheet(Output& out, const SheetStyle& s)
{
	const std::string file = std::string(dejaVuDir) + s.face;
	const std::vector<char> face = scaledTrueType(file, 1);
	for (int size = s.height * 4 / 5; size <= s.height * 3 / 2; ++size) {
		const int h = writeSheet(out, s, face, size);
		if (h == s.height)
			return;
		if (h < s.height)
			continue;
		for (int quarter = 3; quarter >= 1; --quarter)
			if (writeSheet(out, s, scaledTrueType(file, (size - quarter / 4.0f) / size), size) == s.height)
				return;
		break;
	}
	throw std::runtime_error(std::string("no size of ") + s.face + " gives line height " + std::to_string(s.height));
}

// The bytes of a TrueType font whose glyphs come out `scale` times their
// size at any point size: the em is made larger by 1 / scale (the head
// table's unitsPerEm), with the head table's and the file's checksums
// made good again.
std::vector<char> scaledTrueType(const std::string& file, float scale)
{
	// (The head table is found even for scale 1, so that a file that is no
	// TrueType font is reported.)
	std::ifstream in(file, std::ios::binary);
	std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	auto u16 = [&](size_t at) { return uint32_t(uint8_t(b.at(at))) << 8 | uint8_t(b.at(at + 1)); };
	auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
	auto put16 = [&](size_t at, uint32_t v) {
		b.at(at) = char(v >> 8);
		b.at(at + 1) = char(v);
	};
	auto put32 = [&](size_t at, uint32_t v) {
		put16(at, v >> 16);
		put16(at + 2, v & 0xffff);
	};
	auto sum = [&](size_t at, size_t length) {
		uint32_t total = 0;
		for (size_t i = 0; i < length; i += 4)
			for (size_t k = 0; k < 4; ++k)
				total += (at + i + k < b.size() && i + k < length ? uint32_t(uint8_t(b[at + i + k])) : 0)
					<< (24 - 8 * k);
		return total;
	};
	const size_t tables = b.size() >= 12 ? u16(4) : 0;
	for (size_t t = 0; t < tables; ++t) {
		const size_t record = 12 + 16 * t;
		if (std::string(b.data() + record, 4) != "head")
			continue;
		const size_t head = u32(record + 8), length = u32(record + 12);
		const uint32_t em = u16(head + 18);
		if (scale == 1)
			return b;
		put16(head + 18, uint32_t(std::lround(em / scale)));
		put32(head + 8, 0);
		put32(record + 4, sum(head, length));
		put32(head + 8, 0xB1B0AFBAu - sum(0, b.size()));
		return b;
	}
	throw std::runtime_error(file + ": no head table");
}

} // namespace

void makeFonts(Output& out)
{
	if (!TTF_WasInit() && TTF_Init() < 0)
		throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
	const SheetStyle sheets[] = {
		{"pics/fonts/RedSystem20.bmp", "DejaVuSansMono-Bold.ttf", 20, rgba(255, 150, 130), rgba(235, 45, 40), true,
			rgba(40, 10, 12)},
		{"pics/fonts/BlueComic14.png", "DejaVuSansCondensed-Bold.ttf", 14, rgba(70, 140, 235), rgba(20, 60, 170),
			false},
		{"pics/fonts/BlackComic14.png", "DejaVuSans.ttf", 14, rgba(40, 40, 48), rgba(10, 10, 14), false},
		{"pics/fonts/RedBodoni14.png", "DejaVuSerif-Bold.ttf", 14, rgba(255, 150, 130), rgba(230, 50, 40), false,
			rgba(30, 8, 10)},
		{"pics/fonts/GoldSans45.png", "DejaVuSans-Bold.ttf", 45, rgba(255, 245, 170), rgba(220, 140, 30), false},
	};
	for (const SheetStyle& s : sheets)
		makeSheet(out, s);
	// The chooser opens its font at 40 points; drawn at 0.6 of that, its
	// names, genders and the campaign's name fit the fields of the card.
	out.bytes("pics/fonts/Fontana.ttf", scaledTrueType(std::string(dejaVuDir) + "DejaVuSansCondensed-Bold.ttf", 0.6f));
	out.copy("pics/fonts/Fontana-LICENSE.txt", "/usr/share/doc/fonts-dejavu-extra/copyright");
}
