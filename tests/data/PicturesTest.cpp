// The pictures the game reads: every path exists, loads, and has the format,
// size and layout that the code relies on.
#include "Picture.h"
#include "media/text/Typerra.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A size rule: exactly w x h, or at most w x h.
struct Required {
	const char* path;
	Kind kind;
	int w, h;
	bool exact;
};

const Required fixedPictures[] = {
	{"pics/icon.png", Kind::Alpha, 32, 32, true},
	{"pics/splash_800.png", Kind::NoAlpha, 800, 480, false},
	{"pics/sponsor_800.png", Kind::NoAlpha, 800, 480, true},
	{"pics/Menu/Logo_Splash_Screen.png", Kind::Alpha, 800, 480, false},
	{"pics/Asteroid1.png", Kind::Alpha, 100, 100, false},
	{"pics/Asteroid2.png", Kind::Alpha, 100, 100, false},
	{"pics/ball.png", Kind::Alpha, 80, 80, true},
	{"pics/chain.png", Kind::Alpha, 40, 20, false},
	{"pics/ships/epod.png", Kind::NoAlpha, 100, 100, false},
	{"pics/blank.png", Kind::Alpha, 1, 1, true},
	{"pics/arrow.png", Kind::Alpha, 100, 100, false},
	{"pics/ships/ship01.png", Kind::Alpha, 40, 40, true},
	{"pics/ships/ship02a.png", Kind::Alpha, 40, 40, true},
	{"pics/ships/ship02b.png", Kind::Alpha, 40, 40, true},
	{"pics/ships/ship02c.png", Kind::Alpha, 40, 40, true},
	{"pics/ships/ship02d.png", Kind::Alpha, 40, 40, true},
	{"pics/ships/ship03a.png", Kind::Alpha, 40, 40, true},
	{"pics/ships/ship03b.png", Kind::Alpha, 40, 40, true},
	{"pics/ships/ship04.png", Kind::Alpha, 40, 40, true},
	{"pics/ships/ship05a.png", Kind::Alpha, 40, 40, true},
	{"pics/ships/ship05b.png", Kind::Alpha, 40, 40, true},
	{"pics/ships/ship06.png", Kind::Alpha, 40, 40, true},
	{"pics/ships/drone01.png", Kind::Alpha, 40, 40, false},
	{"pics/turrets/turret01.png", Kind::Alpha, 48, 48, false},
	{"pics/powerups/ppower.png", Kind::Alpha, 40, 40, false},
	{"pics/powerups/pdefense.png", Kind::Alpha, 40, 40, false},
	{"pics/powerups/pspeed.png", Kind::Alpha, 40, 40, false},
	{"pics/powerups/prange.png", Kind::Alpha, 40, 40, false},
	{"pics/powerups/penergy.png", Kind::Alpha, 40, 40, false},
	{"pics/powerups/pshield.png", Kind::Alpha, 40, 40, false},
	{"pics/powerups/pcooling.png", Kind::Alpha, 40, 40, false},
	{"pics/powerups/pdash.png", Kind::Alpha, 40, 40, false},
	{"pics/powerups/plaunch.png", Kind::Alpha, 40, 40, false},
	{"pics/powerups/pcredits.png", Kind::Alpha, 40, 40, false},
	{"pics/shield.png", Kind::Alpha, 80, 80, false},
	{"pics/star.png", Kind::Alpha, 40, 40, false},
	{"pics/protect.png", Kind::Alpha, 40, 40, false},
	{"pics/logo.png", Kind::Alpha, 400, 240, false},
	{"pics/bg/back1.jpg", Kind::NoAlpha, 1024, 1024, false},
	{"pics/title.jpg", Kind::NoAlpha, 800, 480, true},
	{"pics/keyboard-demo1.png", Kind::NoAlpha, 800, 480, false},
	{"pics/Menu/Mission_Select_BG.png", Kind::NoAlpha, 800, 480, true},
	{"pics/victory.jpg", Kind::NoAlpha, 800, 480, false},
	{"pics/Menu/Index_Card.png", Kind::NoAlpha, 800, 480, true},
	{"pics/Menu/Delete_Button.png", Kind::Alpha, 54, 52, true},
	{"pics/Menu/Exit_Button.png", Kind::Alpha, 54, 52, true},
	{"pics/Menu/Accept_Button.png", Kind::Alpha, 125, 121, true},
	{"pics/Hangar_BG.png", Kind::NoAlpha, 800, 480, true},
	{"pics/control.png", Kind::Alpha, 800, 600, false},
	{"pics/checkMark.png", Kind::Alpha, 30, 30, false},
	{"pics/weapTurret.png", Kind::Alpha, 100, 100, false},
	{"pics/weapBarrel.png", Kind::Alpha, 100, 100, false},
};

