// The power-up pass's share of a battle frame: free power-ups on a
// 3000 x 2000 world, out of reach of four human ships, each tested against
// every ship across the world's edge and then moved. Against it the same
// work on a plain array of positions and velocities.
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/PowerupKinds.h"
#include "battle/PowerupPass.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "RatioReporter.h"

namespace {

const int worldW = 3000;
const int worldH = 2000;

// A human player's ship far from every power-up.
class FarShip : public FightingObject {
public:
	bool damage(int, bool) override { return false; }
	void saveToXML(TiXmlElement*) override {}
};

FarShip ships[4];

// `count` power-ups at rest (re-made for each benchmark).
void prepare(int count)
{
	static bool ready = false;
	if (!ready) {
		ready = true;
		SDL_Surface* format = SDL_CreateRGBSurface(0, 1, 1, 32, 0xff0000, 0xff00, 0xff, 0xff000000);
		RGB_setFormat(format->format);
		initBattleState();
		env.width = worldW;
		env.height = worldH;
		env.halfWidth = worldW / 2;
		env.halfHeight = worldH / 2;
		env.effects = new List<GraphicalEffect*>();
		env.playerShips = new FightingObject*[4];
		for (int i = 0; i < 4; ++i) {
			ships[i].x = 100 + 700 * i;
			ships[i].y = 1900;
			ships[i].radius = 10;
			env.playerShips[i] = &ships[i];
		}
		env.numPlayers = 4;
	}
	env.powerups->free();
	std::srand(5);
	for (int i = 0; i < count; ++i)
		env.powerups->add(newPowerup(PU_DEFENSE, (float)randr(0, worldW), (float)randr(0, 1500), 0, 0));
	env.dt = 0.02f;
	env.clock = 0;
}

void BM_PowerupPass(benchmark::State& state)
{
	prepare((int)state.range(0));
	for (auto _ : state)
		compPowerups();
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same contact test and drift over a plain array.
void BM_PlainPowerupPass(benchmark::State& state)
{
	prepare((int)state.range(0));
	struct Spot {
		float x, y, vx, vy;
	};
	std::vector<Spot> spots;
	for (env.powerups->reset(); env.powerups->ready();) {
		Powerup* p = env.powerups->iterate();
		spots.push_back({p->x, p->y, p->vx, p->vy});
	}
	for (auto _ : state) {
		for (Spot& s : spots) {
			for (const FarShip& ship : ships) {
				float dx = (float)(int)s.x - ship.x, dy = (float)(int)s.y - ship.y;
				if (dx < -env.halfWidth)
					dx += env.width;
				else if (dx > env.halfWidth)
					dx -= env.width;
				if (dy < -env.halfHeight)
					dy += env.height;
				else if (dy > env.halfHeight)
					dy -= env.height;
				benchmark::DoNotOptimize(dx * dx + dy * dy <= 900);
			}
			s.x += env.dt * s.vx;
			s.y += env.dt * s.vy;
			float sp = std::sqrt(s.vx * s.vx + s.vy * s.vy);
			if (-6 < sp && sp < 6) {
				s.vx = s.vy = 0;
			} else {
				float a = getAngle(s.vx, s.vy);
				s.vx = std::cos(a) * (sp - 6);
				s.vy = std::sin(a) * (sp - 6);
			}
		}
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_PowerupPass)->Arg(20)->Arg(200);
BENCHMARK(BM_PlainPowerupPass)->Arg(20)->Arg(200);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	RatioReporter reporter({{"pass/plain 20", "BM_PowerupPass/20", "BM_PlainPowerupPass/20"},
		{"pass/plain 200", "BM_PowerupPass/200", "BM_PlainPowerupPass/200"}});
	benchmark::RunSpecifiedBenchmarks(&reporter);
	return 0;
}
