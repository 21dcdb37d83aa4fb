// The HUD of each view: the bars, the stealth gauge, the lamps and the
// speed at both view sizes, the arrows toward fighters beyond the view, the
// radar marks and target boxes of the players, the battle messages, and the
// kept pictures against drawing afresh.
#include "battle/Hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "battle/HudTexts.h"
#include "battle/HumanPlayer.h"
#include "battle/Message.h"
#include "battle/TeamArrowCache.h"
#include "components/ShieldGen.h"
#include "components/Stealth.h"
#include "support/FakeTicks.h"
#include "support/SceneFixture.h"

namespace {

struct Rgb {
	Uint8 r, g, b;
};

Rgb colourAt(int x, int y)
{
	Rgb c;
	SDL_GetRGB(QLO_GetPixel(screen, Sint16(x), Sint16(y)), screen->format, &c.r, &c.g, &c.b);
	return c;
}

class Hud : public SceneTest {
protected:
	void TearDown() override
	{
		if (env.teamArrows) {
			for (int i = 0; i < 3; ++i)
				SDL_FreeSurface(env.teamArrows[i]);
			delete[] env.teamArrows;
			env.teamArrows = nullptr;
		}
		SceneTest::TearDown();
	}
	// The focus of view i with a hull, a reactor and a radar.
	Ship* equip(int i, int hp = 50)
	{
		Ship* s = focus(i);
		s->setHull(new Hull(hullDef(100)));
		s->setReactor(new Reactor(reactorDef(0, 0, 100)));
		s->setRadar(new Radar(radarDef(1000, 0, 1)));
		s->reset();
		s->hull->hp = float(hp);
		return s;
	}
	// Arrows of the three teams: 10 x 6 red pictures.
	void makeArrows()
	{
		env.topTeam = 1;
		env.teamArrows = new SDL_Surface*[3];
		for (int i = 0; i < 3; ++i) {
			env.teamArrows[i] = SDL_CreateRGBSurface(SDL_SWSURFACE, 10, 6, 32, 0xFF0000, 0xFF00, 0xFF, 0);
			SDL_FillRect(env.teamArrows[i], nullptr, 0xFF0000);
		}
	}
	// Pixels of the arrows' red within [x1, x2] x [y1, y2].
	static int redIn(int x1, int y1, int x2, int y2)
	{
		int n = 0;
		for (int y = y1; y <= y2; ++y)
			for (int x = x1; x <= x2; ++x)
				n += at(x, y) == 0xFF0000u;
		return n;
	}
	void draw()
	{
		placeCameras();
		drawIndicators(env.numPlayers, env.playerShips, env.views);
	}
};

} // namespace

TEST_F(Hud, WorkedLayoutOfTheWholeScreenView)
{
	setViews(1);
	equip(0);
	draw();
	// Hull band 200..600 x 432..444, filled to half of its width.
	EXPECT_NE(at(200, 432), 0u);
	EXPECT_NE(at(600, 444), 0u);
	Rgb hull = colourAt(300, 438);
	EXPECT_GT(hull.r, hull.b);
	EXPECT_NE(at(399, 438), at(401, 438)) << "the fill ends at half the band";
	EXPECT_EQ(at(450, 433), 0u) << "no fill above the band's inner rows";
	// Energy bar 200..600 x 456..468, full.
	EXPECT_NE(at(200, 456), 0u);
	Rgb energy = colourAt(590, 462);
	EXPECT_GT(energy.g, energy.r);
}