// Every projectile class has its picture; the name doubles as the path.
const char* const projectiles[] = {"ShellCannonProj", "SlugCannonProj", "SpreadCannonProj", "GatlingCannonProj",
	"ChaingunProj", "ProjectorCannonProj", "WaveCannonProj", "PulseCannonProj", "PulseLauncherProj", "RippleCannonProj",
	"ArgonLaserProj", "PulseLaserProj", "BlueRocketProj", "HomingMissileProj", "RebelMissileProj", "RipperCannonProj",
	"RemoteBombPackProj", "AssaultCannonProj", "SniperCannonProj", "ChargeLauncherProj", "SwarmMissileProj",
	"BeeMissileProj", "RicochetCannonProj", "HomingPlasmaProj", "DroneCannonProj", "ShrapnelProj"};

struct FrameSet {
	const char* folder;
	int frames;
};

const FrameSet frameSets[] = {{"exp1", 27}, {"exp2", 9}, {"exp3", 7}, {"boost1", 9}, {"exp4", 9}, {"exp5", 9},
	{"exp6", 9}, {"exp7", 7}, {"smoke1", 10}, {"smoke2", 6}, {"smoke3", 8}, {"heat", 8}};

std::string framePath(const char* folder, int n)
{
	return std::string("pics/") + folder + "/" + std::to_string(n) + ".png";
}

class Pictures : public ::testing::Test {
protected:
	static void SetUpTestSuite() { SDL_Init(SDL_INIT_VIDEO); }
	static void TearDownTestSuite() { SDL_Quit(); }
};

// Colour-keyed on black: the background is pure black and every ink pixel
// is at least (8, 8, 8) bright somewhere, so no ink turns into a hole.
void expectKeyedOnBlack(const std::string& path)
{
	SCOPED_TRACE(path);
	Picture p = loadPicture(path);
	ASSERT_TRUE(p.loaded);
	EXPECT_FALSE(p.hasAlpha);
	int ink = 0, faint = 0;
	for (int y = 0; y < p.h; ++y)
		for (int x = 0; x < p.w; ++x) {
			const uint8_t* q = p.at(x, y);
			int m = std::max({q[0], q[1], q[2]});
			ink += m > 0;
			faint += m > 0 && m < 8;
		}
	EXPECT_GT(ink, 0) << "no ink at all";
	EXPECT_EQ(faint, 0) << "ink too close to the black key";
}

// How two pictures differ, centred on one canvas: in outline (the share
// of their joint ink that only one of them covers), in colour pixel by
// pixel (the RMS difference where both have ink) and in overall colour (the
// distance of the mean colours of their ink), each 0 to 1. Pictures keyed
// on black count every non-black pixel as ink, the others every pixel at
// alpha 64 or more.
struct Difference {
	double outline = 0, pixels = 0, overall = 0;
};

