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
int numberIn(const std::string& path)
{
	int n = 0;
	// Digits are joined in reading order wherever they stand, so "hull12.png" and "a1b2.png" both
	// give 12; a name with no digits, or only zeros, falls back to 1.
	for (char ch : path)
		if (std::isdigit(static_cast<unsigned char>(ch)))
			n = n * 10 + (ch - '0');
	return n > 0 ? n : 1;
}

// Picks one of eight tier colours; numbers above eight wrap around, so tier 9 reuses the first
// colour and tier 10 the second.
Rgba accentFor(int n)
{
	const Rgba accents[] = {rgba(205, 127, 50), rgba(190, 195, 205), rgba(240, 200, 60), rgba(90, 220, 255),
		rgba(170, 110, 255), rgba(255, 90, 80), rgba(120, 240, 120), rgba(255, 160, 220)};
	return accents[(n - 1) % 8];
}

// A module plate: every component sits on one, rimmed in its tier colour.
Canvas plate(const Rgba& accent)
{
	Canvas c(40, 40);
	// Three layers in order: a dark, slightly translucent base one pixel in from the canvas edge,
	// then a lighter face inset another 1.5 pixels that darkens toward the bottom, then the accent
	// rim.
	c.fill(sdf::box(1, 1, 39, 39, 6), rgba(15, 17, 24, 235));
	c.paint(
		sdf::box(2.5f, 2.5f, 37.5f, 37.5f, 5), [](float, float y) { return shade(rgba(60, 66, 80), 1.2f - y / 60); });
	// Shifting the face's distance by 0.8 and taking its absolute value turns the border into a
	// line: the value is negative only where the distance lies between -1.5 and -0.1, a band about
	// 1.4 pixels wide just inside the face.
	c.fill(
		[](float x, float y) { return std::fabs(sdf::box(2.5f, 2.5f, 37.5f, 37.5f, 5)(x, y) + 0.8f) - 0.7f; }, accent);
	return c;
}

void drawEngine(Canvas& c, const Rgba& a)
{
	// The nozzle body is lit brightest along its middle row (y = 20); the exhaust rim and glow sit
	// at its right end, and the accent badge goes last so it stays on top.
	c.paint(sdf::Polygon({{10, 13}, {24, 15}, {32, 10}, {32, 30}, {24, 25}, {10, 27}}),
		[](float, float y) { return shade(rgba(150, 155, 170), 1.3f - std::fabs(y - 20) / 14); });
	c.fill(sdf::ellipse(32, 20, 3, 10), rgba(40, 40, 50));
	c.fill(sdf::ellipse(33, 20, 2, 7.5f), rgba(255, 160, 60));
	c.fill(sdf::box(12, 17, 22, 23, 1.5f), a);
}

void drawBoosters(Canvas& c, const Rgba& a)
{
	// Two pods placed symmetrically about the plate's middle, each lit along its own centre line.
	for (float y : {13.0f, 27.0f}) {
		c.paint(sdf::box(9, y - 4, 27, y + 4, 3),
			[y](float, float py) { return shade(rgba(150, 155, 170), 1.3f - std::fabs(py - y) / 6); });
		c.fill(sdf::Polygon({{27, y - 3}, {33, y - 5}, {33, y + 5}, {27, y + 3}}), rgba(90, 95, 110));
		c.fill(sdf::ellipse(33.5f, y, 1.5f, 4), rgba(255, 180, 80));
		c.fill(sdf::box(12, y - 1.5f, 20, y + 1.5f, 1), a);
	}
}

void drawHull(Canvas& c, const Rgba& a)
{
	sdf::Polygon plateShape({{20, 6}, {32, 12}, {32, 28}, {20, 34}, {8, 28}, {8, 12}});
	// Brightness falls with x + y, so the plate is lit from the top-left.
	c.paint(plateShape, [](float x, float y) { return shade(rgba(140, 145, 160), 1.35f - (x + y) / 70); });
	// Using the same absolute-value trick as plate(), this draws an accent line about three pixels
	// inside the hexagon: the value is negative where the distance lies between -3.8 and -2.2.
	c.fill([&](float x, float y) { return std::fabs(plateShape(x, y) + 3) - 0.8f; }, shade(a, 0.9f));
	for (Vec v : {Vec{20, 11}, Vec{27, 15}, Vec{27, 25}, Vec{20, 29}, Vec{13, 25}, Vec{13, 15}})
		c.fill(sdf::circle(v.x, v.y, 1.2f), rgba(60, 62, 72));
}

