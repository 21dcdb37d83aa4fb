/*
 * Draws generated backdrop art onto Canvas objects: a nebula and star field, a banded lit planet,
 * the winged emblem and rounded panels. Shapes come from sdf distance functions. fill gives them a
 * flat colour, and paint gives them a colour function of the pixel position. Noise comes from
 * fractalNoise and stars from a Random seeded from the seed, so one seed always gives the same
 * picture.
 */
#include "Backdrop.h"
#include "Noise.h"
#include "Shapes.h"

Canvas space(int w, int h, uint32_t seed, const SpaceLook& look)
{
	Canvas c(w, h);
	// When tiling, the noise period is the number of whole cells along the shorter side, at least
	// 1. For example, 800x480 with cell 100 gives px 8, py 4 and period 4. 0 means no wrap.
	int px = look.tile ? w / look.cell : 0, py = look.tile ? h / look.cell : 0;
	int period = look.tile ? std::max(1, std::min(px, py)) : 0;
	c.each([&](int x, int y, Rgba& p) {
		float u = static_cast<float>(x) / look.cell, v = static_cast<float>(y) / look.cell;
		// A tiled picture takes the flat midpoint colour, because a vertical gradient would not
		// match where the top meets the bottom.
		Rgba base =
			look.tile ? mix(look.top, look.bottom, 0.5f) : mix(look.top, look.bottom, static_cast<float>(y) / h);
		float n1 = fractalNoise(u, v, seed, 5, period), n2 = fractalNoise(u + 3.7f, v + 1.3f, seed + 9, 4, period);
		// Only noise above 0.45 shows as wisp; n1 = 0.7 gives (0.25 * 2.2) = 0.55.
		float wisp = std::clamp((n1 - 0.45f) * 2.2f, 0.0f, 1.0f);
		float wisp2 = std::clamp((n2 - 0.5f) * 2.5f, 0.0f, 1.0f);
		Rgba col = mix(base, look.nebulaA, wisp * look.nebula * 0.8f);
		col = mix(col, look.nebulaB, wisp2 * look.nebula * 0.7f);
		// The backdrop is fully opaque whatever the mixed alpha.
		p = Rgba{col.r, col.g, col.b, 255};
	});
	Random rnd(seed * 31 + 5);
	for (int i = 0; i < look.stars; ++i) {
		float x = rnd.range(0, w), y = rnd.range(0, h), b = rnd.unit();
		// Brightness picks a radius: the top 3% get 1.6, the next 12% get 1.0 and the rest get
		// 0.6.
		float size = b > 0.97f ? 1.6f : b > 0.85f ? 1.0f : 0.6f;
		Rgba tint = mix(rgba(255, 255, 255), b > 0.5f ? rgba(180, 200, 255) : rgba(255, 220, 180), rnd.unit() * 0.6f);
		float k = 0.35f + 0.65f * b;
		int r = static_cast<int>(size + 2);
		for (int dy = -r; dy <= r; ++dy)
			for (int dx = -r; dx <= r; ++dx) {
				int ix = static_cast<int>(x) + dx, iy = static_cast<int>(y) + dy;
				float d = std::hypot(ix + 0.5f - x, iy + 0.5f - y);
				// Alpha fades to zero at 1.2 * size from the centre. With size 1 and d 0.5 it is
				// 0.7 * k; r = size + 2 covers that reach.
				float a = std::clamp(1.2f - d / size, 0.0f, 1.0f) * k;
				if (look.tile) {
					// Tiled stars near an edge continue on the opposite side. Untiled, blend drops
					// the pixels off the canvas.
					ix = (ix % w + w) % w;
					iy = (iy % h + h) % h;
				}
				c.blend(ix, iy, tint, a);
			}
	}
	return c;
}

