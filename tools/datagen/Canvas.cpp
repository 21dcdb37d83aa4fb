/*
 * Implements the generator's Canvas: straight-alpha float RGBA pixels in 0..255, stored row by
 * row. It provides over-blending with coverage, additive glow, box scaling, mirroring, flattening,
 * and SDL_ttf text with DejaVu faces. Most drawing goes through blend, which also clips, so
 * callers may pass coordinates off the canvas.
 */
#include "Canvas.h"
#include "Shapes.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <stdexcept>

// Font faces are file names inside this folder.
const char* const dejaVuDir = "/usr/share/fonts/truetype/dejavu/";

Rgba mix(const Rgba& p, const Rgba& q, float t)
{
	// t is not clamped: 0 gives p, 1 gives q, and values outside 0..1 extrapolate.
	return Rgba{p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

Rgba shade(const Rgba& c, float k)
{
	// k up to 1 darkens toward black. Above 1 it moves toward white by k - 1, so 1.5 goes halfway
	// and 2 or more reaches white.
	if (k <= 1)
		return Rgba{c.r * k, c.g * k, c.b * k, c.a};
	float t = std::min(k - 1, 1.0f);
	return Rgba{c.r + (255 - c.r) * t, c.g + (255 - c.g) * t, c.b + (255 - c.b) * t, c.a};
}

Canvas::Canvas(int width, int height, Rgba fill) : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}

void Canvas::blend(int x, int y, const Rgba& c, float coverage)
{
	if (x < 0 || y < 0 || x >= w || y >= h)
		return;
	Rgba& d = at(x, y);
	// Coverage scales the source alpha. A zero result changes nothing, which also keeps oa from
	// being zero.
	float sa = std::clamp(c.a / 255.0f * coverage, 0.0f, 1.0f);
	if (sa <= 0)
		return;
	float da = d.a / 255.0f;
	// This is source-over. Half-transparent red over opaque blue gives oa 1 and colour channels
	// halfway between the two.
	float oa = sa + da * (1 - sa);
	auto ch = [&](float s, float t) { return (s * sa + t * da * (1 - sa)) / oa; };
	d = Rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), oa * 255};
}

void Canvas::glow(int x, int y, const Rgba& c, float k)
{
	if (x < 0 || y < 0 || x >= w || y >= h || k <= 0)
		return;
	Rgba& d = at(x, y);
	float da = d.a / 255.0f;
	// Premultiplied add, then back to straight alpha.
	float r = d.r * da + c.r * k, g = d.g * da + c.g * k, b = d.b * da + c.b * k;
	// Alpha grows enough that no channel exceeds 255 after dividing by it. It is capped at 1, so
	// very bright adds clip at 255.
	float a = std::min(1.0f, std::max({da + k, r / 255.0f, g / 255.0f, b / 255.0f}));
	// A glow never lowers the existing alpha.
	a = std::max(a, da);
	d = Rgba{std::min(255.0f, r / a), std::min(255.0f, g / a), std::min(255.0f, b / a), a * 255};
}

void Canvas::draw(const Canvas& src, int ox, int oy, float opacity)
{
	for (int y = 0; y < src.h; ++y)
		for (int x = 0; x < src.w; ++x)
			blend(ox + x, oy + y, src.at(x, y), opacity);
}

Canvas Canvas::scaled(int nw, int nh) const
{
	Canvas out(nw, nh);
	// Each output pixel averages the source box it covers. For example, w 10 to nw 4 gives sx 2.5,
	// so x 1 reads u 2..4.
	float sx = static_cast<float>(w) / nw, sy = static_cast<float>(h) / nh;
	for (int y = 0; y < nh; ++y)
		for (int x = 0; x < nw; ++x) {
			// The box is at least one pixel wide, so enlarging repeats source pixels.
			int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
			int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
			float r = 0, g = 0, b = 0, a = 0;
			int n = 0;
			for (int v = y0; v < std::min(y1, h); ++v)
				for (int u = x0; u < std::min(x1, w); ++u) {
					const Rgba& p = at(u, v);
					// Colours are weighted by alpha, so transparent pixels do not darken the
					// average.
					r += p.r * p.a;
					g += p.g * p.a;
					b += p.b * p.a;
					a += p.a;
					++n;
				}
			// An all-transparent box leaves the output pixel as the new canvas made it.
			if (a > 0)
				out.at(x, y) = Rgba{r / a, g / a, b / a, a / n};
		}
	return out;
}

Canvas Canvas::mirrored() const
{
	Canvas out(w, h);
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x)
			out.at(w - 1 - x, y) = at(x, y);
	return out;
}

