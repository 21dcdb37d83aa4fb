#ifndef BRANTORA_TESTS_BATTLE_OBJECTIVEFIXTURE_H
#define BRANTORA_TESTS_BATTLE_OBJECTIVEFIXTURE_H

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Objective.h"

#include "support/BattleStateFixture.h"

#include <memory>
#include <vector>

// Kept apart from other test fighters of this folder's executable.
namespace objectivetest {

// A fighter that answers objectives from its fields.
class TargetFighter : public FightingObject {
public:
	TargetFighter(int teamNumber, int hitPoints, int objectKind, int mapId)
	{
		team = teamNumber;
		hp = hitPoints;
		kind = objectKind;
		id = mapId;
	}

	int team;
	int hp;

	bool damage(int, bool) override { return false; }
	void saveToXML(TiXmlElement*) override {}
	int getHP() override { return hp; }
	int getTeam() override { return team; }
	void setTeam(int t) override { team = t; }
};

// An objective that gives a set answer and counts how often it was asked.
class FixedObjective : public Objective {
public:
	explicit FixedObjective(int answer, int* deleted = nullptr) : answer(answer), deleted(deleted) {}
	~FixedObjective() override
	{
		if (deleted)
			++*deleted;
	}

	int answer;
	int asked = 0;
	int* deleted;

protected:
	int liveResult() override
	{
		++asked;
		return answer;
	}
};

// A battle state with fighters in env.allFighters, owned by the test.
class ObjectiveTest : public BattleStateTest {
protected:
	TargetFighter& addFighter(int team, int hp, int kind = KIND_SHIP, int mapId = -1)
	{
		fighters.emplace_back(new TargetFighter(team, hp, kind, mapId));
		env.allFighters->add(fighters.back().get());
		return *fighters.back();
	}

	std::vector<std::unique_ptr<TargetFighter>> fighters;
};

} // namespace objectivetest

#endif
