#ifndef BRANTORA_COMPONENTS_RADAR_H
#define BRANTORA_COMPONENTS_RADAR_H

#include "components/Component.h"
#include "components/RadarDef.h"

// The part that chooses its fighter's target.
class Radar : public Component {
public:
	explicit Radar(const RadarDef& def);

	// The fighter's target, null for none; not owned.
	FightingObject* currentTarget = nullptr;

	void comp(FightingObject*) override {}
	void saveComponent(TiXmlElement* parent) override;
};

#endif