void drawRadar(Canvas& c, const Rgba& a)
{
	// The stand is filled first, so the dish drawn over it hides its top end.
	c.fill(sdf::box(18, 26, 22, 34), rgba(110, 115, 130));
	c.paint(
		sdf::ellipse(20, 18, 13, 9), [](float x, float y) { return shade(rgba(190, 195, 210), 1.3f - (x + y) / 60); });
	c.fill(sdf::ellipse(20, 18, 9, 5.5f), rgba(90, 95, 110));
	c.fill(sdf::segment({20, 18}, {27, 9}, 1), a);
	c.fill(sdf::circle(27, 9, 2), a);
}

void drawReactor(Canvas& c, const Rgba& a)
{
	c.paint(sdf::box(11, 7, 29, 33, 4),
		[](float x, float) { return shade(rgba(120, 125, 140), 1.35f - std::fabs(x - 17) / 14); });
	// The core runs from near-white at its centre to the accent colour: d reaches 1 twelve pixels
	// out, and the 1.3 factor makes the accent full from about 9.2 pixels on.
	c.paint(sdf::box(14, 11, 26, 29, 3), [&](float x, float y) {
		float d = std::hypot(x - 20, y - 20) / 12;
		return mix(rgba(255, 255, 230), a, std::min(1.0f, d * 1.3f));
	});
	for (float y : {10.0f, 30.0f})
		c.fill(sdf::box(9, y - 1.5f, 31, y + 1.5f, 1), rgba(80, 84, 96));
}

void drawShieldGen(Canvas& c, const Rgba& a)
{
	c.fill(sdf::box(10, 27, 30, 33, 2), rgba(100, 105, 120));
	c.paint(sdf::ellipse(20, 27, 9, 9),
		[](float x, float y) { return shade(rgba(170, 180, 200), 1.35f - (x + y - 30) / 30); });
	for (float r : {12.0f, 16.0f}) {
		// Taking the larger of the ring's distance and y - 24 cuts each ring off below y = 24, so
		// only arcs above the dome show; alpha 200 lets the plate show through.
		c.fill([&](float x, float y) { return std::max(sdf::ring(20, 27, r, 0.9f)(x, y), y - 24); },
			rgba(a.r, a.g, a.b, 200));
	}
}

void drawStealth(Canvas& c, const Rgba& a)
{
	c.paint(sdf::ellipse(20, 20, 14, 8),
		[](float, float y) { return shade(rgba(90, 95, 120), 1.2f - std::fabs(y - 20) / 12); });
	c.fill(sdf::circle(20, 20, 5), rgba(20, 22, 30));
	c.fill(sdf::circle(20, 20, 3), a);
	// The diagonal slash is drawn last, across the lens.
	c.fill(sdf::segment({7, 31}, {33, 9}, 1.6f), rgba(220, 225, 235));
}

// The symbol of a special ability, by the ability named in the file name
// ("special_dash.png"); unknown ones show their initial.
std::string specialSymbol(const std::string& path)
{
	static const std::map<std::string, std::string> symbols = {{"dash", "»"}, {"reverse", "↺"}, {"flip", "⇅"},
		{"forcefield", "◎"}, {"teleport", "✦"}, {"repel", "☼"}, {"drain", "▽"}, {"drainall", "▼"}, {"massive", "■"},
		{"colorswap", "◐"}, {"illusion", "☯"}, {"deflect", "⇄"}, {"mirage", "≋"}, {"vorlash", "☄"}, {"ballchain", "●"},
		{"magma", "♨"}, {"ambush", "☠"}};
	// Keeps the part after the last slash (with no slash, rfind gives npos and npos + 1 wraps to
	// 0, keeping the whole path), then cuts at the first dot.
	std::string name = path.substr(path.rfind('/') + 1);
	name = name.substr(0, name.find('.'));
	size_t under = name.find('_');
	// The ability is whatever follows the first underscore, so "special_drainall.png" gives
	// "drainall"; a name without an underscore is used whole.
	std::string type = under == std::string::npos ? name : name.substr(under + 1);
	auto it = symbols.find(type);
	if (it != symbols.end())
		return it->second;
	// An unknown ability shows its first letter upper-cased; an empty one, as from "special_.png",
	// shows S.
	return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(type.empty() ? 'S' : type[0]))));
}

