#include "media/draw/Quillo.h"

#include "media/draw/SurfaceLock.h"

#include <SDL_gfxPrimitives.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

std::vector<int> blendModes;

// ---- raw pixel access (the surface must be locked when it needs it) ----

Uint8* pixelAddress(SDL_Surface* s, int x, int y)
{
	return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
}

Uint32 readRaw(const Uint8* p, int bytes)
{
	switch (bytes) {
	case 1: return *p;
	case 2: return *reinterpret_cast<const Uint16*>(p);
	case 3:
		if (SDL_BYTEORDER == SDL_BIG_ENDIAN)
			return (Uint32(p[0]) << 16) | (Uint32(p[1]) << 8) | p[2];
		return p[0] | (Uint32(p[1]) << 8) | (Uint32(p[2]) << 16);
	default: return *reinterpret_cast<const Uint32*>(p);
	}
}

void writeRaw(Uint8* p, int bytes, Uint32 value)
{
	switch (bytes) {
	case 1: *p = Uint8(value); break;
	case 2: *reinterpret_cast<Uint16*>(p) = Uint16(value); break;
	case 3:
		if (SDL_BYTEORDER == SDL_BIG_ENDIAN) {
			p[0] = Uint8(value >> 16);
			p[1] = Uint8(value >> 8);
			p[2] = Uint8(value);
		} else {
			p[0] = Uint8(value);
			p[1] = Uint8(value >> 8);
			p[2] = Uint8(value >> 16);
		}
		break;
	default: *reinterpret_cast<Uint32*>(p) = value; break;
	}
}

bool insideClip(const SDL_Surface* s, int x, int y)
{
	const SDL_Rect& c = s->clip_rect;
	return x >= c.x && y >= c.y && x < c.x + c.w && y < c.y + c.h;
}

// Bits of a pixel value that carry colour or alpha (all bits of a palette index).
Uint32 significantBits(const SDL_PixelFormat* f)
{
	Uint32 bits = f->Rmask | f->Gmask | f->Bmask | f->Amask;
	if (bits == 0)
		bits = f->BitsPerPixel >= 32 ? 0xffffffffu : (1u << f->BitsPerPixel) - 1;
	return bits;
}

Uint8 mixChannel(Uint8 under, Uint8 over, Uint8 alpha)
{
	return Uint8((under * (255 - alpha) + over * alpha + 127) / 255);
}

// The colour mixed over a pixel value with the mode in force.
Uint32 mixPixel(const SDL_PixelFormat* f, Uint32 under, Uint32 colour, Uint8 alpha)
{
	Uint8 r, g, b, a, cr, cg, cb;
	SDL_GetRGBA(under, const_cast<SDL_PixelFormat*>(f), &r, &g, &b, &a);
	SDL_GetRGB(colour, const_cast<SDL_PixelFormat*>(f), &cr, &cg, &cb);
	Uint8 outA = QLO_GetBlend() == QLO_BLEND_KEEP_ALPHA ? a : mixChannel(a, 255, alpha);
	return SDL_MapRGBA(const_cast<SDL_PixelFormat*>(f), mixChannel(r, cr, alpha), mixChannel(g, cg, alpha),
		mixChannel(b, cb, alpha), outA);
}

// 32-bit pixels whose channels are whole bytes.
bool byteLanes(const SDL_PixelFormat* f)
{
	for (Uint32 mask : {f->Rmask, f->Gmask, f->Bmask, f->Amask})
		if (mask != 0 && mask != 0xffu && mask != 0xff00u && mask != 0xff0000u && mask != 0xff000000u)
			return false;
	return f->BytesPerPixel == 4;
}

// ---- primitives through SDL_gfx ----

// SDL_gfx takes colours as 0xRRGGBBAA.
Uint32 gfxColour(const SDL_Surface* s, Uint32 colour, Uint8 alpha)
{
	Uint8 r, g, b;
	SDL_GetRGB(colour, s->format, &r, &g, &b);
	return (Uint32(r) << 24) | (Uint32(g) << 16) | (Uint32(b) << 8) | alpha;
}

// The part of a box (corners included) that lies inside the clip rectangle.
SDL_Rect clippedBox(const SDL_Surface* s, int x1, int y1, int x2, int y2)
{
	const SDL_Rect& c = s->clip_rect;
	int left = std::max<int>(std::min(x1, x2), c.x);
	int top = std::max<int>(std::min(y1, y2), c.y);
	int right = std::min<int>(std::max(x1, x2), c.x + c.w - 1);
	int bottom = std::min<int>(std::max(y1, y2), c.y + c.h - 1);
	SDL_Rect r = {Sint16(left), Sint16(top), 0, 0};
	if (right >= left && bottom >= top) {
		r.w = Uint16(right - left + 1);
		r.h = Uint16(bottom - top + 1);
	}
	return r;
}

// Saves the alpha bits of an area and puts them back when it goes out of scope.
class AlphaKeeper {
public:
	AlphaKeeper(SDL_Surface* s, const SDL_Rect& area) : surface(s), box(area)
	{
		SurfaceLock lock(s);
		if (!lock.ok())
			return;
		mask = s->format->Amask;
		int bytes = s->format->BytesPerPixel;
		saved.reserve(size_t(box.w) * box.h);
		for (int y = box.y; y < box.y + box.h; ++y)
			for (int x = box.x; x < box.x + box.w; ++x)
				saved.push_back(readRaw(pixelAddress(s, x, y), bytes) & mask);
	}
	~AlphaKeeper()
	{
		if (saved.empty())
			return;
		SurfaceLock lock(surface);
		if (!lock.ok())
			return;
		int bytes = surface->format->BytesPerPixel;
		size_t i = 0;
		for (int y = box.y; y < box.y + box.h; ++y)
			for (int x = box.x; x < box.x + box.w; ++x) {
				Uint8* p = pixelAddress(surface, x, y);
				writeRaw(p, bytes, (readRaw(p, bytes) & ~mask) | saved[i++]);
			}
	}
	AlphaKeeper(const AlphaKeeper&) = delete;
	AlphaKeeper& operator=(const AlphaKeeper&) = delete;

private:
	SDL_Surface* surface;
	SDL_Rect box;
	Uint32 mask = 0;
	std::vector<Uint32> saved;
};

