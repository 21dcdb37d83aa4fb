// contactsheet: draws every picture of a game folder onto 800 x 480 pages,
// with its path under it, so that a person can judge the look of the data
// set at a glance.
//   contactsheet GAME_DIR OUT_DIR
// writes OUT_DIR/contact-01.png and onwards; OUT_DIR/battle-scene.png, the
// battle pictures put together as in a battle; and screen-missions.png and
// screen-results.png, two screens with the text that the game writes on them. Small pictures are shown twice
// their size, large ones shrunk; a checkerboard shows transparency.
#include "Canvas.h"
#include "Output.h"

#include "media/text/Typerra.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const int pageW = 800, pageH = 480, labelH = 12, pad = 6;

// Copies an SDL surface into a canvas, with its alpha when it has any.
Canvas fromSurface(SDL_Surface* s)
{
	SDL_Surface* c =
		SDL_CreateRGBSurface(SDL_SWSURFACE, s->w, s->h, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
	bool alpha = s->format->Amask != 0;
	SDL_SetAlpha(s, 0, 255);
	SDL_BlitSurface(s, nullptr, c, nullptr);
	Canvas out(s->w, s->h);
	SDL_LockSurface(c);
	for (int y = 0; y < s->h; ++y)
		for (int x = 0; x < s->w; ++x) {
			const Uint8* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
			out.at(x, y) = rgba(p[0], p[1], p[2], alpha ? p[3] : 255);
		}
	SDL_UnlockSurface(c);
	SDL_FreeSurface(c);
	return out;
}

Canvas loadCanvas(const std::string& path, bool& ok)
{
	SDL_Surface* s = IMG_Load(path.c_str());
	ok = s != nullptr;
	if (!s)
		return Canvas(1, 1);
	Canvas out = fromSurface(s);
	SDL_FreeSurface(s);
	return out;
}

// Pixel-doubled copy: small sprites stay crisp.
Canvas doubled(const Canvas& c)
{
	Canvas out(c.width() * 2, c.height() * 2);
	for (int y = 0; y < out.height(); ++y)
		for (int x = 0; x < out.width(); ++x)
			out.at(x, y) = c.at(x / 2, y / 2);
	return out;
}

Canvas forSheet(const Canvas& c)
{
	if (c.width() <= 64 && c.height() <= 64)
		return doubled(c);
	float k = std::min({1.0f, 388.0f / c.width(), 220.0f / c.height()});
	if (k >= 1)
		return c;
	return c.scaled(std::max(1, static_cast<int>(c.width() * k)), std::max(1, static_cast<int>(c.height() * k)));
}

// A font sheet is shown as a sample text drawn with the game's font class.
Canvas fontSample(const std::string& path)
{
	SDL_Surface* sheet = IMG_Load(path.c_str());
	if (!sheet)
		return Canvas(1, 1);
	SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 388, 10, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
	Typerra font(s, sheet);
	const char* text = "Brantora 0123456789 Ready? Clear!\nThe quick brown fox jumps over lazy dogs.";
	SDL_FreeSurface(s);
	s = SDL_CreateRGBSurface(SDL_SWSURFACE, std::min(388, font.textWidth(text) + 8), font.textHeight(text) + 6, 32,
		0x000000FF, 0x0000FF00, 0x00FF0000, 0);
	SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 150, 155, 165));
	font.setDest(s);
	font.draw(4, 3, "%s", text);
	Canvas c = fromSurface(s);
	SDL_FreeSurface(s);
	SDL_FreeSurface(sheet);
	return c;
}

