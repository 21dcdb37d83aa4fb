/*
 * Builds part definitions in which every statistic is fixed through fixedStat. It also fits a ship
 * with one part of each plain kind. TestWeapon is a weapon that records how fire and release are
 * called instead of making shots. Each factory wraps its arguments in fixedStat and fills the
 * statistics it does not take with constants.
 */
#include "support/TestParts.h"

#include <tinyxml.h>

#include "battle/FightingObject.h"
#include "components/Boosters.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"

ComponentDef testHead(const std::string& kind)
{
	return ComponentDef("Test " + kind, 1, 100, 2, "pics/components/no such part.png");
}

EngineDef engineDef(float power, float topSpeed, float drag, float turnPower)
{
	return EngineDef(
		testHead("Engine"), fixedStat(power), fixedStat(topSpeed), fixedStat(drag), fixedStat(turnPower), 0x00ff8800);
}

BoostersDef boostersDef(float fwdPow, float fwdEnergy)
{
	// Every boosters statistic not taken as an argument is fixed at 1.
	Upgradable<float> one = fixedStat(1.0f);
	return BoostersDef(testHead("Boosters"), fixedStat(fwdPow), one, one, one, one, fixedStat(fwdEnergy), one, one);
}

HullDef hullDef(int hpMax)
{
	return HullDef(testHead("Hull"), fixedStat(hpMax), fixedStat(1.0f), fixedStat(1.0f));
}

ReactorDef reactorDef(float charge, float variance, float energyMax)
{
	return ReactorDef(testHead("Reactor"), fixedStat(charge), fixedStat(variance), fixedStat(90), fixedStat(10.0f),
		fixedStat(energyMax));
}

ShieldGenDef shieldGenDef(float charge, int shieldMax, int reliability)
{
	return ShieldGenDef(testHead("ShieldGen"), fixedStat(charge), fixedStat(1.0f), fixedStat(shieldMax),
		fixedStat(10.0f), fixedStat(reliability));
}

StealthDef stealthDef(float recharge, float drain, float sight, float radar, float delay)
{
	return StealthDef(testHead("Stealth"), fixedStat(recharge), fixedStat(drain), fixedStat(sight), fixedStat(radar),
		fixedStat(delay));
}

RadarDef radarDef(int range, float energyUsage, float scanRate)
{
	RadarDef def;
	// RadarDef starts empty and is filled field by field; assigning through the base reference
	// replaces only its ComponentDef part with the test head.
	static_cast<ComponentDef&>(def) = testHead("Radar");
	def.range = fixedStat(range);
	def.energyUsage = fixedStat(energyUsage);
	def.scanRate = fixedStat(scanRate);
	def.precision = fixedStat(1.0f);
	return def;
}

WeaponDef weaponDef(int slotPosition, float direction, float recycleRate, float energyUsage)
{
	return WeaponDef(testHead("Weapon"), "TestKind", slotPosition, direction, fixedStat(10), fixedStat(500),
		fixedStat(300.0f), fixedStat(recycleRate), fixedStat(20.0f), fixedStat(energyUsage));
}

// Shared by all TestWeapon objects; a test reads it before and after to count how many were
// destroyed in between.
int TestWeapon::destroyed = 0;

TestWeapon::TestWeapon(const WeaponDef& def, bool isChargeable, bool isRapid, bool isSeeking) : WeaponBase(def)
{
	// The flags are set after WeaponBase is built from def and before writeStatsText, so the stats
	// text is written with them in place.
	chargeable = isChargeable;
	rapidFire = isRapid;
	seeking = isSeeking;
	writeStatsText();
}

TestWeapon::~TestWeapon()
{
	++destroyed;
}

bool TestWeapon::fire(FightingObject*, CObject* target)
{
	// Every call is counted and its target kept, but fires grows only when accept is true, so a
	// test can refuse shots and still see that they were tried.
	++calls;
	lastTarget = target;
	if (accept)
		++fires;
	return accept;
}

bool TestWeapon::release(FightingObject*, CObject*)
{
	++releases;
	// Release never succeeds; only the releases counter records it.
	return false;
}

void TestWeapon::saveComponent(TiXmlElement* parent)
{
	// Saves as a Weapon element built from weaponType, like any other component, under the given
	// parent.
	parent->LinkEndChild(newComponentElement("Weapon", &weaponType));
}

SpecialDef specialDef(const std::string& type, float strength, float strength2, float energyUsage, float restCharge)
{
	return SpecialDef(testHead("Special"), type, fixedStat(strength), fixedStat(strength2), fixedStat(energyUsage),
		fixedStat(restCharge));
}

void equipPlainParts(FightingObject* ship)
{
	// Each setter receives a newly allocated part built by the factories above; the special
	// ability is made through makeSpecial from a Repel definition.
	ship->setEngine(new Engine(engineDef(200, 300, 0.5f, 90)));
	ship->setBoosters(new Boosters(boostersDef(40, 3)));
	ship->setHull(new Hull(hullDef(150)));
	ship->setReactor(new Reactor(reactorDef(12, 2, 400)));
	ship->setShieldGen(new ShieldGen(shieldGenDef(5, 80, 90)));
	ship->setStealth(new Stealth(stealthDef(1, 2, 0.5f, 0.7f, 3)));
	ship->setRadar(new Radar(radarDef(900, 1.5f, 2)));
	ship->setSpecial(makeSpecial(specialDef("Repel", 30, 0, 25, 0.5f)));
}
