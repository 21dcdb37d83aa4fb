// Ships, the drone and the turret: 40 x 40 pictures (the drone smaller),
// nose along +x, with hard-edged magenta areas that take the detail colour.
#include "Art.h"
#include "Noise.h"
#include "Shapes.h"

#include <vector>

namespace {

const Rgba magenta = rgba(255, 0, 255);

enum class Kind { Wing, Body, Dark, Detail, Glass };
enum class Mirror { Axis, Pair, None };

struct Part {
	Kind kind;
	Mirror mirror;
	std::vector<Vec> points;
};

struct Engine {
	float x, y, r;
};

struct ShipDesign {
	const char* path;
	Rgba metal;
	std::vector<Part> parts;
	std::vector<Engine> engines;
	int size = 40;
};

// A part's distance function in design space (40 x 40, axis y = 20).
class PartShape {
public:
	explicit PartShape(const Part& p)
	{
		if (p.mirror == Mirror::Axis) {
			polys.push_back(sdf::mirroredY(p.points, 20));
		} else {
			polys.emplace_back(p.points);
			if (p.mirror == Mirror::Pair) {
				std::vector<Vec> m;
				for (auto it = p.points.rbegin(); it != p.points.rend(); ++it)
					m.push_back(Vec{it->x, 40 - it->y});
				polys.emplace_back(m);
			}
		}
	}
	float operator()(float x, float y) const
	{
		float d = 1e9f;
		for (const auto& p : polys)
			d = std::min(d, p(x, y));
		return d;
	}

private:
	std::vector<sdf::Polygon> polys;
};

Canvas paintShip(const ShipDesign& s)
{
	Canvas c(s.size, s.size);
	float k = s.size / 40.0f;
	auto scaled = [k](const auto& shape) { return [&shape, k](float x, float y) { return shape(x / k, y / k) * k; }; };
	std::vector<PartShape> shapes;
	for (const Part& p : s.parts)
		shapes.emplace_back(p);
	uint32_t seed = static_cast<uint32_t>(seedOf(s.path));

	auto solid = [&](float x, float y) {
		float d = 1e9f;
		for (size_t i = 0; i < shapes.size(); ++i)
			if (s.parts[i].kind == Kind::Wing || s.parts[i].kind == Kind::Body)
				d = std::min(d, shapes[i](x, y));
		return d;
	};
	// A dark rim one pixel round the whole outline.
	c.fill([&](float x, float y) { return scaled(solid)(x, y) - 1.0f; }, shade(s.metal, 0.3f));

	for (size_t i = 0; i < shapes.size(); ++i) {
		const Part& p = s.parts[i];
		auto shape = scaled(shapes[i]);
		switch (p.kind) {
		case Kind::Wing:
		case Kind::Body: {
			float base = p.kind == Kind::Wing ? 0.72f : 1.0f;
			c.paint(shape, [&, base](float x, float y) {
				float dx = x / k, dy = y / k;
				// Lit from the front: the nose bright, the tail in shadow, so
				// that the heading shows at a glance.
				float light = 0.66f + 0.4f * (1 - dy / 40) + 0.32f * (dx / 40);
				float spine = p.kind == Kind::Body ? 0.25f * std::exp(-(dy - 20) * (dy - 20) / 10) : 0;
				float panel = 0.92f + 0.16f * valueNoise(dx / 3, dy / 3, seed);
				return shade(s.metal, base * light * panel + spine);
			});
			// Panel seam: a faint darker line just inside the edge.
			c.fill([&](float x, float y) { return std::fabs(shape(x, y) + 1.8f) - 0.35f; }, rgba(0, 0, 0, 40));
			break;
		}
		case Kind::Dark: c.fill(shape, shade(s.metal, 0.4f)); break;
		case Kind::Detail: break;
		case Kind::Glass:
			c.paint(shape, [&](float, float y) {
				float t = std::clamp((y / k - 17) / 6, 0.0f, 1.0f);
				return mix(rgba(190, 250, 255), rgba(20, 70, 120), t);
			});
			break;
		}
	}
	for (const Engine& e : s.engines) {
		c.paint(sdf::circle(e.x * k, e.y * k, e.r * k * 1.6f), [&](float x, float y) {
			float d = std::hypot(x - e.x * k, y - e.y * k) / (e.r * k * 1.6f);
			return rgba(255, 150 + 90 * (1 - d), 40, 255 * (1 - d * 0.8f));
		});
		c.fill(sdf::circle(e.x * k, e.y * k, e.r * k * 0.6f), rgba(255, 245, 200));
	}
	// A white light on the tip of the nose.
	float nose = 0;
	for (const Part& p : s.parts)
		if (p.kind == Kind::Body)
			for (const Vec& v : p.points)
				nose = std::max(nose, v.x);
	c.fill(sdf::circle((nose - 1.6f) * k, 20 * k, 1.3f * k), rgba(255, 255, 235));
	// Detail areas last, hard-edged and fully opaque.
	for (size_t i = 0; i < shapes.size(); ++i)
		if (s.parts[i].kind == Kind::Detail)
			c.stamp(scaled(shapes[i]), magenta);
	return c;
}

const Rgba steel = rgba(150, 160, 175), gunmetal = rgba(110, 118, 128), sand = rgba(185, 165, 120),
		   olive = rgba(125, 140, 95), ivory = rgba(210, 205, 190), rust = rgba(160, 105, 80),
		   teal = rgba(90, 150, 150), violet = rgba(140, 120, 170);

using K = Kind;
using M = Mirror;

std::vector<ShipDesign> designs()
{
	return {
		// Delta-wing interceptor.
		{"pics/ships/ship01.png", steel,
			{{K::Wing, M::Axis, {{28, 18}, {12, 4}, {7, 4}, {9, 17}}},
				{K::Body, M::Axis, {{38, 20}, {31, 17.5f}, {16, 16}, {5, 17}, {3, 20}}},
				{K::Detail, M::Pair, {{13, 6}, {10.5f, 4.8f}, {8, 5}, {9, 8}}},
				{K::Detail, M::Axis, {{22, 20}, {20, 17.8f}, {14, 17.5f}, {14, 20}}},
				{K::Glass, M::Axis, {{33, 20}, {30, 18.4f}, {25, 18.4f}, {24, 20}}}},
			{{4, 18, 1.5f}, {4, 22, 1.5f}}},
		// Twin-boom gunship.
		{"pics/ships/ship02a.png", gunmetal,
			{{K::Wing, M::Axis, {{24, 17}, {22, 9}, {14, 9}, {12, 17}}},
				{K::Body, M::Pair, {{35, 10.5f}, {30, 8}, {6, 8}, {4, 10.5f}, {6, 13}, {30, 13}}},
				{K::Body, M::Axis, {{34, 20}, {28, 17}, {10, 17}, {8, 20}}},
				{K::Detail, M::Pair, {{28, 9}, {24, 9}, {24, 12}, {28, 12}}},
				{K::Glass, M::Axis, {{31, 20}, {28, 18.3f}, {24, 18.3f}, {23, 20}}}},
			{{5, 10.5f, 1.6f}, {5, 29.5f, 1.6f}}},
		// Twin boom with forward canards.
		{"pics/ships/ship02b.png", olive,
			{{K::Wing, M::Axis, {{30, 17}, {33, 11}, {29, 11}, {20, 17}}},
				{K::Wing, M::Axis, {{18, 17}, {12, 5}, {8, 5}, {9, 17}}},
				{K::Body, M::Axis, {{37, 20}, {31, 16.5f}, {10, 16.5f}, {5, 18}, {5, 20}}},
				{K::Detail, M::Pair, {{13, 7.5f}, {11, 5.5f}, {8.5f, 5.5f}, {9.3f, 7.5f}}},
				{K::Detail, M::Pair, {{31.5f, 12.5f}, {29.5f, 12.5f}, {28, 14}, {30.5f, 14}}},
				{K::Glass, M::Axis, {{34, 20}, {31, 18.4f}, {26, 18.4f}, {25, 20}}}},
			{{5.5f, 18.5f, 1.3f}, {5.5f, 21.5f, 1.3f}}},
		// Broad bomber with a wide square wing.
		{"pics/ships/ship02c.png", sand,
			{{K::Wing, M::Axis, {{26, 17}, {24, 5}, {13, 3}, {9, 5}, {9, 17}}},
				{K::Body, M::Axis, {{36, 20}, {31, 16}, {9, 15.5f}, {4, 17}, {4, 20}}},
				{K::Dark, M::Pair, {{22, 7}, {15, 6}, {15, 8}, {22, 9}}},
				{K::Detail, M::Pair, {{24, 10}, {20, 10}, {20, 12}, {25, 12}}},
				{K::Glass, M::Axis, {{32, 20}, {29, 18}, {24, 18}, {23, 20}}}},
			{{5, 17.5f, 1.4f}, {5, 22.5f, 1.4f}, {10, 5, 1.1f}, {10, 35, 1.1f}}},
		// Heavy cannon ship: a long gun on the nose.
		{"pics/ships/ship02d.png", rust,
			{{K::Wing, M::Axis, {{22, 17}, {16, 7}, {9, 7}, {7, 17}}},
				{K::Dark, M::Axis, {{39, 20}, {39, 19}, {28, 19}}},
				{K::Body, M::Axis, {{30, 20}, {27, 15}, {12, 14}, {5, 16}, {4, 20}}},
				{K::Detail, M::Pair, {{17, 9}, {15, 7.5f}, {10, 7.5f}, {10.8f, 9.5f}}},
				{K::Detail, M::Axis, {{25, 20}, {24, 16.5f}, {21, 16.3f}, {21, 20}}},
				{K::Glass, M::Axis, {{19, 20}, {17, 17}, {13, 17}, {12, 20}}}},
			{{5, 17.5f, 1.5f}, {5, 22.5f, 1.5f}}},
		// Saucer with a front fork.
		{"pics/ships/ship03a.png", ivory,
			{{K::Wing, M::Pair, {{37, 15}, {28, 12}, {26, 16}, {34, 17}}},
				{K::Body, M::Axis, {{30, 20}, {29, 14}, {25, 9.5f}, {19, 8}, {13, 9.5f}, {9, 14}, {8, 20}}},
				{K::Detail, M::Axis, {{15, 20}, {14.5f, 17}, {12.5f, 15}, {11, 17}, {10.8f, 20}}},
				{K::Detail, M::Pair, {{22, 10.5f}, {19, 9.8f}, {16, 10.5f}, {16.5f, 12}, {21.5f, 12}}},
				{K::Glass, M::Axis, {{26, 20}, {25, 16.5f}, {21, 15}, {19, 16.5f}, {18.5f, 20}}}},
			{{8.5f, 17, 1.2f}, {8.5f, 23, 1.2f}}},
		// Ring ship: a saucer with side pods.
		{"pics/ships/ship03b.png", teal,
			{{K::Wing, M::Pair, {{26, 5}, {22, 3}, {12, 3}, {10, 6}, {14, 9}, {24, 9}}},
				{K::Body, M::Axis, {{34, 20}, {31, 14}, {24, 10}, {14, 10.5f}, {8, 15}, {7, 20}}},
				{K::Detail, M::Pair, {{22, 4.5f}, {14, 4.5f}, {13, 6.5f}, {23, 6.5f}}},
				{K::Dark, M::Axis, {{20, 20}, {19, 17}, {14, 16.5f}, {12, 20}}},
				{K::Glass, M::Axis, {{31, 20}, {29.5f, 16.5f}, {25, 15.5f}, {23, 20}}}},
			{{11, 6, 1.2f}, {11, 34, 1.2f}, {7.5f, 20, 1.6f}}},
		// Long needle racer.
		{"pics/ships/ship04.png", violet,
			{{K::Wing, M::Axis, {{16, 18}, {8, 9}, {5, 9}, {6, 18}}},
				{K::Wing, M::Axis, {{30, 19}, {27, 15}, {25.5f, 15}, {26, 19}}},
				{K::Body, M::Axis, {{39, 20}, {30, 18.5f}, {10, 17.5f}, {3, 18.5f}, {2, 20}}},
				{K::Detail, M::Axis, {{30, 20}, {28.5f, 18.9f}, {16, 18.4f}, {16, 20}}},
				{K::Detail, M::Pair, {{10, 11}, {8, 9.6f}, {6, 9.6f}, {6.3f, 11}}},
				{K::Glass, M::Axis, {{35, 20}, {33, 19}, {29, 19}, {28, 20}}}},
			{{3, 20, 1.6f}}},
		// Armoured block hauler.
		{"pics/ships/ship05a.png", olive,
			{{K::Wing, M::Pair, {{30, 8}, {28, 5}, {10, 5}, {8, 8}, {10, 11}, {28, 11}}},
				{K::Body, M::Axis, {{35, 20}, {35, 14}, {31, 11}, {8, 11}, {5, 14}, {5, 20}}},
				{K::Dark, M::Axis, {{25, 20}, {25, 15}, {12, 15}, {12, 20}}},
				{K::Detail, M::Pair, {{26, 6.5f}, {12, 6.5f}, {12, 9}, {26, 9}}},
				{K::Glass, M::Axis, {{33, 20}, {33, 16}, {29, 15}, {28, 20}}}},
			{{6, 16, 1.4f}, {6, 24, 1.4f}, {9, 8, 1.2f}, {9, 32, 1.2f}}},
		// Wedge with a split tail.
		{"pics/ships/ship05b.png", gunmetal,
			{{K::Wing, M::Pair, {{12, 14}, {4, 6}, {2, 8}, {7, 16}}},
				{K::Body, M::Axis, {{38, 20}, {30, 16}, {16, 10}, {9, 10}, {8, 15}, {10, 20}}},
				{K::Detail, M::Pair, {{24, 14}, {17, 11.5f}, {13, 11.5f}, {14, 14.5f}}},
				{K::Detail, M::Pair, {{6, 9.5f}, {4.5f, 7.5f}, {3.5f, 8.5f}, {5.5f, 11}}},
				{K::Glass, M::Axis, {{33, 20}, {30, 18}, {25, 17.5f}, {24, 20}}}},
			{{11, 16, 1.3f}, {11, 24, 1.3f}}},
		// Crescent: forward-swept wings.
		{"pics/ships/ship06.png", steel,
			{{K::Wing, M::Axis, {{20, 18}, {30, 6}, {27, 4}, {14, 12}, {11, 18}}},
				{K::Body, M::Axis, {{34, 20}, {29, 17.5f}, {12, 16.5f}, {6, 17.5f}, {5, 20}}},
				{K::Detail, M::Pair, {{28.5f, 5.5f}, {26.5f, 4.6f}, {23, 7}, {25, 8.5f}}},
				{K::Detail, M::Axis, {{16, 20}, {15, 17.8f}, {9, 17.8f}, {9, 20}}},
				{K::Glass, M::Axis, {{31, 20}, {28, 18.3f}, {23, 18.3f}, {22, 20}}}},
			{{5.5f, 18.3f, 1.3f}, {5.5f, 21.7f, 1.3f}}},
		// The drone: a small hull slung between two sensor pods, forward
		// prongs, the team colour along the pods and a chevron on its back.
		{"pics/ships/drone01.png", rgba(165, 150, 135),
			{{K::Dark, M::Pair, {{20, 10}, {15, 10}, {14, 16}, {19, 16}}},
				{K::Body, M::Pair, {{39, 15}, {32, 11.5f}, {25, 12.5f}, {26, 16.5f}, {33, 16}}},
				{K::Wing, M::Pair, {{25, 8}, {21, 5}, {12, 5}, {8, 8}, {12, 11}, {21, 11}}},
				{K::Body, M::Axis, {{32, 20}, {29, 15}, {23, 12.5f}, {15, 13}, {9, 16}, {8, 20}}},
				{K::Detail, M::Pair, {{22, 5.6f}, {12.5f, 5.6f}, {10.8f, 7.4f}, {23.2f, 7.4f}}},
				{K::Detail, M::Axis, {{19.5f, 20}, {16, 16.6f}, {13, 16.6f}, {16.5f, 20}}},
				{K::Glass, M::Axis, {{30, 20}, {28.5f, 17.8f}, {25, 17.8f}, {24, 20}}}},
			{{9, 20, 1.7f}, {9, 8, 1.1f}, {9, 32, 1.1f}}, 28},
	};
}

// The turret: an armoured octagonal mount lit from the top-left, a round
// head with twin barrels along +x, the team colour on four corner lights
// of the mount and a band across the back of the head.
void makeTurret(Output& out)
{
	Canvas c(40, 40);
	std::vector<Vec> corners;
	for (int i = 0; i < 8; ++i) {
		float a = i * 0.785398f + 0.3927f;
		corners.push_back({20 + 17.5f * std::cos(a), 20 + 17.5f * std::sin(a)});
	}
	sdf::Polygon mount(corners);
	c.fill([&](float x, float y) { return mount(x, y) - 0.8f; }, rgba(28, 30, 36));
	c.paint(mount, [&](float x, float y) {
		// A bevel: the rim catches the light on the top-left and falls into
		// shadow on the bottom-right; the plate inside is flat and darker.
		float edge = -mount(x, y), n = valueNoise(x / 4, y / 4, 200);
		float toward = std::clamp(-((x - 20) + (y - 20)) / 24, -1.0f, 1.0f);
		float light = edge < 2.5f ? 0.85f + 0.45f * toward : 0.72f + 0.12f * toward;
		return shade(rgba(118, 124, 134), light * (0.9f + 0.15f * n));
	});
	for (int i = 0; i < 4; ++i) {
		float a = i * 1.5707963f + 0.785398f;
		Vec at{20 + 13 * std::cos(a), 20 + 13 * std::sin(a)};
		c.fill(sdf::circle(at.x, at.y, 2.6f), rgba(30, 32, 38));
		c.stamp(sdf::circle(at.x, at.y, 1.6f), magenta);
	}
	for (int i = 0; i < 4; ++i) {
		float a = i * 1.5707963f;
		c.fill(sdf::circle(20 + 12.5f * std::cos(a), 20 + 12.5f * std::sin(a), 1.0f), rgba(55, 58, 66));
	}
	// Twin barrels with muzzle rings.
	for (float y : {16.8f, 23.2f}) {
		c.fill(sdf::box(22, y - 2, 39.5f, y + 2, 1), rgba(26, 28, 34));
		c.paint(sdf::box(23, y - 1.2f, 38.8f, y + 1.2f, 0.8f),
			[y](float, float py) { return shade(rgba(150, 156, 168), 1.15f - 0.45f * std::fabs(py - y + 0.4f)); });
		c.fill(sdf::box(35.5f, y - 1.8f, 37, y + 1.8f, 0.4f), rgba(70, 74, 84));
	}
	// The head: a dark collar, a lit dome, a sensor slit and the team band.
	c.fill(sdf::circle(19, 20, 9.8f), rgba(24, 26, 32));
	c.paint(sdf::circle(19, 20, 8.8f), [](float x, float y) {
		float d = std::hypot(x - 16, y - 17) / 13;
		return shade(rgba(140, 146, 158), 1.3f - d * 0.75f);
	});
	c.stamp([](float x, float y) { return std::max(std::fabs(x - 12.5f) - 1.2f, sdf::circle(19, 20, 8.2f)(x, y)); },
		magenta);
	c.fill(sdf::box(22.5f, 18.6f, 27, 21.4f, 1), rgba(30, 34, 44));
	c.fill(sdf::box(23.5f, 19.3f, 26.3f, 20.7f, 0.6f), rgba(255, 90, 60));
	out.picture("pics/turrets/turret01.png", c, Store::Alpha);
}

// The window icon: the first ship, nose up, on a round badge.
void makeIcon(Output& out, ShipDesign ship)
{
	Canvas c(32, 32);
	c.fill(sdf::circle(16, 16, 15.5f), rgba(15, 20, 40));
	c.paint(sdf::circle(16, 16, 14.5f),
		[](float x, float y) { return mix(rgba(60, 90, 170), rgba(20, 30, 70), std::hypot(x - 11, y - 10) / 24); });
	c.fill(sdf::ring(16, 16, 14, 0.8f), rgba(255, 200, 90));
	ship.size = 28;
	for (Part& p : ship.parts)
		if (p.kind == Kind::Detail)
			p.kind = Kind::Dark;
	Canvas s = paintShip(ship);
	Canvas up(28, 28);
	for (int y = 0; y < 28; ++y)
		for (int x = 0; x < 28; ++x)
			up.at(x, y) = s.at(27 - y, x);
	c.draw(up, 2, 2);
	out.picture("pics/icon.png", c, Store::Alpha);
}

} // namespace

void makeShips(Output& out)
{
	for (const ShipDesign& d : designs())
		out.picture(d.path, paintShip(d), Store::Alpha);
	makeTurret(out);
	makeIcon(out, designs()[0]);
}