// Runs one SDL_gfx call that draws within the box (x1, y1)-(x2, y2) in the
// colour at the given alpha; under the keep-alpha mode the target's alpha in
// that box survives the call.
template <class Call>
void drawGfx(SDL_Surface* s, int x1, int y1, int x2, int y2, Uint32 colour, Uint8 alpha, bool blended, Call call)
{
	if (!s)
		return;
	Uint32 c = gfxColour(s, colour, blended ? alpha : 255);
	if (blended && QLO_GetBlend() == QLO_BLEND_KEEP_ALPHA && s->format->Amask) {
		SDL_Rect box = clippedBox(s, x1, y1, x2, y2);
		if (box.w == 0)
			return;
		AlphaKeeper keep(s, box);
		call(c);
		return;
	}
	call(c);
}

// ---- quick paths ----
//
// On 32-bit surfaces without alpha bits (the screen's layout) the blended
// fills and the small shapes skip SDL_gfx's per-pixel calls: rows of pixels
// are mixed in place with SDL_gfx's own rounding, and circles and triangles
// are traced once by SDL_gfx into a mask whose runs are kept and replayed.
// The pixels come out the same as through SDL_gfx.

bool quickPaths = true;

// The colour bits of a quick target (its fourth byte is always written 0).
// Quick targets need no lock.
const Uint32 rgbBits = 0x00ffffffu;

bool quickTarget(const SDL_Surface* s)
{
	if (!quickPaths || !s || SDL_MUSTLOCK(s) || !s->pixels)
		return false;
	const SDL_PixelFormat* f = s->format;
	auto oneByte = [](Uint32 m) { return m == 0xffu || m == 0xff00u || m == 0xff0000u; };
	return f->BytesPerPixel == 4 && f->Amask == 0 && (f->Rmask | f->Gmask | f->Bmask) == rgbBits && !f->palette &&
		oneByte(f->Rmask) && oneByte(f->Gmask) && oneByte(f->Bmask);
}

Uint32* rowAt(SDL_Surface* s, int x, int y)
{
	return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
}

#if defined(__SSE2__)
// blendRow's mix four pixels at a time; the number of pixels done.
int blendFours(Uint32* p, int n, Uint32 colour, Uint8 alpha)
{
	const __m128i zero = _mm_setzero_si128();
	const __m128i keep = _mm_set1_epi16(short(256 - alpha));
	const __m128i over =
		_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), zero), _mm_set1_epi16(short(alpha)));
	const __m128i bits = _mm_set1_epi32(int(rgbBits));
	int i = 0;
	for (; i + 4 <= n; i += 4) {
		__m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
		__m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), over), 8);
		__m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), over), 8);
		_mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_and_si128(_mm_packus_epi16(lo, hi), bits));
	}
	return i;
}
#endif

// Mixes the colour over n pixels: each channel moves by
// (colour - pixel) * alpha / 256 rounded down; alpha 255 writes the colour.
void blendRow(Uint32* p, int n, Uint32 colour, Uint8 alpha)
{
	colour &= rgbBits;
	if (alpha == 255) {
		std::fill(p, p + n, colour);
		return;
	}
	int i = 0;
#if defined(__SSE2__)
	if (n >= 4)
		i = blendFours(p, n, colour, alpha);
#endif
	// Two channels at a time: red and blue, then green.
	const Uint32 keep = 256u - alpha;
	const Uint32 overRB = (colour & 0x00ff00ffu) * alpha, overG = (colour & 0x0000ff00u) * alpha;
	for (; i < n; ++i) {
		Uint32 d = p[i];
		p[i] = ((((d & 0x00ff00ffu) * keep + overRB) >> 8) & 0x00ff00ffu) |
			((((d & 0x0000ff00u) * keep + overG) >> 8) & 0x0000ff00u);
	}
}

// The box (x1, y1)-(x2, y2), corners included, within the clip rectangle.
void quickBox(SDL_Surface* s, int x1, int y1, int x2, int y2, Uint32 colour, Uint8 alpha)
{
	SDL_Rect b = clippedBox(s, x1, y1, x2, y2);
	for (int y = b.y; y < b.y + b.h; ++y)
		blendRow(rowAt(s, b.x, y), b.w, colour, alpha);
}

// A rectangle's outline, each pixel once, as SDL_gfx draws it.
void quickOutline(SDL_Surface* s, int x1, int y1, int x2, int y2, Uint32 colour, Uint8 alpha)
{
	if (x1 > x2)
		std::swap(x1, x2);
	if (y1 > y2)
		std::swap(y1, y2);
	if (x1 == x2 || y1 == y2) {
		quickBox(s, x1, y1, x2, y2, colour, alpha);
		return;
	}
	quickBox(s, x1, y1, x2, y1, colour, alpha);
	quickBox(s, x1, y2, x2, y2, colour, alpha);
	if (y2 - y1 > 1) {
		quickBox(s, x1, y1 + 1, x1, y2 - 1, colour, alpha);
		quickBox(s, x2, y1 + 1, x2, y2 - 1, colour, alpha);
	}
}

// One row's run of a traced shape, relative to the shape's anchor.
struct Run {
	int dy, from, to;
};
typedef std::vector<Run> Runs;

