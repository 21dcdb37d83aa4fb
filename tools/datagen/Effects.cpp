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

// What an explosion is made of: each frame set mixes its own parts, so that
// every set has a character of its own. The parts that fly out (sparks,
// debris, embers, droplets) and the smoke last to the final frame, so an
// explosion never ends in an invisible frame.
struct Blast {
	const char* folder;
	int frames, size;
	Palette fire; // flash, fireball, ring, sparks and embers, hot to cool
	float flash; // strength of the first flash
	float fireball; // largest fireball radius, share of half the size (0: none)
	float smoke; // density of the smoke left behind (0: none)
	Rgba smokeTone;
	float ring; // strength of the shock ring (0: none)
	float ringLife; // share of the run the ring lasts; 1 keeps its last arcs to the end
	int sparks, debris, embers, rays, droplets;
};

// Fast start, slow finish.
float easeOut(float t)
{
	return 1 - (1 - t) * (1 - t) * (1 - t);
}

float smoothStep(float e0, float e1, float x)
{
	float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
	return t * t * (3 - 2 * t);
}

// A billowing cloud that gathers behind the fire, spreads and thins out.
void smokePart(Canvas& c, const Blast& b, float t, uint32_t seed)
{
	float half = b.size / 2.0f;
	float radius = half * (0.3f + 0.5f * easeOut(t));
	float density = b.smoke * smoothStep(0.05f, 0.35f, t) * (1 - 0.6f * t);
	c.each([&](int x, int y, Rgba&) {
		float dx = x + 0.5f - half, dy = y + 0.5f - half;
		float n = fractalNoise(dx / b.size * 5 + t * 0.8f, dy / b.size * 5 - t * 1.2f, seed + 3, 4);
		float edge = radius * (0.7f + 0.5f * n), d = std::hypot(dx, dy);
		if (d >= edge)
			return;
		float a = density * std::clamp((1 - d / edge) * 2.2f, 0.0f, 1.0f) * (0.6f + 0.5f * n);
		float light = 0.75f + 0.45f * std::clamp(-(dx + dy) / (2 * radius), -1.0f, 1.0f);
		Rgba col = shade(b.smokeTone, light * (0.8f + 0.4f * n));
		col.a = 255 * std::clamp(a, 0.0f, 1.0f);
		c.blend(x, y, col, 1);
	});
}

// The fireball: grows fast, cools from the core outward and burns out.
void firePart(Canvas& c, const Blast& b, float t, uint32_t seed)
{
	float half = b.size / 2.0f;
	float radius = half * b.fireball * (0.3f + 0.7f * easeOut(std::min(1.0f, t * 1.6f)));
	float heat = std::max(0.0f, 1 - t * 1.4f);
	float fade = 1 - smoothStep(0.25f, 0.8f, t);
	if (fade <= 0)
		return;
	c.each([&](int x, int y, Rgba&) {
		float dx = x + 0.5f - half, dy = y + 0.5f - half;
		float d = std::hypot(dx, dy), ang = std::atan2(dy, dx);
		float n = fractalNoise(dx / b.size * 6 + t * 1.5f, dy / b.size * 6 - t, seed, 3);
		float edge = radius * (0.75f + 0.45f * n + 0.06f * std::sin(ang * 7 + seed));
		if (d > edge)
			return;
		float r = d / edge;
		float temp = std::clamp(r * r * 0.7f + (1 - heat) * 0.65f + (n - 0.5f) * 0.45f, 0.0f, 1.0f);
		Rgba col = b.fire.at(temp);
		col.a = 255 * std::clamp((1 - r) * 3, 0.0f, 1.0f) * fade * (0.75f + 0.25f * n);
		c.blend(x, y, col, 1);
	});
}

// A shock ring that races out, thins and breaks into arcs.
void ringPart(Canvas& c, const Blast& b, float t, uint32_t seed)
{
	float half = b.size / 2.0f;
	float radius = half * (0.2f + 0.7f * easeOut(t));
	float width = half * (0.07f + 0.12f * (1 - t));
	float life = b.ringLife < 1 ? 1 - smoothStep(0.6f * b.ringLife, b.ringLife, t) : 1.0f;
	float strength = b.ring * (1 - 0.4f * t) * life;
	if (strength <= 0)
		return;
	c.each([&](int x, int y, Rgba&) {
		float dx = x + 0.5f - half, dy = y + 0.5f - half;
		float d = std::hypot(dx, dy), ang = std::atan2(dy, dx);
		float k = std::exp(-(d - radius) * (d - radius) / (width * width));
		if (k < 0.02f)
			return;
		float arcs = valueNoise(std::cos(ang) * 2.5f + 4, std::sin(ang) * 2.5f + 4, seed + 11);
		float keep = 1 - smoothStep(0.75f - 0.45f * t, 0.95f - 0.45f * t, 1 - arcs) * smoothStep(0.3f, 0.7f, t);
		float a = std::clamp(k * strength * keep, 0.0f, 1.0f);
		Rgba col = b.fire.at(std::clamp(0.15f + 0.5f * (1 - k) + 0.3f * t, 0.0f, 1.0f));
		col.a = 255 * a;
		c.blend(x, y, col, 1);
	});
}