void drawSpecial(Canvas& c, const Rgba& a, const std::string& path)
{
	// A chip with the ability's symbol.
	c.paint(sdf::box(8, 8, 32, 32, 4), [](float x, float y) { return shade(rgba(70, 60, 100), 1.3f - (x + y) / 80); });
	// For each i, four pins are drawn: one on the top row and one on the bottom row (y 5.5 and
	// 34.5), and one on the left and one on the right column; they start at 11, 16.5, 22 and 27.5
	// along the edge.
	for (int i = 0; i < 4; ++i)
		for (float side : {5.5f, 34.5f}) {
			c.fill(sdf::box(11 + i * 5.5f, side - 1.5f, 13 + i * 5.5f, side + 1.5f), rgba(200, 190, 120));
			c.fill(sdf::box(side - 1.5f, 11 + i * 5.5f, side + 1.5f, 13 + i * 5.5f), rgba(200, 190, 120));
		}
	std::string symbol = specialSymbol(path);
	int tw, th;
	// The symbol is measured first so that its box is centred on (20, 20); integer division rounds
	// the halves down.
	Canvas::textSize(symbol, "DejaVuSans-Bold.ttf", 17, tw, th);
	c.text(symbol, "DejaVuSans-Bold.ttf", 17, 20 - tw / 2, 20 - th / 2, shade(a, 1.3f));
}

void drawWeapon(Canvas& c, const Rgba& a)
{
	c.fill(sdf::box(8, 15, 24, 27, 3), rgba(120, 125, 140));
	c.fill(sdf::box(22, 18, 35, 22, 1), rgba(170, 175, 190));
	c.fill(sdf::box(11, 18, 19, 24, 1.5f), a);
}

Canvas component(const std::string& path, const std::string& kind)
{
	// Specials have no tier number in their names: their colour comes from the name.
	Rgba accent = accentFor(kind == "Special" ? static_cast<int>(seedOf(path) % 8) + 1 : numberIn(path));
	// The plate's rim and every detail drawn below share this one accent.
	Canvas c = plate(accent);
	// Any kind not named in this chain falls through to the weapon drawing.
	if (kind == "Engine")
		drawEngine(c, accent);
	else if (kind == "Boosters")
		drawBoosters(c, accent);
	else if (kind == "Hull")
		drawHull(c, accent);
	else if (kind == "Radar")
		drawRadar(c, accent);
	else if (kind == "Reactor")
		drawReactor(c, accent);
	else if (kind == "ShieldGen")
		drawShieldGen(c, accent);
	else if (kind == "Stealth")
		drawStealth(c, accent);
	else if (kind == "Special")
		drawSpecial(c, accent, path);
	else
		drawWeapon(c, accent);
	return c;
}

