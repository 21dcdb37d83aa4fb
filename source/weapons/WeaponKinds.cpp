/*
 * Ignores both weapons and returns null for every pair.
 */
#include "weapons/WeaponKinds.h"

WeaponBase* getNewSynergyWeapon(WeaponBase*, WeaponBase*)
{
	return nullptr;
}