void planet(Canvas& c, float cx, float cy, float r, const Rgba& a, const Rgba& b, uint32_t seed, float lx, float ly)
{
	// (lx, ly) is normalised, so both must not be zero.
	float ll = std::hypot(lx, ly);
	lx /= ll;
	ly /= ll;
	// Atmosphere glow.
	c.paint(sdf::circle(cx, cy, r * 1.08f), [&](float x, float y) {
		// d is the distance outside the disc in units of 8% of r, so the glow alpha falls from 120
		// at the rim to 0 at r * 1.08.
		float d = (std::hypot(x - cx, y - cy) - r) / (r * 0.08f);
		Rgba g = mix(a, rgba(255, 255, 255), 0.3f);
		return Rgba{g.r, g.g, g.b, 120 * std::clamp(1 - d, 0.0f, 1.0f)};
	});
	c.paint(sdf::circle(cx, cy, r), [&](float x, float y) {
		float nx = (x - cx) / r, ny = (y - cy) / r;
		// The disc is treated as a hemisphere facing the viewer. The facing term 0.45 * nz keeps
		// the middle lit even when the light points sideways.
		float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
		float light = std::clamp(nx * lx + ny * ly + nz * 0.45f, 0.0f, 1.0f);
		// Noise is stretched more along y than x, so the bands run across the planet.
		float band = fractalNoise(nx * 2 + 7, ny * 9, seed, 4);
		Rgba col = mix(a, b, band);
		return shade(col, 0.08f + 1.05f * light);
	});
}

Canvas emblem(int w, int h, bool withName)
{
	Canvas c(w, h);
	// With the name, the emblem moves up and shrinks to leave room for the text below.
	float cx = w / 2.0f, cy = withName ? h * 0.36f : h / 2.0f, r = std::min(w, h) * (withName ? 0.26f : 0.4f);
	// Swept wings behind the ring.
	for (int side : {-1, 1}) {
		sdf::Polygon wing({{cx + side * r * 0.6f, cy - r * 0.2f}, {cx + side * r * 2.4f, cy - r * 0.75f},
			{cx + side * r * 1.9f, cy - r * 0.1f}, {cx + side * r * 2.6f, cy + r * 0.05f},
			{cx + side * r * 0.7f, cy + r * 0.45f}});
		// The wing's distance minus 1.5 fills a slightly larger dark shape, which shows as an
		// outline around the painted wing.
		c.fill([&](float x, float y) { return wing(x, y) - 1.5f; }, rgba(20, 20, 40));
		c.paint(wing,
			[&](float, float y) { return mix(rgba(235, 240, 255), rgba(120, 140, 190), (y - cy + r) / (2 * r)); });
	}
	c.fill(sdf::circle(cx, cy, r + 2), rgba(20, 20, 40));
	c.paint(sdf::circle(cx, cy, r), [&](float x, float y) {
		// The gradient's centre sits up and to the left, so the ring looks lit from the top left.
		float d = std::hypot(x - cx + r * 0.3f, y - cy + r * 0.3f) / (r * 2);
		return mix(rgba(255, 200, 90), rgba(170, 60, 20), d);
	});
	c.fill(sdf::ring(cx, cy, r * 0.78f, r * 0.06f), rgba(255, 240, 200));
	// A stylised ship arrow in the ring, nose up.
	sdf::Polygon ship({{cx, cy - r * 0.62f}, {cx + r * 0.42f, cy + r * 0.45f}, {cx, cy + r * 0.22f},
		{cx - r * 0.42f, cy + r * 0.45f}});
	c.fill(ship, rgba(30, 25, 60));
	if (withName) {
		int size = static_cast<int>(h * 0.2f);
		// textShadowed centres the name on w / 2.
		c.textShadowed("BRANTORA", "DejaVuSans-Bold.ttf", size, w / 2, static_cast<int>(cy + r + h * 0.06f),
			rgba(240, 230, 200), rgba(0, 0, 0, 220));
	}
	return c;
}

void panel(Canvas& c, float x0, float y0, float x1, float y1, const Rgba& fill, const Rgba& rim, float radius)
{
	// The rim colour fills the whole box. The body is then painted 2 px inside it, with its radius
	// reduced by 2 (at least 1) so the corners stay concentric.
	c.fill(sdf::box(x0, y0, x1, y1, radius), rim);
	c.paint(sdf::box(x0 + 2, y0 + 2, x1 - 2, y1 - 2, std::max(1.0f, radius - 2)),
		[&](float, float y) { return shade(fill, 1.15f - 0.3f * (y - y0) / std::max(1.0f, y1 - y0)); });
}
