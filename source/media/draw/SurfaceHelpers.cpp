/*
 * Provides small operations on SDL surfaces for the game's drawing code: tinting pixels, copying
 * and sizing surfaces, loading pictures in the display format, drawing to both screen buffers, a
 * stack of screen clip rectangles, and a clipped alpha-compositing blit. Each pixel loop handles
 * only 4-byte surfaces and holds a SurfaceLock for the whole loop; when the lock fails the surface
 * is left untouched. setClip and restoreClip share the savedClips stack and temprect, so each
 * setClip must be matched by a later restoreClip, in reverse order. blendBlit clips both
 * rectangles one axis at a time with clipSpan before it locks anything.
 */
#include "media/draw/SurfaceHelpers.h"

#include "media/draw/DrawHelpers.h"
#include "media/draw/SurfaceLock.h"
#include "media/core/Video.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

SDL_Rect temprect = {0, 0, 0, 0};

namespace {

// Clip rectangles saved by setClip calls not yet restored.
std::vector<SDL_Rect> savedClips;

// Weighted mean of a channel and its target, truncated: with weight 1, 100 toward 200 gives (100 +
// 200) / 2 = 150, and weight 3 gives (100 + 600) / 4 = 175.
Uint8 migrated(Uint8 component, Uint8 target, float weight)
{
	return Uint8(int((component + target * weight) / (weight + 1)));
}

} // namespace

void migrateColor(SDL_Surface* s, Uint32 colour, float weight, bool rgb, bool alpha)
{
	// Each row is read as 32-bit words, so any other pixel size is skipped.
	if (!s || s->format->BytesPerPixel != 4)
		return;
	SurfaceLock lock(s);
	if (!lock.ok())
		return;
	Uint8 tr, tg, tb, ta;
	// The target is split by the surface's own format, so colour must already be a pixel value of
	// that format.
	SDL_GetRGBA(colour, s->format, &tr, &tg, &tb, &ta);
	for (int y = 0; y < s->h; ++y) {
		// Rows are stepped by pitch rather than w * 4, because SDL may pad a row past its pixels.
		Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
		for (int x = 0; x < s->w; ++x) {
			Uint8 r, g, b, a;
			SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
			if (rgb) {
				r = migrated(r, tr, weight);
				g = migrated(g, tg, weight);
				b = migrated(b, tb, weight);
			}
			if (alpha)
				a = migrated(a, ta, weight);
			row[x] = SDL_MapRGBA(s->format, r, g, b, a);
		}
	}
}

SDL_Surface* copySurface(SDL_Surface* s)
{
	return s ? SDL_ConvertSurface(s, s->format, s->flags) : nullptr;
}

size_t surfaceBytes(const SDL_Surface* s)
{
	// SDL keeps its blit map private; it holds about a dozen words.
	const size_t blitMap = 12 * sizeof(void*);
	// Example: a surface with pitch 256 and height 64 counts 16384 pixel bytes, plus the fixed
	// sizes of the surface, its format, the blit map and four heap block overheads.
	return s
		? size_t(s->pitch) * size_t(s->h) + sizeof(SDL_Surface) + sizeof(SDL_PixelFormat) + blitMap + 4 * heapBlockBytes
		: 0;
}

SDL_Surface* displayFormat(SDL_Surface* s)
{
	return QLO_DisplayFormat(s);
}

SDL_Surface* displayFormatAlpha(SDL_Surface* s)
{
	return QLO_DisplayFormatAlpha(s);
}

SDL_Surface* loadIMG(const char* file)
{
	SDL_Surface* loaded = file ? IMG_Load(file) : nullptr;
	if (!loaded)
		return nullptr;
	// The SDL_SRCALPHA flag on the loaded picture picks the conversion that keeps per-pixel alpha.
	return (loaded->flags & SDL_SRCALPHA) ? QLO_DisplayFormatAlpha(loaded) : QLO_DisplayFormat(loaded);
}

void clearScreen(Uint32 pixel)
{
	if (!screen)
		return;
	// The fill, flip and second fill give the same pixel to the shown buffer and to the back
	// buffer on a double-buffered screen.
	SDL_FillRect(screen, nullptr, pixel);
	SDL_Flip(screen);
	SDL_FillRect(screen, nullptr, pixel);
}

void drawDbl(SDL_Surface* s, int x, int y)
{
	if (!screen || !s)
		return;
	// As in clearScreen, drawing before and after the flip puts the picture into both buffers.
	DrawIMG(s, x, y);
	SDL_Flip(screen);
	DrawIMG(s, x, y);
}

void blitClip(SDL_Surface*, SDL_Rect, SDL_Surface*, SDL_Rect) {}

void setClip(const SDL_Rect& rect)
{
	if (!screen)
		return;
	// The clip now in force is pushed before it is replaced, so restoreClip can bring it back;
	// SDL_SetClipRect cuts the new rect to the screen.
	temprect = screen->clip_rect;
	savedClips.push_back(temprect);
	SDL_Rect clip = rect;
	SDL_SetClipRect(screen, &clip);
}

