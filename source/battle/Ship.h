#ifndef BRANTORA_BATTLE_SHIP_H
#define BRANTORA_BATTLE_SHIP_H

#include <string>

#include "battle/ArmedFighter.h"

class EPod;
class HumanPlayer;

// The fighter that flies: human players' ships, the computer ships of a
// battle map and, through Drone, the drones. Each frame it moves, slows and
// turns, steps its held power-up and, while in action, its parts and weapons.
// When it dies it leaves an escape pod.
// A fire press opens a short window; the shot leaves once it has passed.
class Ship : public ArmedFighter {
public:
	// The player is not used.
	Ship(int imageId, HumanPlayer* player, const std::string& name);
	~Ship() override;

	// Seconds of showing the shield picture after a hit on the shields.
	float shieldFlash = 0;
	// A combined third weapon, renewed at each reset.
	WeaponBase* synergyWeapon = nullptr;
	// Seconds since a fire press of weapon 1 (2) that has not yet become a
	// shot, -1 when none is pending.
	float fireTimer1 = -1;
	float fireTimer2 = -1;
	// Seconds since the combined weapon fired, -1 when idle.
	float synergyTimer = -1;
	// Seconds a fire press waits before it becomes a shot.
	float pressWindow = 0.05f;
	// The escape pod made when the ship died; the ship's own, replaced by
	// the pod of a later death.
	EPod* escapePod = nullptr;

	bool comp() override;
	void reset() override;
	bool canMove() override { return true; }
	void moveForward() override;
	void boost(float radians) override;
	void fire(int weapon, CObject* target) override;
	void fireRelease(int weapon, CObject* target) override;
	void fireRapid(int weapon, CObject* target) override;
	void saveToXML(TiXmlElement* parent) override;

protected:
	// The shield picture shows for a moment after each hit the shields hold.
	void shieldsHeld() override { shieldFlash = 0.5f; }
	void shieldsGaveWay() override { shieldFlash = 0; }
	void leavePod() override;
	bool darkensWhenHidden() override { return true; }
	// Only while the shields flash, and never while hidden from sight.
	bool showsShield() override;
	bool showsBars(bool isFocus) override;

private:
	// Weapon n's part of a frame: its upkeep, then the shot of a press
	// whose window has passed.
	void compWeapon(WeaponBase* weapon, float& timer);
	// The press timer of weapon n and that of the other weapon; null for another n.
	float* pressTimer(int n);
	float* otherPressTimer(int n);
};

#endif
