// The ball and chain, per frame: the rope step of one ball beside the plain
// drift of a piece of junk, and the drawing of the chain and the ball into
// four views (eleven pictures turned afresh per view) beside the same
// pictures taken from tables of turned pictures. The ratios are printed
// after the table.
#include "battle/Environment.h"
#include "battle/Geometry.h"
#include "battle/Junk.h"
#include "battle/Ship.h"
#include "components/BallAndChain.h"
#include "components/SpecialDef.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageTables.h"
#include "media/draw/TurnedPictures.h"

#include "FourViewBattle.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

const int worldW = 3000, worldH = 2000;

Ship* owner = nullptr;
BallChain* chain = nullptr;

SDL_Surface* disc(int size, Uint8 grey)
{
	SDL_Surface* s = QLO_CreateSurface32(SDL_SWSURFACE, Uint16(size), Uint16(size));
	QLO_Fill(s, 0);
	QLO_CircleFilled(
		s, Sint16(size / 2), Sint16(size / 2), size * 0.45f, SDL_MapRGBA(s->format, grey, grey, grey, 255));
	return s;
}

// Four views all on the ship, its ball out and swinging.
void makeBattle()
{
	startFourViewBattle(worldW, worldH);
	static SDL_Surface* table[20] = {};
	table[2] = disc(80, 160);
	table[3] = disc(12, 120);
	image = table;
	env.junk = new List<Junk*>();
	env.dt = 0.02f;
	owner = new Ship(0, nullptr, "Owner");
	owner->x = 1000;
	owner->y = 1000;
	static FightingObject* followed[4] = {owner, owner, owner, owner};
	env.playerShips = followed;
	for (int i = 0; i < 4; ++i) {
		env.camX[i] = 800;
		env.camY[i] = 880;
	}
	SpecialDef def;
	def.type = "BallChain";
	def.effectStrength.min = def.effectStrength.max = 30;
	def.effectStrength.set(30);
	chain = new BallChain(def);
	chain->buttonDown(owner, nullptr);
	chain->ball->x = 1150;
	for (int i = 0; i < 50; ++i)
		chain->ball->comp();
}

void prepare()
{
	static const bool made = (makeBattle(), true);
	(void)made;
}

void ropeStep(benchmark::State& state)
{
	prepare();
	for (auto _ : state) {
		chain->ball->comp();
		benchmark::DoNotOptimize(chain->ball->x);
	}
}

void plainDrift(benchmark::State& state)
{
	prepare();
	Junk rock(1000, 1000, -1, 30, 20, 10, 20, 100, nullptr, 0);
	for (auto _ : state) {
		rock.comp();
		benchmark::DoNotOptimize(rock.x);
	}
}

void drawTurnedAfresh(benchmark::State& state)
{
	prepare();
	for (auto _ : state) {
		for (int v = 0; v < 4; ++v)
			chain->draw(owner, v);
		chain->ball->comp();
	}
}

// The same eleven pictures per view at the same places, from turned tables.
void drawFromTables(benchmark::State& state)
{
	prepare();
	TurnedPictures* ballTurns = TurnedPictures::acquire({-1, 0}, image[2]);
	TurnedPictures* linkTurns = TurnedPictures::acquire({-1, 0}, image[3]);
	const float degrees = 57.29578f;
	for (auto _ : state) {
		for (int v = 0; v < 4; ++v) {
			for (const BallChainChain& link : chain->ball->links) {
				float px = std::fmin(link.startX, link.endX), py = std::fmin(link.startY, link.endY);
				getScreenCoordsf(px, py, v);
				DrawIMG(linkTurns->at(link.angle * degrees), (int)px, (int)py);
			}
			float px = chain->ball->x - 40, py = chain->ball->y - 40;
			getScreenCoordsf(px, py, v);
			DrawIMG(ballTurns->at(chain->ball->ballAngle * degrees), (int)px, (int)py);
		}
		chain->ball->comp();
	}
	TurnedPictures::release(ballTurns);
	TurnedPictures::release(linkTurns);
}

BENCHMARK(ropeStep);
BENCHMARK(plainDrift);
BENCHMARK(drawTurnedAfresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawFromTables)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
	return runWithRatios(argc, argv,
		{{"rope step / plain junk drift", "ropeStep", "plainDrift"},
			{"four views: turned afresh / from tables", "drawTurnedAfresh", "drawFromTables"}});
}