// Armour plating for walls, tiling every 64 pixels: bevelled panels with
// a rivet in each corner and a hazard stripe on every third row.
Canvas wall(int w, int h, uint32_t seed)
{
	Canvas c(w, h);
	// The distance is -1 everywhere, so every pixel gets coverage 1 and no block is skipped;
	// paint() here just runs the colour function over the whole canvas.
	c.paint([](float, float) { return -1.0f; },
		[&](float x, float y) {
			// px and py are the position inside the current 64-pixel tile; edge is the distance to
			// that tile's nearest border.
			float px = std::fmod(x, 64.0f), py = std::fmod(y, 64.0f);
			float edge = std::min({px, py, 64 - px, 64 - py});
			// The outer 1.5 pixels form a dark groove. The next two pixels form a bevel that is
			// bright in the tile's top-left quarter and dark elsewhere, so the panel looks raised.
			float bevel = edge < 1.5f ? 0.45f : edge < 3.5f ? (px < 32 && py < 32 ? 1.35f : 0.8f) : 1.0f;
			float n = fractalNoise(x / 24, y / 24, seed, 3);
			// Rivet centres sit 7 pixels in from the corner of whichever quarter the pixel lies
			// in, which gives four per tile.
			float cx = px < 32 ? 7 : 57, cy = py < 32 ? 7 : 57;
			float rivet = std::hypot(px - cx, py - cy);
			Rgba base = mix(rgba(96, 102, 116), rgba(126, 116, 100), n * 0.6f);
			// Stripes appear on tile rows 1, 4, 7 and so on, in the band 24 to 40 pixels into the
			// tile, and stop at the bevel. Using x + py makes them diagonal with a period of 16: 8
			// yellow, 8 dark.
			bool stripes = static_cast<int>(y / 64) % 3 == 1 && py > 24 && py < 40 && edge >= 3.5f;
			if (stripes)
				base = std::fmod(x + py, 16.0f) < 8 ? rgba(220, 170, 40) : rgba(40, 38, 36);
			// Within 1.2 pixels of a rivet centre is the bright head; from 1.2 to 2.2 is a dark
			// ring around it.
			float k = rivet < 2.2f ? (rivet < 1.2f ? 1.5f : 0.55f) : 1.0f;
			return shade(base, k * bevel * (0.82f + 0.3f * n));
		});
	return c;
}

// Distance from p to the polyline through the points.
float polylineDistance(const std::vector<Vec>& line, Vec p)
{
	// With fewer than two points no segment is measured, and the result stays 1e9, which counts as
	// far away.
	float d = 1e9f;
	for (size_t i = 0; i + 1 < line.size(); ++i)
		d = std::min(d, sdf::segment(line[i], line[i + 1], 0)(p.x, p.y));
	return d;
}