// Traced shapes by kind and sizes, the last few found kept at hand;
// emptied when it grows past a bound.
typedef std::tuple<int, int, int, int, int> ShapeKey;
class TracedShapes {
public:
	const Runs* find(const ShapeKey& key)
	{
		for (const Recent& r : recent)
			if (r.runs && r.key == key)
				return r.runs;
		auto it = shapes.find(key);
		if (it == shapes.end())
			return nullptr;
		remember(key, &it->second);
		return &it->second;
	}
	const Runs* add(const ShapeKey& key, Runs runs)
	{
		if (shapes.size() >= 4096)
			clear();
		const Runs* kept = &(shapes[key] = std::move(runs));
		remember(key, kept);
		return kept;
	}
	void clear()
	{
		shapes.clear();
		for (Recent& r : recent)
			r.runs = nullptr;
	}
	size_t bytes() const
	{
		size_t total = 0;
		for (const auto& shape : shapes)
			total += sizeof shape + shape.second.capacity() * sizeof(Run);
		return total;
	}

private:
	struct Recent {
		ShapeKey key;
		const Runs* runs = nullptr;
	};
	void remember(const ShapeKey& key, const Runs* runs)
	{
		recent[next].key = key;
		recent[next].runs = runs;
		next = (next + 1) % 4;
	}
	std::map<ShapeKey, Runs> shapes;
	Recent recent[4];
	int next = 0;
};

TracedShapes& tracedShapes()
{
	static TracedShapes shapes;
	return shapes;
}

} // namespace

size_t QLO_TracedShapeBytes()
{
	return tracedShapes().bytes();
}

namespace {

const int largestTrace = 512;

// The runs of what draw(mask, ox, oy, colour) puts on a blank mask of w x h
// pixels when the shape's anchor lies at (ox, oy), relative to the anchor.
template <class Draw>
const Runs* trace(const ShapeKey& key, int w, int h, int ox, int oy, Draw draw)
{
	if (const Runs* known = tracedShapes().find(key))
		return known;
	if (w <= 0 || h <= 0 || w > largestTrace || h > largestTrace)
		return nullptr;
	SDL_Surface* mask = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0xff00, 0xff, 0);
	if (!mask)
		return nullptr;
	SDL_FillRect(mask, nullptr, 0);
	draw(mask, ox, oy, 0xffffffffu);
	Runs runs;
	for (int y = 0; y < h; ++y) {
		const Uint32* row = rowAt(mask, 0, y);
		for (int x = 0; x < w;) {
			if (!row[x]) {
				++x;
				continue;
			}
			int from = x;
			while (x < w && row[x])
				++x;
			runs.push_back({y - oy, from - ox, x - 1 - ox});
		}
	}
	SDL_FreeSurface(mask);
	return tracedShapes().add(key, std::move(runs));
}

// Replays traced runs with the anchor at (x, y), inside the clip rectangle.
void replay(SDL_Surface* s, const Runs& runs, int x, int y, Uint32 colour, Uint8 alpha)
{
	const SDL_Rect& c = s->clip_rect;
	const int top = c.y, bottom = c.y + c.h, left = c.x, right = c.x + c.w - 1;
	const Uint32 opaque = colour & rgbBits;
	for (const Run& r : runs) {
		const int row = y + r.dy;
		if (row < top || row >= bottom)
			continue;
		const int from = std::max(x + r.from, left), to = std::min(x + r.to, right);
		if (from > to)
			continue;
		Uint32* p = rowAt(s, from, row);
		if (alpha != 255)
			blendRow(p, to - from + 1, colour, alpha);
		else
			for (int i = 0; i <= to - from; ++i)
				p[i] = opaque;
	}
}

enum TraceKind { TraceCircle, TraceDisc, TraceTrigon };

// A circle or disc through the kept runs; false when it cannot take them.
bool quickCircle(SDL_Surface* s, int x, int y, Sint16 r, Uint32 colour, Uint8 alpha, bool filled)
{
	if (!quickTarget(s) || r > largestTrace / 2 - 1)
		return false;
	const int side = 2 * r + 1;
	const Runs* runs = trace(ShapeKey(filled ? TraceDisc : TraceCircle, r, 0, 0, 0), side, side, r, r,
		[&](SDL_Surface* m, int ox, int oy, Uint32 c) {
			if (filled)
				filledCircleColor(m, Sint16(ox), Sint16(oy), r, c);
			else
				circleColor(m, Sint16(ox), Sint16(oy), r, c);
		});
	if (!runs)
		return false;
	replay(s, *runs, x, y, colour, alpha);
	return true;
}

// A filled triangle through the kept runs, anchored at its first corner.
bool quickTrigon(SDL_Surface* s, int x1, int y1, int x2, int y2, int x3, int y3, Uint32 colour)
{
	if (!quickTarget(s))
		return false;
	const int left = std::min({x1, x2, x3}), top = std::min({y1, y2, y3});
	const int w = std::max({x1, x2, x3}) - left + 1, h = std::max({y1, y2, y3}) - top + 1;
	const Runs* runs = trace(ShapeKey(TraceTrigon, x2 - x1, y2 - y1, x3 - x1, y3 - y1), w, h, x1 - left, y1 - top,
		[&](SDL_Surface* m, int ox, int oy, Uint32 c) {
			filledTrigonColor(m, Sint16(ox), Sint16(oy), Sint16(ox + x2 - x1), Sint16(oy + y2 - y1),
				Sint16(ox + x3 - x1), Sint16(oy + y3 - y1), c);
		});
	if (!runs)
		return false;
	replay(s, *runs, x1, y1, colour, 255);
	return true;
}