TEST_F(Hud, LampsAndSpeedAtBothViewSizes)
{
	// The anchor (ax, ay), the lamps' height (vh / 40) and the reactor lamp's
	// offset (vh / 20); the speed text's right end and top.
	struct Layout {
		int views, view, ax, ay, lampH, second, speedRight, speedTop;
	} layouts[] = {{1, 0, 200, 432, 12, 24, 720, 456}, {4, 3, 500, 456, 6, 12, 760, 468}};
	const Uint32 on = rgb(0, 111, 0), off = rgb(111, 0, 0);
	for (const Layout& l : layouts) {
		SCOPED_TRACE(l.views);
		SDL_FillRect(screen, nullptr, 0);
		setViews(l.views);
		Ship* s = equip(l.view);
		s->vx = 30;
		s->vy = 40;
		draw();
		// Radar lamp ax - 20..ax - 10 x ay..ay + vh / 40, reactor lamp vh / 20 lower, both on.
		EXPECT_EQ(at(l.ax - 20, l.ay), on);
		EXPECT_EQ(at(l.ax - 10, l.ay + l.lampH), on);
		EXPECT_EQ(at(l.ax - 20, l.ay + l.second), on);
		EXPECT_EQ(at(l.ax - 10, l.ay + l.second + l.lampH), on);
		EXPECT_EQ(at(l.ax - 15, l.ay + l.lampH + 1), 0u) << "between the lamps";
		EXPECT_EQ(at(l.ax - 21, l.ay), 0u);
		EXPECT_EQ(at(l.ax - 9, l.ay), 0u);
		EXPECT_EQ(inkIn(l.ax - 40, l.ay, l.ax - 21, l.ay + l.lampH), 0) << "no shield lamp without a generator";
		// "50.0 mph" ends at the speed's x, its top at the speed's y.
		EXPECT_GT(inkIn(l.speedRight - 40, l.speedTop, l.speedRight - 1, l.speedTop + 11), 0);
		EXPECT_EQ(inkIn(l.speedRight, l.speedTop - 4, l.speedRight + 30, l.speedTop + 11), 0);
		EXPECT_EQ(inkIn(l.speedRight - 40, l.speedTop - 8, l.speedRight - 1, l.speedTop - 1), 0);

		// One warning at a time: its lamp red and wholly in sight, its text in
		// a row of its own ending 4 pixels left of the lamps (the radar's
		// above the first row of lamps); the other lamps not red.
		s->setShieldGen(new ShieldGen(shieldGenDef(0, 100, 100)));
		const Uint32 shieldOn = rgb(44, 52, 111);
		const int textH = 12;
		struct Warning {
			bool *flag, value;
			int lampX, lampY, textY;
		} warnings[] = {
			{&s->shieldGen->stalled, true, l.ax - 40, l.ay, l.ay},
			{&s->radar->enabled, false, l.ax - 20, l.ay, l.ay - textH - 2},
			{&s->reactor->on, false, l.ax - 20, l.ay + l.second, l.ay + l.second},
		};
		auto lamp = [&](int x, int y, Uint32 colour) {
			int n = 0;
			for (int row = y; row <= y + l.lampH; ++row)
				for (int col = x; col <= x + 10; ++col)
					n += at(col, row) == colour;
			return n;
		};
		for (const Warning& w : warnings) {
			SCOPED_TRACE(w.lampX + 100 * w.lampY);
			SDL_FillRect(screen, nullptr, 0);
			*w.flag = w.value;
			draw();
			*w.flag = !w.value;
			EXPECT_EQ(lamp(w.lampX, w.lampY, off), 11 * (l.lampH + 1));
			EXPECT_GT(inkIn(l.ax - 100, w.textY, l.ax - 45, w.textY + textH - 1), 0);
			// A narrow view may leave too little room left of the lamps; the
			// warning then starts at the view's left edge.
			if (l.views == 1) {
				EXPECT_EQ(inkIn(l.ax - 44, w.textY, l.ax - 41, w.textY + textH - 1), 0);
			}
			for (const Warning& other : warnings)
				if (&other != &w) {
					EXPECT_EQ(lamp(other.lampX, other.lampY, off), 0);
				}
		}
		EXPECT_EQ(at(l.ax - 40, l.ay + l.lampH), shieldOn) << "the generator's lamp in the shield colour";
	}
}

