// Full-screen pictures: splashes, logos, the title, the keyboard help, the
// mission screen, the results picture, the profile card with its buttons,
// the dialog background, the key-binding screen and the battle background.
#include "Art.h"
#include "Backdrop.h"
#include "Noise.h"
#include "Shapes.h"

#include <vector>

namespace {

const char* const bold = "DejaVuSans-Bold.ttf";
const char* const sans = "DejaVuSans.ttf";
const char* const condensed = "DejaVuSansCondensed-Bold.ttf";
const Rgba gold = rgba(255, 210, 110), paleText = rgba(225, 230, 240), dimText = rgba(160, 170, 190);

void makeSplashes(Output& out)
{
	SpaceLook look;
	look.nebulaA = rgba(110, 40, 60);
	Canvas splash = space(800, 480, 101, look);
	planet(splash, 400, 1150, 760, rgba(60, 110, 170), rgba(20, 40, 90), 5, 0.2f, -1);
	// Sunrise over the horizon.
	splash.paint(sdf::circle(400, 392, 380), [](float x, float y) {
		float d = std::hypot(x - 400, y - 392) / 380;
		return rgba(255, 200, 140, 110 * std::pow(1 - std::min(d, 1.0f), 3.0f));
	});
	Canvas mark = emblem(420, 260, true);
	splash.draw(mark, 190, 60);
	splash.textCentred("a space combat game", sans, 20, 400, 330, rgba(200, 215, 240));
	out.picture("pics/splash_800.png", splash, Store::Opaque);

	SpaceLook quiet;
	quiet.nebula = 0.25f;
	quiet.stars = 250;
	Canvas sponsor = space(800, 480, 202, quiet);
	panel(sponsor, 170, 120, 630, 360, rgba(20, 26, 48), rgba(90, 110, 160), 16);
	sponsor.textCentred("Built with free software", bold, 26, 400, 150, gold);
	const char* lines[] = {"SDL 1.2  ·  SDL_image  ·  SDL_ttf  ·  SDL_mixer", "SDL_gfx  ·  libpng  ·  TinyXML",
		"DejaVu fonts", "Pictures, sounds and music made by the Brantora team"};
	for (int i = 0; i < 4; ++i)
		sponsor.textCentred(lines[i], sans, 18, 400, 205 + 34 * i, paleText);
	out.picture("pics/sponsor_800.png", sponsor, Store::Opaque);

	out.picture("pics/Menu/Logo_Splash_Screen.png", emblem(480, 280, true), Store::Alpha);
	out.picture("pics/logo.png", emblem(360, 210, true), Store::Alpha);
}

// A key cap: a rounded key with its label, lit in `tint` when it is bound to
// something the game does (the reactor's key drives nothing: it is left out).
void keyCap(Canvas& c, float x, float y, float w, float h, const std::string& label, const Rgba* tint)
{
	Rgba face = tint ? *tint : rgba(70, 76, 92);
	c.fill(sdf::box(x, y + 3, x + w, y + h + 3, 6), rgba(0, 0, 0, 150));
	c.fill(sdf::box(x, y, x + w, y + h, 6), shade(face, 0.45f));
	c.paint(sdf::box(x + 3, y + 2, x + w - 3, y + h - 6, 4),
		[&](float, float py) { return shade(face, 1.2f - 0.4f * (py - y) / h); });
	int size = label.size() > 2 ? 12 : 18;
	int tw, th;
	Canvas::textSize(label, bold, size, tw, th);
	c.text(label, bold, size, static_cast<int>(x + w / 2 - tw / 2.0f), static_cast<int>(y + (h - 6) / 2 - th / 2.0f),
		tint ? rgba(20, 20, 30) : rgba(190, 195, 210));
}

struct Binding {
	const char* keys;
	Rgba tint;
	const char* meaning;
};

const std::vector<Binding>& bindings()
{
	static const std::vector<Binding> list = {
		{"WASD", rgba(110, 200, 255), "Steer: turn and thrust"},
		{"H", rgba(255, 120, 100), "Fire weapon 1"},
		{"G", rgba(255, 170, 90), "Fire weapon 2"},
		{"J", rgba(255, 220, 90), "Boost (hold with a direction)"},
		{"Y", rgba(170, 255, 120), "Special ability"},
		{"T", rgba(190, 150, 255), "Stealth (while held)"},
		{"Ctrl", rgba(230, 230, 240), "Left Ctrl: pause, back, skip"},
		{"0", rgba(255, 160, 220), "Screenshot"},
	};
	return list;
}

const Rgba* tintOf(const std::string& key)
{
	for (const Binding& b : bindings()) {
		std::string keys = b.keys;
		if (keys == key ||
			(keys.size() == 4 && key.size() == 1 && keys != "Ctrl" && keys.find(key) != std::string::npos))
			return &b.tint;
	}
	return nullptr;
}

void makeKeyboardHelp(Output& out)
{
	SpaceLook look;
	look.nebula = 0.35f;
	Canvas c = space(800, 480, 303, look);
	c.textShadowed("CONTROLS", bold, 30, 400, 14, gold, rgba(0, 0, 0, 220));
	panel(c, 30, 58, 770, 302, rgba(22, 26, 40), rgba(80, 90, 120), 12);
	const char* rows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
	const float keyW = 50, gap = 6, x0 = 110;
	for (int r = 0; r < 4; ++r) {
		std::string row = rows[r];
		for (size_t i = 0; i < row.size(); ++i) {
			std::string k(1, row[i]);
			keyCap(c, x0 + r * 18 + i * (keyW + gap), 68 + r * 46, keyW, 40, k, tintOf(k));
		}
	}
	keyCap(c, x0 - 60, 68 + 4 * 46, 86, 40, "Ctrl", tintOf("Ctrl"));
	keyCap(c, x0 + 36, 68 + 4 * 46, 320, 40, "", nullptr);
	// The legend: a small cap and what it does, in two columns.
	const auto& list = bindings();
	for (size_t i = 0; i < list.size(); ++i) {
		int col = i < 5 ? 0 : 1;
		float x = 40 + col * 390, y = 312 + (col ? i - 5 : i) * 29;
		std::string keys = list[i].keys;
		std::string cap = keys == "WASD" ? "W A S D" : keys;
		float w = keys == "WASD" ? 86 : keys == "Ctrl" ? 60 : 34;
		keyCap(c, x, y, w, 26, cap, &list[i].tint);
		c.text(list[i].meaning, sans, 15, static_cast<int>(x + w + 10), static_cast<int>(y + 3), paleText);
	}
	c.textCentred("Any key to go on", sans, 12, 400, 463, dimText);
	out.picture("pics/keyboard-demo1.png", c, Store::Opaque);
}

// One of the ship shapes, drawn large for the title: a dart with a glow.
void titleShip(Canvas& c, float x, float y, float s, const Rgba& tone)
{
	sdf::Polygon body({{x + 40 * s, y}, {x + 5 * s, y - 9 * s}, {x - 22 * s, y - 30 * s}, {x - 30 * s, y - 30 * s},
		{x - 18 * s, y - 6 * s}, {x - 24 * s, y}, {x - 18 * s, y + 6 * s}, {x - 30 * s, y + 30 * s},
		{x - 22 * s, y + 30 * s}, {x + 5 * s, y + 9 * s}});
	c.paint(sdf::ellipse(x - 34 * s, y, 14 * s, 5 * s), [&](float px, float) {
		return rgba(255, 170, 70, 200 * std::clamp((px - (x - 48 * s)) / (14 * s), 0.0f, 1.0f));
	});
	c.fill([&](float px, float py) { return body(px, py) - 1.5f; }, rgba(15, 15, 25));
	c.paint(body, [&](float, float py) { return shade(tone, 1.25f - 0.5f * (py - y + 30 * s) / (60 * s)); });
	c.fill(sdf::ellipse(x + 14 * s, y, 9 * s, 3.5f * s), rgba(140, 230, 255));
}

void makeTitle(Output& out)
{
	SpaceLook look;
	look.stars = 500;
	Canvas c = space(800, 480, 404, look);
	planet(c, 660, 130, 95, rgba(200, 120, 70), rgba(110, 50, 40), 9, -1, 0.3f);
	planet(c, 90, 410, 40, rgba(120, 170, 200), rgba(40, 80, 110), 3, -1, -0.5f);
	// The ships keep to the sides, clear of the key hints and of the boxes
	// that the title screen draws over the picture.
	titleShip(c, 92, 250, 0.9f, rgba(170, 180, 200));
	titleShip(c, 722, 262, 0.6f, rgba(200, 150, 120));
	titleShip(c, 748, 345, 0.45f, rgba(150, 190, 160));
	c.textShadowed("BRANTORA", bold, 86, 400, 118, rgba(245, 235, 210), rgba(10, 5, 30, 255));
	c.textCentred("SPACE COMBAT", condensed, 22, 400, 222, gold);
	c.textCentred("W A S D steer  ·  H / G fire  ·  J boost  ·  Y special  ·  T stealth", bold, 14, 400, 286, paleText);
	c.textCentred("Space or Return to go on", sans, 13, 400, 308, dimText);
	out.picture("pics/title.jpg", c, Store::Opaque);
}

void makeMissionScreen(Output& out)
{
	SpaceLook look;
	look.nebulaA = rgba(30, 60, 100);
	Canvas c = space(800, 480, 505, look);
	c.textShadowed("SELECT A MISSION", bold, 30, 400, 32, gold, rgba(0, 0, 0, 220));
	// Dark plates behind the three mission buttons: the game outlines each
	// button in black 5 pixels outside (140, 110 + 120 i, 500, 100) and
	// writes the mission's name and description in red inside it.
	for (int i = 0; i < 3; ++i) {
		float y = 110 + 120 * i;
		panel(c, 128, y - 10, 652, y + 110, rgba(40, 48, 70), rgba(95, 115, 160), 9);
		c.fill(sdf::box(133, y - 7, 136, y + 107, 1.5f), rgba(255, 190, 90, 200));
	}
	c.textCentred("Click a mission  ·  Left Ctrl: back", sans, 12, 400, 464, dimText);
	out.picture("pics/Menu/Mission_Select_BG.png", c, Store::Opaque);
}

void makeResults(Output& out)
{
	SpaceLook look;
	look.nebulaA = rgba(90, 70, 30);
	Canvas c = space(800, 480, 606, look);
	planet(c, 720, 420, 140, rgba(170, 150, 110), rgba(90, 70, 50), 4, -1, -1);
	// A dark panel as wide as the columns the game writes: from x 200 for
	// one player (100 and 500 for two), the figures from y 80, the tallies
	// from y 260 in rows of 20, which faint bands keep apart.
	panel(c, 40, 30, 760, 440, rgba(24, 30, 50), rgba(95, 110, 150), 14);
	c.textCentred("MISSION REPORT", bold, 18, 400, 42, gold);
	c.fill(sdf::box(60, 70, 740, 71.5f), rgba(120, 140, 190, 150));
	c.fill(sdf::box(60, 230, 740, 231.5f), rgba(120, 140, 190, 150));
	for (int y = 260; y + 20 <= 430; y += 40)
		c.fill(sdf::box(60, static_cast<float>(y), 740, static_cast<float>(y + 20)), rgba(255, 255, 255, 10));
	c.textCentred("Return to go on", sans, 14, 400, 452, paleText);
	out.picture("pics/victory.jpg", c, Store::Opaque);
}

// A text right-aligned so that it ends at x.
void textRight(Canvas& c, const std::string& s, const char* face, int size, int x, int y, const Rgba& col)
{
	int tw, th;
	Canvas::textSize(s, face, size, tw, th);
	c.text(s, face, size, x - tw, y, col);
}

void makeProfileCard(Output& out)
{
	Canvas c(800, 480, rgba(10, 12, 20));
	c.paint(sdf::box(6, 4, 794, 476, 18), [](float x, float y) {
		float n = fractalNoise(x / 60, y / 60, 12, 3);
		return shade(rgba(38, 46, 68), 0.85f + 0.3f * n);
	});
	// Ruled lines like an index card.
	for (int y = 100; y < 470; y += 58)
		c.fill(sdf::box(20, y + 55, 780, y + 56.5f), rgba(90, 110, 150, 90));
	c.fill(sdf::box(20, 92, 780, 95), rgba(200, 70, 60, 160));
	// The name plate and the next-card button.
	c.fill(sdf::box(128, 14, 356, 86, 8), rgba(14, 18, 30, 200));
	textRight(c, "Pilot", bold, 20, 120, 19, gold);
	c.fill(sdf::box(363, 11, 419, 69, 10), rgba(20, 24, 40));
	c.paint(
		sdf::box(365, 13, 417, 67, 9), [](float, float y) { return shade(rgba(80, 120, 190), 1.3f - (y - 13) / 60); });
	c.fill(sdf::Polygon({{406, 40}, {382, 24}, {382, 56}}), rgba(240, 245, 255));
	const struct {
		const char* label;
		int x, y;
	} fields[] = {{"Age", 168, 110}, {"Gender", 416, 110}, {"Wins", 404, 168}, {"Ships destroyed", 368, 225},
		{"Credits", 217, 285}, {"Campaign", 273, 342}};
	// Each label on the line of the value the game writes from (x, y).
	for (const auto& f : fields)
		textRight(c, f.label, bold, 20, f.x - 12, f.y + 1, gold);
	// A portrait frame on the right.
	panel(c, 590, 110, 770, 330, rgba(24, 30, 46), rgba(120, 130, 160), 8);
	c.fill(sdf::circle(680, 185, 34), rgba(90, 100, 125));
	c.fill(sdf::box(625, 228, 735, 330, 30), rgba(90, 100, 125));
	c.fill(sdf::box(596, 300, 764, 326), rgba(24, 30, 46));
	c.textCentred("PILOT RECORD", bold, 14, 680, 302, dimText);
	c.textCentred("Click the arrow for the next card", sans, 12, 300, 455, dimText);
	out.picture("pics/Menu/Index_Card.png", c, Store::Opaque);
}

// A round-cornered button with a symbol drawn by `mark`.
template <class Mark>
void button(Output& out, const std::string& path, int w, int h, const Rgba& tone, Mark mark)
{
	Canvas c(w, h);
	c.fill(sdf::box(1, 1, w - 1, h - 1, std::min(w, h) * 0.25f), rgba(15, 15, 25, 240));
	c.paint(sdf::box(3, 3, w - 3, h - 3, std::min(w, h) * 0.22f),
		[&](float, float y) { return shade(tone, 1.35f - 0.6f * y / h); });
	c.fill(sdf::ellipse(w * 0.5f, h * 0.22f, w * 0.36f, h * 0.1f), rgba(255, 255, 255, 60));
	mark(c);
	out.picture(path, c, Store::Alpha);
}

void makeButtons(Output& out)
{
	const Rgba ink = rgba(250, 250, 255);
	button(out, "pics/Menu/Delete_Button.png", 54, 52, rgba(200, 60, 50), [&](Canvas& c) {
		c.fill(sdf::box(18, 18, 36, 42, 2), ink);
		c.fill(sdf::box(15, 13, 39, 17, 1.5f), ink);
		c.fill(sdf::box(23, 10, 31, 14, 1), ink);
		for (float x : {22.5f, 27.0f, 31.5f})
			c.fill(sdf::box(x - 0.8f, 21, x + 0.8f, 39), rgba(200, 60, 50));
	});
	button(out, "pics/Menu/Exit_Button.png", 54, 52, rgba(80, 90, 120), [&](Canvas& c) {
		c.fill(sdf::ring(27, 27, 13, 2.2f), ink);
		c.fill(sdf::box(22, 6, 32, 24), rgba(80, 90, 120));
		c.fill(sdf::box(25.2f, 9, 28.8f, 27, 1.5f), ink);
	});
	button(out, "pics/Menu/Accept_Button.png", 125, 121, rgba(50, 170, 70), [&](Canvas& c) {
		auto tick = [](float x, float y) {
			return std::min(sdf::segment({30, 62}, {52, 84}, 8)(x, y), sdf::segment({52, 84}, {95, 36}, 8)(x, y));
		};
		c.fill([&](float x, float y) { return tick(x, y) - 2; }, rgba(20, 60, 25));
		c.fill(tick, ink);
	});
}

void makeHangar(Output& out)
{
	Canvas c(800, 480);
	c.paint([](float, float) { return -1.0f; },
		[](float x, float y) {
			// Back wall with panels, then the floor from y 300.
			if (y < 300) {
				float panelX = std::fmod(x, 100.0f), panelY = std::fmod(y, 75.0f);
				float seam = (panelX < 2 || panelY < 2) ? 0.6f : 1.0f;
				float n = fractalNoise(x / 40, y / 40, 33, 3);
				return shade(rgba(62, 70, 86), seam * (0.8f + 0.3f * n) * (0.75f + 0.35f * y / 300));
			}
			float depth = (y - 300) / 180;
			float line = std::fmod(std::fabs(x - 400) / (0.4f + depth), 90.0f) < 3 ? 0.7f : 1.0f;
			return shade(rgba(70, 74, 82), line * (0.7f + 0.4f * depth));
		});
	// A window onto space and lights along the top.
	SpaceLook look;
	look.stars = 120;
	Canvas view = space(360, 130, 707, look);
	planet(view, 300, 150, 90, rgba(90, 150, 200), rgba(30, 60, 110), 2, -1, -1);
	c.fill(sdf::box(216, 36, 584, 174, 8), rgba(25, 28, 36));
	c.draw(view, 220, 40);
	for (float x : {340.0f, 460.0f})
		c.fill(sdf::box(x - 3, 40, x + 3, 170), rgba(25, 28, 36));
	// The top-left corner, where a scene names its skip key, is a plain sign
	// plate instead of lamps.
	for (int i = 2; i < 8; ++i) {
		float x = 50 + i * 100;
		c.fill(sdf::box(x - 18, 8, x + 18, 14, 2), rgba(255, 240, 200));
		c.paint(sdf::box(x - 60, 14, x + 60, 120), [x](float px, float py) {
			float k = std::clamp(1 - (py - 14) / 106, 0.0f, 1.0f) * std::clamp(1 - std::fabs(px - x) / 60, 0.0f, 1.0f);
			return rgba(255, 240, 200, 40 * k);
		});
	}
	c.fill(sdf::box(-8, -8, 172, 19, 6), rgba(20, 24, 32));
	c.fill(sdf::box(-8, -8, 170, 17, 5), rgba(200, 255, 200));
	// Crates and a parked ship's nose at the sides.
	for (float x : {40.0f, 700.0f}) {
		c.fill(sdf::box(x, 240, x + 70, 310, 3), rgba(120, 95, 60));
		c.fill(sdf::box(x + 6, 246, x + 64, 304, 2), rgba(150, 120, 75));
		c.fill(sdf::segment({x + 8, 248}, {x + 62, 302}, 2), rgba(110, 85, 55));
	}
	out.picture("pics/Hangar_BG.png", c, Store::Opaque);
}

// The key-binding screen: rows of cells that the game fills with key and
// button names, relative to the picture's top-left corner.
void makeControlScreen(Output& out)
{
	Canvas c(490, 486);
	panel(c, 0, 0, 490, 486, rgba(26, 32, 50), rgba(100, 110, 150), 14);
	c.fill(sdf::box(6, 7, 77, 39, 6), rgba(60, 140, 80));
	c.textCentred("Done", bold, 16, 41, 13, rgba(255, 255, 255));
	c.textCentred("CONTROLS", bold, 22, 280, 12, gold);
	c.fill(sdf::box(133, 44, 353, 80, 8), rgba(14, 18, 30));
	c.textCentred("Keyboard", bold, 14, 240, 100, dimText);
	c.textCentred("Joystick", bold, 14, 405, 100, dimText);
	const char* labels[] = {
		"Up", "Down", "Left", "Right", "Weapon 1", "Weapon 2", "Boost", "Special", "Stealth", "Reactor"};
	for (int r = 0; r < 10; ++r) {
		float y = 124 + 28 * r;
		textRight(c, labels[r], bold, 14, 160, static_cast<int>(y + 5), paleText);
		c.fill(sdf::box(169, y, 311, y + 27, 4), rgba(12, 14, 24));
	}
	for (int a = 0; a < 2; ++a)
		c.fill(sdf::box(334, 128 + 28 * a, 476, 155 + 28 * a, 4), rgba(12, 14, 24));
	for (int b = 0; b < 6; ++b)
		c.fill(sdf::box(334, 236 + 28 * b, 476, 263 + 28 * b, 4), rgba(12, 14, 24));
	// Check boxes for joystick mode and the control style.
	for (float x : {29.0f, 199.0f}) {
		c.fill(sdf::box(x, 418, x + 17, 435, 2), rgba(200, 205, 220));
		c.fill(sdf::box(x + 2, 420, x + 15, 433, 1), rgba(12, 14, 24));
	}
	c.text("Joystick", sans, 13, 52, 418, paleText);
	// Arrows for the previous and next joystick.
	c.fill(sdf::Polygon({{8, 470}, {26, 458}, {26, 483}}), rgba(200, 205, 220));
	c.fill(sdf::Polygon({{487, 470}, {469, 458}, {469, 483}}), rgba(200, 205, 220));
	out.picture("pics/control.png", c, Store::Alpha);
}

// The battle background: 500 x 500, dark enough for the ships to stand out,
// and seamless so that it tiles from world (0, 0).
void makeBattleBackground(Output& out)
{
	SpaceLook look;
	look.tile = true;
	look.nebula = 0.45f;
	look.stars = 260;
	look.top = look.bottom = rgba(6, 7, 18);
	out.picture("pics/bg/back1.jpg", space(500, 500, 808, look), Store::Opaque);
}

} // namespace

void makeScreens(Output& out)
{
	makeSplashes(out);
	makeKeyboardHelp(out);
	makeTitle(out);
	makeMissionScreen(out);
	makeResults(out);
	makeProfileCard(out);
	makeButtons(out);
	makeHangar(out);
	makeControlScreen(out);
	makeBattleBackground(out);
}
