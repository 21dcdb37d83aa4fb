#ifndef BRANTORA_WEAPONS_WEAPONKINDS_H
#define BRANTORA_WEAPONS_WEAPONKINDS_H

class WeaponBase;

// The combined weapon of a ship's two weapons, owned by the caller. No pair
// of weapons combines: the result is always null.
WeaponBase* getNewSynergyWeapon(WeaponBase* first, WeaponBase* second);

#endif
