// The end-of-battle check of a player's objective tree, asked on every
// redrawn frame: AND(TimeBefore, DestroyAllEnemies, ProtectTarget) over a
// battle's fighters, with every opponent destroyed but the last in the list
// (the whole list is walked, the dearest case of a battle nearly won). Its
// peer is the same opponent test over a plain array of the fighters.
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Objective.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

class StillFighter : public FightingObject {
public:
	StillFighter(int teamNumber, int hitPoints, int mapId) : team(teamNumber), hp(hitPoints) { id = mapId; }
	bool damage(int, bool) override { return false; }
	void saveToXML(TiXmlElement*) override {}
	int getHP() override { return hp; }
	int getTeam() override { return team; }

	int team;
	int hp;
};

std::vector<std::unique_ptr<StillFighter>> fighters;

// `count` fighters, the first the player's (team 1, id 1), every other one
// an opponent of team 2 with no hit points but the last.
void prepare(int count)
{
	static bool ready = false;
	if (!ready) {
		ready = true;
		initBattleState();
	}
	env.allFighters->clear();
	fighters.clear();
	for (int i = 0; i < count; ++i) {
		const bool own = i == 0;
		fighters.emplace_back(new StillFighter(own ? 1 : 2, own || i == count - 1 ? 100 : 0, i + 1));
		env.allFighters->add(fighters.back().get());
	}
	env.clock = 1000;
	env.startTime = 0;
}

void BM_ObjectiveTreeCheck(benchmark::State& state)
{
	prepare(int(state.range(0)));
	ObjectiveOperatorAND tree(1);
	tree.children.add(new Objective_TimeBefore(1, 600));
	tree.children.add(new Objective_DestroyAllEnemies(1));
	tree.children.add(new Objective_ProtectTarget(1, 1));
	for (auto _ : state)
		benchmark::DoNotOptimize(tree.isComplete());
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainOpponentScan(benchmark::State& state)
{
	prepare(int(state.range(0)));
	std::vector<FightingObject*> plain;
	for (auto& f : fighters)
		plain.push_back(f.get());
	for (auto _ : state) {
		bool left = false;
		for (FightingObject* f : plain) {
			const int t = f->getTeam();
			if ((t != 1 || t == 0) && f->getHP() > 0) {
				left = true;
				break;
			}
		}
		benchmark::DoNotOptimize(left);
	}
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ObjectiveTreeCheck)->Arg(40)->Arg(120)->Arg(300);
BENCHMARK(BM_PlainOpponentScan)->Arg(40)->Arg(120)->Arg(300);

int main(int argc, char** argv)
{
	return runWithRatios(argc, argv,
		{{"tree/plain 40", "BM_ObjectiveTreeCheck/40", "BM_PlainOpponentScan/40"},
			{"tree/plain 120", "BM_ObjectiveTreeCheck/120", "BM_PlainOpponentScan/120"},
			{"tree/plain 300", "BM_ObjectiveTreeCheck/300", "BM_PlainOpponentScan/300"}});
}