// A copy turned by `degrees` clockwise about its centre (bilinear), on a
// canvas large enough to hold it.
Canvas turned(const Canvas& c, float degrees)
{
	float a = degrees * 0.017453292f, ca = std::cos(a), sa = std::sin(a);
	int size = static_cast<int>(std::ceil(std::hypot(c.width(), c.height()))) + 2;
	Canvas out(size, size);
	float cx = c.width() / 2.0f, cy = c.height() / 2.0f, oc = size / 2.0f;
	for (int y = 0; y < size; ++y)
		for (int x = 0; x < size; ++x) {
			float dx = x + 0.5f - oc, dy = y + 0.5f - oc;
			float u = ca * dx + sa * dy + cx - 0.5f, v = -sa * dx + ca * dy + cy - 0.5f;
			int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
			float fu = u - u0, fv = v - v0;
			Rgba acc{};
			float wsum = 0;
			for (int k = 0; k < 4; ++k) {
				int uu = u0 + (k & 1), vv = v0 + (k >> 1);
				if (uu < 0 || vv < 0 || uu >= c.width() || vv >= c.height())
					continue;
				float w = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
				const Rgba& p = c.at(uu, vv);
				acc.r += p.r * p.a * w;
				acc.g += p.g * p.a * w;
				acc.b += p.b * p.a * w;
				acc.a += p.a * w;
				wsum += w;
			}
			if (acc.a > 0)
				out.at(x, y) = Rgba{acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a};
		}
	return out;
}

// Magenta detail areas in a team colour, as the battle shows them.
Canvas tinted(Canvas c, const Rgba& team)
{
	c.each([&](int, int, Rgba& p) {
		if (p.r > 254.5f && p.g < 0.5f && p.b > 254.5f)
			p = Rgba{team.r, team.g, team.b, p.a};
	});
	return c;
}

// Black as transparency, for the colour-keyed projectile pictures.
Canvas keyedBlack(Canvas c)
{
	c.each([](int, int, Rgba& p) {
		if (p.r + p.g + p.b < 0.5f)
			p.a = 0;
	});
	return c;
}

// A made-up battle moment over the tiled background: ships in team colours
// at several headings, each firing its own kind of shot, a volley of every
// small shot, power-ups, junk and explosions at several stages (their last
// frames among them), so that the pictures can be judged together as a
// player sees them.
Canvas battleScene(const std::string& game)
{
	bool ok;
	Canvas page(pageW, pageH);
	Canvas bg = loadCanvas(game + "/pics/bg/back1.jpg", ok);
	if (ok)
		for (int y = 0; y < pageH; y += bg.height())
			for (int x = 0; x < pageW; x += bg.width())
				page.draw(bg, x, y);
	auto put = [&](const Canvas& c, int cx, int cy) { page.draw(c, cx - c.width() / 2, cy - c.height() / 2); };
	auto pic = [&](const std::string& rel) { return loadCanvas(game + "/pics/" + rel, ok); };
	auto shotPic = [&](const std::string& name) { return keyedBlack(pic("projectiles/" + name + ".png")); };
	const char* ships[] = {"ships/ship01.png", "ships/ship02a.png", "ships/ship02b.png", "ships/ship02c.png",
		"ships/ship02d.png", "ships/ship03a.png", "ships/ship03b.png", "ships/ship04.png", "ships/ship05a.png",
		"ships/ship05b.png", "ships/ship06.png", "ships/drone01.png"};
	const char* shots[] = {"ShellCannonProj", "HomingMissileProj", "SlugCannonProj", "ProjectorCannonProj",
		"SniperCannonProj", "PulseCannonProj", "RipperCannonProj", "BlueRocketProj", "WaveCannonProj",
		"ChargeLauncherProj", "HomingPlasmaProj", "DroneCannonProj"};
	const Rgba teams[] = {rgba(220, 40, 40), rgba(40, 120, 255), rgba(60, 220, 80), rgba(255, 200, 40)};
	for (int i = 0; i < 12; ++i) {
		int cx = 70 + (i % 6) * 130, cy = 80 + (i / 6) * 130;
		float heading = i * 37.0f - 20;
		Canvas ship = turned(tinted(pic(ships[i]), teams[i % 4]), heading);
		put(ship, cx, cy);
		float a = heading * 0.017453292f;
		Canvas flame = turned(pic("boost1/3.png"), heading - 90);
		put(flame, cx - static_cast<int>(30 * std::cos(a)), cy - static_cast<int>(30 * std::sin(a)));
		for (int k = 1; k <= 2; ++k)
			put(turned(shotPic(shots[i]), heading), cx + static_cast<int>((30 + 18 * k) * std::cos(a)),
				cy + static_cast<int>((30 + 18 * k) * std::sin(a)));
	}
	// A volley of the small shots, in pairs at two headings.
	const char* small[] = {"GatlingCannonProj", "ChaingunProj", "SpreadCannonProj", "AssaultCannonProj", "ShrapnelProj",
		"RicochetCannonProj", "PulseLauncherProj", "RippleCannonProj", "SwarmMissileProj", "BeeMissileProj",
		"RebelMissileProj", "RemoteBombPackProj"};
	for (int i = 0; i < 12; ++i) {
		put(turned(shotPic(small[i]), 0), 40 + i * 62, 300);
		put(turned(shotPic(small[i]), 35), 58 + i * 62, 312);
	}
	const struct {
		const char* frame;
		int x, y;
	} blasts[] = {{"exp1/8.png", 330, 395}, {"exp1/27.png", 440, 395}, {"exp2/4.png", 250, 360},
		{"exp4/5.png", 250, 420}, {"exp5/5.png", 525, 360}, {"exp3/4.png", 525, 425}, {"exp6/5.png", 590, 360},
		{"exp7/3.png", 590, 425}, {"exp2/9.png", 200, 350}, {"exp4/9.png", 200, 420}, {"exp5/9.png", 650, 360},
		{"exp6/9.png", 650, 425}};
	for (const auto& b : blasts)
		put(pic(b.frame), b.x, b.y);
	put(pic("Asteroid2.png"), 60, 400);
	put(pic("junk/wreck1.png"), 130, 360);
	put(pic("Asteroid1.png"), 740, 410);
	put(pic("powerups/ppower.png"), 130, 440);
	put(pic("powerups/pshield.png"), 700, 450);
	put(turned(tinted(pic("turrets/turret01.png"), teams[0]), 200), 380, 460);
	put(tinted(pic("shield.png"), teams[1]), 70 + 130, 80);
	return page;
}