TEST_F(Hud, ShieldFillCoversTheHullFill)
{
	setViews(1);
	Ship* s = equip(0, 100);
	Rgb hullOnly = (draw(), colourAt(500, 438));
	s->setShieldGen(new ShieldGen(shieldGenDef(0, 100, 100)));
	s->shields = 100;
	SDL_FillRect(screen, nullptr, 0);
	draw();
	Rgb both = colourAt(500, 438);
	EXPECT_GT(both.b, hullOnly.b);
	EXPECT_GT(both.r, 0) << "over the blended hull colour";
}

TEST_F(Hud, MaximumOfZeroDrawsTheOutlineOnly)
{
	setViews(1);
	Ship* s = focus(0);
	s->setHull(new Hull(hullDef(0)));
	s->hull->hp = 10;
	// No reactor: a maximum energy of 0.
	draw();
	EXPECT_NE(at(300, 432), 0u);
	EXPECT_EQ(at(300, 438), 0u);
	EXPECT_NE(at(300, 456), 0u);
	EXPECT_EQ(at(300, 462), 0u);
	// Fills stay inside their band.
	s->setHull(new Hull(hullDef(100)));
	s->hull->hp = 1000;
	SDL_FillRect(screen, nullptr, 0);
	draw();
	EXPECT_NE(at(599, 438), 0u);
	EXPECT_EQ(at(601, 438), 0u);
}

TEST_F(Hud, StealthGaugeSegmentsInQuarterViews)
{
	setViews(4);
	Ship* s = focus(3);
	s->setStealth(new Stealth(stealthDef(0, 0, 1, 1, 10)));
	// Anchor (500, 456), gauge x 760..775; segment n spans 456 - (int)(0.6 n) +- 1.
	auto segment = [](int n) { return colourAt(768, 456 - (int)(n * 0.6f)); };
	struct Case {
		float charge;
		int last;
	} cases[] = {{50, 50}, {70, 70}, {100, 0}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.charge);
		SDL_FillRect(screen, nullptr, 0);
		s->stealth->stealthCharge = c.charge;
		draw();
		for (int n = 5; n <= c.last; n += 5) {
			Rgb seg = segment(n);
			if (n > 64)
				EXPECT_GT(seg.r, seg.g) << n;
			else
				EXPECT_GT(seg.g, seg.r) << n;
		}
		Rgb next = segment(c.last + 5);
		EXPECT_EQ(next.r + next.g + next.b, 0) << "no segment above the charge";
		EXPECT_EQ(at(760, 430) != 0, c.charge < 100) << "the outline only below a full charge";
	}
}

TEST_F(Hud, CooldownSegmentsGrowOpaqueUpToFull)
{
	setViews(4);
	Ship* s = focus(3);
	s->setStealth(new Stealth(stealthDef(0, 0, 1, 1, 10)));
	s->stealth->stealthCharge = 0;
	s->stealth->delayTimer = 0.001f;
	draw();
	// The top segment (n = 95) of a 240-high view asks for an alpha of 316.
	Rgb top = colourAt(768, 456 - 57);
	EXPECT_EQ(top.b, 255);
	EXPECT_EQ(top.r, 0);
	Rgb low = colourAt(768, 456 - 3);
	EXPECT_LT(low.b, 60);
	EXPECT_GT(low.b, 0);
	EXPECT_GT(inkIn(740, 461, 795, 475), 0) << "<Cooldown>";
}

TEST_F(Hud, ArrowsToFightersWithinAThousandPixels)
{
	makeArrows();
	setViews(1);
	Ship* f = add(1600, 1799.9996f, 1);
	float dx = f->x - focus()->x, dy = f->y - focus()->y;
	ASSERT_EQ((int)(dx * dx + dy * dy), 999999);
	draw();
	EXPECT_GT(redIn(400, 400, 799, 479), 0) << "an arrow at the bottom edge";
	f->y = 1800;
	SDL_FillRect(screen, nullptr, 0);
	draw();
	EXPECT_EQ(redIn(0, 0, 799, 479), 0) << "none at d2 1000000";
}