// Wreckage: a section of hull torn out of a ship. Two edges are the
// plate's own straight, bevelled edges; the rest is torn and scorched, with
// the ribs of the frame sticking out of it. The plating carries panel seams
// with rivets and a band of hazard paint, lit from the top-left.
Canvas wreck(int size, uint32_t seed)
{
	Canvas c(size, size);
	Random rnd(seed);
	float s = static_cast<float>(size);
	// The three fixed corners are a on the left, b at the top and e on the right; a-b and b-e are
	// the straight edges.
	Vec a{s * 0.1f, s * 0.34f}, b{s * 0.62f, s * 0.08f}, e{s * 0.93f, s * 0.5f};
	// The torn edge runs from e back to a with jagged bites out of it.
	std::vector<Vec> torn{e};
	Vec mid{s * rnd.range(0.45f, 0.6f), s * rnd.range(0.82f, 0.92f)};
	for (int i = 1; i < 10; ++i) {
		float u = i / 10.0f;
		// The first half of the steps runs from e toward mid and the second from mid toward a,
		// with u going from 0.1 to 0.9.
		Vec p = u < 0.5f ? e + (mid - e) * (u * 2) : mid + (a - mid) * ((u - 0.5f) * 2);
		Vec inward = Vec{s / 2, s / 2} - p;
		// Each point is pulled toward the canvas centre by up to 22% of the way. Odd points get
		// the full pull and even ones 35% of it, so deep and shallow bites alternate.
		p = p + inward * (rnd.range(0.0f, 0.22f) * (i % 2 ? 1.0f : 0.35f));
		torn.push_back(p);
	}
	torn.push_back(a);
	std::vector<Vec> outline{a, b, e};
	// The outline is a, b, e and then the torn points without their first and last entries (e and
	// a), which are already in it; the polygon closes from the last torn point back to a.
	outline.insert(outline.end(), torn.begin() + 1, torn.end() - 1);
	sdf::Polygon plate(outline);

	// Ribs of the frame, behind the plate, reaching out past the torn edge.
	for (int i = 0; i < 3; ++i) {
		// The ribs start at 30%, 52% and 74% along a-e, raised by 5% of the size, and run downward
		// 30-42% of the size, past the torn edge. The plate painted afterwards hides their upper
		// ends.
		Vec from = a + (e - a) * (0.3f + 0.22f * i) + Vec{0, -s * 0.05f};
		Vec to = from + Vec{s * rnd.range(-0.06f, 0.06f), s * rnd.range(0.3f, 0.42f)};
		c.fill(sdf::segment(from, to, s * 0.035f + 0.8f), rgba(25, 24, 26));
		// The factor is 1.3 left of the rib's start, 1.05 at from.x and 0.8 to its right, so the
		// rib is lit from the left.
		c.paint(sdf::segment(from, to, s * 0.035f), [&](float x, float) {
			return shade(rgba(95, 90, 88), 0.8f + 0.5f * std::clamp((from.x - x) / (s * 0.05f) + 0.5f, 0.0f, 1.0f));
		});
	}
	// A dark outline one pixel beyond the plate, laid down before the plating.
	c.fill([&](float x, float y) { return plate(x, y) - 1; }, rgba(24, 24, 28));
	// Panel seams parallel to the long straight edge.
	Vec along = (b - a) * (1 / length(b - a)), across{-along.y, along.x};
	// For size 40 the seam spacing is max(6, 9.6) = 9.6 pixels.
	float seamStep = std::max(6.0f, s * 0.24f);
	// Adding 1000 steps keeps fmod's argument positive for points with a negative dot product, so
	// the offset stays within 0..seamStep.
	auto seamOffset = [&](Vec p) { return std::fmod(dot(p - a, across) + 1000 * seamStep, seamStep); };
	c.paint(plate, [&](float x, float y) {
		Vec p{x, y};
		float n = fractalNoise(x / 5, y / 5, seed, 3);
		float edgeA = sdf::segment(a, b, 0)(x, y), edgeB = sdf::segment(b, e, 0)(x, y);
		// The edge a-b gets a bright bevel within 2 pixels, and b-e a dark one.
		float bevel = edgeA < 2 ? 1.35f : edgeB < 2 ? 0.7f : 1.0f;
		float light = 1.15f - 0.45f * (x + y) / (2 * s);
		Rgba base = rgba(116, 124, 138);
		float band = dot(p - a, across);
		// The hazard band lies between 1.15 and 1.65 seam steps from a-b, inside the second panel;
		// its stripes are diagonal with a period of 8.
		if (band > seamStep * 1.15f && band < seamStep * 1.65f)
			base = std::fmod(dot(p - a, along) + band, 8.0f) < 4 ? rgba(200, 160, 50) : rgba(50, 48, 46);
		float seam = seamOffset(p);
		// Past each seam line, one pixel is dark and the next is bright.
		float seamShade = seam < 1 ? 0.55f : seam < 2 ? 1.2f : 1.0f;
		// Scorch falls off exponentially from the torn edge: 1 on it and about 0.37 at 9% of the
		// size away. At most 75% of the colour gives way to the burn tone.
		float scorch = std::exp(-polylineDistance(torn, p) / (s * 0.09f));
		Rgba col = shade(base, bevel * seamShade * light * (0.8f + 0.35f * n));
		return mix(col, rgba(35, 28, 24), 0.75f * scorch * (0.6f + 0.4f * n));
	});
	// Rivets along the seams, where the plating is whole.
	for (float k = 1; k < 4; ++k)
		for (float u = 0.12f; u < 1; u += 0.17f) {
			// Rivets go on seams k = 1..3 at six points along a-b (u = 0.12, 0.29, up to 0.97),
			// each 2.5 pixels before its seam line.
			Vec p = a + (b - a) * u + across * (seamStep * k - 2.5f);
			// A rivet is placed only where it is at least 2 pixels inside the plate and farther
			// than 12% of the size from the torn edge.
			if (plate(p.x, p.y) < -2 && polylineDistance(torn, p) > s * 0.12f) {
				c.fill(sdf::circle(p.x, p.y, 0.9f), rgba(50, 52, 58));
				c.fill(sdf::circle(p.x - 0.3f, p.y - 0.3f, 0.45f), rgba(200, 205, 215));
			}
		}
	// Embers still glowing in the torn metal.
	for (size_t i = 1; i + 1 < torn.size(); i += 2) {
		// Embers go at torn points 1, 3, 5, 7 and 9, moved 6% toward the centre so they sit just
		// inside the edge.
		Vec p = torn[i] + (Vec{s / 2, s / 2} - torn[i]) * 0.06f;
		c.fill(sdf::circle(p.x, p.y, 0.9f), rgba(255, 140, 50, 220));
	}
	return c;
}

