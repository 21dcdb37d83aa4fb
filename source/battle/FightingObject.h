#ifndef BRANTORA_BATTLE_FIGHTINGOBJECT_H
#define BRANTORA_BATTLE_FIGHTINGOBJECT_H

#include "battle/CObject.h"

class Boosters;
class Engine;
class Hull;
class Powerup;
class Radar;
class Reactor;
class ShieldGen;
class Special;
class Stealth;
class TiXmlElement;
class WeaponBase;

// The abstract base of everything that fights: ships, drones and turrets. Its
// virtual operations are the whole interface through which pilots, parts,
// weapons, power-ups, the HUD and the front end deal with a fighter; the
// defaults suit a fighter without parts. Fighters are deleted through this
// class, whose destructor is virtual.
class FightingObject : public CObject {
public:
	FightingObject() = default;
	virtual ~FightingObject() = default;

	// The last object credited with hitting this fighter; not owned.
	CObject* killer = nullptr;
	ImageBlock shieldImage;
	ImageBlock deadImage;
	// Replaces the magenta (255, 0, 255) pixels of the fighter's picture.
	SDL_Color detailColor = {255, 0, 0, 0};

	void changeImage(int id) override;

	virtual void reset() {}
	virtual void changeShieldImage(int id);
	virtual void reloadDeadImage() {}
	virtual void changeDetailColor();
	virtual CObject* getTarget() { return nullptr; }
	virtual float getNormalizedEnergy() { return 0; }
	virtual float getEnergy() { return 0; }
	virtual float getMaxEnergy() { return 0; }
	virtual void addEnergy(float) {}
	virtual void setShields(float) {}
	virtual void stallShieldGen() {}
	virtual float getTurnPower() { return 0; }
	virtual void turnLeft() {}
	virtual void turnRight() {}
	virtual void stopTurning() {}
	virtual bool canMove() { return false; }
	virtual float getVel() { return 0; }
	virtual int getAutoAim() { return 0; }
	virtual void moveForward() {}
	// The angle is in radians.
	virtual void boost(float) {}
	virtual void startBrake() {}
	virtual bool canAttack() { return false; }
	virtual int getNumWeapons() { return 0; }
	// Degrees.
	virtual float getDirection() { return 0; }
	virtual void setDirection(float) {}
	virtual void addDirection(float) {}
	// Weapons are numbered 1 and 2.
	virtual void fire(int, CObject*) {}
	virtual void fireRelease(int, CObject*) {}
	virtual void fireRapid(int, CObject*) {}
	virtual void enableStealth() {}
	virtual void disableStealth() {}
	virtual void specialPress() {}
	virtual void specialRelease() {}
	virtual float getShields() { return 0; }
	virtual void addShields(float) {}
	virtual WeaponBase* getWeapon(int) { return nullptr; }
	virtual Stealth* getStealth() { return nullptr; }
	virtual ShieldGen* getShieldGen() { return nullptr; }
	virtual Hull* getHull() { return nullptr; }
	virtual Radar* getRadar() { return nullptr; }
	virtual Special* getSpecial() { return nullptr; }
	virtual Reactor* getReactor() { return nullptr; }
	virtual Engine* getEngine() { return nullptr; }
	virtual Boosters* getBoosters() { return nullptr; }
	// The setters store the pointer and never delete what the slot held.
	virtual void setWeapon(int, WeaponBase*) {}
	virtual void setStealth(Stealth*) {}
	virtual void setShieldGen(ShieldGen*) {}
	virtual void setHull(Hull*) {}
	virtual void setRadar(Radar*) {}
	virtual void setSpecial(Special*) {}
	virtual void setReactor(Reactor*) {}
	virtual void setEngine(Engine*) {}
	virtual void setBoosters(Boosters*) {}
	virtual Powerup* getPowerup() { return nullptr; }
	virtual void setPowerup(Powerup*) {}
	// Appends the fighter's own element (Ship or Turret) to parent.
	virtual void saveToXML(TiXmlElement* parent) = 0;
};

#endif