TEST_F(Hud, ArrowsOnTheLeftAndRightEdgesAndNoneForATouch)
{
	makeArrows();
	setViews(1);
	Ship* f = add(0, 1000, 1);
	const int w = f->getBaseImage()->w;
	// Camera x 600: the base picture's corner at screen x 1 - w overlaps one column.
	f->x = float(600 - w + 1);
	draw();
	EXPECT_EQ(inkIn(0, 230, 40, 260), 0);
	f->x = float(600 - w);
	draw();
	EXPECT_EQ(colourAt(0, 241).r, 255) << "straight to the left: the left edge's middle";
	f->x = 1500;
	SDL_FillRect(screen, nullptr, 0);
	draw();
	EXPECT_EQ(colourAt(799, 241).r, 255) << "straight to the right: its right side on the edge";
	EXPECT_EQ(inkIn(0, 230, 40, 260), 0);
}

TEST_F(Hud, ArrowsStayInsideTheirView)
{
	makeArrows();
	setViews(4);
	for (int i : {0, 1, 3})
		focus(i)->x = 9000;
	// Up and to the left of view 2 at a slope that puts the arrow's corner 6 px above it.
	add(1000 - 500, 1000 - 290, 1);
	draw();
	EXPECT_GT(inkIn(0, 240, 60, 270), 0);
	EXPECT_EQ(inkIn(0, 225, 60, 239), 0) << "nothing in the neighbour's view";
}

TEST_F(Hud, TeamArrowsOnlyForTheTeamsOfTheSetUp)
{
	makeArrows();
	env.gameMode = MODE_MAP_TEAMS;
	EXPECT_EQ(getTeamArrow(2), env.teamArrows[2]);
	EXPECT_EQ(getTeamArrow(3), nullptr);
	EXPECT_EQ(getTeamArrow(-1), nullptr);
	env.gameMode = MODE_FREE_FOR_ALL;
	EXPECT_EQ(getTeamArrow(0), env.teamArrows[0]);
	EXPECT_EQ(getTeamArrow(1), nullptr);
}

TEST_F(Hud, KeptArrowsMatchAFreshTransform)
{
	makeArrows();
	TeamArrowCache cache;
	SDL_Surface* kept = cache.get(1, env.teamArrows[1], 37.4f, 1.23f);
	ASSERT_NE(kept, nullptr);
	EXPECT_EQ(cache.get(1, env.teamArrows[1], 35.2f, 1.24f), kept) << "the same steps";
	EXPECT_NE(cache.get(2, env.teamArrows[2], 37.4f, 1.23f), kept);
	SDL_Surface* fresh =
		QLO_Transform(env.teamArrows[1], SDL_MapRGBA(env.teamArrows[1]->format, 0, 255, 0, 0), 35, 1.2f, 1.2f, 0);
	ASSERT_EQ(kept->w, fresh->w);
	ASSERT_EQ(kept->h, fresh->h);
	auto colour = [](SDL_Surface* s, int x, int y) {
		Uint8 c[4];
		SDL_GetRGBA(testPixel(s, x, y), s->format, &c[0], &c[1], &c[2], &c[3]);
		return (Uint32(c[0]) << 24) | (c[1] << 16) | (c[2] << 8) | c[3];
	};
	SDL_LockSurface(kept);
	for (int y = 0; y < kept->h; ++y)
		for (int x = 0; x < kept->w; ++x)
			EXPECT_EQ(colour(kept, x, y), colour(fresh, x, y)) << x << ", " << y;
	SDL_UnlockSurface(kept);
	SDL_FreeSurface(fresh);
	EXPECT_EQ(TeamArrowCache::roundAngle(-3), 355);
	EXPECT_EQ(cache.size(), 2u);
	cache.clear();
	EXPECT_EQ(cache.size(), 0u);
}

