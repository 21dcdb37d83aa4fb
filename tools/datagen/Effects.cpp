// Frame sets: explosions that grow and fade, smoke puffs, the booster flame
// (upright, its base at the bottom), heat shimmer and the wing-men frames.
// Frames are numbered from 1.
#include "Art.h"
#include "Noise.h"
#include "Shapes.h"

#include <cstdio>

namespace {

std::string framePath(const char* folder, int i)
{
	char name[64];
	snprintf(name, sizeof name, "pics/%s/%d.png", folder, i);
	return name;
}

// A colour ramp from hot to cold: t 0 is the core, 1 the cool rim.
struct Palette {
	Rgba core, mid, rim;
	Rgba at(float t) const { return t < 0.5f ? mix(core, mid, t * 2) : mix(mid, rim, (t - 0.5f) * 2); }
};

struct Blast {
	const char* folder;
	int frames;
	int size;
	Palette palette;
	// Number of spark streaks flying out.
	int sparks;
	// A ring shock wave (energy kinds) instead of a fireball with smoke.
	bool ring;
};

// One explosion frame: t runs 0..1 over the frame set. The fireball grows
// quickly and slows down; its heat fades from the core outward, and the last
// frames leave a thin fading cloud.
Canvas blastFrame(const Blast& b, float t)
{
	Canvas c(b.size, b.size);
	float half = b.size / 2.0f;
	uint32_t seed = static_cast<uint32_t>(seedOf(b.folder));
	float grow = 1 - (1 - t) * (1 - t) * (1 - t);
	float radius = half * (0.25f + 0.7f * grow);
	float fade = t < 0.15f ? 1 : std::max(0.0f, 1 - (t - 0.15f) / 0.95f);
	fade = std::pow(fade, 0.8f);
	float heat = std::max(0.0f, 1 - t * 1.15f);
	c.each([&](int x, int y, Rgba& p) {
		float dx = x + 0.5f - half, dy = y + 0.5f - half;
		float d = std::hypot(dx, dy);
		float ang = std::atan2(dy, dx);
		float n = fractalNoise(dx / b.size * 6 + t * 1.5f, dy / b.size * 6 - t, seed, 3);
		if (b.ring) {
			float shell = radius * (0.9f + 0.15f * n);
			float width = half * (0.12f + 0.25f * (1 - t));
			float k = std::exp(-(d - shell) * (d - shell) / (width * width));
			float core = std::exp(-d * d / (radius * radius * 0.15f)) * heat;
			float v = std::clamp(std::max(k, core) * fade, 0.0f, 1.0f);
			if (v < 0.02f)
				return;
			Rgba col = b.palette.at(std::clamp(1 - v + 0.2f * t, 0.0f, 1.0f));
			p = Rgba{col.r, col.g, col.b, 255 * v};
			return;
		}
		float edge = radius * (0.75f + 0.45f * n + 0.06f * std::sin(ang * 7 + seed));
		if (d > edge)
			return;
		float r = d / edge;
		float temp = std::clamp(r * r * 0.7f + (1 - heat) * 0.65f + (n - 0.5f) * 0.45f, 0.0f, 1.0f);
		Rgba col = b.palette.at(temp);
		float a = std::clamp((1 - r) * 3, 0.0f, 1.0f) * fade * (0.75f + 0.25f * n);
		p = Rgba{col.r, col.g, col.b, 255 * a};
	});
	// Sparks: short bright streaks flying out from the centre.
	Random rnd(seed);
	for (int i = 0; i < b.sparks; ++i) {
		float ang = rnd.range(0, 6.2831853f), speed = rnd.range(0.6f, 1.0f);
		float r0 = half * (0.2f + 0.75f * grow * speed), r1 = r0 + half * 0.12f * (1 - t);
		if (r1 >= half - 1)
			continue;
		Vec a{half + r0 * std::cos(ang), half + r0 * std::sin(ang)},
			e{half + r1 * std::cos(ang), half + r1 * std::sin(ang)};
		Rgba col = b.palette.at(0.2f + 0.6f * t);
		col.a = 255 * (1 - t);
		c.fill(sdf::segment(a, e, 0.6f + b.size / 160.0f), col);
	}
	return c;
}

const Palette fire{rgba(255, 250, 215), rgba(255, 160, 50), rgba(170, 70, 40)};
const Palette hotFire{rgba(255, 255, 240), rgba(255, 200, 80), rgba(190, 60, 20)};
const Palette smokyFire{rgba(255, 240, 190), rgba(250, 130, 40), rgba(120, 105, 98)};
const Palette energy{rgba(235, 255, 230), rgba(90, 255, 110), rgba(10, 110, 40)};
const Palette plasma{rgba(230, 250, 255), rgba(80, 190, 255), rgba(20, 50, 160)};
const Palette laser{rgba(255, 235, 255), rgba(230, 110, 255), rgba(90, 20, 140)};

void makeBlasts(Output& out)
{
	const Blast blasts[] = {
		{"exp1", 27, 96, smokyFire, 24, false},
		{"exp2", 9, 40, fire, 8, false},
		{"exp4", 9, 40, hotFire, 10, false},
		{"exp5", 9, 40, smokyFire, 6, false},
		{"exp3", 7, 40, energy, 8, true},
		{"exp6", 9, 40, plasma, 10, true},
		{"exp7", 7, 40, laser, 6, true},
	};
	for (const Blast& b : blasts)
		for (int i = 0; i < b.frames; ++i)
			out.picture(
				framePath(b.folder, i + 1), blastFrame(b, static_cast<float>(i) / (b.frames - 1)), Store::Alpha);
}

// A soft grey puff that swells and thins out.
void makeSmoke(Output& out)
{
	const struct {
		const char* folder;
		int frames;
		float grey;
	} sets[] = {{"smoke1", 10, 175}, {"smoke2", 6, 150}, {"smoke3", 8, 200}};
	for (const auto& s : sets) {
		uint32_t seed = static_cast<uint32_t>(seedOf(s.folder));
		for (int i = 0; i < s.frames; ++i) {
			float t = static_cast<float>(i) / (s.frames - 1);
			Canvas c(24, 24);
			float radius = 5 + 6 * std::sqrt(t);
			c.each([&](int x, int y, Rgba& p) {
				float dx = x + 0.5f - 12, dy = y + 0.5f - 12;
				float n = fractalNoise(dx / 5 + t, dy / 5 - t * 0.5f, seed, 3);
				float d = std::hypot(dx, dy) / (radius * (0.8f + 0.4f * n));
				if (d >= 1)
					return;
				float a = (1 - d * d) * (1.0f - 0.8f * t) * (0.75f + 0.35f * n);
				float g = s.grey * (0.8f + 0.35f * n);
				p = Rgba{g, g, g * 1.02f, 255 * std::clamp(a, 0.0f, 1.0f)};
			});
			out.picture(framePath(s.folder, i + 1), c, Store::Alpha);
		}
	}
}

// The booster flame, 12 x 20, upright: the bright base at the bottom (at the
// nozzle), the tip fading upward. It flares up and dies over its frames.
void makeBoost(Output& out)
{
	for (int i = 0; i < 9; ++i) {
		float t = i / 8.0f;
		float len = 19 * (t < 0.3f ? 0.55f + 1.5f * t : 1.0f - 0.6f * (t - 0.3f) / 0.7f);
		float strength = t < 0.3f ? 1 : 1 - 0.7f * (t - 0.3f) / 0.7f;
		Canvas c(12, 20);
		c.each([&](int x, int y, Rgba& p) {
			float fx = x + 0.5f - 6, fy = 20 - (y + 0.5f);
			if (fy > len)
				return;
			float u = fy / len;
			float width = 5.5f * (1 - u * 0.85f) * (0.9f + 0.1f * std::sin(fy * 1.3f + i));
			float across = std::fabs(fx) / width;
			if (across >= 1)
				return;
			float core = (1 - across) * (1 - u);
			Rgba col = mix(rgba(255, 120, 30), rgba(255, 250, 210), std::clamp(core * 1.6f, 0.0f, 1.0f));
			if (u > 0.6f)
				col = mix(col, rgba(255, 60, 20), (u - 0.6f) / 0.4f);
			p = Rgba{col.r, col.g, col.b, 255 * std::clamp((1 - across) * 1.5f * (1 - u * u) * strength, 0.0f, 1.0f)};
		});
		out.picture(framePath("boost1", i + 1), c, Store::Alpha);
	}
}

// Heat shimmer: a pulsing orange haze.
void makeHeat(Output& out)
{
	for (int i = 0; i < 8; ++i) {
		float t = i / 8.0f;
		Canvas c(32, 32);
		c.each([&](int x, int y, Rgba& p) {
			float dx = x + 0.5f - 16, dy = y + 0.5f - 16;
			float n = fractalNoise(dx / 6, dy / 6 + t * 4, 77, 3, 0);
			float d = std::hypot(dx, dy) / (12 + 3 * std::sin(t * 6.2831853f));
			if (d >= 1)
				return;
			p = Rgba{255, 110 + 100 * n, 30, 180 * (1 - d) * (0.5f + 0.5f * n)};
		});
		out.picture(framePath("heat", i + 1), c, Store::Alpha);
	}
}

// Three frames of a small escort ship on black (no alpha), its running
// lights blinking.
void makeWingmen(Output& out)
{
	for (int i = 0; i < 3; ++i) {
		Canvas c(24, 24, rgba(0, 0, 0));
		auto body = sdf::Polygon(
			{{22, 12}, {15, 9}, {9, 3}, {5, 3}, {7, 10}, {3, 11}, {3, 13}, {7, 14}, {5, 21}, {9, 21}, {15, 15}});
		c.fill([&](float x, float y) { return body(x, y) - 0.8f; }, rgba(40, 44, 52));
		c.paint(body, [](float, float y) { return shade(rgba(150, 160, 175), 0.8f + 0.4f * (1 - y / 24)); });
		c.fill(sdf::ellipse(16, 12, 3, 1.6f), rgba(120, 220, 255));
		Rgba light = i == 0 ? rgba(255, 60, 50) : i == 1 ? rgba(80, 255, 90) : rgba(255, 240, 120);
		c.fill(sdf::circle(6.5f, 4, 1.3f), light);
		c.fill(sdf::circle(6.5f, 20, 1.3f), light);
		c.fill(sdf::circle(3.5f, 12, 1.2f + 0.5f * i), rgba(255, 180, 60));
		out.picture("pics/wingmen/wing1" + std::string(1, static_cast<char>('a' + i)) + ".png", c, Store::Opaque);
	}
}

} // namespace

void makeEffects(Output& out)
{
	makeBlasts(out);
	makeSmoke(out);
	makeBoost(out);
	makeHeat(out);
	makeWingmen(out);
}
