#include "weapons/WeaponBase.h"

#include "battle/Environment.h"

WeaponBase::WeaponBase(const WeaponDef& def)
	: Component(def), weaponType(def.type), slotPosition(def.slotPosition), direction(def.direction),
	  damage(def.damage), range(def.range), speed(def.speed), recycleRate(def.recycleRate),
	  stallCharge(def.stallCharge), energyUsage(def.energyUsage)
{
	setKind(COMP_WEAPON, false);
	addUpgradables({{"damage", &damage}, {"range", &range}, {"speed", &speed}, {"recycleRate", &recycleRate},
		{"stallCharge", &stallCharge}, {"energyUsage", &energyUsage}});
}

void WeaponBase::writeStatsText()
{
	setStatsText("Cost: %d  Mass: %.1fMg  \nDamage: X  Speed: X  \nRapidFire: %s  RecycleRate: %.0f  \nSeeking: %s  "
				 "Energy Usage: %.0f  \nStallCharge: %.0f",
		cost, mass, rapidFire ? "Yes" : "No", recycleRate.get(), seeking ? "Homing" : "None", energyUsage.get(),
		stallCharge.get());
}

void WeaponBase::compStallAndRecycle()
{
	if (stalled) {
		stallCounter += stallCharge.get() * env.dt;
		if (stallCounter >= 100)
			stalled = false;
	} else if (recycle < 100) {
		recycle += recycleRate.get() * env.dt;
	}
}

void WeaponBase::comp(FightingObject*)
{
	compStallAndRecycle();
	if (chargeable && charging && charge < 100) {
		charge += 50 * env.dt;
		if (charge > 100)
			charge = 100;
	}
}

void WeaponBase::reset()
{
	recycle = 100;
	stallCounter = 0;
	stalled = false;
	if (remote)
		remoteProjectile = nullptr;
	if (chargeable) {
		charge = 0;
		charging = false;
	}
}

float WeaponBase::getDrain()
{
	if (chargeable)
		return energyUsage.get() * charge / 100;
	return energyUsage.get();
}

int WeaponBase::getSlotDirection()
{
	if (slotPosition == 1)
		return -90;
	if (slotPosition == 2)
		return 90;
	return 0;
}
