// Projectiles per frame: one step of the projectile pass over 300 live shots
// in a 3000 x 2000 world with 40 fighters, 100 pieces of junk and 50 walls,
// about a third of the shots touching something, for a mix of the straight
// kinds and for a mix of all 26 classes (live beams sweeping, homing missiles
// steering with smoke, bombs in flight), every shot made by its class's
// projectile factory as a weapon makes it, against 300 plain shells; and drawing
// 300 shots into four views from each shot's kept turned picture against
// turning the picture afresh at every draw. The ratios are printed after the
// table.
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "media/core/Helpers.h"
#include "media/core/PngWriter.h"
#include "media/core/Video.h"
#include "media/draw/ASFrame.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/GraphicalEffect.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageTables.h"
#include "media/draw/Quillo.h"
#include "weapons/ForceProjectiles.h"
#include "weapons/LaserProjectiles.h"
#include "weapons/MissileProjectiles.h"
#include "weapons/ProjectileFactory.h"
#include "weapons/RemoteBombPackProj.h"
#include "weapons/StraightProjectiles.h"

#include "FourViewBattle.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {

const int worldW = 3000, worldH = 2000;

// A target that takes damage and nothing else.
class Target : public FightingObject {
public:
	bool damage(int, bool) override { return false; }
	int getHP() override { return 1000; }
	int getTeam() override { return 2; }
	void saveToXML(TiXmlElement*) override {}
};

class Thing : public CObject {
public:
	bool damage(int, bool) override { return false; }
};

std::vector<Target*> fighters;
std::vector<Thing*> junk, walls;
ASFrame frames[13][2];
ASFrame* frameSets[13];
int frameCounts[13];

// Writes a picture for every kind into a fresh folder and works there. All
// are 16 x 8, so that every kind touches as much as a shell.
void writePictures()
{
	char folder[] = "/tmp/bench_projectiles_XXXXXX";
	if (!mkdtemp(folder) || chdir(folder) != 0)
		std::abort();
	if (system("mkdir -p pics/projectiles") != 0)
		std::abort();
	for (int id = 0; id < PROJ_KIND_COUNT; ++id) {
		SDL_Surface* s = QLO_CreateSurface32(SDL_SWSURFACE, 16, 8);
		QLO_Fill(s, SDL_MapRGBA(s->format, 200, Uint8(80 + id), 40, 255));
		if (PngSaveSurface(projectilePicturePath(ProjectileKindId(id)).c_str(), s) != 0)
			std::abort();
		SDL_FreeSurface(s);
		// Held for the whole run, as each weapon holds its kind's picture.
		images.load(projectilePicturePath(ProjectileKindId(id)));
	}
}

// A four-view battle on the dummy screen with its targets, made once.
void prepare()
{
	static bool ready = false;
	if (ready)
		return;
	ready = true;
	startFourViewBattle(worldW, worldH);
	env.fighters = new List<FightingObject*>();
	env.junk = new List<Junk*>();
	env.effects = new List<GraphicalEffect*>();
	for (int i = 0; i < 13; ++i) {
		frameSets[i] = frames[i];
		frameCounts[i] = 2;
	}
	animation = frameSets;
	animationNumFrames = frameCounts;
	writePictures();

	std::srand(5);
	auto place = [](CObject* o, int kind, float radius) {
		o->kind = kind;
		o->radius = radius;
		o->x = (float)randr(0, worldW - 1);
		o->y = (float)randr(0, worldH - 1);
	};
	for (int i = 0; i < 40; ++i) {
		fighters.push_back(new Target());
		place(fighters.back(), KIND_SHIP, 20);
		env.fighters->add(fighters.back());
	}
	for (int i = 0; i < 100; ++i) {
		junk.push_back(new Thing());
		place(junk.back(), KIND_JUNK, 24);
	}
	for (int i = 0; i < 50; ++i) {
		walls.push_back(new Thing());
		place(walls.back(), KIND_WALL, 32);
		walls.back()->immovable = true;
		walls.back()->mass = 1000;
		walls.back()->invulnerable = i % 5 == 0;
	}
}