Difference difference(const Picture& a, const Picture& b, bool keyedOnBlack)
{
	int w = std::max(a.w, b.w), h = std::max(a.h, b.h);
	auto ink = [&](const Picture& p, int x, int y) -> const uint8_t* {
		int u = x - (w - p.w) / 2, v = y - (h - p.h) / 2;
		if (u < 0 || v < 0 || u >= p.w || v >= p.h)
			return nullptr;
		const uint8_t* q = p.at(u, v);
		bool on = keyedOnBlack ? (q[0] | q[1] | q[2]) != 0 : q[3] >= 64;
		return on ? q : nullptr;
	};
	double both = 0, either = 0, squares = 0, sum[2][3] = {}, count[2] = {};
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x) {
			const uint8_t* p[2] = {ink(a, x, y), ink(b, x, y)};
			either += p[0] || p[1];
			for (int k = 0; k < 2; ++k)
				if (p[k]) {
					++count[k];
					for (int ch = 0; ch < 3; ++ch)
						sum[k][ch] += p[k][ch];
				}
			if (!p[0] || !p[1])
				continue;
			++both;
			for (int ch = 0; ch < 3; ++ch)
				squares += (p[0][ch] - p[1][ch]) * (p[0][ch] - p[1][ch]);
		}
	Difference d;
	d.outline = either > 0 ? 1 - both / either : 0;
	d.pixels = both > 0 ? std::sqrt(squares / both / 3) / 255 : 1;
	double means = 0;
	for (int ch = 0; ch < 3; ++ch) {
		double m = sum[0][ch] / std::max(1.0, count[0]) - sum[1][ch] / std::max(1.0, count[1]);
		means += m * m;
	}
	d.overall = std::sqrt(means / 3) / 255;
	return d;
}

const char* const explosions[] = {"exp1", "exp2", "exp3", "exp4", "exp5", "exp6", "exp7"};

int frameCount(const std::string& folder)
{
	for (const FrameSet& s : frameSets)
		if (folder == s.folder)
			return s.frames;
	return 0;
}

// Two explosions compared at five moments of their runs: the mean of
// each measure.
Difference explosionDifference(const std::string& a, const std::string& b)
{
	Difference sum;
	for (int k = 0; k < 5; ++k) {
		auto frame = [&](const std::string& f) {
			return loadPicture(framePath(f.c_str(), 1 + (frameCount(f) - 1) * k / 4));
		};
		Difference d = difference(frame(a), frame(b), false);
		sum.outline += d.outline / 5;
		sum.pixels += d.pixels / 5;
		sum.overall += d.overall / 5;
	}
	return sum;
}

// Two pictures look nearly alike when their outlines are much the same and
// so are their colours: pixel by pixel for crisp sprites such as the shots,
// taken as a whole for soft, noisy clouds such as the explosions.
bool nearlyAlike(const Difference& d, bool byPixel)
{
	return d.outline < 0.3 && (byPixel ? d.pixels < 0.12 : d.overall < 0.1);
}

} // namespace

TEST_F(Pictures, FixedPathsHaveTheirFormatsAndSizes)
{
	for (const Required& r : fixedPictures)
		expectPicture(r.path, r.kind, r.w, r.h, r.exact);
	// The three small missiles keep radius 10 whatever their picture; the
	// others take half their width, so none may be wider than a ship.
	for (const char* name : projectiles)
		expectPicture(std::string("pics/projectiles/") + name + ".png", Kind::NoAlpha, 40, 40, false);
	expectPicture("pics/projectiles/rmp.png", Kind::NoAlpha, 40, 40, false);
}

TEST_F(Pictures, FrameSetsAreNumberedFromOneWithTheirCounts)
{
	for (const FrameSet& s : frameSets) {
		SCOPED_TRACE(s.folder);
		EXPECT_FALSE(fileExists(framePath(s.folder, 0)));
		for (int i = 1; i <= s.frames; ++i)
			expectPicture(framePath(s.folder, i), Kind::Alpha, 128, 128, false);
		EXPECT_FALSE(fileExists(framePath(s.folder, s.frames + 1))) << "more frames than the table reads";
	}
	for (const char* f : {"pics/wingmen/wing1a.png", "pics/wingmen/wing1b.png", "pics/wingmen/wing1c.png"})
		expectPicture(f, Kind::NoAlpha, 100, 100, false);
}

