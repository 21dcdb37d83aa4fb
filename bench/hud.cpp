// The HUD passes of a four-player battle against the bare scene they are
// drawn over: four 400 x 240 views of a 3000 x 2000 world and 100 fighters.
// The four human ships have every part, two weapons, a target and a cooling
// stealth device; most of the others lie beyond the views within 1000 px
// and inside radar range, so they get arrows and radar marks. Walls, junk,
// three messages per player and two global ones. The HUD is measured with
// its pictures kept between frames and made afresh, and kept but with every
// shape drawn through SDL_gfx instead of Quillo's quick paths; the ratios
// follow the table (goal: kept HUD / scene <= 0.25).
#include "battle/Environment.h"
#include "battle/Hud.h"
#include "battle/HumanPlayer.h"
#include "battle/Junk.h"
#include "battle/Message.h"
#include "battle/Ship.h"
#include "battle/Views.h"
#include "battle/Wall.h"
#include "components/Boosters.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Stealth.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHolder.h"
#include "media/text/Fonts.h"
#include "weapons/WeaponBase.h"

#include "FourViewBattle.h"
#include "RatioReporter.h"

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

const int worldW = 3000, worldH = 2000, shipId = 100;
const char* fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

template <class T>
Upgradable<T> stat(T value)
{
	Upgradable<T> u;
	u.min = u.max = value;
	u.set(value);
	return u;
}

// A mounted gun that never fires.
class IdleWeapon : public WeaponBase {
public:
	IdleWeapon(int slot, float direction) : WeaponBase(def(slot, direction)) {}
	void init() override {}
	bool fire(FightingObject*, CObject*) override { return false; }
	bool release(FightingObject*, CObject*) override { return false; }
	void saveComponent(TiXmlElement*) override {}

private:
	static WeaponDef def(int slot, float direction)
	{
		WeaponDef d;
		d.name = "Idle Gun";
		d.type = "IdleGun";
		d.slotPosition = slot;
		d.direction = direction;
		d.recycleRate = stat(1.0f);
		return d;
	}
};

SDL_Surface* solid(int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
	SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
	SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
	return s;
}

Reactor* fullReactor()
{
	ReactorDef d;
	d.energyMax = stat(1e9f);
	d.charge = stat(0.0f);
	return new Reactor(d);
}

void equipHuman(Ship* ship)
{
	HullDef h;
	h.hpMax = stat(100);
	ship->setHull(new Hull(h));
	ShieldGenDef g;
	g.shieldMax = stat(50);
	ship->setShieldGen(new ShieldGen(g));
	ship->setReactor(fullReactor());
	RadarDef r;
	r.range = stat(1200);
	r.energyUsage = stat(1.0f);
	r.scanRate = stat(2.0f);
	r.precision = stat(1.0f);
	r.projectiles = r.missiles = r.mines = true;
	r.crossFn = getCrossFn(1);
	r.crossColor = 0xFFAA00;
	ship->setRadar(new Radar(r));
	StealthDef st;
	st.delay = stat(5.0f);
	ship->setStealth(new Stealth(st));
	ship->setEngine(new Engine(EngineDef()));
	ship->setBoosters(new Boosters(BoostersDef()));
	ship->setWeapon(1, new IdleWeapon(1, 0));
	ship->setWeapon(2, new IdleWeapon(2, 30));
	ship->reset();
	ship->shields = 30;
	ship->stealth->stealthCharge = 40;
	ship->stealth->delayTimer = 2.5f;
	ship->vx = 120;
	ship->vy = -45;
}

Message* message(const std::string& text, Typerra* font)
{
	Message* m = new Message();
	m->text = text;
	m->font = font;
	m->duration = 1 << 30;
	return m;
}

// A 12 x 10 team arrow like the game's: a solid dart pointing right with
// half-clear edges on a clear ground.
SDL_Surface* teamArrow(int team)
{
	SDL_Surface* s = QLO_CreateSurface32(SDL_SWSURFACE, 12, 10);
	QLO_Fill(s, 0);
	const QLO_Point rim[4] = {{11.9f, 5}, {1.4f, 0.2f}, {3.9f, 5}, {1.4f, 9.8f}};
	const QLO_Point body[4] = {{11, 5}, {2.2f, 1.2f}, {4.8f, 5}, {2.2f, 8.8f}};
	const Uint32 edge = SDL_MapRGBA(s->format, 40, 40, 48, 128);
	const Uint32 fill = SDL_MapRGBA(s->format, Uint8(60 * team), 200, 80, 255);
	const Uint32 edges[4] = {edge, edge, edge, edge}, fills[4] = {fill, fill, fill, fill};
	QLO_PolygonFade(s, 4, rim, edges);
	QLO_PolygonFade(s, 4, body, fills);
	return s;
}

SDL_Surface* background = nullptr;

