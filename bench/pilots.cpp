// The computer pilots' share of a battle frame: a few dozen pilots flying
// fighters that drift about a 3000 x 2000 world. Frames at the pilots' usual
// scan rate, the frame in which every pilot scans (their scans fall in step,
// since every new pilot scans on its first frame), and, as the floor of a
// scan, the nearest-opponent search over a plain array of positions.
#include "battle/ComputerPass.h"
#include "battle/ComputerPlayer.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "media/core/Helpers.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const int worldW = 3000;
const int worldH = 2000;

// A fighter that lets itself be steered and does nothing with it.
class DriftingFighter : public FightingObject {
public:
	DriftingFighter(float px, float py, int teamNumber) : team(teamNumber)
	{
		x = px;
		y = py;
	}
	bool damage(int, bool) override { return false; }
	void saveToXML(TiXmlElement*) override {}
	int getHP() override { return 100; }
	int getTeam() override { return team; }
	bool canMove() override { return true; }
	bool canAttack() override { return true; }
	int getNumWeapons() override { return 1; }
	float getDirection() override { return direction; }
	void turnLeft() override { direction -= 1; }
	void turnRight() override { direction += 1; }

	int team;
	float direction = 0;
};

struct Battle {
	std::vector<std::unique_ptr<DriftingFighter>> fighters;
	std::vector<std::unique_ptr<ComputerPlayer>> pilots;
};

// `count` fighters of two teams, each with a pilot, on a fresh battle state.
Battle& prepare(int count)
{
	static Battle battle;
	static bool ready = false;
	if (!ready) {
		ready = true;
		initBattleState();
		env.width = worldW;
		env.height = worldH;
		env.halfWidth = worldW / 2;
		env.halfHeight = worldH / 2;
		env.fighters = new List<FightingObject*>();
	}
	env.fighters->clear();
	env.computers->clear();
	battle.pilots.clear();
	battle.fighters.clear();
	std::srand(3);
	for (int i = 0; i < count; ++i) {
		battle.fighters.emplace_back(new DriftingFighter((float)randr(0, worldW), (float)randr(0, worldH), 1 + i % 2));
		battle.pilots.emplace_back(new ComputerPlayer(""));
		battle.pilots.back()->object = battle.fighters.back().get();
		env.fighters->add(battle.fighters.back().get());
		env.computers->add(battle.pilots.back().get());
	}
	env.dt = 0.02f;
	return battle;
}

void BM_PilotFrames(benchmark::State& state)
{
	prepare((int)state.range(0));
	for (auto _ : state)
		compComputers();
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PilotFramesAllScanning(benchmark::State& state)
{
	Battle& battle = prepare((int)state.range(0));
	for (auto _ : state) {
		for (auto& pilot : battle.pilots)
			pilot->scanTimer = 0;
		compComputers();
	}
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every fighter's nearest opponent across the wrap, from plain positions.
void BM_PlainNearestSearch(benchmark::State& state)
{
	Battle& battle = prepare((int)state.range(0));
	struct Spot {
		float x, y;
		int team;
	};
	std::vector<Spot> spots;
	for (auto& f : battle.fighters)
		spots.push_back({f->x, f->y, f->team});
	for (auto _ : state) {
		for (const Spot& me : spots) {
			int best = -1;
			float bestD = 250000;
			for (size_t j = 0; j < spots.size(); ++j) {
				const Spot& o = spots[j];
				if (&o == &me || o.team == me.team)
					continue;
				float fx = (float)(int)o.x, fy = (float)(int)o.y;
				if (fx < me.x - env.halfWidth)
					fx += env.width;
				else if (fx > me.x + env.halfWidth)
					fx -= env.width;
				if (fy < me.y - env.halfHeight)
					fy += env.height;
				else if (fy > me.y + env.halfHeight)
					fy -= env.height;
				float d = (me.x - fx) * (me.x - fx) + (me.y - fy) * (me.y - fy);
				if (d < bestD) {
					bestD = d;
					best = (int)j;
				}
			}
			benchmark::DoNotOptimize(best);
		}
	}
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_PilotFrames)->Arg(40)->Arg(120);
BENCHMARK(BM_PilotFramesAllScanning)->Arg(40)->Arg(120);
BENCHMARK(BM_PlainNearestSearch)->Arg(40)->Arg(120);

BENCHMARK_MAIN();