// The first flash: a white-hot glow that is gone within a few frames.
void flashPart(Canvas& c, const Blast& b, float t)
{
	float strength = b.flash * std::pow(std::max(0.0f, 1 - t / 0.3f), 1.5f);
	if (strength <= 0)
		return;
	float half = b.size / 2.0f, radius = half * (0.3f + 0.25f * t);
	c.each([&](int x, int y, Rgba&) {
		float dx = x + 0.5f - half, dy = y + 0.5f - half;
		float k = std::exp(-(dx * dx + dy * dy) / (radius * radius * 0.35f));
		if (k > 0.01f)
			c.glow(x, y, mix(rgba(255, 255, 255), b.fire.core, 0.3f), k * strength);
	});
}

// Rays of a flare, long at first, then shrinking to a small star.
void rayPart(Canvas& c, const Blast& b, float t, uint32_t seed)
{
	float half = b.size / 2.0f;
	float reach = half * 0.92f * (t < 0.2f ? 0.5f + 2.5f * t : 1 - 0.6f * (t - 0.2f) / 0.8f);
	float turn = static_cast<float>(seed % 100) * 0.0628f + t * 0.5f;
	for (int i = 0; i < b.rays; ++i) {
		float ang = turn + i * 6.2831853f / b.rays;
		float len = reach * (i % 2 ? 0.6f : 1.0f);
		Vec tip{half + len * std::cos(ang), half + len * std::sin(ang)};
		float w = (i % 2 ? 0.7f : 1.1f) * (1 - 0.35f * t);
		c.paint(sdf::segment({half, half}, tip, w), [&](float x, float y) {
			float u = std::hypot(x - half, y - half) / std::max(len, 1.0f);
			Rgba col = b.fire.at(std::clamp(u * 0.8f + 0.2f * t, 0.0f, 1.0f));
			col.a = 255 * (1 - 0.7f * u) * (1 - 0.3f * t);
			return col;
		});
	}
	c.fill(sdf::circle(half, half, 1.2f + 1.8f * (1 - t)), b.fire.core);
}

// Bits flying out: sparks (streaks), debris (dark tumbling shards with hot
// edges), embers (glowing dots) and droplets (blobs that shrink). They slow
// down as they go and stay inside the frame.
void flyingParts(Canvas& c, const Blast& b, float t, uint32_t seed)
{
	float half = b.size / 2.0f, k = b.size / 40.0f;
	Random rnd(seed);
	// Angles spread round the circle, each in its own sector.
	auto around = [&](int i, int n) { return (i + rnd.range(0.1f, 0.9f)) * 6.2831853f / n; };
	for (int i = 0; i < b.sparks; ++i) {
		float ang = around(i, b.sparks), speed = rnd.range(0.35f, 1.0f);
		float r0 = half * (0.12f + 0.78f * speed * easeOut(t)), r1 = r0 + half * 0.3f * speed * (1 - t) + 0.8f;
		if (r1 >= half - 1)
			continue;
		Vec a{half + r0 * std::cos(ang), half + r0 * std::sin(ang)},
			e{half + r1 * std::cos(ang), half + r1 * std::sin(ang)};
		Rgba col = b.fire.at(0.05f + 0.55f * t);
		col.a = 255 * (1 - 0.3f * t);
		c.fill(sdf::segment(a, e, 0.5f + 0.15f * k), col);
	}
	for (int i = 0; i < b.debris; ++i) {
		float ang = around(i, b.debris), speed = rnd.range(0.35f, 0.85f);
		float s = rnd.range(1.1f, 2.0f) * std::sqrt(k), spin = rnd.range(-6, 6);
		float r = half * (0.1f + 0.72f * speed * easeOut(t));
		Vec at{half + r * std::cos(ang), half + r * std::sin(ang)};
		std::vector<Vec> pts;
		int corners = 3 + rnd.below(2);
		for (int j = 0; j < corners; ++j) {
			float a = spin * t + j * 6.2831853f / corners, rr = s * rnd.range(0.6f, 1.2f);
			pts.push_back({at.x + rr * std::cos(a), at.y + rr * std::sin(a)});
		}
		sdf::Polygon shard(pts);
		Rgba hot = mix(b.fire.mid, rgba(90, 40, 25), t);
		c.fill([&](float x, float y) { return shard(x, y) - 0.7f; }, hot);
		c.fill(shard, shade(rgba(70, 66, 62), 0.8f + 0.4f * rnd.unit()));
	}
	for (int i = 0; i < b.embers; ++i) {
		float ang = around(i, b.embers), speed = rnd.range(0.2f, 0.75f);
		float r = half * (0.1f + 0.7f * speed * easeOut(t)), size = rnd.range(0.7f, 1.1f) * (0.8f + 0.25f * k);
		float twinkle = 0.8f + 0.2f * std::sin(i * 7.0f + t * 23.0f);
		Rgba col = b.fire.at(0.1f + 0.6f * t);
		col.a = 255 * twinkle * (1 - 0.2f * t);
		c.fill(sdf::circle(half + r * std::cos(ang), half + r * std::sin(ang), size), col);
	}
	for (int i = 0; i < b.droplets; ++i) {
		float ang = around(i, b.droplets), speed = rnd.range(0.45f, 0.9f);
		float r = half * (0.15f + 0.7f * speed * easeOut(t)), size = (2.4f - 1.4f * t) * rnd.range(0.7f, 1.0f) * k;
		Vec at{half + r * std::cos(ang), half + r * std::sin(ang)};
		c.paint(sdf::circle(at.x, at.y, size), [&](float x, float y) {
			float d = std::hypot(x - at.x, y - at.y) / std::max(size, 0.5f);
			return b.fire.at(std::clamp(0.1f + 0.5f * d + 0.35f * t, 0.0f, 1.0f));
		});
	}
}

