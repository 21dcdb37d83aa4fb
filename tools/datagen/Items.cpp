// The small pictures of the battle: rocks, the ball and chain, the escape
// pod, the team arrow, power-up badges, shield bubble, objective markers,
// projectiles and the weapon editor's turret and barrel.
#include "Art.h"
#include "Noise.h"
#include "Shapes.h"

#include <functional>

namespace {

const Rgba magenta = rgba(255, 0, 255);

// A lumpy rock: a noisy disc lit from the top-left, with craters.
Canvas rock(int size, uint32_t seed, const Rgba& tone)
{
	Canvas c(size, size);
	float half = size / 2.0f, r = half - 1.5f;
	auto outline = [=](float x, float y) {
		float dx = x - half, dy = y - half;
		float a = std::atan2(dy, dx);
		float wobble = 0.78f + 0.22f * valueNoise(std::cos(a) * 1.6f + 5, std::sin(a) * 1.6f + 5, seed);
		return std::hypot(dx, dy) - r * wobble;
	};
	c.fill([&](float x, float y) { return outline(x, y) - 0.8f; }, shade(tone, 0.3f));
	c.paint(outline, [&](float x, float y) {
		float dx = (x - half) / r, dy = (y - half) / r;
		float light = 0.6f + 0.55f * std::clamp(-(dx + dy) * 0.7f + 0.3f, -0.6f, 1.0f);
		float n = fractalNoise(x / size * 6, y / size * 6, seed + 7, 4);
		return shade(tone, light * (0.75f + 0.5f * n));
	});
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
	sdf::Polygon shape({{11.5f, 5}, {2, 0.8f}, {4.5f, 5}, {2, 9.2f}});
	arrow.fill([&](float x, float y) { return shape(x, y) - 0.6f; }, rgba(40, 40, 48));
	arrow.stamp([&](float x, float y) { return shape(x, y) + 0.5f; }, magenta);
	out.picture("pics/arrow.png", arrow, Store::Alpha);
}

// Power-up badges: a glossy disc in the kind's colour with a white symbol.
using Symbol = std::function<void(Canvas&)>;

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
	shield.paint(sdf::circle(28, 28, 27), [](float x, float y) {
		float d = std::hypot(x - 28, y - 28) / 27;
		float rim = std::pow(d, 6.0f);
		return rgba(120 + 100 * rim, 190 + 60 * rim, 255, 25 + 120 * rim);
	});
	shield.fill(sdf::ellipse(20, 16, 8, 4), rgba(255, 255, 255, 50));
	out.picture("pics/shield.png", shield, Store::Alpha);

