#ifndef BRANTORA_TESTS_BATTLE_PILOTFIXTURE_H
#define BRANTORA_TESTS_BATTLE_PILOTFIXTURE_H

#include "battle/ComputerPlayer.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"

#include "support/BattleStateFixture.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Kept apart from other test fighters of this folder's executable.
namespace pilottest {

// A fighter that answers the pilot from its fields and records what the
// pilot tells it to do, one entry per call: "moveForward", "turnLeft",
// "turnRight", "boost", "fire 1", "release 2" and so on.
class RecordingFighter : public FightingObject {
public:
	RecordingFighter(float px, float py, int teamNumber = 0)
	{
		x = px;
		y = py;
		team = teamNumber;
	}

	int hp = 100;
	float maxHP = 100;
	int team;
	bool active = true;
	bool stealthy = false;
	bool mobile = true;
	bool armed = true;
	// Which of the weapon slots 1 and 2 hold a weapon, and the count reported.
	bool slot[2] = {true, false};
	int weapons = 1;
	float direction = 0;
	bool hasHull = true;
	bool hasRadar = false;
	CObject* radarTarget = nullptr;

	std::vector<std::string> calls;
	std::vector<float> boostAngles;
	// When set, every stopTurning also goes here under the fighter's name.
	std::vector<std::string>* journal = nullptr;

	// The calls other than stopTurning.
	std::vector<std::string> actions() const
	{
		std::vector<std::string> out;
		for (const std::string& c : calls) {
			if (c != "stopTurning")
				out.push_back(c);
		}
		return out;
	}
	int count(const std::string& call) const
	{
		int n = 0;
		for (const std::string& c : calls)
			n += c == call;
		return n;
	}

	bool damage(int, bool) override { return false; }
	void saveToXML(TiXmlElement*) override {}
	int getHP() override { return hp; }
	int getTeam() override { return team; }
	bool isActive() override { return active; }
	bool isStealthyToSight() override { return stealthy; }
	float getDirection() override { return direction; }
	bool canMove() override { return mobile; }
	bool canAttack() override { return armed; }
	int getNumWeapons() override { return weapons; }
	// The pilot only tests these for presence; they are never followed.
	WeaponBase* getWeapon(int n) override
	{
		return (n == 1 || n == 2) && slot[n - 1] ? reinterpret_cast<WeaponBase*>(&marker) : nullptr;
	}
	Hull* getHull() override { return hasHull ? reinterpret_cast<Hull*>(&marker) : nullptr; }
	Radar* getRadar() override { return hasRadar ? reinterpret_cast<Radar*>(&marker) : nullptr; }
	CObject* getTarget() override { return radarTarget; }

	void stopTurning() override
	{
		calls.push_back("stopTurning");
		if (journal)
			journal->push_back(name);
	}
	void turnLeft() override { calls.push_back("turnLeft"); }
	void turnRight() override { calls.push_back("turnRight"); }
	void moveForward() override { calls.push_back("moveForward"); }
	void boost(float angle) override
	{
		calls.push_back("boost");
		boostAngles.push_back(angle);
	}
	void fire(int weapon, CObject*) override { calls.push_back("fire " + std::to_string(weapon)); }
	void fireRelease(int weapon, CObject*) override { calls.push_back("release " + std::to_string(weapon)); }

private:
	char marker = 0;
};

inline float recordedMaxHP(FightingObject* f)
{
	return static_cast<RecordingFighter*>(f)->maxHP;
}

// A 3000 x 2000 world with a list of fighters in play, frames of 0.02 s,
// recording fighters whose hulls report their maxHP field, and a seeded
// random generator.
class PilotTest : public BattleStateTest {
protected:
	void SetUp() override
	{
		BattleStateTest::SetUp();
		env.fighters = new List<FightingObject*>();
		env.dt = 0.02f;
		setMaxHPReader(recordedMaxHP);
		std::srand(1234);
	}
	void TearDown() override
	{
		setMaxHPReader(nullptr);
		delete env.fighters;
		env.fighters = nullptr;
		BattleStateTest::TearDown();
	}

	// A fighter in play, owned by the test.
	RecordingFighter& addFighter(float px, float py, int team = 0)
	{
		fighters.emplace_back(new RecordingFighter(px, py, team));
		env.fighters->add(fighters.back().get());
		return *fighters.back();
	}
	void run(ComputerPlayer& pilot, int frames)
	{
		for (int i = 0; i < frames; ++i)
			pilot.comp();
	}

	std::vector<std::unique_ptr<RecordingFighter>> fighters;
};

} // namespace pilottest

#endif