// The team-coloured pictures have magenta detail areas; on a fighter the
// detail colour marks a part only, since a fighter that is mostly magenta
// draws as a plain blob of its team's colour.
TEST_F(Pictures, TeamColouredPicturesHaveMagentaDetailAreas)
{
	std::vector<std::string> fighters = {"pics/ships/drone01.png", "pics/turrets/turret01.png"};
	for (const Required& r : fixedPictures)
		if (std::string(r.path).rfind("pics/ships/ship", 0) == 0)
			fighters.push_back(r.path);
	for (const char* path : {"pics/ships/epod.png", "pics/arrow.png"}) {
		SCOPED_TRACE(path);
		EXPECT_GE(loadPicture(path).magentaCount(), 6);
	}
	for (const std::string& path : fighters) {
		SCOPED_TRACE(path);
		Picture p = loadPicture(path);
		ASSERT_TRUE(p.loaded);
		int opaque = 0;
		for (size_t i = 3; i < p.rgba.size(); i += 4)
			opaque += p.rgba[i] >= 128;
		EXPECT_GE(p.magentaCount(), 6);
		EXPECT_LE(p.magentaCount(), opaque * 12 / 100) << "of " << opaque << " opaque pixels";
	}
}

TEST_F(Pictures, TransparentPixelsAreClearBlack)
{
	int checked = 0;
	for (const auto& e : std::filesystem::recursive_directory_iterator(gamePath("pics"))) {
		if (e.path().extension() != ".png")
			continue;
		std::string rel = e.path().string().substr(std::string(BRANTORA_GAME_DIR).size() + 1);
		Picture p = loadPicture(rel);
		ASSERT_TRUE(p.loaded) << rel;
		if (!p.hasAlpha)
			continue;
		++checked;
		int dirty = 0;
		for (size_t i = 0; i < p.rgba.size(); i += 4)
			dirty += p.rgba[i + 3] == 0 && (p.rgba[i] | p.rgba[i + 1] | p.rgba[i + 2]);
		EXPECT_EQ(dirty, 0) << rel;
	}
	EXPECT_GT(checked, 100);
}

TEST_F(Pictures, BlackKeyedPicturesKeepTheirInkOffBlack)
{
	for (const char* name : projectiles)
		expectKeyedOnBlack(std::string("pics/projectiles/") + name + ".png");
	expectKeyedOnBlack("pics/projectiles/rmp.png");
	expectKeyedOnBlack("pics/ships/epod.png");
}

// A scene writes "<key to skip>" from the top-left corner of the hangar in
// its 14-pixel font: the corner is a plain light plate as wide as the hint
// of the escape key, with nothing of the lamps on it.
TEST_F(Pictures, TheHangarsCornerIsAPlainPlateForTheSkipHint)
{
	Picture p = loadPicture("pics/Hangar_BG.png");
	ASSERT_TRUE(p.loaded);
	SDL_Surface* sheet = IMG_Load(gamePath("pics/fonts/BlueComic14.png").c_str());
	ASSERT_NE(sheet, nullptr);
	Typerra font;
	ASSERT_TRUE(font.load(sheet));
	const int w = font.getWidth("<%s to skip>", SDL_GetKeyName(SDLK_LCTRL)) + 2, h = font.getHeight(nullptr);
	SDL_FreeSurface(sheet);
	const uint8_t* corner = p.at(0, 0);
	EXPECT_GT(corner[0] + corner[1] + corner[2], 3 * 180) << "light";
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x)
			for (int c = 0; c < 3; ++c)
				ASSERT_LE(std::abs(p.at(x, y)[c] - corner[c]), 4) << x << ", " << y;
}

// The background tiles from world (0, 0): across its wrapped edges the
// picture must change no more than between neighbouring rows or columns
// inside it. Medians, so that single stars do not count.
TEST_F(Pictures, BattleBackgroundTilesSeamlessly)
{
	Picture p = loadPicture("pics/bg/back1.jpg");
	ASSERT_TRUE(p.loaded);
	auto step = [&](bool rows, int a, int b) {
		std::vector<int> d;
		for (int i = 0; i < (rows ? p.w : p.h); ++i) {
			const uint8_t* u = rows ? p.at(i, a) : p.at(a, i);
			const uint8_t* v = rows ? p.at(i, b) : p.at(b, i);
			d.push_back(std::abs(u[0] - v[0]) + std::abs(u[1] - v[1]) + std::abs(u[2] - v[2]));
		}
		std::nth_element(d.begin(), d.begin() + d.size() / 2, d.end());
		return d[d.size() / 2];
	};
	for (bool rows : {true, false}) {
		int size = rows ? p.h : p.w;
		double inner = 0;
		for (int i = 0; i + 1 < size; ++i)
			inner += step(rows, i, i + 1);
		inner /= size - 1;
		EXPECT_LE(step(rows, size - 1, 0), 2 * inner + 2) << (rows ? "top and bottom" : "left and right");
	}
}