typedef void (*Launch)(float x, float y, float heading, FightingObject* owner, CObject* target);

// One shot through the class's factory, as a weapon fires it: a fan or a
// cluster of five, a line of three or a single shot.
template <class P>
void launch(float x, float y, float heading, FightingObject* owner, CObject* target)
{
	ProjectileFactory<P>().create(x, y, heading, 400, owner, target, 20, 800, 400);
}

// The kind table's order: the thirteen straight kinds first.
const Launch allKinds[] = {launch<ShellCannonProj>, launch<DroneCannonProj>, launch<GatlingCannonProj>,
	launch<ChaingunProj>, launch<SniperCannonProj>, launch<SpreadCannonProj>, launch<AssaultCannonProj>,
	launch<SlugCannonProj>, launch<RipperCannonProj>, launch<RicochetCannonProj>, launch<ProjectorCannonProj>,
	launch<ChargeLauncherProj>, launch<ShrapnelProj>, launch<PulseCannonProj>, launch<PulseLauncherProj>,
	launch<RippleCannonProj>, launch<WaveCannonProj>, launch<ArgonLaserProj>, launch<PulseLaserProj>,
	launch<BlueRocketProj>, launch<HomingMissileProj>, launch<RebelMissileProj>, launch<SwarmMissileProj>,
	launch<BeeMissileProj>, launch<HomingPlasmaProj>, launch<RemoteBombPackProj>};
static_assert(std::size(allKinds) == PROJ_KIND_COUNT, "a projectile kind without its launch");
const int straightCount = PROJ_SHRAPNEL + 1;

// Deletes the shots made last, past the first n.
void trimTo(int n)
{
	List<Projectile*>& list = *env.projectiles;
	while (list.size() > n) {
		Projectile* extra = list[list.size() - 1];
		list.remove(extra);
		delete extra;
	}
}

// 300 shots of the first `kinds` classes, fired in turn through their
// factories (a volley counts every shot in it; the last volley is cut to
// fit); every third volley starts inside a fighter, a piece of junk or a
// wall, except the bombs, which are in flight (a bomb bursts once in its
// life). Homing shots chase a fighter; beams are past their first frame, so
// that they sweep.
void fillProjectiles(int kinds, unsigned seed)
{
	List<Projectile*>& list = *env.projectiles;
	list.free();
	std::srand(seed);
	for (int i = 0; list.size() < 300; ++i) {
		const float h = randf(0, 360);
		float x = (float)randr(0, worldW - 1), y = (float)randr(0, worldH - 1);
		const Launch fire = allKinds[i % kinds];
		if (i % 3 == 0 && fire != launch<RemoteBombPackProj>) {
			const int pick = i / 3 % 3;
			CObject* o = pick == 0 ? (CObject*)fighters[i % 40] : pick == 1 ? junk[i % 100] : walls[i % 50];
			x = o->x + randf(-10, 10);
			y = o->y + randf(-10, 10);
		}
		fire(x, y, h, fighters[0], fighters[i % 40]);
	}
	trimTo(300);
	for (int i = 0; i < list.size(); ++i)
		if (LaserProj* beam = dynamic_cast<LaserProj*>(list[i]))
			beam->firstFrame = false;
}

bool overlaps(Projectile* p, CObject* o)
{
	const float dx = p->x - o->x, dy = p->y - o->y, r = p->radius + o->radius;
	return r * r > dx * dx + dy * dy;
}

void wrapIntoWorld(float& p, int world)
{
	if (p > world)
		p -= world;
	else if (p < 0)
		p += world;
}

