// Pictures named by the hand-written data: component pictures (40 x 40, by
// the component's kind), wall and junk pictures of the maps, and the dialog
// scenes' character pictures. A default set is drawn as well, so that new
// maps and scenes have pictures to name.
#include "Art.h"
#include "Noise.h"
#include "Shapes.h"

#include <cctype>

namespace {

// The tier-like number in a file name ("hull3.png" -> 3), 1 when none.
int numberIn(const std::string& path) {
	int n = 0;
	for (char ch : path)
		if (std::isdigit(static_cast<unsigned char>(ch))) n = n * 10 + (ch - '0');
	return n > 0 ? n : 1;
}

Rgba accentFor(int n) {
	const Rgba accents[] = {rgba(205, 127, 50), rgba(190, 195, 205), rgba(240, 200, 60), rgba(90, 220, 255),
		rgba(170, 110, 255), rgba(255, 90, 80), rgba(120, 240, 120), rgba(255, 160, 220)};
	return accents[(n - 1) % 8];
}

// A module plate: every component sits on one, rimmed in its tier colour.
Canvas plate(const Rgba& accent) {
	Canvas c(40, 40);
	c.fill(sdf::box(1, 1, 39, 39, 6), rgba(15, 17, 24, 235));
	c.paint(sdf::box(2.5f, 2.5f, 37.5f, 37.5f, 5), [](float, float y) { return shade(rgba(60, 66, 80), 1.2f - y / 60); });
	c.fill([](float x, float y) { return std::fabs(sdf::box(2.5f, 2.5f, 37.5f, 37.5f, 5)(x, y) + 0.8f) - 0.7f; }, accent);
	return c;
}

void drawEngine(Canvas& c, const Rgba& a) {
	c.paint(sdf::Polygon({{10, 13}, {24, 15}, {32, 10}, {32, 30}, {24, 25}, {10, 27}}),
			[](float, float y) { return shade(rgba(150, 155, 170), 1.3f - std::fabs(y - 20) / 14); });
	c.fill(sdf::ellipse(32, 20, 3, 10), rgba(40, 40, 50));
	c.fill(sdf::ellipse(33, 20, 2, 7.5f), rgba(255, 160, 60));
	c.fill(sdf::box(12, 17, 22, 23, 1.5f), a);
}

void drawBoosters(Canvas& c, const Rgba& a) {
	for (float y : {13.0f, 27.0f}) {
		c.paint(sdf::box(9, y - 4, 27, y + 4, 3), [y](float, float py) { return shade(rgba(150, 155, 170), 1.3f - std::fabs(py - y) / 6); });
		c.fill(sdf::Polygon({{27, y - 3}, {33, y - 5}, {33, y + 5}, {27, y + 3}}), rgba(90, 95, 110));
		c.fill(sdf::ellipse(33.5f, y, 1.5f, 4), rgba(255, 180, 80));
		c.fill(sdf::box(12, y - 1.5f, 20, y + 1.5f, 1), a);
	}
}

void drawHull(Canvas& c, const Rgba& a) {
	sdf::Polygon plateShape({{20, 6}, {32, 12}, {32, 28}, {20, 34}, {8, 28}, {8, 12}});
	c.paint(plateShape, [](float x, float y) { return shade(rgba(140, 145, 160), 1.35f - (x + y) / 70); });
	c.fill([&](float x, float y) { return std::fabs(plateShape(x, y) + 3) - 0.8f; }, shade(a, 0.9f));
	for (Vec v : {Vec{20, 11}, Vec{27, 15}, Vec{27, 25}, Vec{20, 29}, Vec{13, 25}, Vec{13, 15}})
		c.fill(sdf::circle(v.x, v.y, 1.2f), rgba(60, 62, 72));
}

void drawRadar(Canvas& c, const Rgba& a) {
	c.fill(sdf::box(18, 26, 22, 34), rgba(110, 115, 130));
	c.paint(sdf::ellipse(20, 18, 13, 9), [](float x, float y) { return shade(rgba(190, 195, 210), 1.3f - (x + y) / 60); });
	c.fill(sdf::ellipse(20, 18, 9, 5.5f), rgba(90, 95, 110));
	c.fill(sdf::segment({20, 18}, {27, 9}, 1), a);
	c.fill(sdf::circle(27, 9, 2), a);
}

void drawReactor(Canvas& c, const Rgba& a) {
	c.paint(sdf::box(11, 7, 29, 33, 4), [](float x, float) { return shade(rgba(120, 125, 140), 1.35f - std::fabs(x - 17) / 14); });
	c.paint(sdf::box(14, 11, 26, 29, 3), [&](float x, float y) {
		float d = std::hypot(x - 20, y - 20) / 12;
		return mix(rgba(255, 255, 230), a, std::min(1.0f, d * 1.3f));
	});
	for (float y : {10.0f, 30.0f}) c.fill(sdf::box(9, y - 1.5f, 31, y + 1.5f, 1), rgba(80, 84, 96));
}

void drawShieldGen(Canvas& c, const Rgba& a) {
	c.fill(sdf::box(10, 27, 30, 33, 2), rgba(100, 105, 120));
	c.paint(sdf::ellipse(20, 27, 9, 9), [](float x, float y) { return shade(rgba(170, 180, 200), 1.35f - (x + y - 30) / 30); });
	for (float r : {12.0f, 16.0f}) {
		c.fill([&](float x, float y) { return std::max(sdf::ring(20, 27, r, 0.9f)(x, y), y - 24); }, rgba(a.r, a.g, a.b, 200));
	}
}

void drawStealth(Canvas& c, const Rgba& a) {
	c.paint(sdf::ellipse(20, 20, 14, 8), [](float, float y) { return shade(rgba(90, 95, 120), 1.2f - std::fabs(y - 20) / 12); });
	c.fill(sdf::circle(20, 20, 5), rgba(20, 22, 30));
	c.fill(sdf::circle(20, 20, 3), a);
	c.fill(sdf::segment({7, 31}, {33, 9}, 1.6f), rgba(220, 225, 235));
}

void drawSpecial(Canvas& c, const Rgba& a, const std::string& path) {
	// A chip with the ability's initial.
	c.paint(sdf::box(8, 8, 32, 32, 4), [](float x, float y) { return shade(rgba(70, 60, 100), 1.3f - (x + y) / 80); });
	for (int i = 0; i < 4; ++i)
		for (float side : {5.5f, 34.5f}) {
			c.fill(sdf::box(11 + i * 5.5f, side - 1.5f, 13 + i * 5.5f, side + 1.5f), rgba(200, 190, 120));
			c.fill(sdf::box(side - 1.5f, 11 + i * 5.5f, side + 1.5f, 13 + i * 5.5f), rgba(200, 190, 120));
		}
	std::string name = path.substr(path.rfind('/') + 1);
	size_t under = name.find('_');
	char initial = static_cast<char>(std::toupper(static_cast<unsigned char>(name[under == std::string::npos ? 0 : under + 1])));
	c.textCentred(std::string(1, initial), "DejaVuSans-Bold.ttf", 16, 20, 10, a);
}

void drawWeapon(Canvas& c, const Rgba& a) {
	c.fill(sdf::box(8, 15, 24, 27, 3), rgba(120, 125, 140));
	c.fill(sdf::box(22, 18, 35, 22, 1), rgba(170, 175, 190));
	c.fill(sdf::box(11, 18, 19, 24, 1.5f), a);
}

Canvas component(const std::string& path, const std::string& kind) {
	Rgba accent = accentFor(numberIn(path));
	Canvas c = plate(accent);
	if (kind == "Engine") drawEngine(c, accent);
	else if (kind == "Boosters") drawBoosters(c, accent);
	else if (kind == "Hull") drawHull(c, accent);
	else if (kind == "Radar") drawRadar(c, accent);
	else if (kind == "Reactor") drawReactor(c, accent);
	else if (kind == "ShieldGen") drawShieldGen(c, accent);
	else if (kind == "Stealth") drawStealth(c, accent);
	else if (kind == "Special") drawSpecial(c, accent, path);
	else drawWeapon(c, accent);
	return c;
}

// Armour plating for walls, tiling every 64 pixels.
Canvas wall(int w, int h, uint32_t seed) {
	Canvas c(w, h);
	c.paint([](float, float) { return -1.0f; }, [&](float x, float y) {
		float px = std::fmod(x, 64.0f), py = std::fmod(y, 64.0f);
		float edge = std::min({px, py, 64 - px, 64 - py});
		float bevel = edge < 2 ? 0.55f : edge < 4 ? 1.25f : 1.0f;
		float n = fractalNoise(x / 24, y / 24, seed, 3);
		bool rivet = std::hypot(std::fmod(px + 56, 48.0f) - 4, std::fmod(py + 56, 48.0f) - 4) < 1.8f;
		Rgba base = mix(rgba(95, 100, 112), rgba(120, 110, 95), n * 0.5f);
		return shade(base, (rivet ? 0.6f : 1.0f) * bevel * (0.8f + 0.35f * n));
	});
	return c;
}

// Wreckage: a jagged shard of hull plating.
Canvas wreck(int size, uint32_t seed) {
	Canvas c(size, size);
	Random rnd(seed);
	std::vector<Vec> pts;
	float half = size / 2.0f;
	for (int i = 0; i < 9; ++i) {
		float a = i * 0.6981317f + rnd.range(-0.2f, 0.2f), r = half * rnd.range(0.55f, 0.95f);
		pts.push_back({half + r * std::cos(a), half + r * std::sin(a)});
	}
	sdf::Polygon shard(pts);
	c.fill([&](float x, float y) { return shard(x, y) - 1; }, rgba(30, 30, 36));
	c.paint(shard, [&](float x, float y) {
		float n = fractalNoise(x / 6, y / 6, static_cast<uint32_t>(seed), 3);
		return shade(rgba(130, 125, 120), (1.3f - (x + y) / (3 * size)) * (0.75f + 0.4f * n));
	});
	c.fill(sdf::segment({half * 0.5f, half}, {half * 1.5f, half * 0.8f}, 1.2f), rgba(200, 90, 40));
	return c;
}

Canvas rockPicture(int size, uint32_t seed) {
	Canvas c(size, size);
	float half = size / 2.0f, r = half - 1.5f;
	auto outline = [=](float x, float y) {
		float a = std::atan2(y - half, x - half);
		float k = 0.8f + 0.2f * valueNoise(std::cos(a) * 1.5f + 3, std::sin(a) * 1.5f + 3, seed);
		return std::hypot(x - half, y - half) - r * k;
	};
	c.fill([&](float x, float y) { return outline(x, y) - 0.8f; }, rgba(30, 26, 22));
	c.paint(outline, [&](float x, float y) {
		float n = fractalNoise(x / size * 5, y / size * 5, seed + 3, 4);
		float light = 1.25f - ((x - half) + (y - half)) / (2.5f * r);
		return shade(rgba(125, 110, 95), light * (0.7f + 0.5f * n));
	});
	return c;
}

// A character from the waist up, facing right: colours and features come
// from the name, so each character keeps one look in all its pictures.
Canvas character(const std::string& name) {
	Random rnd(seedOf(name));
	const Rgba skins[] = {rgba(240, 205, 175), rgba(205, 160, 120), rgba(150, 105, 75), rgba(95, 65, 45), rgba(225, 185, 150)};
	const Rgba hairs[] = {rgba(40, 30, 25), rgba(120, 70, 35), rgba(210, 180, 110), rgba(150, 40, 30), rgba(190, 190, 200),
		rgba(30, 30, 40)};
	const Rgba suits[] = {rgba(50, 80, 140), rgba(120, 40, 40), rgba(60, 100, 70), rgba(90, 80, 110), rgba(150, 120, 60),
		rgba(70, 70, 80)};
	Rgba skin = skins[rnd.below(5)], hair = hairs[rnd.below(6)], suit = suits[rnd.below(6)];
	bool helmet = rnd.below(3) == 0, longHair = rnd.below(2) == 0;
	Canvas c(160, 240);
	const Rgba line = rgba(25, 22, 30);
	// Body and arms.
	sdf::Polygon body({{30, 240}, {34, 150}, {55, 128}, {105, 128}, {126, 150}, {130, 240}});
	c.fill([&](float x, float y) { return body(x, y) - 2; }, line);
	c.paint(body, [&](float x, float) { return shade(suit, 1.2f - std::fabs(x - 70) / 120); });
	c.fill(sdf::box(76, 150, 84, 240), shade(suit, 0.7f));
	c.fill(sdf::circle(100, 170, 6), rgba(240, 210, 90));
	c.fill(sdf::Polygon({{62, 128}, {80, 150}, {98, 128}}), shade(suit, 1.4f));
	// Neck and head, turned a little to the right.
	c.fill(sdf::box(70, 105, 92, 135, 4), shade(skin, 0.85f));
	auto head = sdf::ellipse(84, 78, 30, 37);
	c.fill([&](float x, float y) { return head(x, y) - 2; }, line);
	c.paint(head, [&](float x, float y) { return shade(skin, 1.15f - std::hypot(x - 95, y - 65) / 120); });
	c.fill(sdf::Polygon({{110, 76}, {121, 92}, {110, 95}}), shade(skin, 0.95f));
	c.fill(sdf::ellipse(100, 73, 4.5f, 3.5f), rgba(250, 250, 250));
	c.fill(sdf::circle(102, 73, 2.3f), rgba(40, 60, 90));
	c.fill(sdf::segment({94, 64}, {107, 65}, 1.5f), shade(hair, 0.8f));
	c.fill(sdf::segment({98, 103}, {109, 101}, 1.3f), rgba(150, 70, 70));
	c.fill(sdf::ellipse(70, 80, 5, 8), shade(skin, 0.85f));
	if (helmet) {
		auto dome = [&](float x, float y) { return std::max(sdf::ellipse(82, 70, 35, 34)(x, y), y - 66); };
		c.fill([&](float x, float y) { return dome(x, y) - 2; }, line);
		c.paint(dome, [&](float x, float y) { return shade(rgba(200, 205, 215), 1.2f - (x + y) / 300); });
		c.fill(sdf::box(48, 60, 118, 68, 3), shade(suit, 1.1f));
	} else {
		auto top = [&](float x, float y) { return std::max(sdf::ellipse(82, 66, 33, 30)(x, y), y - (longHair ? 120 : 70) + (x > 95 ? 40 : 0)); };
		c.fill([&](float x, float y) { return top(x, y) - 1.5f; }, line);
		c.paint(top, [&](float x, float y) { return shade(hair, 1.25f - (y - 36) / 100 - std::fabs(x - 80) / 200); });
	}
	return c;
}

} // namespace

