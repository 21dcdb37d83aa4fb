/*
 * Loads pictures from the game folder through SDL_image into a Picture, converting pixels to 8-bit
 * RGBA, and checks them against format and size rules. Paths are always relative to
 * BRANTORA_GAME_DIR.
 */
#include "Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

std::string gamePath(const std::string& relative)
{
	return std::string(BRANTORA_GAME_DIR) + "/" + relative;
}

bool fileExists(const std::string& relative)
{
	struct stat st;
	return stat(gamePath(relative).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Picture loadPicture(const std::string& relative)
{
	Picture p;
	SDL_Surface* s = IMG_Load(gamePath(relative).c_str());
	// On a failed load the Picture keeps loaded false and no pixels.
	if (!s)
		return p;
	p.loaded = true;
	p.hasAlpha = s->format->Amask != 0;
	p.w = s->w;
	p.h = s->h;
	SDL_Surface* c =
		SDL_CreateRGBSurface(SDL_SWSURFACE, s->w, s->h, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
	// Alpha blending and the colour key are switched off so the blit copies source pixels instead
	// of blending or skipping them.
	SDL_SetAlpha(s, 0, 255);
	SDL_SetColorKey(s, 0, 0);
	SDL_BlitSurface(s, nullptr, c, nullptr);
	SDL_LockSurface(c);
	p.rgba.resize(static_cast<size_t>(p.w) * p.h * 4);
	// Copied row by row because the surface pitch may exceed w * 4 bytes.
	for (int y = 0; y < p.h; ++y) {
		const uint8_t* row = static_cast<const uint8_t*>(c->pixels) + y * c->pitch;
		std::copy(row, row + p.w * 4, p.rgba.begin() + static_cast<size_t>(y) * p.w * 4);
	}
	SDL_UnlockSurface(c);
	// Pictures without alpha read as fully opaque.
	if (!p.hasAlpha)
		for (size_t i = 3; i < p.rgba.size(); i += 4)
			p.rgba[i] = 255;
	SDL_FreeSurface(c);
	SDL_FreeSurface(s);
	return p;
}

double Picture::alphaSum(int x0, int y0, int x1, int y1) const
{
	double sum = 0;
	// Half-open rectangle: x1 and y1 are excluded.
	for (int y = y0; y < y1; ++y)
		for (int x = x0; x < x1; ++x)
			sum += at(x, y)[3];
	return sum;
}

int Picture::magentaCount() const
{
	int n = 0;
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x)
			n += isMagenta(x, y);
	return n;
}

void expectPicture(const std::string& path, Kind kind, int w, int h, bool exact)
{
	SCOPED_TRACE(path);
	Picture p = loadPicture(path);
	// A failed ASSERT leaves only this helper; the calling test goes on.
	ASSERT_TRUE(p.loaded) << "missing or unreadable";
	EXPECT_EQ(p.hasAlpha, kind == Kind::Alpha);
	if (exact) {
		EXPECT_EQ(p.w, w);
		EXPECT_EQ(p.h, h);
	} else {
		EXPECT_LE(p.w, w);
		EXPECT_LE(p.h, h);
	}
}