// Radii are whole pixels for SDL_gfx; -1 means nothing to draw.
Sint16 wholeRadius(float radius)
{
	if (!(radius >= 0))
		return -1;
	return Sint16(std::min(std::lround(radius), 32767L));
}

Sint16 wholeAngle(float degrees)
{
	return Sint16(std::lround(std::fmod(degrees, 360.0f)));
}

} // namespace

// ---- pixels ----

void QLO_Pixel(SDL_Surface* s, Sint16 x, Sint16 y, Uint32 colour)
{
	if (!s || !insideClip(s, x, y))
		return;
	SurfaceLock lock(s);
	if (lock.ok())
		writeRaw(pixelAddress(s, x, y), s->format->BytesPerPixel, colour);
}

void QLO_PixelBlend(SDL_Surface* s, Sint16 x, Sint16 y, Uint32 colour, Uint8 alpha)
{
	if (!s || !insideClip(s, x, y))
		return;
	SurfaceLock lock(s);
	if (!lock.ok())
		return;
	Uint8* p = pixelAddress(s, x, y);
	int bytes = s->format->BytesPerPixel;
	writeRaw(p, bytes, mixPixel(s->format, readRaw(p, bytes), colour, alpha));
}

Uint32 QLO_GetPixel(SDL_Surface* s, Sint16 x, Sint16 y)
{
	if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h)
		return 0;
	SurfaceLock lock(s);
	return lock.ok() ? readRaw(pixelAddress(s, x, y), s->format->BytesPerPixel) : 0;
}

// ---- lines, rectangles, circles ----

// Each shape once, drawn opaque (the plain call) or blended (the Blend call).
namespace {

void line(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour, Uint8 alpha, bool blended)
{
	drawGfx(s, x1, y1, x2, y2, colour, alpha, blended, [&](Uint32 c) { lineColor(s, x1, y1, x2, y2, c); });
}

void lineH(SDL_Surface* s, Sint16 x1, Sint16 y, Sint16 x2, Uint32 colour, Uint8 alpha, bool blended)
{
	if (blended && quickTarget(s))
		return quickBox(s, x1, y, x2, y, colour, alpha);
	drawGfx(s, x1, y, x2, y, colour, alpha, blended, [&](Uint32 c) { hlineColor(s, x1, x2, y, c); });
}

void lineV(SDL_Surface* s, Sint16 x, Sint16 y1, Sint16 y2, Uint32 colour, Uint8 alpha, bool blended)
{
	if (blended && quickTarget(s))
		return quickBox(s, x, y1, x, y2, colour, alpha);
	drawGfx(s, x, y1, x, y2, colour, alpha, blended, [&](Uint32 c) { vlineColor(s, x, y1, y2, c); });
}

void rect(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour, Uint8 alpha, bool blended)
{
	if (blended && quickTarget(s))
		return quickOutline(s, x1, y1, x2, y2, colour, alpha);
	drawGfx(s, x1, y1, x2, y2, colour, alpha, blended, [&](Uint32 c) { rectangleColor(s, x1, y1, x2, y2, c); });
}

void box(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour, Uint8 alpha, bool blended)
{
	if (blended && quickTarget(s))
		return quickBox(s, x1, y1, x2, y2, colour, alpha);
	drawGfx(s, x1, y1, x2, y2, colour, alpha, blended, [&](Uint32 c) { boxColor(s, x1, y1, x2, y2, c); });
}

void roundRect(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, float radius, Uint32 colour, Uint8 alpha,
	bool filled, bool blended)
{
	Sint16 r = std::max<Sint16>(wholeRadius(radius), 0);
	drawGfx(s, x1, y1, x2, y2, colour, alpha, blended, [&](Uint32 c) {
		if (filled)
			roundedBoxColor(s, x1, y1, x2, y2, r, c);
		else
			roundedRectangleColor(s, x1, y1, x2, y2, r, c);
	});
}

void circle(SDL_Surface* s, Sint16 x, Sint16 y, float radius, Uint32 colour, Uint8 alpha, bool filled, bool blended)
{
	Sint16 r = wholeRadius(radius);
	if (r < 0 || quickCircle(s, x, y, r, colour, blended ? alpha : 255, filled))
		return;
	drawGfx(s, x - r, y - r, x + r, y + r, colour, alpha, blended, [&](Uint32 c) {
		if (filled)
			filledCircleColor(s, x, y, r, c);
		else
			circleColor(s, x, y, r, c);
	});
}

} // namespace

void QLO_Line(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour)
{
	line(s, x1, y1, x2, y2, colour, 255, false);
}

void QLO_LineBlend(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour, Uint8 alpha)
{
	line(s, x1, y1, x2, y2, colour, alpha, true);
}

void QLO_LineH(SDL_Surface* s, Sint16 x1, Sint16 y, Sint16 x2, Uint32 colour)
{
	lineH(s, x1, y, x2, colour, 255, false);
}

void QLO_LineHBlend(SDL_Surface* s, Sint16 x1, Sint16 y, Sint16 x2, Uint32 colour, Uint8 alpha)
{
	lineH(s, x1, y, x2, colour, alpha, true);
}

void QLO_LineV(SDL_Surface* s, Sint16 x, Sint16 y1, Sint16 y2, Uint32 colour)
{
	lineV(s, x, y1, y2, colour, 255, false);
}

void QLO_LineVBlend(SDL_Surface* s, Sint16 x, Sint16 y1, Sint16 y2, Uint32 colour, Uint8 alpha)
{
	lineV(s, x, y1, y2, colour, alpha, true);
}

void QLO_Rect(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour)
{
	rect(s, x1, y1, x2, y2, colour, 255, false);
}