// The flame is drawn turned by heading - 90: upright, its bright base (at
// the nozzle) at the bottom.
TEST_F(Pictures, BoosterFlameStandsOnItsBase)
{
	for (int i = 1; i <= 9; ++i) {
		Picture p = loadPicture(framePath("boost1", i));
		ASSERT_TRUE(p.loaded);
		EXPECT_GT(p.h, p.w) << i;
		EXPECT_GT(p.alphaSum(0, p.h / 2, p.w, p.h), p.alphaSum(0, 0, p.w, p.h / 2)) << i;
	}
}

// An explosion grows, then fades: its ink spreads out from the first frame
// and the last frame is fainter than the fullest one.
TEST_F(Pictures, ExplosionsGrowAndFade)
{
	for (const FrameSet& s : frameSets) {
		std::string f = s.folder;
		if (f.rfind("exp", 0) != 0)
			continue;
		SCOPED_TRACE(f);
		std::vector<double> total;
		std::vector<int> spread;
		for (int i = 1; i <= s.frames; ++i) {
			Picture p = loadPicture(framePath(s.folder, i));
			ASSERT_TRUE(p.loaded);
			total.push_back(p.alphaSum(0, 0, p.w, p.h));
			int maxR = 0;
			for (int y = 0; y < p.h; ++y)
				for (int x = 0; x < p.w; ++x)
					if (p.at(x, y)[3] > 40)
						maxR = std::max(maxR, static_cast<int>(std::hypot(x - p.w / 2, y - p.h / 2)));
			spread.push_back(maxR);
		}
		EXPECT_GT(spread[s.frames / 2], spread[0]);
		EXPECT_LT(total.back(), 0.5 * *std::max_element(total.begin(), total.end()));
	}
}

// The end of an explosion is seen: its last frame still holds embers,
// debris, smoke or the last arcs of its ring, not a faint haze.
TEST_F(Pictures, ExplosionsStayVisibleToTheirLastFrame)
{
	for (const char* f : explosions) {
		SCOPED_TRACE(f);
		Picture last = loadPicture(framePath(f, frameCount(f)));
		ASSERT_TRUE(last.loaded);
		int top = 0, visible = 0;
		for (size_t i = 3; i < last.rgba.size(); i += 4) {
			top = std::max<int>(top, last.rgba[i]);
			visible += last.rgba[i] >= 96;
		}
		EXPECT_GE(top, 160) << "most opaque pixel of the last frame";
		EXPECT_GE(visible, 12) << "pixels of the last frame at alpha 96 or more";
	}
}

// No two projectiles look nearly alike, and no two explosions: within each
// family every picture keeps a look of its own.
TEST_F(Pictures, ShotsAndExplosionsDifferWithinEachFamily)
{
	std::vector<Picture> shots;
	for (const char* name : projectiles)
		shots.push_back(loadPicture(std::string("pics/projectiles/") + name + ".png"));
	auto report = [](const Difference& d) {
		return "outline " + std::to_string(d.outline) + ", colours " + std::to_string(d.pixels) + " by pixel and " +
			std::to_string(d.overall) + " overall";
	};
	for (size_t i = 0; i < shots.size(); ++i)
		for (size_t j = i + 1; j < shots.size(); ++j) {
			Difference d = difference(shots[i], shots[j], true);
			EXPECT_FALSE(nearlyAlike(d, true)) << projectiles[i] << " and " << projectiles[j] << ": " << report(d);
		}
	for (size_t i = 0; i < std::size(explosions); ++i)
		for (size_t j = i + 1; j < std::size(explosions); ++j) {
			Difference d = explosionDifference(explosions[i], explosions[j]);
			EXPECT_FALSE(nearlyAlike(d, false)) << explosions[i] << " and " << explosions[j] << ": " << report(d);
		}
}
