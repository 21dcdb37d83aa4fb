// The five bitmap font sheets, built from DejaVu faces with the game's own
// TrueType sheet builder, coloured with a vertical gradient, and checked by
// reading each written sheet back: the point size is chosen so that the
// sheet reader finds exactly the intended line height. Also ships the
// TrueType font of the profile chooser with its licence.
#include "Art.h"

#include "media/text/Typerra.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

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
};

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
			Rgba col = mix(s.top, s.bottom, static_cast<float>(y) / std::max(1, sheet->h - 1));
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

// Writes the sheet at the point size whose read-back height is the wanted one.
void makeSheet(Output& out, const SheetStyle& s)
{
	std::string face = std::string(dejaVuDir) + s.face;
	int best = -1;
	for (int size = s.height * 4 / 5; size <= s.height * 3 / 2; ++size) {
		TTF_Font* font = TTF_OpenFont(face.c_str(), size);
		if (!font)
			throw std::runtime_error("cannot open " + face);
		SDL_Surface* sheet = Typerra::buildSheet(font, SDL_Color{255, 255, 255, 0});
		TTF_CloseFont(font);
		if (!sheet)
			throw std::runtime_error("cannot build a glyph sheet from " + face);
		out.picture(s.path, styled(sheet, s), s.keyed ? Store::Opaque : Store::Alpha);
		SDL_FreeSurface(sheet);
		int h = readBackHeight(out.full(s.path));
		if (h == s.height)
			return;
		if (h > s.height)
			break;
		best = size;
	}
	throw std::runtime_error(std::string("no size of ") + s.face + " gives line height " + std::to_string(s.height) +
		" (last below: " + std::to_string(best) + ")");
}

} // namespace

void makeFonts(Output& out, const std::string& fontFile)
{
	if (!TTF_WasInit() && TTF_Init() < 0)
		throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
	const SheetStyle sheets[] = {
		{"pics/fonts/RedSystem20.bmp", "DejaVuSansMono-Bold.ttf", 20, rgba(255, 120, 100), rgba(200, 20, 20), true},
		{"pics/fonts/BlueComic14.png", "DejaVuSans-Bold.ttf", 14, rgba(70, 140, 235), rgba(20, 60, 170), false},
		{"pics/fonts/BlackComic14.png", "DejaVuSans.ttf", 14, rgba(40, 40, 48), rgba(10, 10, 14), false},
		{"pics/fonts/RedBodoni14.png", "DejaVuSerif-Bold.ttf", 14, rgba(255, 140, 120), rgba(210, 40, 30), false},
		{"pics/fonts/GoldSans45.png", "DejaVuSans-Bold.ttf", 45, rgba(255, 245, 170), rgba(220, 140, 30), false},
	};
	for (const SheetStyle& s : sheets)
		makeSheet(out, s);
	out.copy("pics/fonts/Fontana.ttf", fontFile);
	out.copy("pics/fonts/Fontana-LICENSE.txt", "/usr/share/doc/fonts-dejavu-core/copyright");
}