void QLO_RectBlend(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour, Uint8 alpha)
{
	rect(s, x1, y1, x2, y2, colour, alpha, true);
}

void QLO_RectFilled(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour)
{
	box(s, x1, y1, x2, y2, colour, 255, false);
}

void QLO_RectFilledBlend(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour, Uint8 alpha)
{
	box(s, x1, y1, x2, y2, colour, alpha, true);
}

void QLO_RectRound(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, float radius, Uint32 colour)
{
	roundRect(s, x1, y1, x2, y2, radius, colour, 255, false, false);
}

void QLO_RectRoundFilledBlend(
	SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, float radius, Uint32 colour, Uint8 alpha)
{
	roundRect(s, x1, y1, x2, y2, radius, colour, alpha, true, true);
}

void QLO_Circle(SDL_Surface* s, Sint16 x, Sint16 y, float radius, Uint32 colour)
{
	circle(s, x, y, radius, colour, 255, false, false);
}

void QLO_CircleBlend(SDL_Surface* s, Sint16 x, Sint16 y, float radius, Uint32 colour, Uint8 alpha)
{
	circle(s, x, y, radius, colour, alpha, false, true);
}

void QLO_CircleFilled(SDL_Surface* s, Sint16 x, Sint16 y, float radius, Uint32 colour)
{
	circle(s, x, y, radius, colour, 255, true, false);
}

void QLO_CircleFilledBlend(SDL_Surface* s, Sint16 x, Sint16 y, float radius, Uint32 colour, Uint8 alpha)
{
	circle(s, x, y, radius, colour, alpha, true, true);
}

void QLO_ArcBlend(SDL_Surface* s, Sint16 x, Sint16 y, float radius, float start, float end, Uint32 colour, Uint8 alpha)
{
	Sint16 r = wholeRadius(radius);
	if (r < 0 || end == start)
		return;
	Sint16 from = wholeAngle(start), to = wholeAngle(end);
	drawGfx(s, x - r, y - r, x + r, y + r, colour, alpha, true, [&](Uint32 c) { arcColor(s, x, y, r, from, to, c); });
}

void QLO_TintPicture(SDL_Surface* s, Uint32 colour, Uint8 alpha)
{
	if (!s || alpha == 0)
		return;
	SurfaceLock lock(s);
	if (!lock.ok())
		return;
	SDL_PixelFormat* f = s->format;
	const Uint32 bits = significantBits(f), key = f->colorkey & bits;
	const bool keyed = (s->flags & SDL_SRCCOLORKEY) != 0;
	Uint8 cr, cg, cb;
	SDL_GetRGB(colour, f, &cr, &cg, &cb);
	const int bytes = f->BytesPerPixel;
	const SDL_Rect& c = s->clip_rect;
	for (int y = c.y; y < c.y + c.h; ++y)
		for (int x = c.x; x < c.x + c.w; ++x) {
			Uint8* p = pixelAddress(s, x, y);
			const Uint32 v = readRaw(p, bytes);
			if ((keyed && (v & bits) == key) || (f->Amask && (v & f->Amask) == 0))
				continue;
			Uint8 r, g, b, a;
			SDL_GetRGBA(v, f, &r, &g, &b, &a);
			r = mixChannel(r, cr, alpha);
			g = mixChannel(g, cg, alpha);
			b = mixChannel(b, cb, alpha);
			Uint32 out = SDL_MapRGBA(f, r, g, b, a);
			if (keyed && (out & bits) == key)
				out = SDL_MapRGBA(f, r, g, Uint8(b < 255 ? b + 1 : b - 1), a);
			writeRaw(p, bytes, out);
		}
}

void QLO_TrigonFilled(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Sint16 x3, Sint16 y3, Uint32 colour)
{
	if (quickTrigon(s, x1, y1, x2, y2, x3, y3, colour))
		return;
	drawGfx(s, std::min({x1, x2, x3}), std::min({y1, y2, y3}), std::max({x1, x2, x3}), std::max({y1, y2, y3}), colour,
		255, false, [&](Uint32 c) { filledTrigonColor(s, x1, y1, x2, y2, x3, y3, c); });
}

// ---- shaded polygon ----

namespace {

struct Shade {
	float r, g, b, a;
};

Shade shadeOf(const SDL_PixelFormat* f, Uint32 colour)
{
	Uint8 r, g, b, a;
	SDL_GetRGBA(colour, const_cast<SDL_PixelFormat*>(f), &r, &g, &b, &a);
	return {float(r), float(g), float(b), float(a)};
}

Shade mixShade(const Shade& a, const Shade& b, float t)
{
	return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Uint8 channel(float v)
{
	return Uint8(std::clamp(std::lround(v), 0L, 255L));
}

struct Crossing {
	float x;
	Shade shade;
};

} // namespace

// Pixels are sampled at their integer coordinates: a square through (0, 0)
// and (9, 9) fills ten rows of ten pixels, like QLO_RectFilled.
void QLO_PolygonFade(SDL_Surface* s, int n, const QLO_Point* points, const Uint32* colours)
{
	if (!s || n < 3 || !points || !colours)
		return;
	std::vector<Shade> shades(n);
	float top = points[0].y, bottom = points[0].y;
	for (int i = 0; i < n; ++i) {
		shades[i] = shadeOf(s->format, colours[i]);
		top = std::min(top, points[i].y);
		bottom = std::max(bottom, points[i].y);
	}
	const SDL_Rect& clip = s->clip_rect;
	int firstRow = std::max<int>(int(std::ceil(top)), clip.y);
	int lastRow = std::min<int>(int(std::floor(bottom)), clip.y + clip.h - 1);
	SurfaceLock lock(s);
	if (!lock.ok())
		return;
	int bytes = s->format->BytesPerPixel;
	std::vector<Crossing> crossings;
	for (int y = firstRow; y <= lastRow; ++y) {
		// Edges count from their top end to just above their bottom end, except
		// on the polygon's last row, which they reach from just below their top.
		bool lastLine = float(y) >= bottom;
		crossings.clear();
		for (int i = 0; i < n; ++i) {
			const QLO_Point& p = points[i];
			const QLO_Point& q = points[(i + 1) % n];
			if (p.y == q.y)
				continue;
			float lo = std::min(p.y, q.y), hi = std::max(p.y, q.y);
			bool hit = lastLine ? (y > lo && y <= hi) : (y >= lo && y < hi);
			if (!hit)
				continue;
			float t = (y - p.y) / (q.y - p.y);
			crossings.push_back({p.x + (q.x - p.x) * t, mixShade(shades[i], shades[(i + 1) % n], t)});
		}
		std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
		for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
			const Crossing& a = crossings[k];
			const Crossing& b = crossings[k + 1];
			int from = std::max<int>(int(std::ceil(a.x)), clip.x);
			int to = std::min<int>(int(std::floor(b.x)), clip.x + clip.w - 1);
			float span = b.x - a.x;
			for (int x = from; x <= to; ++x) {
				Shade c = mixShade(a.shade, b.shade, span > 0 ? (x - a.x) / span : 0);
				writeRaw(pixelAddress(s, x, y), bytes,
					SDL_MapRGBA(s->format, channel(c.r), channel(c.g), channel(c.b), channel(c.a)));
			}
		}
	}
}