	Canvas star(24, 24);
	std::vector<Vec> pts;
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

// Projectile pictures, nose along +x, on black (their colour key).
enum class Look { Tracer, Slug, Orb, Disc, Missile, Wave, Bomb };

struct Shot {
	const char* name;
	int w, h;
	Look look;
	Rgba colour;
};

Canvas shot(const Shot& s)
{
	Canvas c(s.w, s.h, rgba(0, 0, 0));
	float cx = s.w / 2.0f, cy = s.h / 2.0f;
	switch (s.look) {
	case Look::Tracer:
		c.paint(sdf::ellipse(cx, cy, cx - 0.3f, std::max(0.6f, cy - 0.4f)),
			[&](float x, float) { return mix(shade(s.colour, 0.6f), shade(s.colour, 1.6f), x / s.w); });
		break;
	case Look::Slug:
		c.paint(sdf::box(0.5f, 0.5f, s.w - 0.5f, s.h - 0.5f, cy - 0.5f),
			[&](float, float y) { return shade(s.colour, 1.4f - std::fabs(y - cy) / cy * 0.7f); });
		break;
	case Look::Orb:
	case Look::Bomb:
		c.paint(sdf::circle(cx, cy, std::min(cx, cy) - 0.3f), [&](float x, float y) {
			float d = std::hypot(x - cx, y - cy) / std::min(cx, cy);
			return shade(s.colour, 1.9f - d * 1.2f);
		});
		if (s.look == Look::Bomb) {
			c.fill(sdf::box(cx - 1, 0.5f, cx + 1, s.h - 0.5f), rgba(60, 60, 70));
			c.fill(sdf::circle(cx + 2, cy - 2, 1.5f), rgba(255, 60, 40));
		}
		break;
	case Look::Disc:
		c.paint(sdf::circle(cx, cy, std::min(cx, cy) - 0.3f), [&](float x, float y) {
			float a = std::atan2(y - cy, x - cx);
			return shade(s.colour, 0.8f + 0.6f * (0.5f + 0.5f * std::sin(a * 4)));
		});
		break;
	case Look::Missile:
		c.fill(sdf::Polygon({{s.w - 0.3f, cy}, {s.w * 0.7f, cy - s.h * 0.22f}, {s.w * 0.25f, cy - s.h * 0.22f},
				   {s.w * 0.25f, cy + s.h * 0.22f}, {s.w * 0.7f, cy + s.h * 0.22f}}),
			shade(s.colour, 1.2f));
		c.fill(sdf::Polygon({{s.w * 0.4f, cy}, {s.w * 0.15f, 0.3f}, {s.w * 0.05f, 0.3f}, {s.w * 0.12f, cy},
				   {s.w * 0.05f, s.h - 0.3f}, {s.w * 0.15f, s.h - 0.3f}}),
			shade(s.colour, 0.8f));
		c.fill(sdf::ellipse(s.w * 0.08f, cy, s.w * 0.1f, s.h * 0.18f), rgba(255, 200, 80));
		break;
	case Look::Wave:
		c.paint(sdf::ring(0, cy, s.w - 1.5f, 1.3f),
			[&](float, float y) { return shade(s.colour, 1.5f - std::fabs(y - cy) / cy * 0.6f); });
		break;
	}
	return c;
}

void makeProjectiles(Output& out)
{
	const Rgba gold = rgba(255, 215, 90), grey = rgba(170, 170, 180), cyan = rgba(90, 220, 255),
			   green = rgba(90, 255, 120), red = rgba(255, 90, 70), blue = rgba(80, 130, 255),
			   violet = rgba(210, 120, 255);
	const Shot shots[] = {
		{"ShellCannonProj", 8, 4, Look::Tracer, gold},
		{"DroneCannonProj", 6, 4, Look::Tracer, rgba(255, 160, 90)},
		{"GatlingCannonProj", 6, 2, Look::Tracer, rgba(255, 240, 150)},
		{"ChaingunProj", 8, 3, Look::Tracer, rgba(255, 190, 80)},
		{"SniperCannonProj", 14, 2, Look::Tracer, rgba(255, 255, 220)},
		{"SpreadCannonProj", 6, 4, Look::Tracer, rgba(255, 200, 120)},
		{"AssaultCannonProj", 8, 4, Look::Tracer, rgba(255, 170, 60)},
		{"SlugCannonProj", 10, 6, Look::Slug, grey},
		{"RipperCannonProj", 10, 10, Look::Disc, rgba(220, 230, 240)},
		{"RicochetCannonProj", 6, 6, Look::Orb, rgba(200, 255, 160)},
		{"ProjectorCannonProj", 10, 6, Look::Orb, cyan},
		{"ChargeLauncherProj", 12, 12, Look::Orb, rgba(255, 120, 220)},
		{"ShrapnelProj", 4, 4, Look::Slug, rgba(230, 180, 120)},
		{"PulseCannonProj", 10, 6, Look::Orb, rgba(150, 255, 200)},
		{"PulseLauncherProj", 12, 8, Look::Orb, rgba(255, 150, 80)},
		{"RippleCannonProj", 10, 10, Look::Wave, green},
		{"WaveCannonProj", 12, 8, Look::Wave, cyan},
		{"ArgonLaserProj", 6, 6, Look::Orb, rgba(120, 255, 120)},
		{"PulseLaserProj", 6, 6, Look::Orb, red},
		{"BlueRocketProj", 14, 6, Look::Missile, blue},
		{"HomingMissileProj", 14, 6, Look::Missile, rgba(220, 220, 225)},
		{"RebelMissileProj", 10, 4, Look::Missile, rgba(200, 200, 120)},
		{"SwarmMissileProj", 10, 4, Look::Missile, rgba(230, 150, 120)},
		{"BeeMissileProj", 8, 4, Look::Missile, rgba(255, 220, 60)},
		{"HomingPlasmaProj", 12, 12, Look::Orb, violet},
		{"RemoteBombPackProj", 12, 12, Look::Bomb, rgba(150, 160, 150)},
	};
	for (const Shot& s : shots)
		out.picture(std::string("pics/projectiles/") + s.name + ".png", shot(s), Store::KeyedBlack);
	out.picture(
		"pics/projectiles/rmp.png", shot({"rmp", 10, 4, Look::Missile, rgba(200, 200, 120)}), Store::KeyedBlack);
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
	barrel.fill(sdf::box(22, 1.5f, 47.5f, 8.5f, 1.5f), rgba(30, 32, 40));
	barrel.paint(sdf::box(23, 2.5f, 46.5f, 7.5f, 1),
		[](float, float y) { return shade(rgba(170, 175, 190), 1.3f - std::fabs(y - 5) / 4); });
	out.picture("pics/weapBarrel.png", barrel, Store::Alpha);

	Canvas check(16, 16);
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