void makeComponents(Output& out, const Wanted& wanted) {
	for (const auto& [path, kind] : wanted.components)
		if (!out.has(path)) out.picture(path, component(path, kind), Store::Alpha);
}

void makeWallsAndJunk(Output& out, const Wanted& wanted) {
	std::map<std::string, std::pair<int, int>> walls = {{"pics/walls/plating.png", {256, 256}}};
	for (const auto& [path, size] : wanted.walls) {
		auto& s = walls[path];
		s = {std::max({s.first, size.first, 64}), std::max({s.second, size.second, 64})};
	}
	for (const auto& [path, size] : walls)
		if (!out.has(path)) out.picture(path, wall(size.first, size.second, static_cast<uint32_t>(seedOf(path))), Store::Alpha);

	std::map<std::string, float> junk = {{"pics/junk/rock1.png", 20}, {"pics/junk/rock2.png", 30}, {"pics/junk/wreck1.png", 18}};
	for (const auto& [path, radius] : wanted.junk) junk[path] = std::max(junk[path], radius);
	for (const auto& [path, radius] : junk) {
		if (out.has(path)) continue;
		int size = std::clamp(static_cast<int>(std::ceil(radius * 2)), 16, 160);
		uint32_t seed = static_cast<uint32_t>(seedOf(path));
		bool metal = path.find("wreck") != std::string::npos || path.find("debris") != std::string::npos ||
				path.find("scrap") != std::string::npos;
		out.picture(path, metal ? wreck(size, seed) : rockPicture(size, seed), Store::Alpha);
	}
}

void makeCharacters(Output& out, const Wanted& wanted) {
	std::map<std::string, std::pair<std::string, std::string>> pictures = wanted.characters;
	// Defaults for scenes still to be written: pics/characters/<name>_left.png
	// faces left, <name>_right.png faces right.
	for (const char* name : {"pilot", "commander", "engineer", "rival"})
		for (const char* side : {"left", "right"})
			pictures.emplace(std::string("pics/characters/") + name + "_" + side + ".png", std::make_pair(name, side));
	for (const auto& [path, who] : pictures) {
		if (out.has(path)) continue;
		Canvas facingRight = character(who.first);
		bool left = who.second == "left" || (who.second != "right" && path.find("left") != std::string::npos);
		out.picture(path, left ? facingRight.mirrored() : facingRight, Store::Alpha);
	}
}