void makeBattle()
{
	startFourViewBattle(worldW, worldH);
	SDL_Surface* drawn = solid(40, 40, 150, 150, 170);
	objectImages[shipId] = ImageBlock(shipId, SDL_DisplayFormatAlpha(drawn));
	SDL_FreeSurface(drawn);
	if (TTF_Init() != 0)
		std::abort();
	for (Typerra* f : {&RS20Font, &RB14Font, &BC14Font})
		if (!f->load(fontFile, 14, SDL_Color{255, 200, 120, 0}, TTF_STYLE_NORMAL))
			std::abort();
	for (Typerra* f : {&RS20Font, &RB14Font, &BC14Font})
		f->setDest(screen);
	background = solid(256, 256, 10, 10, 30);
	env.gameMode = 2;
	env.topTeam = 4;
	env.teamArrows = new SDL_Surface*[env.topTeam + 2];
	for (int t = 0; t < env.topTeam + 2; ++t)
		env.teamArrows[t] = teamArrow(t);
	env.fighters = new List<FightingObject*>();
	env.junk = new List<Junk*>();
	env.pixies = new List<Pixy*>();
	env.effects = new List<GraphicalEffect*>();
	env.playerShips = new FightingObject*[4];
	env.dt = 0.02f;
	std::srand(23);
	const float homes[4][2] = {{500, 400}, {1500, 400}, {500, 1400}, {1500, 1400}};
	for (int i = 0; i < 100; ++i) {
		Ship* ship = new Ship(shipId, nullptr, "Pilot " + std::to_string(i));
		const float* home = homes[i % 4];
		if (i < 4) {
			equipHuman(ship);
			ship->team = 1;
			ship->x = home[0];
			ship->y = home[1];
			env.playerShips[i] = ship;
			env.players[i] = new HumanPlayer("Player " + std::to_string(i), 0);
			for (int k = 0; k < 3; ++k)
				env.players[i]->messages->add(message("Message " + std::to_string(k) + " of the queue", &RB14Font));
		} else {
			ship->setReactor(fullReactor());
			ship->reset();
			ship->team = 1 + i % 4;
			// Beyond the view, within 1000 px of a human ship.
			float a = float(std::rand() % 628) / 100, d = float(260 + std::rand() % 700);
			ship->x = home[0] + d * std::cos(a);
			ship->y = home[1] + d * std::sin(a);
		}
		ship->direction = float(std::rand() % 360);
		env.fighters->add(ship);
	}
	for (int i = 0; i < 4; ++i)
		static_cast<Ship*>(env.playerShips[i])->radar->currentTarget = (*env.fighters)[4 + i];
	SDL_Surface* rock = solid(24, 24, 120, 100, 80);
	for (int i = 0; i < 40; ++i) {
		const float* home = homes[i % 4];
		env.junk->add(new Junk(int(home[0]) - 600 + std::rand() % 1200, int(home[1]) - 500 + std::rand() % 1000, -1, 0,
			0, 10, 12, 50, rock, 0));
		Wall* w = new Wall(home[0] - 600 + float(std::rand() % 1200), home[1] - 500 + float(std::rand() % 1000), 0, 0,
			1e10f, 30, 100, 60, 60, "bench-missing.png", SDL_Rect{0, 0, 60, 60}, 0, 0, 0);
		w->picture = solid(60, 60, 90, 90, 90);
		env.walls->add(w);
	}
	env.messages->add(message("Reinforcements are on their way", &RS20Font));
	env.messages->add(message("Hold the line", &RS20Font));
	drawBGWallsJunkPlanets(background, 4, env.camX, env.camY, env.views, env.playerShips);
}

void prepare()
{
	static const bool made = (makeBattle(), true);
	(void)made;
}

void drawHud()
{
	drawIndicators(4, env.playerShips, env.views);
	drawTargetInfo(4, env.views);
	drawRadarTargets(4, env.views);
	drawPlayerMessages();
	drawGlobalMessages();
}

void scene(benchmark::State& state)
{
	prepare();
	for (auto _ : state) {
		drawBGWallsJunkPlanets(background, 4, env.camX, env.camY, env.views, env.playerShips);
		drawShips(4, env.camX, env.camY, env.views);
		drawSplitScreen(4, nullptr);
	}
}

void hud(benchmark::State& state, bool kept)
{
	prepare();
	setHudCaching(kept);
	resetHudCaches();
	drawHud();
	for (auto _ : state)
		drawHud();
	setHudCaching(true);
}

void hudKept(benchmark::State& state)
{
	hud(state, true);
}
// The kept HUD with every shape drawn through SDL_gfx, as before Quillo's
// quick paths.
void hudKeptSdlGfx(benchmark::State& state)
{
	QLO_SetQuickPaths(false);
	hud(state, true);
	QLO_SetQuickPaths(true);
}
void hudAfresh(benchmark::State& state)
{
	hud(state, false);
}

// The kept HUD's passes one by one.
void indicators(benchmark::State& state)
{
	prepare();
	for (auto _ : state)
		drawIndicators(4, env.playerShips, env.views);
}
void targetBoxes(benchmark::State& state)
{
	prepare();
	for (auto _ : state)
		drawTargetInfo(4, env.views);
}
void marksAndMessages(benchmark::State& state)
{
	prepare();
	for (auto _ : state) {
		drawRadarTargets(4, env.views);
		drawPlayerMessages();
		drawGlobalMessages();
	}
}

BENCHMARK(scene)->Unit(benchmark::kMicrosecond);
BENCHMARK(indicators)->Unit(benchmark::kMicrosecond);
BENCHMARK(targetBoxes)->Unit(benchmark::kMicrosecond);
BENCHMARK(marksAndMessages)->Unit(benchmark::kMicrosecond);
BENCHMARK(hudKept)->Unit(benchmark::kMicrosecond);
BENCHMARK(hudAfresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(hudKeptSdlGfx)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
	return runWithRatios(argc, argv,
		{{"kept HUD / scene", "hudKept", "scene"}, {"fresh HUD / scene", "hudAfresh", "scene"},
			{"fresh HUD / kept HUD", "hudAfresh", "hudKept"},
			{"kept HUD through SDL_gfx / kept HUD", "hudKeptSdlGfx", "hudKept"}});
}
