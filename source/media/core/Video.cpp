/*
 * Keeps the global screen surface and colour-mapping format, and draws onto the screen. initSDL
 * and setResolution set screen; setResolution then clears RGB_format, so the next RGB_getFormat
 * takes the new video surface's format. RGB_setFormat stores not the caller's pointer but a record
 * from formatRecords: recordFor reuses a record whose fields match, else keeps a copy, so a
 * pointer once given out keeps pointing at a live record. Every Draw function ends in
 * blitToScreen, which does nothing without a surface or a screen.
 */
#include "media/core/Video.h"

#include "media/core/Helpers.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

SDL_Surface* screen = nullptr;
int globalFlags = 0;
SDL_PixelFormat U32_Format;
SDL_PixelFormat* RGB_format = nullptr;

namespace {

// Every distinct mapping format ever set, one record each. Records live until
// exit, so a pointer that a caller remembered to restore the mapping later
// still holds the format it held then.
std::vector<std::unique_ptr<SDL_PixelFormat>>& formatRecords()
{
	// A function-local static, built on the first call.
	static std::vector<std::unique_ptr<SDL_PixelFormat>> records;
	return records;
}

bool sameFormat(const SDL_PixelFormat& a, const SDL_PixelFormat& b)
{
	// Field by field, the palette by pointer, so two palettized formats match only when they share
	// one palette object.
	return a.palette == b.palette && a.BitsPerPixel == b.BitsPerPixel && a.BytesPerPixel == b.BytesPerPixel &&
		a.Rloss == b.Rloss && a.Gloss == b.Gloss && a.Bloss == b.Bloss && a.Aloss == b.Aloss && a.Rshift == b.Rshift &&
		a.Gshift == b.Gshift && a.Bshift == b.Bshift && a.Ashift == b.Ashift && a.Rmask == b.Rmask &&
		a.Gmask == b.Gmask && a.Bmask == b.Bmask && a.Amask == b.Amask && a.colorkey == b.colorkey &&
		a.alpha == b.alpha;
}

// The record holding a copy of format, made on first use.
SDL_PixelFormat* recordFor(const SDL_PixelFormat* format)
{
	std::vector<std::unique_ptr<SDL_PixelFormat>>& records = formatRecords();
	for (std::unique_ptr<SDL_PixelFormat>& r : records) {
		// A pointer that is already a record returns itself, so handing back a pointer from
		// RGB_getFormat adds no record; any other format is matched by content.
		if (r.get() == format || sameFormat(*r, *format))
			return r.get();
	}
	// Copies the struct only; the copy shares the palette pointer of format.
	records.emplace_back(new SDL_PixelFormat(*format));
	return records.back().get();
}

void blitToScreen(SDL_Surface* s, SDL_Rect* src, int x, int y)
{
	if (!s || !screen)
		return;
	SDL_Rect dest;
	dest.x = toSint16(x);
	dest.y = toSint16(y);
	// SDL_BlitSurface ignores the destination size and writes the clipped size back here.
	dest.w = 0;
	dest.h = 0;
	SDL_BlitSurface(s, src, screen, &dest);
}

} // namespace

bool initSDL(int width, int height, unsigned flags)
{
	// The flag keeps SDL_Quit registered with atexit once, however often initSDL runs.
	static bool quitRegistered = false;
	if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
		std::printf("Couldn't initialize SDL: %s\n", SDL_GetError());
		return false;
	}
	if (!quitRegistered) {
		std::atexit(SDL_Quit);
		quitRegistered = true;
	}
	screen = SDL_SetVideoMode(width, height, 32, flags);
	if (!screen) {
		std::printf("Couldn't set video mode %dx%d: %s\n", width, height, SDL_GetError());
		return false;
	}
	// Reset first so a mode without a hardware surface clears bit 1 left by an earlier call.
	globalFlags = 0;
	if ((screen->flags & SDL_HWSURFACE) == SDL_HWSURFACE)
		globalFlags |= 1;
	return true;
}

void setResolution(int width, int height, bool fullscreen)
{
	if (screen)
		SDL_FreeSurface(screen);
	screen = SDL_SetVideoMode(width, height, 32, fullscreen ? SDL_FULLSCREEN : 0);
	RGB_setFormat(nullptr);
}

SDL_PixelFormat* setU32_Format(SDL_PixelFormat& format)
{
	SDL_PixelFormat f;
	// Each channel keeps all 8 bits, so every loss is 0, and each shift is the lowest bit of its
	// mask: G mask 0x0000FF00 gives shift 8.
	f.palette = nullptr;
	f.BitsPerPixel = 32;
	f.BytesPerPixel = 4;
	f.Rloss = f.Gloss = f.Bloss = f.Aloss = 0;
	f.Rmask = 0x000000FF;
	f.Gmask = 0x0000FF00;
	f.Bmask = 0x00FF0000;
	f.Amask = 0xFF000000;
	f.Rshift = 0;
	f.Gshift = 8;
	f.Bshift = 16;
	f.Ashift = 24;
	f.colorkey = 0;
	f.alpha = 255;
	format = f;
	return &format;
}

void RGB_setSurface(SDL_Surface* surface)
{
	RGB_setFormat(surface ? surface->format : nullptr);
}

void RGB_setFormat(SDL_PixelFormat* format)
{
	RGB_format = format ? recordFor(format) : nullptr;
}

SDL_PixelFormat* RGB_getFormat()
{
	// With no video surface yet the format stays NULL and is looked up again on the next call.
	if (!RGB_format)
		RGB_setSurface(SDL_GetVideoSurface());
	return RGB_format;
}

void DrawIMG(SDL_Surface* s, int x, int y)
{
	blitToScreen(s, nullptr, x, y);
}

void DrawIMG(SDL_Surface* s, int x, int y, int srcX, int srcY, int srcW, int srcH)
{
	SDL_Rect src;
	// A source rectangle partly outside s is clipped by SDL_BlitSurface.
	src.x = (Sint16)srcX;
	src.y = (Sint16)srcY;
	src.w = (Uint16)srcW;
	src.h = (Uint16)srcH;
	blitToScreen(s, &src, x, y);
}

void DrawBG(SDL_Surface* s)
{
	DrawIMG(s, 0, 0);
}

void DrawPIC(const char* file, int x, int y)
{
	SDL_Surface* picture = IMG_Load(file);
	// A picture that fails to load draws nothing and reports nothing.
	if (!picture)
		return;
	DrawIMG(picture, x, y);
	SDL_FreeSurface(picture);
}

void DrawPIC(const char* file, int x, int y, int r, int g, int b)
{
	SDL_Surface* picture = IMG_Load(file);
	if (!picture)
		return;
	// The key colour is mapped through the picture's own format, so it matches its pixels whatever
	// format the file loaded in.
	SDL_SetColorKey(picture, SDL_SRCCOLORKEY, SDL_MapRGB(picture->format, (Uint8)r, (Uint8)g, (Uint8)b));
	DrawIMG(picture, x, y);
	SDL_FreeSurface(picture);
}