// One explosion frame: t runs 0..1 over the frame set.
Canvas blastFrame(const Blast& b, float t)
{
	Canvas c(b.size, b.size);
	uint32_t seed = static_cast<uint32_t>(seedOf(b.folder));
	if (b.smoke > 0)
		smokePart(c, b, t, seed);
	if (b.fireball > 0)
		firePart(c, b, t, seed);
	if (b.ring > 0)
		ringPart(c, b, t, seed);
	if (b.rays > 0)
		rayPart(c, b, t, seed);
	flashPart(c, b, t);
	flyingParts(c, b, t, seed);
	return c;
}

const Palette shipFire{rgba(255, 250, 215), rgba(255, 150, 45), rgba(150, 55, 35)};
const Palette sparkFire{rgba(255, 255, 235), rgba(255, 225, 110), rgba(230, 120, 40)};
const Palette redFire{rgba(255, 235, 170), rgba(240, 110, 35), rgba(140, 35, 25)};
const Palette flak{rgba(255, 250, 230), rgba(255, 190, 90), rgba(160, 100, 60)};
const Palette energy{rgba(235, 255, 230), rgba(90, 255, 110), rgba(20, 150, 60)};
const Palette plasma{rgba(235, 250, 255), rgba(90, 200, 255), rgba(40, 80, 220)};
const Palette laser{rgba(255, 240, 255), rgba(235, 120, 255), rgba(140, 50, 220)};
const Rgba ashSmoke = rgba(125, 116, 108), greySmoke = rgba(125, 122, 120);

void makeBlasts(Output& out)
{
	const Blast blasts[] = {
		// A ship or turret blowing up: flash, fireball, shock ring, flying
		// wreckage and a lasting cloud of smoke with embers in it.
		{"exp1", 27, 96, shipFire, 1.0f, 0.72f, 0.85f, ashSmoke, 0.6f, 0.45f, 16, 14, 20, 0, 0},
		// Bullet hits: a spray of sparks; a fireball that leaves a smoke
		// puff; a flak burst with a ring and shards.
		{"exp2", 9, 32, sparkFire, 0.9f, 0, 0, greySmoke, 0, 0, 16, 0, 7, 0, 0},
		{"exp4", 9, 44, redFire, 0.6f, 0.75f, 0.8f, greySmoke, 0, 0, 0, 0, 7, 0, 0},
		{"exp5", 9, 40, flak, 0.8f, 0, 0, greySmoke, 0.9f, 1, 0, 8, 5, 0, 0},
		// Energy, plasma and laser hits: a green ring breaking into sparkles,
		// a blue splash of droplets, a violet star flare.
		{"exp3", 7, 40, energy, 0.6f, 0, 0, greySmoke, 1.0f, 1, 0, 0, 9, 0, 0},
		{"exp6", 9, 44, plasma, 0.7f, 0.45f, 0, greySmoke, 0, 0, 0, 0, 0, 0, 12},
		{"exp7", 7, 36, laser, 0.8f, 0, 0, greySmoke, 0, 0, 0, 0, 6, 6, 0},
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