// One frame of the projectile pass, contacts by brute force.
void passFrame()
{
	env.clock += 20;
	env.dt = 0.02f;
	List<Projectile*>& list = *env.projectiles;
	list.reset();
	while (list.ready()) {
		Projectile* p = list.iterate();
		p->comp();
		wrapIntoWorld(p->x, worldW);
		wrapIntoWorld(p->y, worldH);
		if (p->isLaser)
			LaserProj::sweep(p);
		else
			for (Target* f : fighters)
				if (f != p->owner && overlaps(p, f))
					p->hitObj(f);
		for (Thing* j : junk)
			if (overlaps(p, j))
				p->hitObj(j);
		for (Thing* w : walls)
			if (overlaps(p, w))
				p->hitWall(w);
		if ((env.clock - p->birthTime) / 1000 > p->life) {
			p->destroy();
			list.remove();
			delete p;
		}
	}
}

void pass(benchmark::State& state, int kinds)
{
	prepare();
	unsigned seed = 1;
	for (auto _ : state) {
		state.PauseTiming();
		fillProjectiles(kinds, seed++ % 8);
		env.animations->free();
		env.effects->free();
		state.ResumeTiming();
		passFrame();
	}
	env.projectiles->free();
	env.animations->free();
	env.effects->free();
}

void BM_PassShells(benchmark::State& state)
{
	pass(state, 1);
}
void BM_PassMixedKinds(benchmark::State& state)
{
	pass(state, straightCount);
}
void BM_PassAllKinds(benchmark::State& state)
{
	pass(state, PROJ_KIND_COUNT);
}

// The turn at every draw: the picture turned, keyed on black, blitted and freed.
void drawFresh(Projectile* p, int camX, int camY, SDL_Rect view)
{
	const int sx = getViewOffset(p->x, worldW, camX);
	const int sy = getViewOffset(p->y, worldH, camY);
	if (sx < 0 || sx >= view.w || sy < 0 || sy >= view.h || !p->picture)
		return;
	SDL_Surface* turned = QLO_Rotate(p->picture, p->heading, 0);
	SDL_SetColorKey(turned, SDL_SRCCOLORKEY, SDL_MapRGB(turned->format, 0, 0, 0));
	DrawIMG(turned, view.x + sx - turned->w / 2, view.y + sy - turned->h / 2);
	SDL_FreeSurface(turned);
}

void drawing(benchmark::State& state, bool kept)
{
	prepare();
	// Every shot inside all four views: the cameras look at the same corner.
	env.projectiles->free();
	std::srand(9);
	for (int i = 0; env.projectiles->size() < 300; ++i)
		allKinds[i % straightCount]((float)randr(0, 399), (float)randr(0, 239), randf(0, 360), fighters[0], nullptr);
	trimTo(300);
	for (auto _ : state) {
		for (int v = 0; v < 4; ++v) {
			SDL_SetClipRect(screen, &env.views[v]);
			env.projectiles->reset();
			while (env.projectiles->ready()) {
				Projectile* p = env.projectiles->iterate();
				if (kept)
					p->draw(0, 0, worldW, worldH, env.views[v], v);
				else
					drawFresh(p, 0, 0, env.views[v]);
			}
			SDL_SetClipRect(screen, nullptr);
		}
		benchmark::ClobberMemory();
	}
	env.projectiles->free();
}

void BM_DrawFreshTurn(benchmark::State& state)
{
	drawing(state, false);
}
void BM_DrawKeptTurn(benchmark::State& state)
{
	drawing(state, true);
}

BENCHMARK(BM_PassShells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PassMixedKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PassAllKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFreshTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawKeptTurn)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
	return runWithRatios(argc, argv,
		{{"pass: mixed straight kinds / 300 shells (at most 1.3)", "BM_PassMixedKinds", "BM_PassShells"},
			{"pass: all 26 classes / 300 shells (at most 2)", "BM_PassAllKinds", "BM_PassShells"},
			{"drawing: fresh turn / kept turned copy (at least 3)", "BM_DrawFreshTurn", "BM_DrawKeptTurn"}});
}
