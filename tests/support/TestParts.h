#ifndef BRANTORA_TESTS_TESTPARTS_H
#define BRANTORA_TESTS_TESTPARTS_H

#include <string>

#include "components/DefinitionReaders.h"
#include "weapons/WeaponBase.h"

// Definitions of parts with chosen statistics for tests. Every statistic
// stands at its value at level 0 of 10 (min = max = the value); the head is
// "Test <kind>", tier 1, cost 100, mass 2 and a picture file that does not
// exist (the part then has no picture).
template <typename T>
Upgradable<T> fixedStat(T value)
{
	Upgradable<T> u;
	u.min = u.max = value;
	u.set(value);
	return u;
}

ComponentDef testHead(const std::string& kind);
EngineDef engineDef(float power, float topSpeed, float drag, float turnPower);
BoostersDef boostersDef(float fwdPow, float fwdEnergy);
HullDef hullDef(int hpMax);
ReactorDef reactorDef(float charge, float variance, float energyMax);
ShieldGenDef shieldGenDef(float charge, int shieldMax, int reliability);
StealthDef stealthDef(float recharge, float drain, float sight, float radar, float delay);
RadarDef radarDef(int range, float energyUsage, float scanRate);
// A special ability of the type with the four statistics.
SpecialDef specialDef(const std::string& type, float strength, float strength2, float energyUsage, float restCharge);
WeaponDef weaponDef(int slotPosition, float direction, float recycleRate, float energyUsage);

// A weapon kind that records its calls: fire answers `accept` (counting the
// shots that left), release answers false.
class TestWeapon : public WeaponBase {
public:
	explicit TestWeapon(const WeaponDef& def = weaponDef(0, 0, 100, 0), bool isChargeable = false, bool isRapid = true,
		bool isSeeking = false);
	~TestWeapon() override;

	bool accept = true;
	int calls = 0;
	int fires = 0;
	int releases = 0;
	CObject* lastTarget = nullptr;
	// Counts destructions of every test weapon.
	static int destroyed;

	void init() override {}
	bool fire(FightingObject* owner, CObject* target) override;
	bool release(FightingObject* owner, CObject* target) override;
	void saveComponent(TiXmlElement* parent) override;
};

class FightingObject;

// Fits every plain kind with distinct statistics, and a special ability.
void equipPlainParts(FightingObject* ship);

#endif