Canvas rockPicture(int size, uint32_t seed)
{
	Canvas c(size, size);
	float half = size / 2.0f, r = half - 1.5f;
	// The radius is varied by noise sampled through the angle's cosine and sine, on a circle of
	// radius 1.5 around (3, 3). The outline therefore varies smoothly and meets itself where atan2
	// jumps from π to -π.
	auto outline = [=](float x, float y) {
		float a = std::atan2(y - half, x - half);
		float k = 0.8f + 0.2f * valueNoise(std::cos(a) * 1.5f + 3, std::sin(a) * 1.5f + 3, seed);
		return std::hypot(x - half, y - half) - r * k;
	};
	// A dark rim 0.8 pixels beyond the outline, under the rock's face.
	c.fill([&](float x, float y) { return outline(x, y) - 0.8f; }, rgba(30, 26, 22));
	c.paint(outline, [&](float x, float y) {
		float n = fractalNoise(x / size * 5, y / size * 5, seed + 3, 4);
		// The light falls off toward the lower right, so the rock is lit from the top-left.
		float light = 1.25f - ((x - half) + (y - half)) / (2.5f * r);
		return shade(rgba(125, 110, 95), light * (0.7f + 0.5f * n));
	});
	return c;
}

enum class Hair { Short, Long, Crop, Bun };
enum class Extra { None, Cap, Goggles, Headset };

struct Look {
	// hair is the hair colour; hair_ below is the hair style.
	Rgba skin, hair, suit, trim;
	Hair hair_;
	Extra extra;
};

// The known cast gets hand-picked looks; anyone else gets one from the name.
Look lookFor(const std::string& name)
{
	if (name == "Varo")
		return {
			rgba(205, 160, 120), rgba(150, 150, 160), rgba(40, 60, 110), rgba(240, 200, 90), Hair::Crop, Extra::Cap};
	if (name == "Pell")
		return {
			rgba(240, 205, 175), rgba(180, 90, 40), rgba(160, 105, 50), rgba(90, 90, 100), Hair::Short, Extra::Goggles};
	if (name == "Juno")
		return {
			rgba(150, 105, 75), rgba(35, 28, 40), rgba(40, 110, 120), rgba(200, 230, 240), Hair::Long, Extra::Headset};
	// Anyone else gets a generator seeded from the name. The draws come in order: skin, hair,
	// suit, then style and extra. Reordering them changes every generated look.
	Random rnd(seedOf(name));
	const Rgba skins[] = {
		rgba(240, 205, 175), rgba(205, 160, 120), rgba(150, 105, 75), rgba(95, 65, 45), rgba(225, 185, 150)};
	const Rgba hairs[] = {
		rgba(40, 30, 25), rgba(120, 70, 35), rgba(210, 180, 110), rgba(150, 40, 30), rgba(190, 190, 200)};
	const Rgba suits[] = {rgba(50, 80, 140), rgba(120, 40, 40), rgba(60, 100, 70), rgba(90, 80, 110), rgba(70, 70, 80)};
	Look l{
		skins[rnd.below(5)], hairs[rnd.below(5)], suits[rnd.below(5)], rgba(230, 200, 100), Hair::Short, Extra::None};
	// below(4) picks among the four styles and the four extras, so a new enumerator also needs a
	// larger count here.
	l.hair_ = static_cast<Hair>(rnd.below(4));
	l.extra = static_cast<Extra>(rnd.below(4));
	return l;
}