// ---- blend modes and clipping ----

void QLO_PushBlend(int mode)
{
	blendModes.push_back(mode);
}

void QLO_PopBlend()
{
	if (!blendModes.empty())
		blendModes.pop_back();
}

int QLO_GetBlend()
{
	return blendModes.empty() ? QLO_BLEND_NORMAL : blendModes.back();
}

void QLO_SetQuickPaths(bool on)
{
	quickPaths = on;
	if (!on)
		tracedShapes().clear();
}

bool QLO_QuickPaths()
{
	return quickPaths;
}

void QLO_SetClip(SDL_Surface* s, const SDL_Rect& rect)
{
	QLO_SetClip(s, &rect);
}

void QLO_SetClip(SDL_Surface* s, const SDL_Rect* rect)
{
	if (s)
		SDL_SetClipRect(s, const_cast<SDL_Rect*>(rect));
}

// ---- rotation and scaling ----

namespace {

typedef std::int64_t Fixed; // 16 fraction bits
const int FIXED_SHIFT = 16;

Fixed toFixed(double v)
{
	return Fixed(std::llround(v * (1 << FIXED_SHIFT)));
}

// Where each pixel of the new surface is taken from in the picture: the
// source position of the first pixel's centre and its steps per column and row.
struct Mapping {
	int width = 1, height = 1;
	double originX = 0, originY = 0;
	double columnX = 0, columnY = 0;
	double rowX = 0, rowY = 0;
};

// Sine and cosine of an angle in degrees, exact at quarter turns.
void sineCosine(double degrees, double& sine, double& cosine)
{
	double turned = std::fmod(degrees, 360.0);
	if (turned < 0)
		turned += 360;
	if (std::fmod(turned, 90.0) == 0) {
		static const double quarterSines[4] = {0, 1, 0, -1};
		int quarter = int(turned / 90) % 4;
		sine = quarterSines[quarter];
		cosine = quarterSines[(quarter + 1) % 4];
		return;
	}
	double radians = turned * 3.14159265358979323846 / 180.0;
	sine = std::sin(radians);
	cosine = std::cos(radians);
}

// A picture point p goes to R(angle) * S(scale) * p around the centres; the
// new surface is the bounding box of the picture so placed.
bool makeMapping(const SDL_Surface* s, float angle, float xscale, float yscale, Mapping& m)
{
	if (!(std::fabs(xscale) > 1e-6f) || !(std::fabs(yscale) > 1e-6f))
		return false;
	double sine, cosine;
	sineCosine(angle, sine, cosine);
	double w = s->w * double(xscale), h = s->h * double(yscale);
	double boxW = std::fabs(w * cosine) + std::fabs(h * sine);
	double boxH = std::fabs(w * sine) + std::fabs(h * cosine);
	m.width = std::max(1, int(std::ceil(boxW - 1e-6)));
	m.height = std::max(1, int(std::ceil(boxH - 1e-6)));
	if (m.width > 16384 || m.height > 16384)
		return false;
	m.columnX = cosine / xscale;
	m.columnY = -sine / yscale;
	m.rowX = sine / xscale;
	m.rowY = cosine / yscale;
	double dx = 0.5 - m.width / 2.0, dy = 0.5 - m.height / 2.0;
	m.originX = s->w / 2.0 + dx * m.columnX + dy * m.rowX;
	m.originY = s->h / 2.0 + dx * m.columnY + dy * m.rowY;
	return true;
}

SDL_Surface* createLike(SDL_Surface* s, int w, int h)
{
	SDL_PixelFormat* f = s->format;
	SDL_Surface* d = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
	if (!d)
		return nullptr;
	if (f->palette)
		SDL_SetColors(d, f->palette->colors, 0, f->palette->ncolors);
	if (s->flags & SDL_SRCCOLORKEY)
		SDL_SetColorKey(d, SDL_SRCCOLORKEY, f->colorkey);
	SDL_SetAlpha(d, s->flags & SDL_SRCALPHA, f->alpha);
	return d;
}

// Mixes two 32-bit pixels lane by lane (four 8-bit channels), weight 0..256 toward b.
inline Uint32 mixLanes(Uint32 a, Uint32 b, Uint32 weight)
{
	Uint32 keep = 256 - weight;
	Uint32 rb = (((a & 0x00ff00ffu) * keep + (b & 0x00ff00ffu) * weight) >> 8) & 0x00ff00ffu;
	Uint32 ag = (((a >> 8) & 0x00ff00ffu) * keep + ((b >> 8) & 0x00ff00ffu) * weight) & 0xff00ff00u;
	return rb | ag;
}

// Samplers read the picture at a fixed-point source position and return the
// new pixel's value; Width is the pixel size in bytes (0: any size).
template <int Width>
struct PictureReader {
	const Uint8* pixels;
	int pitch;
	int bytes;
	std::uint64_t w, h;
	Uint32 background;

