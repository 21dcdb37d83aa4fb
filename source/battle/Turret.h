#ifndef BRANTORA_BATTLE_TURRET_H
#define BRANTORA_BATTLE_TURRET_H

#include <string>

#include "battle/ArmedFighter.h"

class HumanPlayer;

// A gun emplacement of a battle map: a computer-piloted fighter that cannot
// move but turns, shoots and takes damage like a ship. Its engine serves
// only its own turning and speed cap (the interface shows no engine and no
// boosters), its weapons fire at once, and it leaves no escape pod.
class Turret : public ArmedFighter {
public:
	// The player is not used.
	Turret(int imageId, HumanPlayer* player, const std::string& name);

	bool comp() override;
	Engine* getEngine() override { return nullptr; }
	Boosters* getBoosters() override { return nullptr; }
	void setEngine(Engine*) override {}
	void setBoosters(Boosters*) override {}
	void fire(int weapon, CObject* target) override;
	void fireRelease(int weapon, CObject* target) override;
	// A shot that leaves switches a switched-off radar back on.
	void fireRapid(int weapon, CObject* target) override;
	void saveToXML(TiXmlElement* parent) override;

protected:
	bool hidesAt(float value) override { return value > 0.9f; }
	// The radar's switch; switching it on needs a radar.
	bool radarSwitchedOff();
	void switchRadarOn();
};

#endif