TEST_F(Hud, KeptTextsDrawWhatTheFontDraws)
{
	const char* text = "Dist: 12%";
	HudTexts texts;
	auto kept = [&] {
		texts.draw(this, 0, RB14Font, 10, 40, HudTexts::Left, text);
		texts.draw(this, 1, RB14Font, 300, 70, HudTexts::Centre, text);
		texts.draw(this, 2, RB14Font, 600, 130, HudTexts::Right, text);
	};
	// Seen once the texts go through the font; seen again, from their
	// pictures.
	kept();
	SDL_FillRect(screen, nullptr, 0);
	kept();
	RB14Font.draw(10, 10, "%s", text);
	RB14Font.drawCenter(300, 100, "%s", text);
	RB14Font.drawRight(600, 160, "%s", text);
	for (int y = 0; y < 30; ++y)
		for (int x = 0; x < 800; ++x) {
			ASSERT_EQ(at(x, 10 + y), at(x, 40 + y)) << x << ", " << y;
			ASSERT_EQ(at(x, 70 + y), at(x, 100 + y)) << x << ", " << y;
			ASSERT_EQ(at(x, 130 + y), at(x, 160 + y)) << x << ", " << y;
		}
	EXPECT_GT(inkIn(0, 40, 799, 69), 0);
	EXPECT_EQ(texts.size(), 3u);
	texts.forget(this);
	EXPECT_EQ(texts.size(), 0u);
}

TEST_F(Hud, KeptAndPlainHudsLookTheSame)
{
	makeArrows();
	setViews(4);
	for (int i = 0; i < 4; ++i) {
		Ship* s = equip(i, 30 + 10 * i);
		s->vx = 12.5f * i;
		s->setStealth(new Stealth(stealthDef(0, 0, 1, 1, 10)));
		s->stealth->stealthCharge = 40;
		s->stealth->active = i % 2;
		s->radar->enabled = i != 2;
	}
	auto shot = [&](bool keptPictures, bool quickShapes) {
		setHudCaching(keptPictures);
		QLO_SetQuickPaths(quickShapes);
		SDL_FillRect(screen, nullptr, 0);
		draw();
		drawTargetInfo(4, env.views);
		setHudCaching(true);
		QLO_SetQuickPaths(true);
		std::vector<Uint32> out;
		for (int y = 0; y < 480; ++y)
			for (int x = 0; x < 800; ++x)
				out.push_back(at(x, y));
		return out;
	};
	// Plain: every picture made afresh and every shape through SDL_gfx.
	const std::vector<Uint32> plain = shot(false, false);
	EXPECT_TRUE(plain == shot(true, true));
	EXPECT_TRUE(plain == shot(true, true)) << "from the kept pictures";
	EXPECT_GT(hudTexts().size(), 0u);
	resetHudCaches();
	EXPECT_EQ(hudTexts().size(), 0u);
	// Fighters beyond the views get arrows (kept ones, turned in whole steps)
	// and radar marks.
	for (int i = 0; i < 12; ++i)
		add(600 + 60.0f * i, i % 2 ? 850 + 30.0f * i : 1300, 2)->setReactor(new Reactor(reactorDef(0, 0, 100)));
	const std::vector<Uint32> throughSdlGfx = shot(true, false);
	EXPECT_TRUE(throughSdlGfx == shot(true, true));
	EXPECT_GT(redIn(0, 0, 799, 479), 0) << "arrows drawn";
}

namespace {

struct Mark {
	int x, y;
	Uint32 colour;
	int view;
};
std::vector<Mark> marks;

void recordMark(int x, int y, Uint32 colour, int view)
{
	marks.push_back({x, y, colour, view});
}

} // namespace

