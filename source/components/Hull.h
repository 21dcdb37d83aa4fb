#ifndef BRANTORA_COMPONENTS_HULL_H
#define BRANTORA_COMPONENTS_HULL_H

#include "components/Component.h"
#include "components/HullDef.h"

// The part that holds a fighter's hit points: negative while the fighter is
// disabled, -1000 once it is dead.
class Hull : public Component {
public:
	explicit Hull(const HullDef& def);

	float hp;
	Upgradable<int> hpMax;
	// Shown and saved only.
	Upgradable<float> regenRate, energyUsage;

	void comp(FightingObject*) override {}
	void saveComponent(TiXmlElement* parent) override;
};

#endif