void restoreClip()
{
	if (!screen)
		return;
	if (savedClips.empty()) {
		SDL_SetClipRect(screen, nullptr);
		return;
	}
	// The clip is copied out before pop_back, because that call destroys the stack element.
	SDL_Rect clip = savedClips.back();
	savedClips.pop_back();
	SDL_SetClipRect(screen, &clip);
	// temprect follows the top of the stack; when the stack has just become empty, it keeps its
	// last value.
	if (!savedClips.empty())
		temprect = savedClips.back();
}

namespace {

// One axis of getInsideClip: a's start cut to b's, b's origin moved by the cut,
// then a's end cut to b's end.
void clipInside(Sint16& aStart, Uint16& aLength, Sint16& bStart, Uint16& bLength)
{
	if (aStart < bStart) {
		int d = bStart - aStart;
		aStart = bStart;
		aLength = Uint16(aLength - d);
		bStart = Sint16(bStart + d);
		bLength = Uint16(bLength + d);
	}
	if (bStart + bLength < aStart + aLength)
		aLength = Uint16(bStart + bLength - aStart);
}

} // namespace

// Example on x: a at 10 wide 50 and b at 30 wide 100 give a at 30 wide 30, while b moves to 50 and
// becomes 120 wide; the end of b lies past a's end, so a is not cut further.
SDL_Rect* getInsideClip(SDL_Rect* a, SDL_Rect* b)
{
	clipInside(a->x, a->w, b->x, b->w);
	clipInside(a->y, a->h, b->y, b->h);
	return a;
}

namespace {

// One axis of blendBlit's clipping: the start on each surface and the length copied.
struct Span {
	int src, dst, length;
};

// Example: src from -5, length 20, size 100 and dst from 10, length 50, size 30; the negative
// start moves dst to 15 and cuts src to 15 from 0, dst is cut to 30 - 15 = 15, so 15 pixels are
// copied.
bool clipSpan(int srcStart, int srcLength, int srcSize, int dstStart, int dstLength, int dstSize, Span& out)
{
	if (srcStart < 0) {
		dstStart -= srcStart;
		srcLength += srcStart;
		srcStart = 0;
	}
	if (dstStart < 0) {
		srcStart -= dstStart;
		dstLength += dstStart;
		dstStart = 0;
	}
	// After the starts are moved, each length is cut to what is left on its own surface, and the
	// shorter of the two is used.
	srcLength = std::min(srcLength, srcSize - srcStart);
	dstLength = std::min(dstLength, dstSize - dstStart);
	out = {srcStart, dstStart, std::min(srcLength, dstLength)};
	return out.length > 0;
}

int clampByte(int v)
{
	return std::clamp(v, 0, 255);
}

} // namespace

void blendBlit(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect, bool blendAlpha)
{
	if (!src || !dst || src->format->BytesPerPixel != 4 || dst->format->BytesPerPixel != 4)
		return;
	// A null rectangle means the whole surface, from (0, 0) at full size.
	SDL_Rect from = srcRect ? *srcRect : QLO_MakeRect(0, 0, Uint16(src->w), Uint16(src->h));
	SDL_Rect to = dstRect ? *dstRect : QLO_MakeRect(0, 0, Uint16(dst->w), Uint16(dst->h));
	Span xs, ys;
	// When either axis has nothing left to copy, the blit returns before any lock is taken.
	if (!clipSpan(from.x, from.w, src->w, to.x, to.w, dst->w, xs) ||
		!clipSpan(from.y, from.h, src->h, to.y, to.h, dst->h, ys))
		return;
	SurfaceLock srcLock(src), dstLock(dst);
	if (!srcLock.ok() || !dstLock.ok())
		return;
	// A surface's own alpha scales its pixels' alpha (255: the pixels' alpha as it is).
	double srcSurfaceAlpha = src->format->alpha / 255.0, dstSurfaceAlpha = dst->format->alpha / 255.0;
	for (int j = 0; j < ys.length; ++j) {
		const Uint32* in =
			reinterpret_cast<const Uint32*>(static_cast<Uint8*>(src->pixels) + (ys.src + j) * src->pitch) + xs.src;
		Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (ys.dst + j) * dst->pitch) + xs.dst;
		for (int i = 0; i < xs.length; ++i) {
			Uint32 s = in[i], d = out[i];
			// The pixel's alpha sits in the top byte and is scaled by the surface's own alpha; for
			// example, pixel alpha 200 on a surface with alpha 128 gives int(0.502 * 200) = 100.
			int sa = int(srcSurfaceAlpha * (s >> 24));
			int da = int(dstSurfaceAlpha * (d >> 24));
			Uint32 result = 0;
			for (int shift = 0; shift < 24; shift += 8) {
				int sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
				// The three low bytes blend as dc + (sc - dc) * sa / 256; for example, dc 100, sc
				// 200 and sa 128 give 100 + 50 = 150.
				result |= Uint32(clampByte(dc + (((sc - dc) * sa) >> 8))) << shift;
			}
			if (blendAlpha)
				da += (sa * (sa - da)) >> 8;
			out[i] = result | (Uint32(clampByte(da)) << 24);
		}
	}
}