TEST_F(Hud, RadarMarksOnTheTargetLedByPrecision)
{
	setViews(1);
	Ship* s = equip(0);
	s->radar->crossFn = recordMark;
	s->radar->crossColor = 0x123456;
	Ship* t = add(1100, 1050, 2);
	s->radar->currentTarget = t;
	struct Case {
		float tx, ty, shipVx, targetVx, precision;
		bool marked;
		int x, y;
	} cases[] = {
		{1100, 1050, 0, 0, 1, true, 500, 290},
		{1450, 1000, 0, 0, 1, true, 850, 240},
		{1550, 1000, 0, 0, 1, false, 0, 0},
		{1100, 1050, 1000, 1000, 3, true, 498, 290},
	};
	for (const Case& c : cases) {
		marks.clear();
		t->x = c.tx;
		t->y = c.ty;
		s->vx = c.shipVx;
		t->vx = c.targetVx;
		s->radar->precision = fixedStat(c.precision);
		drawRadarTargets(1, env.views);
		ASSERT_EQ(marks.size(), c.marked ? 1u : 0u) << c.tx;
		if (c.marked) {
			EXPECT_EQ(marks[0].x, c.x);
			EXPECT_EQ(marks[0].y, c.y);
			EXPECT_EQ(marks[0].colour, 0x123456u);
		}
	}
	// Across the world's edge.
	marks.clear();
	s->x = 30;
	s->vx = t->vx = 0;
	t->x = 3000 - 20;
	t->y = s->y;
	drawRadarTargets(1, env.views);
	ASSERT_EQ(marks.size(), 1u);
	EXPECT_EQ(marks[0].x, 400 - 50);
	// No mark from an inactive ship or a radar without a style.
	marks.clear();
	s->active = false;
	drawRadarTargets(1, env.views);
	s->active = true;
	s->radar->crossFn = nullptr;
	drawRadarTargets(1, env.views);
	EXPECT_TRUE(marks.empty());
}

TEST_F(Hud, TargetBoxOfThePlayersRadar)
{
	setViews(1);
	Ship* s = equip(0);
	Ship* t = add(1100, 1000, 2);
	t->setWeapon(1, new TestWeapon(weaponDef(1, 0, 100, 0)));
	t->setWeapon(2, new TestWeapon(weaponDef(2, 0, 100, 0)));
	// Without a target only the box's faint tint, no brighter than the space
	// around it shows through.
	drawTargetInfo(1, env.views);
	EXPECT_EQ(inkIn(700, 0, 799, 99), 100 * 100) << "an empty box without a target";
	EXPECT_EQ(at(699, 50), 0u);
	int brightest = 0;
	for (int y = 0; y < 100; ++y)
		for (int x = 700; x < 800; ++x) {
			const Rgb c = colourAt(x, y);
			brightest = std::max({brightest, int(c.r), int(c.g), int(c.b)});
		}
	EXPECT_LE(brightest, 0x50) << "the empty box glares over black space";
	// With one the texts stand on a pale ground.
	s->radar->currentTarget = t;
	s->radar->infoFlags = 4 | 16 | 32;
	s->radar->targetDistSq = 100 * 100;
	SDL_FillRect(screen, nullptr, 0);
	drawTargetInfo(1, env.views);
	const Uint32 box = at(795, 95);
	const Rgb ground = colourAt(795, 95);
	EXPECT_GT(std::min({ground.r, ground.g, ground.b}), 0x90) << "a pale ground under the target's texts";
	// Lines of text at y 5 (name), 30 and 50 (weapons) and 70 (distance).
	auto textIn = [&](int y1, int y2) {
		int n = 0;
		for (int y = y1; y <= y2; ++y)
			for (int x = 700; x < 800; ++x)
				n += at(x, y) != box;
		return n;
	};
	for (int line : {5, 30, 50, 70})
		EXPECT_GT(textIn(line + 3, line + 10), 0) << line;
	EXPECT_EQ(textIn(18, 29), 0);
	EXPECT_EQ(textIn(83, 99), 0);
	s->radar->infoFlags = 125;
	SDL_FillRect(screen, nullptr, 0);
	drawTargetInfo(1, env.views);
	EXPECT_GT(textIn(20, 99), 0) << "picture, name, weapons and distance";
	s->radar->infoFlags = 0;
	SDL_FillRect(screen, nullptr, 0);
	drawTargetInfo(1, env.views);
	EXPECT_EQ(inkIn(600, 0, 799, 120), 0);
}