	PictureReader(const SDL_Surface* s, Uint32 bg)
		: pixels(static_cast<const Uint8*>(s->pixels)), pitch(s->pitch), bytes(s->format->BytesPerPixel),
		  w(std::uint64_t(s->w)), h(std::uint64_t(s->h)), background(bg)
	{}
	Uint32 at(std::int64_t x, std::int64_t y) const
	{
		if (Width == 4)
			return reinterpret_cast<const Uint32*>(pixels + y * pitch)[x];
		return readRaw(pixels + y * pitch + x * bytes, bytes);
	}
	Uint32 atOrBackground(std::int64_t x, std::int64_t y) const
	{
		return std::uint64_t(x) < w && std::uint64_t(y) < h ? at(x, y) : background;
	}
};

// Samplers read the picture at a fixed-point source position. reaches() tells
// whether a position takes anything from the picture at all; inner() gives
// the new pixel's value at a position that reaches it.
template <int Width>
struct NearestSampler : PictureReader<Width> {
	using PictureReader<Width>::PictureReader;
	bool reaches(Fixed u, Fixed v) const
	{
		return std::uint64_t(u >> FIXED_SHIFT) < this->w && std::uint64_t(v >> FIXED_SHIFT) < this->h;
	}
	Uint32 inner(Fixed u, Fixed v) const { return this->at(u >> FIXED_SHIFT, v >> FIXED_SHIFT); }
};

// Bilinear smoothing reaches one pixel beyond the picture, where its edge
// pixels fade into the background.
template <int Width>
struct SmoothReach : PictureReader<Width> {
	using PictureReader<Width>::PictureReader;
	static Fixed shifted(Fixed p) { return p - (1 << (FIXED_SHIFT - 1)); }
	bool reaches(Fixed u, Fixed v) const
	{
		return std::uint64_t((shifted(u) >> FIXED_SHIFT) + 1) <= this->w &&
			std::uint64_t((shifted(v) >> FIXED_SHIFT) + 1) <= this->h;
	}
};

// Bilinear smoothing of 32-bit pixels whose channels are whole bytes.
struct SmoothLaneSampler : SmoothReach<4> {
	using SmoothReach<4>::SmoothReach;
	Uint32 inner(Fixed u, Fixed v) const
	{
		u = shifted(u);
		v = shifted(v);
		std::int64_t x = u >> FIXED_SHIFT, y = v >> FIXED_SHIFT;
		Uint32 fx = Uint32(u >> (FIXED_SHIFT - 8)) & 0xff, fy = Uint32(v >> (FIXED_SHIFT - 8)) & 0xff;
		Uint32 p00, p10, p01, p11;
		if (std::uint64_t(x) < w - 1 && std::uint64_t(y) < h - 1) {
			const Uint32* row = reinterpret_cast<const Uint32*>(pixels + y * pitch) + x;
			const Uint32* next = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(row) + pitch);
			p00 = row[0];
			p10 = row[1];
			p01 = next[0];
			p11 = next[1];
		} else {
			p00 = atOrBackground(x, y);
			p10 = atOrBackground(x + 1, y);
			p01 = atOrBackground(x, y + 1);
			p11 = atOrBackground(x + 1, y + 1);
		}
		return mixLanes(mixLanes(p00, p10, fx), mixLanes(p01, p11, fx), fy);
	}
};