// A screen as the game draws it: the picture, then the text that the game
// writes over it with its 20-pixel red font, and the button outlines.
struct ScreenText {
	int x, y;
	const char* text;
};

Canvas screenMock(const std::string& game, const std::string& picture, const std::vector<SDL_Rect>& outlines,
	const std::vector<ScreenText>& texts)
{
	SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, pageW, pageH, 32, 0xFF0000, 0xFF00, 0xFF, 0);
	SDL_FillRect(screen, nullptr, 0);
	SDL_Surface* pic = IMG_Load((game + "/" + picture).c_str());
	if (pic) {
		SDL_Rect at{static_cast<Sint16>(pageW / 2 - pic->w / 2), static_cast<Sint16>(pageH / 2 - pic->h / 2), 0, 0};
		SDL_BlitSurface(pic, nullptr, screen, &at);
		SDL_FreeSurface(pic);
	}
	for (const SDL_Rect& r : outlines) {
		SDL_Rect sides[] = {{r.x, r.y, r.w, 1}, {r.x, static_cast<Sint16>(r.y + r.h - 1), r.w, 1}, {r.x, r.y, 1, r.h},
			{static_cast<Sint16>(r.x + r.w - 1), r.y, 1, r.h}};
		for (SDL_Rect& s : sides)
			SDL_FillRect(screen, &s, 0);
	}
	SDL_Surface* sheet = IMG_Load((game + "/pics/fonts/RedSystem20.bmp").c_str());
	if (sheet) {
		Typerra font(screen, sheet);
		for (const ScreenText& t : texts)
			font.draw(t.x, t.y, "%s", t.text);
		SDL_FreeSurface(sheet);
	}
	Canvas out = fromSurface(screen);
	SDL_FreeSurface(screen);
	return out;
}

Canvas missionScreen(const std::string& game)
{
	std::vector<SDL_Rect> outlines;
	std::vector<ScreenText> texts;
	const char* names[] = {"First Flight", "Rock Garden", "Turret Alley"};
	for (int i = 0; i < 3; ++i) {
		Sint16 y = static_cast<Sint16>(110 + 120 * i);
		outlines.push_back({135, static_cast<Sint16>(y - 5), 510, 110});
		texts.push_back({140, y, names[i]});
		texts.push_back({160, y + 25, "    Clear the drones from the belt and"});
		texts.push_back({160, y + 45, "bring the convoy home in one piece."});
	}
	return screenMock(game, "pics/Menu/Mission_Select_BG.png", outlines, texts);
}