// A character from the waist up, facing right, lit from the upper left.
Canvas character(const std::string& name)
{
	Look l = lookFor(name);
	Canvas c(160, 240);
	const Rgba ink = rgba(25, 22, 30);
	// Draws the shape grown by 1.8 pixels in ink, then the shape itself over it, which leaves a
	// 1.8-pixel outline.
	auto outlined = [&](const auto& shape, const auto& colour) {
		c.fill([&](float x, float y) { return shape(x, y) - 1.8f; }, ink);
		c.paint(shape, colour);
	};
	// Builds a colour function whose brightness is 1.2 at (cx, cy) and falls linearly to 0.65 at
	// distance r and beyond.
	auto lit = [](const Rgba& base, float cx, float cy, float r) {
		return [=](float x, float y) {
			return shade(base, 1.2f - 0.55f * std::min(1.0f, std::hypot(x - cx, y - cy) / r));
		};
	};
	sdf::Polygon backHair({{56, 70}, {112, 60}, {108, 150}, {50, 160}});
	auto head = sdf::ellipse(86, 80, 29, 36);
	// Long hair is drawn first, so the body and head cover it.
	if (l.hair_ == Hair::Long)
		outlined(backHair, lit(l.hair, 60, 60, 120));
	// Shoulders and jacket.
	sdf::Polygon body({{22, 240}, {24, 168}, {38, 140}, {66, 126}, {106, 126}, {130, 140}, {140, 168}, {142, 240}});
	outlined(body, lit(l.suit, 50, 130, 160));
	c.fill(sdf::Polygon({{66, 126}, {86, 170}, {106, 126}, {98, 124}, {86, 146}, {74, 124}}), shade(l.suit, 0.65f));
	c.fill(sdf::segment({86, 170}, {86, 240}, 1.2f), shade(l.suit, 0.6f));
	c.fill(sdf::box(104, 176, 124, 182, 1.5f), l.trim);
	c.fill(sdf::box(104, 186, 118, 192, 1.5f), l.trim);
	c.fill(sdf::segment({30, 150}, {36, 200}, 1.2f), shade(l.suit, 0.7f));
	c.fill(sdf::segment({134, 150}, {130, 200}, 1.2f), shade(l.suit, 0.7f));
	// Neck and head.
	c.fill(sdf::box(74, 104, 98, 136, 6), shade(l.skin, 0.8f));
	outlined(head, lit(l.skin, 92, 66, 60));
	c.fill(sdf::Polygon({{111, 78}, {121, 94}, {110, 97}}), shade(l.skin, 0.92f));
	c.fill(sdf::ellipse(66, 84, 5, 8), shade(l.skin, 0.85f));
	c.fill(sdf::ellipse(101, 76, 5, 3.6f), rgba(250, 250, 250));
	c.fill(sdf::circle(103, 76, 2.5f), rgba(40, 60, 90));
	c.fill(sdf::circle(103.5f, 76, 1.1f), rgba(10, 10, 15));
	c.fill(sdf::segment({94, 67}, {108, 68}, 1.6f), shade(l.hair, 0.7f));
	c.fill(sdf::segment({99, 104}, {109, 103}, 1.2f), rgba(150, 75, 70));
	c.fill(sdf::ellipse(100, 92, 6, 3), rgba(l.skin.r, l.skin.g * 0.8f, l.skin.b * 0.8f, 50));
	// Hair on top: down to a hairline that falls from the forehead to the nape.
	auto hairline = [](float x, float front, float back) {
		// The hairline eases from front (x of 98 or more, the forehead) to back (x of 64 or less,
		// the nape). At x = 81, t = 0.5, so a crop's hairline sits at 58 + 30 × 0.5 = 73.
		float t = std::clamp((98 - x) / 34, 0.0f, 1.0f);
		return front + (back - front) * t * t * (3 - 2 * t);
	};
	bool crop = l.hair_ == Hair::Crop;
	auto top = [&](float x, float y) {
		float dome = sdf::ellipse(84, crop ? 74 : 72, crop ? 30.5f : 32, crop ? 31 : 31)(x, y);
		// The hair is the dome intersected with the area above the hairline, taking the larger of
		// the two distances.
		return std::max(dome, y - hairline(x, crop ? 58 : 62, crop ? 88 : 100));
	};
	outlined(top, lit(l.hair, 70, 48, 60));
	if (l.hair_ == Hair::Bun)
		outlined(sdf::circle(58, 54, 12), lit(l.hair, 55, 45, 20));
	if (l.hair_ == Hair::Short)
		for (int i = 0; i < 3; ++i)
			c.fill(sdf::Polygon({{92.0f + i * 6, 58}, {100.0f + i * 5, 58}, {97.0f + i * 6, 68}}), shade(l.hair, 1.1f));
	// Extras are drawn last, so they lie over the hair.
	switch (l.extra) {
	case Extra::Cap: {
		sdf::Polygon brim({{74, 50}, {124, 52}, {126, 58}, {80, 58}});
		auto crown = [](float x, float y) { return std::max(sdf::ellipse(84, 50, 32, 18)(x, y), y - 54); };
		outlined(crown, lit(l.suit, 70, 36, 50));
		outlined(brim, [](float, float) { return rgba(30, 30, 36); });
		c.fill(sdf::box(56, 48, 114, 52), l.trim);
		c.fill(sdf::circle(98, 42, 4), l.trim);
		break;
	}
	case Extra::Goggles:
		c.fill(sdf::box(54, 54, 116, 60, 2), rgba(60, 50, 40));
		for (float x : {88.0f, 106.0f}) {
			c.fill(sdf::circle(x, 54, 8), ink);
			c.paint(sdf::circle(x, 54, 6.5f), lit(rgba(120, 200, 230), x - 2, 51, 8));
		}
		break;
	case Extra::Headset:
		// The headband is the ring clipped to y ≤ 84 and x ≤ 90, which keeps only its upper-left
		// arc, behind the face.
		c.fill([](float x, float y) { return std::max(sdf::ring(82, 80, 34, 2.5f)(x, y), std::max(y - 84, x - 90)); },
			rgba(50, 55, 65));
		c.fill(sdf::ellipse(66, 84, 7, 10), rgba(60, 65, 75));
		c.fill(sdf::segment({68, 92}, {100, 108}, 1.5f), rgba(60, 65, 75));
		c.fill(sdf::circle(101, 108, 3), rgba(200, 60, 60));
		break;
	case Extra::None: break;
	}
	return c;
}

} // namespace

