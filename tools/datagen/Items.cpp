// The small pictures of the battle: rocks, the ball and chain, the escape
// pod, the team arrow, power-up badges, shield bubble, objective markers,
// projectiles and the weapon editor's turret and barrel.
#include "Art.h"
#include "Noise.h"
#include "Shapes.h"

#include <functional>

namespace {

// The marker colour that the game replaces with a team colour; a shot's trim defaults likewise.
const Rgba magenta = rgba(255, 0, 255);

// A lumpy rock: a noisy disc lit from the top-left, with craters.
Canvas rock(int size, uint32_t seed, const Rgba& tone)
{
	// outline is a signed distance, negative inside. The radius is scaled by 0.78 plus 0.22 times
	// noise sampled on a circle round (5, 5), so each direction gets its own bulge and the outline
	// closes without a seam. For size 48, half is 24 and r is 22.5.
	Canvas c(size, size);
	float half = size / 2.0f, r = half - 1.5f;
	auto outline = [=](float x, float y) {
		float dx = x - half, dy = y - half;
		float a = std::atan2(dy, dx);
		float wobble = 0.78f + 0.22f * valueNoise(std::cos(a) * 1.6f + 5, std::sin(a) * 1.6f + 5, seed);
		return std::hypot(dx, dy) - r * wobble;
	};
	// The dark fill reaches 0.8 pixels beyond the outline and is drawn first, so a dark rim shows
	// round the painted body.
	c.fill([&](float x, float y) { return outline(x, y) - 0.8f; }, shade(tone, 0.3f));
	c.paint(outline, [&](float x, float y) {
		float dx = (x - half) / r, dy = (y - half) / r;
		// -(dx + dy) grows toward the top-left. At the centre the clamp gives 0.3 and light is
		// 0.765; fractal noise then varies it by up to half again.
		float light = 0.6f + 0.55f * std::clamp(-(dx + dy) * 0.7f + 0.3f, -0.6f, 1.0f);
		float n = fractalNoise(x / size * 6, y / size * 6, seed + 7, 4);
		return shade(tone, light * (0.75f + 0.5f * n));
	});
	// Seeding with the rock's seed gives the same craters on every run. Up to 3 + size / 24
	// craters are tried, 5 for both sizes used, and any whose centre lies less than its radius
	// inside the outline is skipped.
	Random rnd(seed);
	for (int i = 0; i < 3 + size / 24; ++i) {
		float cx = half + rnd.range(-0.5f, 0.5f) * r, cy = half + rnd.range(-0.5f, 0.5f) * r,
			  cr = rnd.range(0.05f, 0.11f) * size;
		if (outline(cx, cy) > -cr)
			continue;
		c.fill(sdf::circle(cx, cy, cr), rgba(0, 0, 0, 45));
		c.fill(sdf::circle(cx + cr * 0.2f, cy + cr * 0.2f, cr * 0.75f), rgba(tone.r, tone.g, tone.b, 60));
	}
	return c;
}

void makeRocksAndBall(Output& out)
{
	out.picture("pics/Asteroid1.png", rock(48, 11, rgba(140, 120, 100)), Store::Alpha);
	out.picture("pics/Asteroid2.png", rock(64, 23, rgba(120, 115, 110)), Store::Alpha);

	Canvas ball(80, 80);
	// The dark disc is one pixel wider than the painted body, leaving a rim. The shading centre at
	// (28, 28) puts the highlight top-left, and eight rivets sit at 45-degree steps on a radius of
	// 30.
	ball.fill(sdf::circle(40, 40, 37.5f), rgba(25, 27, 32));
	ball.paint(sdf::circle(40, 40, 36.5f), [](float x, float y) {
		float d = std::hypot(x - 28, y - 28) / 55;
		return shade(rgba(120, 125, 140), 1.45f - d * 1.1f);
	});
	for (int i = 0; i < 8; ++i) {
		float a = i * 0.785398f;
		Vec base{40 + 30 * std::cos(a), 40 + 30 * std::sin(a)};
		ball.fill(sdf::circle(base.x, base.y, 3.2f), rgba(60, 62, 70));
		ball.fill(sdf::circle(base.x - 0.8f, base.y - 0.8f, 1.6f), rgba(200, 205, 215));
	}
	out.picture("pics/ball.png", ball, Store::Alpha);

	Canvas chain(20, 6);
	// The absolute value of the box's distance turns it into a band along its edge. Adding 1 moves
	// that edge a pixel inward, so the link is a hollow oval loop, not a bar.
	auto link = [](float x, float y) { return std::fabs(sdf::box(1, 0.5f, 19, 5.5f, 2.5f)(x, y) + 1.0f) - 1.1f; };
	chain.fill([&](float x, float y) { return link(x, y) - 0.5f; }, rgba(30, 30, 36));
	chain.paint(link, [](float, float y) { return shade(rgba(150, 155, 165), 1.3f - y / 8); });
	out.picture("pics/chain.png", chain, Store::Alpha);
}

// The escape pod: 20 x 14 on black (its colour key), the hull band in
// magenta takes the team colour.
void makePod(Output& out)
{
	Canvas c(20, 14, rgba(0, 0, 0));
	auto hull = sdf::ellipse(10, 7, 8.5f, 5.5f);
	c.paint(hull, [](float, float y) { return shade(rgba(170, 175, 185), 0.75f + 0.5f * (1 - y / 14)); });
	c.stamp(sdf::box(6, 2, 9, 12), magenta);
	c.fill(sdf::ellipse(14, 7, 2.5f, 2), rgba(120, 220, 255));
	c.fill(sdf::circle(2.5f, 7, 1.3f), rgba(255, 170, 60));
	out.picture("pics/ships/epod.png", c, Store::KeyedBlack);

	Canvas blank(1, 1);
	out.picture("pics/blank.png", blank, Store::Alpha);

	// The team arrow: a magenta body (tinted per team) with a dark rim.
	Canvas arrow(12, 10);
	// The arrow points along +x, tip at (11.5, 5) and notch at (4.5, 5). The dark shape is grown
	// by 0.6 and the magenta one shrunk by 0.5, so about 1.1 pixels of rim show round the body.
	sdf::Polygon shape({{11.5f, 5}, {2, 0.8f}, {4.5f, 5}, {2, 9.2f}});
	arrow.fill([&](float x, float y) { return shape(x, y) - 0.6f; }, rgba(40, 40, 48));
	arrow.stamp([&](float x, float y) { return shape(x, y) + 0.5f; }, magenta);
	out.picture("pics/arrow.png", arrow, Store::Alpha);
}

// Power-up badges: a glossy disc in the kind's colour with a white symbol.
using Symbol = std::function<void(Canvas&)>;

// Layers run from a translucent dark disc of radius 15, to the body shaded from a highlight at
// (12, 11), to a faint white ring, then the halo, the symbol and a gloss ellipse. The symbol is
// drawn on its own canvas first so that the halo can be built from its alpha.
void badge(Output& out, const std::string& name, const Rgba& colour, const Symbol& symbol)
{
	Canvas c(32, 32);
	c.fill(sdf::circle(16, 16, 15), rgba(20, 20, 28, 230));
	c.paint(sdf::circle(16, 16, 13.8f), [&](float x, float y) {
		float d = std::hypot(x - 12, y - 11) / 22;
		return shade(colour, 1.25f - d * 0.9f);
	});
	c.fill(sdf::ring(16, 16, 13.2f, 0.6f), rgba(255, 255, 255, 120));
	Canvas s(32, 32);
	symbol(s);
	// A dark halo round the symbol keeps it readable on bright colours.
	Canvas halo(32, 32);
	// Every pixel with any ink darkens its 3 × 3 neighbourhood at 60% of its own alpha, so the
	// halo reaches one pixel past the symbol. It is drawn before the symbol, which then covers its
	// inner part.
	s.each([&](int x, int y, Rgba& p) {
		if (p.a <= 0)
			return;
		for (int dy = -1; dy <= 1; ++dy)
			for (int dx = -1; dx <= 1; ++dx)
				halo.blend(x + dx, y + dy, rgba(25, 20, 30, p.a * 0.6f), 1);
	});
	c.draw(halo, 0, 0);
	c.draw(s, 0, 0);
	c.fill(sdf::ellipse(12, 9, 6, 3), rgba(255, 255, 255, 70));
	out.picture("pics/powerups/" + name + ".png", c, Store::Alpha);
}

const Rgba white = rgba(255, 255, 255);

void makePowerups(Output& out)
{
	// 16 points at 22.5-degree steps, starting straight up at -90 degrees, alternate radius 10 and
	// 4, giving eight points.
	badge(out, "ppower", rgba(230, 40, 30), [](Canvas& s) {
		// A burst: eight-pointed star.
		std::vector<Vec> pts;
		for (int i = 0; i < 16; ++i) {
			float a = i * 0.3926991f - 1.5707963f, r = i % 2 ? 4.0f : 10.0f;
			pts.push_back({16 + r * std::cos(a), 16 + r * std::sin(a)});
		}
		s.fill(sdf::Polygon(pts), white);
	});
	badge(out, "pdefense", rgba(135, 40, 175), [](Canvas& s) {
		s.fill(sdf::Polygon({{16, 6}, {24, 9}, {23, 17}, {16, 26}, {9, 17}, {8, 9}}), white);
		s.fill(sdf::Polygon({{16, 9}, {21, 11}, {20.5f, 16.5f}, {16, 22.5f}}), rgba(200, 170, 230));
	});
	// Two identical chevrons, offset 8 pixels along x, both point right.
	badge(out, "pspeed", rgba(245, 130, 20), [](Canvas& s) {
		for (float x : {8.0f, 16.0f})
			s.fill(sdf::Polygon({{x, 8}, {x + 4, 8}, {x + 10, 16}, {x + 4, 24}, {x, 24}, {x + 6, 16}}), white);
	});
	badge(out, "prange", rgba(240, 120, 230), [](Canvas& s) {
		s.fill(sdf::ring(16, 16, 7.5f, 1.4f), white);
		s.fill(sdf::box(15, 4, 17, 11), white);
		s.fill(sdf::box(15, 21, 17, 28), white);
		s.fill(sdf::box(4, 15, 11, 17), white);
		s.fill(sdf::box(21, 15, 28, 17), white);
		s.fill(sdf::circle(16, 16, 1.6f), white);
	});
	badge(out, "penergy", rgba(40, 200, 60), [](Canvas& s) {
		s.fill(sdf::Polygon({{19, 4}, {9, 18}, {15, 18}, {12, 28}, {23, 13}, {17, 13}, {21, 4}}), white);
	});
	badge(out, "pshield", rgba(30, 70, 235), [](Canvas& s) {
		s.fill(sdf::ring(16, 16, 8.5f, 1.6f), white);
		s.fill(sdf::ring(16, 16, 4.0f, 1.2f), rgba(255, 255, 255, 200));
	});
	// Three lines through the centre at 60-degree steps make six arms. At 0.65 of each half-arm,
	// two short strokes leave along side, which is d turned a quarter turn and scaled 0.3, and
	// lean outward by 0.25 d.
	badge(out, "pcooling", rgba(70, 140, 245), [](Canvas& s) {
		for (int i = 0; i < 3; ++i) {
			float a = i * 1.0471976f;
			Vec d{std::cos(a) * 10, std::sin(a) * 10};
			s.fill(sdf::segment(Vec{16, 16} - d, Vec{16, 16} + d, 1.3f), white);
			for (int k : {-1, 1}) {
				Vec tip = Vec{16, 16} + d * (0.65f * k);
				Vec side{-d.y * 0.3f, d.x * 0.3f};
				s.fill(sdf::segment(tip, tip + side + d * (0.25f * k), 0.9f), white);
				s.fill(sdf::segment(tip, tip - side + d * (0.25f * k), 0.9f), white);
			}
		}
	});
	badge(out, "pdash", rgba(215, 220, 230), [](Canvas& s) {
		Rgba ink = rgba(40, 50, 80);
		s.fill(sdf::Polygon({{26, 16}, {17, 8}, {17, 13}, {10, 13}, {10, 19}, {17, 19}, {17, 24}}), ink);
		for (float y : {11.0f, 16.0f, 21.0f})
			s.fill(sdf::segment(Vec{4, y}, Vec{8, y}, 0.9f), ink);
	});
	badge(out, "plaunch", rgba(160, 165, 175), [](Canvas& s) {
		s.fill(sdf::Polygon({{26, 16}, {22, 13}, {9, 13}, {6, 10}, {6, 22}, {9, 19}, {22, 19}}), white);
		s.fill(sdf::box(10, 14.5f, 20, 17.5f), rgba(220, 60, 50));
	});
	badge(out, "pcredits", rgba(240, 205, 30),
		[](Canvas& s) { s.textCentred("$", "DejaVuSans-Bold.ttf", 22, 16, 2, white); });
}

void makeMarkers(Output& out)
{
	Canvas shield(56, 56);
	// Alpha follows d to the sixth power, so the bubble stays faint until near its edge. It is 25
	// at the centre, about 27 at half radius, and 145 at the rim.
	shield.paint(sdf::circle(28, 28, 27), [](float x, float y) {
		float d = std::hypot(x - 28, y - 28) / 27;
		float rim = std::pow(d, 6.0f);
		return rgba(120 + 100 * rim, 190 + 60 * rim, 255, 25 + 120 * rim);
	});
	shield.fill(sdf::ellipse(20, 16, 8, 4), rgba(255, 255, 255, 50));
	out.picture("pics/shield.png", shield, Store::Alpha);

	Canvas star(24, 24);
	std::vector<Vec> pts;
	// Ten points at 36-degree steps from straight up, radius 11 and 4.5, make a five-pointed star.
	// Its centre sits at y 12.8, below the canvas centre.
	for (int i = 0; i < 10; ++i) {
		float a = i * 0.6283185f - 1.5707963f, r = i % 2 ? 4.5f : 11.0f;
		pts.push_back({12 + r * std::cos(a), 12.8f + r * std::sin(a)});
	}
	sdf::Polygon starShape(pts);
	star.fill([&](float x, float y) { return starShape(x, y) - 1.0f; }, rgba(60, 10, 10));
	star.paint(starShape, [](float, float y) { return mix(rgba(255, 240, 120), rgba(255, 90, 40), y / 24); });
	out.picture("pics/star.png", star, Store::Alpha);

	Canvas protect(24, 24);
	sdf::Polygon guard({{12, 1.5f}, {21, 5}, {20, 13}, {12, 22.5f}, {4, 13}, {3, 5}});
	protect.fill([&](float x, float y) { return guard(x, y) - 1.0f; }, rgba(10, 50, 20));
	protect.paint(guard, [](float, float y) { return mix(rgba(150, 255, 150), rgba(30, 160, 60), y / 24); });
	protect.fill(sdf::box(10.5f, 6, 13.5f, 17), white);
	protect.fill(sdf::box(6.5f, 10, 17.5f, 13), white);
	out.picture("pics/protect.png", protect, Store::Alpha);
}

// Projectile pictures, nose along +x, on black (their colour key). Each
// weapon's shot has its own outline and colour, so that the shots can be
// told apart in a battle; the width stays what the hit radius needs.
enum class Look { Tracer, Needle, Beads, Pellet, Dart, Slug, Shard, Disc, Orb, Ring, Bolt, Wave, Missile, Bomb };

struct Shot {
	const char* name;
	int w, h;
	Look look;
	Rgba colour;
	// Members are initialised in declaration order, so colour is set before this default reads it.
	// Entries that omit trim use their body colour.
	Rgba trim = colour; // a missile's nose and fins
	bool striped = false;
};

const Rgba hotWhite = rgba(255, 255, 240);

// A glowing body: the colour at its rim, white-hot toward its centre line.
template <class Sdf>
void hotBody(Canvas& c, Sdf shape, const Rgba& colour, float core)
{
	c.paint(shape, [&](float x, float y) {
		// Depth inside the edge is divided by core and clamped to 0 to 1, and white is mixed in up
		// to 60%. With core 1.2, a pixel 0.6 inside is mixed 30% toward white.
		float inside = std::clamp(-shape(x, y) / core, 0.0f, 1.0f);
		return mix(colour, hotWhite, inside * 0.6f);
	});
}

Canvas shot(const Shot& s)
{
	// The canvas is filled black because the pictures are stored with black as the colour key. cx
	// and cy are the centre.
	Canvas c(s.w, s.h, rgba(0, 0, 0));
	float w = static_cast<float>(s.w), h = static_cast<float>(s.h), cx = w / 2, cy = h / 2;
	switch (s.look) {
	case Look::Tracer:
		// A streak that burns brightest at its head.
		c.paint(sdf::ellipse(cx, cy, cx - 0.2f, std::max(0.7f, cy - 0.2f)), [&](float x, float) {
			float u = x / w;
			return u > 0.7f ? mix(s.colour, hotWhite, (u - 0.7f) * 2) : shade(s.colour, 0.55f + 0.65f * u);
		});
		break;
	case Look::Needle:
		// A long thin line, white along its middle, with a bright point.
		c.fill(sdf::segment({0.8f, cy}, {w - 0.8f, cy}, cy - 0.2f), shade(s.colour, 0.7f));
		c.fill(sdf::segment({2, cy}, {w - 1, cy}, 0.45f), mix(s.colour, hotWhite, 0.8f));
		c.fill(sdf::circle(w - 1.5f, cy, 1.2f), hotWhite);
		break;
	case Look::Beads:
		// Two rounds one behind the other, joined by a faint trail.
		c.fill(sdf::segment({1, cy}, {w - 2, cy}, 0.6f), shade(s.colour, 0.6f));
		// The front ball is centred cy from the nose so that it touches it: for 8 × 4 that is (6,
		// 2) with radius 1.9. The rear one, at (2.3, 2) with radius 1.3, is dimmer.
		hotBody(c, sdf::circle(w - cy, cy, cy - 0.1f), s.colour, 1.2f);
		hotBody(c, sdf::circle(cy + 0.3f, cy, cy - 0.7f), shade(s.colour, 0.8f), 1.0f);
		break;
	case Look::Pellet: hotBody(c, sdf::ellipse(cx, cy, cx - 0.2f, cy - 0.2f), s.colour, std::min(cx, cy) * 0.8f); break;
	case Look::Dart: {
		// An arrowhead.
		sdf::Polygon dart({{w - 0.2f, cy}, {0.3f, 0.2f}, {w * 0.4f, cy}, {0.3f, h - 0.2f}});
		c.fill(dart, s.colour);
		c.fill(sdf::segment({w * 0.45f, cy}, {w - 1.2f, cy}, 0.5f), hotWhite);
		break;
	}
	case Look::Slug:
		// The corner radius of cy - 0.5 rounds the ends fully. Shade falls from 1.4 on the centre
		// line to 0.7 at top and bottom, and a copper band crosses 30–45% of the length.
		c.paint(sdf::box(0.5f, 0.5f, w - 0.5f, h - 0.5f, cy - 0.5f),
			[&](float, float y) { return shade(s.colour, 1.4f - std::fabs(y - cy) / cy * 0.7f); });
		c.fill(sdf::box(w * 0.3f, 0.5f, w * 0.45f, h - 0.5f), rgba(200, 120, 60));
		break;
	case Look::Shard:
		// A jagged red-hot splinter.
		c.fill(sdf::Polygon({{w, cy - 0.6f}, {w * 0.45f, 0}, {0, h * 0.35f}, {w * 0.3f, h}, {w * 0.7f, h * 0.8f}}),
			s.colour);
		c.fill(sdf::circle(cx + 0.3f, cy - 0.2f, 0.8f), hotWhite);
		break;
	case Look::Disc: {
		// A spinning saw blade with six teeth round a dark hub.
		std::vector<Vec> teeth;
		// Twelve vertices at 30-degree steps alternate between radius cx - 0.2 and 0.72 cx, giving
		// six teeth: 4.8 and 3.6 for the 10 × 10 disc. sin(2a + 1) gives two light and two dark
		// sectors, so the blade looks lit as it spins.
		for (int i = 0; i < 12; ++i) {
			float a = i * 0.5235988f, r = i % 2 ? cx * 0.72f : cx - 0.2f;
			teeth.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
		}
		sdf::Polygon blade(teeth);
		c.paint(blade, [&](float x, float y) {
			float a = std::atan2(y - cy, x - cx);
			return shade(s.colour, 0.8f + 0.5f * (0.5f + 0.5f * std::sin(a * 2 + 1)));
		});
		c.fill(sdf::circle(cx, cy, cx * 0.32f), rgba(70, 75, 90));
		break;
	}
	case Look::Orb:
	case Look::Bomb:
		// Orb and Bomb share this ball, its highlight offset 0.8 pixels toward the top-left. A
		// bomb then adds a dark band and a red light.
		c.paint(sdf::circle(cx, cy, std::min(cx, cy) - 0.3f), [&](float x, float y) {
			float d = std::hypot(x - cx + 0.8f, y - cy + 0.8f) / std::min(cx, cy);
			return shade(s.colour, 1.35f - d * 0.7f);
		});
		if (s.look == Look::Bomb) {
			c.fill(sdf::box(cx - 1, 0.5f, cx + 1, h - 0.5f), rgba(50, 52, 45));
			c.fill(sdf::circle(cx + 2, cy - 2, 1.5f), rgba(255, 60, 40));
		}
		break;
	case Look::Ring:
		// A hollow pulse of energy.
		c.fill([&](float x, float y) { return std::fabs(sdf::ellipse(cx, cy, cx - 0.9f, cy - 0.9f)(x, y)) - 0.9f; },
			s.colour);
		break;
	case Look::Bolt:
		// A bolt of energy: a bright head trailing a tapering tail.
		c.fill(sdf::Polygon(
				   {{w - 0.3f, cy}, {w * 0.55f, 0.3f}, {0.2f, cy - 0.6f}, {0.2f, cy + 0.6f}, {w * 0.55f, h - 0.3f}}),
			shade(s.colour, 0.75f));
		hotBody(c, sdf::ellipse(w * 0.62f, cy, w * 0.3f, cy - 0.8f), s.colour, 1.5f);
		break;
	case Look::Missile: {
		// Body, nose cone and fins, the exhaust at the back; a bee missile
		// wears stripes.
		float half = h <= 4 ? h * 0.3f : h * 0.22f, top = cy - half, bottom = cy + half;
		c.fill(sdf::Polygon({{w * 0.7f, top}, {w * 0.25f, top}, {w * 0.25f, bottom}, {w * 0.7f, bottom}}),
			shade(s.colour, 1.05f));
		if (s.striped)
			for (float x : {w * 0.38f, w * 0.58f})
				c.fill(sdf::box(x - 0.5f, top, x + 0.5f, bottom), s.trim);
		c.fill(sdf::Polygon({{w - 0.3f, cy}, {w * 0.68f, top}, {w * 0.68f, bottom}}), mix(s.trim, hotWhite, 0.2f));
		c.fill(sdf::Polygon({{w * 0.4f, cy}, {w * 0.15f, 0.3f}, {w * 0.05f, 0.3f}, {w * 0.12f, cy},
				   {w * 0.05f, h - 0.3f}, {w * 0.15f, h - 0.3f}}),
			s.trim);
		c.fill(sdf::ellipse(w * 0.08f, cy, w * 0.1f, h * 0.18f), rgba(255, 200, 80));
		break;
	}
	case Look::Wave:
		// The ring is centred on the left edge with radius w - 1.5, so only an arc of it shows,
		// bulging toward the nose: 8.5 for the 10-wide ripple.
		c.paint(sdf::ring(0, cy, w - 1.5f, 1.3f),
			[&](float, float y) { return shade(s.colour, 1.2f - std::fabs(y - cy) / cy * 0.4f); });
		break;
	}
	return c;
}

void makeProjectiles(Output& out)
{
	// Rows without a trim take their body colour for nose and fins, and only the bee missile sets
	// striped.
	const Shot shots[] = {
		{"ShellCannonProj", 8, 4, Look::Tracer, rgba(255, 185, 40)},
		{"DroneCannonProj", 6, 4, Look::Pellet, rgba(235, 40, 45)},
		{"GatlingCannonProj", 6, 3, Look::Tracer, rgba(235, 230, 190)},
		{"ChaingunProj", 8, 4, Look::Beads, rgba(60, 230, 210)},
		{"SniperCannonProj", 14, 3, Look::Needle, rgba(140, 210, 255)},
		{"SpreadCannonProj", 6, 4, Look::Pellet, rgba(255, 95, 200)},
		{"AssaultCannonProj", 8, 5, Look::Dart, rgba(185, 255, 40)},
		{"SlugCannonProj", 10, 6, Look::Slug, rgba(165, 168, 180)},
		{"RipperCannonProj", 10, 10, Look::Disc, rgba(215, 225, 240)},
		{"RicochetCannonProj", 6, 6, Look::Orb, rgba(110, 255, 70)},
		{"ProjectorCannonProj", 10, 6, Look::Bolt, rgba(60, 230, 255)},
		{"ChargeLauncherProj", 12, 12, Look::Orb, rgba(255, 110, 210)},
		{"ShrapnelProj", 4, 4, Look::Shard, rgba(255, 90, 30)},
		{"PulseCannonProj", 10, 6, Look::Ring, rgba(130, 255, 190)},
		{"PulseLauncherProj", 12, 8, Look::Orb, rgba(255, 140, 60)},
		{"RippleCannonProj", 10, 10, Look::Wave, rgba(140, 255, 80)},
		{"WaveCannonProj", 12, 8, Look::Wave, rgba(70, 190, 255)},
		{"ArgonLaserProj", 6, 6, Look::Ring, rgba(90, 255, 210)},
		{"PulseLaserProj", 6, 6, Look::Ring, rgba(255, 60, 140)},
		{"BlueRocketProj", 14, 6, Look::Missile, rgba(60, 90, 255), rgba(150, 180, 255)},
		{"HomingMissileProj", 14, 6, Look::Missile, rgba(235, 235, 240), rgba(230, 50, 40)},
		// The three small missiles keep radius 10 whatever their pictures.
		{"RebelMissileProj", 12, 6, Look::Missile, rgba(90, 200, 60), rgba(40, 110, 30)},
		{"SwarmMissileProj", 10, 4, Look::Missile, rgba(255, 90, 50), rgba(150, 40, 25)},
		{"BeeMissileProj", 8, 4, Look::Missile, rgba(255, 215, 30), rgba(40, 32, 16), true},
		{"HomingPlasmaProj", 12, 12, Look::Orb, rgba(170, 80, 255)},
		{"RemoteBombPackProj", 12, 12, Look::Bomb, rgba(110, 125, 95)},
	};
	for (const Shot& s : shots)
		out.picture(std::string("pics/projectiles/") + s.name + ".png", shot(s), Store::KeyedBlack);
	// This extra picture uses the rebel missile's colours in a smaller 10 × 4 size.
	out.picture("pics/projectiles/rmp.png", shot({"rmp", 10, 4, Look::Missile, rgba(90, 200, 60), rgba(40, 110, 30)}),
		Store::KeyedBlack);
}

// The weapon direction editor's turret and barrel, and the check mark.
void makeEditorParts(Output& out)
{
	Canvas turret(32, 32);
	turret.fill(sdf::circle(16, 16, 14), rgba(30, 32, 40));
	turret.paint(sdf::circle(16, 16, 13),
		[](float x, float y) { return shade(rgba(130, 135, 150), 1.3f - std::hypot(x - 12, y - 12) / 25); });
	out.picture("pics/weapTurret.png", turret, Store::Alpha);

	// The barrel runs from the centre to the right edge, so turning the
	// picture about its centre swings it round the mount.
	Canvas barrel(48, 10);
	// The barrel starts at x 22, just left of the canvas centre 24, and ends at the right edge.
	barrel.fill(sdf::box(22, 1.5f, 47.5f, 8.5f, 1.5f), rgba(30, 32, 40));
	barrel.paint(sdf::box(23, 2.5f, 46.5f, 7.5f, 1),
		[](float, float y) { return shade(rgba(170, 175, 190), 1.3f - std::fabs(y - 5) / 4); });
	out.picture("pics/weapBarrel.png", barrel, Store::Alpha);

	Canvas check(16, 16);
	// Taking the smaller distance joins the two strokes into one shape. Growing it by 0.8 gives
	// the dark outline under the green tick.
	auto tick = [](float x, float y) {
		return std::min(
			sdf::segment({2.5f, 8.5f}, {6.5f, 12.5f}, 1.6f)(x, y), sdf::segment({6.5f, 12.5f}, {13.5f, 3}, 1.6f)(x, y));
	};
	check.fill([&](float x, float y) { return tick(x, y) - 0.8f; }, rgba(10, 40, 10));
	check.fill(tick, rgba(90, 240, 90));
	out.picture("pics/checkMark.png", check, Store::Alpha);
}

} // namespace

void makeItems(Output& out)
{
	makeRocksAndBall(out);
	makePod(out);
	makePowerups(out);
	makeMarkers(out);
	makeProjectiles(out);
	makeEditorParts(out);
}