Canvas resultsScreen(const std::string& game)
{
	return screenMock(game, "pics/victory.jpg", {},
		{{200, 80, "Pilot Wins!"}, {200, 120, "Winnings: +455"}, {200, 140, "Repairs: -10"},
			{200, 160, "Earnings: 445"}, {200, 180, "Current Credits: 1445"}, {200, 200, "Total Earnings: 2890"},
			{200, 240, "Tallies:"}, {200, 260, "Drone"}, {200, 280, "Drone"}, {200, 300, "Raider Gunship"},
			{200, 320, "Turret"}});
}

Canvas blankPage()
{
	Canvas page(pageW, pageH);
	page.each([](int x, int y, Rgba& p) {
		bool dark = ((x / 8) + (y / 8)) % 2;
		p = dark ? rgba(70, 74, 84) : rgba(96, 100, 110);
	});
	return page;
}

} // namespace

int main(int argc, char** argv)
{
	if (argc < 3) {
		fprintf(stderr, "usage: %s GAME_DIR OUT_DIR\n", argv[0]);
		return 2;
	}
	std::string game = argv[1];
	std::vector<std::string> files;
	for (const auto& e : std::filesystem::recursive_directory_iterator(game + "/pics")) {
		std::string ext = e.path().extension().string();
		if (e.is_regular_file() && (ext == ".png" || ext == ".jpg" || ext == ".bmp"))
			files.push_back(e.path().string());
	}
	std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
		// Frame sets in frame order: compare the numbers as numbers.
		auto key = [](const std::string& s) {
			size_t slash = s.rfind('/');
			std::string name = s.substr(slash + 1);
			int n = std::atoi(name.c_str());
			return std::make_pair(s.substr(0, slash),
				n > 0 ? std::string(8 - std::min<size_t>(8, std::to_string(n).size()), '0') + name : name);
		};
		return key(a) < key(b);
	});
	Output out(argv[2]);
	out.picture("battle-scene.png", battleScene(game), Store::Opaque);
	out.picture("screen-missions.png", missionScreen(game), Store::Opaque);
	out.picture("screen-results.png", resultsScreen(game), Store::Opaque);
	Canvas page = blankPage();
	int x = pad, y = pad, rowH = 0, pages = 0;
	auto flush = [&]() {
		char name[32];
		snprintf(name, sizeof name, "contact-%02d.png", ++pages);
		out.picture(name, page, Store::Opaque);
		page = blankPage();
		x = y = pad;
		rowH = 0;
	};
	try {
		// Sprites first, then the large pictures, so that pages fill up.
		std::vector<std::pair<std::string, Canvas>> small, large;
		for (const std::string& f : files) {
			bool ok;
			Canvas pic = loadCanvas(f, ok);
			std::string label = f.substr(game.size() + 1 + 5);
			if (!ok)
				label += " (unreadable)";
			if (label.rfind("fonts/", 0) == 0) {
				large.emplace_back(label + " (sample)", fontSample(f));
				continue;
			}
			(pic.width() > 128 || pic.height() > 128 ? large : small).emplace_back(label, forSheet(pic));
		}
		small.insert(small.end(), large.begin(), large.end());
		for (const auto& [label, shown] : small) {
			int tw, th;
			Canvas::textSize(label, "DejaVuSansCondensed.ttf", 9, tw, th);
			int cellW = std::max(shown.width(), std::min(tw, 190)), cellH = shown.height() + labelH;
			if (x + cellW > pageW - pad) {
				x = pad;
				y += rowH + pad;
				rowH = 0;
			}
			if (y + cellH > pageH - pad && (x > pad || y > pad)) {
				flush();
			}
			page.draw(shown, x, y);
			page.text(label, "DejaVuSansCondensed.ttf", 9, x, y + shown.height(), rgba(255, 255, 230));
			x += cellW + pad;
			rowH = std::max(rowH, cellH);
		}
		flush();
	} catch (const std::exception& e) {
		fprintf(stderr, "contactsheet: %s\n", e.what());
		return 1;
	}
	printf("contactsheet: %zu pictures on %d pages in %s\n", files.size(), pages, argv[2]);
	return 0;
}