void Canvas::flatten(const Rgba& bg)
{
	for (Rgba& p : px) {
		float a = p.a / 255.0f;
		// Composites over bg and makes every pixel opaque.
		p = Rgba{p.r * a + bg.r * (1 - a), p.g * a + bg.g * (1 - a), p.b * a + bg.b * (1 - a), 255};
	}
}

namespace {

TTF_Font* font(const std::string& face, int size)
{
	// Each face and size is opened once and stays open for later calls.
	static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
	auto key = std::make_pair(face, size);
	auto it = fonts.find(key);
	if (it != fonts.end())
		return it->second;
	// SDL_ttf starts on the first font request. A failure there, or a missing font file, throws
	// runtime_error.
	if (!TTF_WasInit() && TTF_Init() < 0)
		throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
	std::string path = std::string(dejaVuDir) + face;
	TTF_Font* f = TTF_OpenFont(path.c_str(), size);
	if (!f)
		throw std::runtime_error("cannot open font " + path);
	fonts[key] = f;
	return f;
}

} // namespace

void Canvas::textSize(const std::string& s, const std::string& face, int ptSize, int& tw, int& th)
{
	TTF_SizeUTF8(font(face, ptSize), s.c_str(), &tw, &th);
}

int Canvas::text(const std::string& s, const std::string& face, int ptSize, int x, int y, const Rgba& c)
{
	if (s.empty())
		return 0;
	// Glyphs are rendered in white and only their alpha is read, so colour c comes through
	// unchanged.
	SDL_Color white{255, 255, 255, 0};
	SDL_Surface* g = TTF_RenderUTF8_Blended(font(face, ptSize), s.c_str(), white);
	if (!g)
		return 0;
	SDL_LockSurface(g);
	for (int v = 0; v < g->h; ++v)
		for (int u = 0; u < g->w; ++u) {
			// pitch / 4 turns the row length in bytes into a count of 32-bit pixels.
			Uint32 p = static_cast<Uint32*>(g->pixels)[v * (g->pitch / 4) + u];
			float alpha = ((p & g->format->Amask) >> g->format->Ashift) / 255.0f;
			if (alpha > 0)
				blend(x + u, y + v, c, alpha);
		}
	SDL_UnlockSurface(g);
	int width = g->w;
	SDL_FreeSurface(g);
	// Returns the drawn width, which is 0 for an empty string or a failed render.
	return width;
}

void Canvas::textCentred(const std::string& s, const std::string& face, int ptSize, int cx, int y, const Rgba& c)
{
	int tw, th;
	textSize(s, face, ptSize, tw, th);
	text(s, face, ptSize, cx - tw / 2, y, c);
}

void Canvas::textShadowed(
	const std::string& s, const std::string& face, int ptSize, int cx, int y, const Rgba& c, const Rgba& shadow)
{
	int tw, th;
	textSize(s, face, ptSize, tw, th);
	// The blur radius grows with size: 20 pt gives 2 and 40 pt gives 4.
	int pad = std::max(2, ptSize / 10);
	// A margin of 2 * pad on each side lets the blur spread without being cut off.
	Canvas t(tw + 4 * pad, th + 4 * pad);
	t.text(s, face, ptSize, 2 * pad, 2 * pad, shadow);
	// Blur the shadow a little with a box filter.
	Canvas b(t.width(), t.height());
	for (int y0 = 0; y0 < t.height(); ++y0)
		for (int x0 = 0; x0 < t.width(); ++x0) {
			float a = 0;
			int n = 0;
			for (int dy = -pad; dy <= pad; ++dy)
				for (int dx = -pad; dx <= pad; ++dx) {
					int u = x0 + dx, v = y0 + dy;
					if (u >= 0 && v >= 0 && u < t.width() && v < t.height())
						a += t.at(u, v).a;
					// n also counts positions outside the canvas, so the shadow fades at its
					// edges.
					++n;
				}
			// The mean alpha is doubled, capped at 255, to thicken the soft shadow.
			b.at(x0, y0) = Rgba{shadow.r, shadow.g, shadow.b, std::min(255.0f, 2.0f * a / n)};
		}
	// The shadow lines up with the text and is shifted pad / 2 right and down. The text is drawn
	// afterwards so it sits on top.
	draw(b, cx - tw / 2 - 2 * pad + pad / 2, y - 2 * pad + pad / 2);
	text(s, face, ptSize, cx - tw / 2, y, c);
}

namespace sdf {

Polygon mirroredY(const std::vector<Vec>& upper, float axis)
{
	// The reflected points follow in reverse order, so the outline goes round as one loop. With
	// axis 10, y 4 maps to 16.
	std::vector<Vec> all(upper);
	for (auto it = upper.rbegin(); it != upper.rend(); ++it)
		all.push_back(Vec{it->x, 2 * axis - it->y});
	return Polygon(all);
}

} // namespace sdf
