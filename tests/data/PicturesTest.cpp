// The pictures the game reads: every path exists, loads, and has the format,
// size and layout that the code relies on.
#include "Picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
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

TEST_F(Pictures, TeamColouredPicturesHaveMagentaDetailAreas)
{
	std::vector<std::string> paths = {
		"pics/ships/drone01.png", "pics/turrets/turret01.png", "pics/ships/epod.png", "pics/arrow.png"};
	for (const Required& r : fixedPictures)
		if (std::string(r.path).rfind("pics/ships/ship", 0) == 0)
			paths.push_back(r.path);
	for (const std::string& path : paths) {
		SCOPED_TRACE(path);
		Picture p = loadPicture(path);
		ASSERT_TRUE(p.loaded);
		EXPECT_GE(p.magentaCount(), 6);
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