void makeComponents(Output& out, const Wanted& wanted)
{
	// Pictures already present in out are not redrawn.
	for (const auto& [path, kind] : wanted.components)
		if (!out.has(path))
			out.picture(path, component(path, kind), Store::Alpha);
}

void makeWallsAndJunk(Output& out, const Wanted& wanted)
{
	// The plating picture is always drawn, at 256 x 256 or more.
	std::map<std::string, std::pair<int, int>> walls = {{"pics/walls/plating.png", {256, 256}}};
	for (const auto& [path, size] : wanted.walls) {
		auto& s = walls[path];
		// Each size is the largest of the stored size (0 x 0 for a new entry), the requested
		// extent and one 64-pixel tile.
		s = {std::max({s.first, size.first, 64}), std::max({s.second, size.second, 64})};
	}
	for (const auto& [path, size] : walls)
		if (!out.has(path))
			out.picture(path, wall(size.first, size.second, static_cast<uint32_t>(seedOf(path))), Store::Alpha);

	// These three junk pictures are always drawn; a map may ask for a larger radius.
	std::map<std::string, float> junk = {
		{"pics/junk/rock1.png", 20}, {"pics/junk/rock2.png", 30}, {"pics/junk/wreck1.png", 18}};
	for (const auto& [path, radius] : wanted.junk)
		junk[path] = std::max(junk[path], radius);
	for (const auto& [path, radius] : junk) {
		if (out.has(path))
			continue;
		// The canvas is twice the radius, rounded up and clamped to 16..160: a radius of 18 gives
		// 36, and a radius of 0 gives 16.
		int size = std::clamp(static_cast<int>(std::ceil(radius * 2)), 16, 160);
		uint32_t seed = static_cast<uint32_t>(seedOf(path));
		// The path's name alone decides between the wreck and the rock drawing.
		bool metal = path.find("wreck") != std::string::npos || path.find("debris") != std::string::npos ||
			path.find("scrap") != std::string::npos;
		out.picture(path, metal ? wreck(size, seed) : rockPicture(size, seed), Store::Alpha);
	}
}

void makeCharacters(Output& out, const Wanted& wanted)
{
	std::map<std::string, std::pair<std::string, std::string>> pictures = wanted.characters;
	for (const auto& [path, who] : pictures) {
		if (out.has(path))
			continue;
		Canvas facingRight = character(who.first);
		// An id of "left" mirrors the picture and "right" keeps it facing right; any other id
		// leaves the choice to whether the file path contains "left".
		bool left = who.second == "left" || (who.second != "right" && path.find("left") != std::string::npos);
		out.picture(path, left ? facingRight.mirrored() : facingRight, Store::Alpha);
	}
}
