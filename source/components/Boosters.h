#ifndef BRANTORA_COMPONENTS_BOOSTERS_H
#define BRANTORA_COMPONENTS_BOOSTERS_H

#include <vector>

#include "components/BoostersDef.h"
#include "components/Component.h"
#include "media/draw/ASAnimation.h"

// The part that gives a fighter a single push in any direction, paid with
// reactor energy, and shows a short flame for it.
class Boosters : public Component {
public:
	explicit Boosters(const BoostersDef& def);

	// Strength of the push; the only power a boost uses.
	Upgradable<float> fwdPow;
	Upgradable<float> bckPow, sidePow;
	// Refill rates of the two charges per second.
	Upgradable<float> fwdRegen, sideRegen;
	float fwdCharge = 100;
	float sideCharge = 100;
	// Each boost needs and costs fwdEnergy / 20.
	Upgradable<float> fwdEnergy;
	Upgradable<float> bckEnergy, sideEnergy;
	ASAnimation flame;
	bool flameShowing = false;

	// Refills the two charges.
	void comp(FightingObject* owner) override;
	void saveComponent(TiXmlElement* parent) override;

	// One push of the owner toward the angle (radians), not scaled by the frame time.
	void boost(FightingObject* owner, float angle);
	// The flame, while it plays, centred on the screen point and turned to the
	// heading (degrees); hidden once its play-through has ended.
	void draw(int x, int y, float direction);

private:
	// The eight statistics under their keys, in the order they are saved.
	std::vector<NamedStat> stats();
};

#endif