namespace {

class Messages : public SceneTest {
protected:
	void SetUp() override
	{
		SceneTest::SetUp();
		setViews(4);
		for (int i = 0; i < 4; ++i)
			env.players[i] = new HumanPlayer("Pilot", 0);
	}
	void TearDown() override
	{
		for (int i = 0; i < 4; ++i) {
			delete env.players[i];
			env.players[i] = nullptr;
		}
		env.messages->free();
		SceneTest::TearDown();
	}
	Message* post(List<Message*>* to, const std::string& text, int duration)
	{
		Message* m = new Message();
		m->text = text;
		m->font = &RB14Font;
		m->startTime = (int)env.clock;
		m->duration = duration;
		to->add(m);
		return m;
	}
};

} // namespace

TEST_F(Messages, AQueueShowsOneAfterAnother)
{
	List<Message*>* q = env.players[0]->messages;
	for (int i = 0; i < 3; ++i)
		post(q, "line", 2000);
	struct Step {
		double clock;
		int left;
	} steps[] = {{0, 3}, {2000, 3}, {2001, 2}, {4001, 2}, {4002, 1}, {6000, 1}, {6003, 0}};
	for (const Step& s : steps) {
		env.clock = s.clock;
		drawPlayerMessages();
		EXPECT_EQ(q->size(), s.left) << s.clock;
	}
}

TEST_F(Messages, LinesInAQuarterView)
{
	// View 3 at (400, 240): lines of the 12-px test font from y 432.
	List<Message*>* q = env.players[3]->messages;
	for (int i = 0; i < 4; ++i)
		post(q, "a%d", 1000);
	drawPlayerMessages();
	for (int line = 0; line < 3; ++line)
		EXPECT_GT(inkIn(420, 432 + 12 * line, 440, 443 + 12 * line), 0) << line;
	EXPECT_EQ(inkIn(400, 468, 799, 479), 0) << "the fourth line would reach the bottom";
	EXPECT_EQ(q->size(), 4);
	// The percent sign is drawn as it stands.
	int percent = 0;
	const Uint32 ink = testGlyphColor(Typerra::glyphIndex('%'));
	for (int x = 420; x < 460; ++x)
		percent += at(x, 436) == ink;
	EXPECT_GT(percent, 0);
	EXPECT_EQ(inkIn(0, 0, 399, 479), 0) << "only in its own view";
}

TEST_F(Messages, GlobalMessagesExpireOnTheirOwnClocks)
{
	post(env.messages, "first", 1000);
	Message* second = post(env.messages, "second", 2000);
	drawGlobalMessages();
	EXPECT_GT(inkIn(350, 100, 450, 111), 0);
	EXPECT_GT(inkIn(350, 112, 450, 123), 0);
	env.clock = 1500;
	drawGlobalMessages();
	ASSERT_EQ(env.messages->size(), 1);
	EXPECT_EQ((*env.messages)[0], second);
	SDL_FillRect(screen, nullptr, 0);
	drawGlobalMessages();
	EXPECT_GT(inkIn(350, 100, 450, 111), 0) << "moved up into the first one's place";
	EXPECT_EQ(inkIn(0, 112, 799, 130), 0);
}

TEST(GlyphCallbacks, CentredAndWaving)
{
	FakeTicks ticks(0);
	Typerra font;
	Typerra::AnimData data;
	data.font = &font;
	data.text = "";
	int x = 100, y = 50;
	Typerra_spreadingCenter(x, y, data);
	EXPECT_EQ(x, 100);
	data.index = 2;
	Typerra_wavyCenter(x, y, data);
	EXPECT_EQ(y, 50 + (int)(std::sin(0.5) * 20.0));
	ticks.set(250);
	y = 50;
	Typerra_wavyCenter(x, y, data);
	EXPECT_EQ(y, 50 + (int)(std::sin(1.5) * 20.0));
}