// Bilinear smoothing of any other format, channel by channel.
struct SmoothAnySampler : SmoothReach<0> {
	SDL_PixelFormat* format;
	SmoothAnySampler(const SDL_Surface* s, Uint32 bg) : SmoothReach<0>(s, bg), format(s->format) {}
	Uint32 inner(Fixed u, Fixed v) const
	{
		u = shifted(u);
		v = shifted(v);
		std::int64_t x = u >> FIXED_SHIFT, y = v >> FIXED_SHIFT;
		float fx = float(u & ((1 << FIXED_SHIFT) - 1)) / (1 << FIXED_SHIFT);
		float fy = float(v & ((1 << FIXED_SHIFT) - 1)) / (1 << FIXED_SHIFT);
		Shade top = mixShade(shadeOf(format, atOrBackground(x, y)), shadeOf(format, atOrBackground(x + 1, y)), fx);
		Shade low =
			mixShade(shadeOf(format, atOrBackground(x, y + 1)), shadeOf(format, atOrBackground(x + 1, y + 1)), fx);
		Shade c = mixShade(top, low, fy);
		return SDL_MapRGBA(format, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
	}
};

// The columns [first, last) of a row whose positions start + i * step lie in
// [low, high): a real estimate, widened by two columns either way.
void estimateSpan(double start, double step, double low, double high, double& first, double& last)
{
	if (step == 0) {
		if (start < low || start >= high)
			first = last = 0;
		return;
	}
	double a = (low - start) / step, b = (high - start) / step;
	first = std::max(first, std::min(a, b) - 2);
	last = std::min(last, std::max(a, b) + 2);
}

template <int Width, class Sampler>
void render(SDL_Surface* d, const Mapping& m, const Sampler& sample, double reachBelow, double reachAbove)
{
	Fixed stepU = toFixed(m.columnX), stepV = toFixed(m.columnY);
	int bytes = d->format->BytesPerPixel;
	Uint32 background = sample.background;
	auto put = [&](Uint8* row, int i, Uint32 value) {
		if (Width == 4)
			reinterpret_cast<Uint32*>(row)[i] = value;
		else
			writeRaw(row + i * bytes, bytes, value);
	};
	for (int j = 0; j < m.height; ++j) {
		double startU = m.originX + j * m.rowX, startV = m.originY + j * m.rowY;
		Fixed u0 = toFixed(startU), v0 = toFixed(startV);
		// The picture covers one run of each row: find it from an estimate,
		// then settle its ends with the sampler's own test.
		double lo = 0, hi = m.width;
		estimateSpan(startU, m.columnX, -reachBelow, sample.w + reachAbove, lo, hi);
		estimateSpan(startV, m.columnY, -reachBelow, sample.h + reachAbove, lo, hi);
		int first = std::max(0, int(std::floor(lo))), last = std::min(m.width, int(std::ceil(hi)));
		while (first < last && !sample.reaches(u0 + first * stepU, v0 + first * stepV))
			++first;
		while (last > first && !sample.reaches(u0 + (last - 1) * stepU, v0 + (last - 1) * stepV))
			--last;
		Uint8* row = static_cast<Uint8*>(d->pixels) + j * d->pitch;
		for (int i = 0; i < first; ++i)
			put(row, i, background);
		Fixed u = u0 + first * stepU, v = v0 + first * stepV;
		for (int i = first; i < last; ++i, u += stepU, v += stepV)
			put(row, i, sample.inner(u, v));
		for (int i = last; i < m.width; ++i)
			put(row, i, background);
	}
}

} // namespace

SDL_Surface* QLO_Rotate(SDL_Surface* s, float angle, Uint32 background)
{
	return QLO_Transform(s, background, angle, 1, 1, 0);
}

SDL_Surface* QLO_Transform(SDL_Surface* s, Uint32 background, float angle, float xscale, float yscale, int flags)
{
	if (!s)
		return nullptr;
	Mapping m;
	bool drawable = makeMapping(s, angle, xscale, yscale, m);
	SDL_Surface* d = createLike(s, m.width, m.height);
	if (!d)
		return nullptr;
	SurfaceLock source(s);
	if (!drawable || !source.ok() || s->w == 0 || s->h == 0) {
		SDL_FillRect(d, nullptr, background);
		return d;
	}
	bool smooth = (flags & QLO_SMOOTH) != 0;
	bool palette = s->format->palette != nullptr;
	// Smoothing reaches half a pixel beyond the picture's edges.
	if (smooth && !palette && byteLanes(s->format))
		render<4>(d, m, SmoothLaneSampler(s, background), 0.5, 0.5);
	else if (smooth && !palette)
		render<0>(d, m, SmoothAnySampler(s, background), 0.5, 0.5);
	else if (s->format->BytesPerPixel == 4)
		render<4>(d, m, NearestSampler<4>(s, background), 0, 0);
	else
		render<0>(d, m, NearestSampler<0>(s, background), 0, 0);
	return d;
}

// ---- colour replacement ----

SDL_Surface* QLO_ReplaceColor(
	SDL_Surface* source, const SDL_Rect* srcRect, SDL_Surface* target, const SDL_Rect* targetRect, Uint32 colour)
{
	if (!target)
		return nullptr;
	SDL_Surface* out = createLike(target, target->w, target->h);
	if (!out)
		return nullptr;
	SurfaceLock targetLock(target);
	if (!targetLock.ok()) {
		SDL_FreeSurface(out);
		return nullptr;
	}
	for (int y = 0; y < target->h; ++y)
		std::memcpy(
			pixelAddress(out, 0, y), pixelAddress(target, 0, y), size_t(target->w) * target->format->BytesPerPixel);
	SurfaceLock sourceLock(source);
	if (!source || !sourceLock.ok())
		return out;

	SDL_Rect area = targetRect ? *targetRect : SDL_Rect{0, 0, Uint16(target->w), Uint16(target->h)};
	SDL_Rect from = srcRect ? *srcRect : SDL_Rect{0, 0, Uint16(source->w), Uint16(source->h)};
	// The source area: within the source surface and within the given source rectangle.
	int srcRight = std::min<int>(source->w, from.x + from.w), srcBottom = std::min<int>(source->h, from.y + from.h);
	int left = std::max<int>(area.x, 0), top = std::max<int>(area.y, 0);
	int right = std::min<int>(area.x + area.w, target->w), bottom = std::min<int>(area.y + area.h, target->h);
	Uint32 bits = significantBits(target->format);
	Uint32 wanted = colour & bits;
	int outBytes = out->format->BytesPerPixel, srcBytes = source->format->BytesPerPixel;
	for (int y = top; y < bottom; ++y) {
		int sy = y - area.y + from.y;
		if (sy < std::max<int>(from.y, 0) || sy >= srcBottom)
			continue;
		for (int x = left; x < right; ++x) {
			int sx = x - area.x + from.x;
			if (sx < std::max<int>(from.x, 0) || sx >= srcRight)
				continue;
			Uint8* p = pixelAddress(out, x, y);
			if ((readRaw(p, outBytes) & bits) != wanted)
				continue;
			Uint8 r, g, b, a;
			SDL_GetRGBA(readRaw(pixelAddress(source, sx, sy), srcBytes), source->format, &r, &g, &b, &a);
			writeRaw(p, outBytes, SDL_MapRGBA(out->format, r, g, b, a));
		}
	}
	return out;
}
