#ifndef BRANTORA_COMPONENTS_ENGINEDEF_H
#define BRANTORA_COMPONENTS_ENGINEDEF_H

#include <SDL.h>

#include "components/ComponentDef.h"
#include "components/Upgradable.h"

// The definition of an engine: thrust, speed cap, drag, turning and the
// pixel value of its exhaust particles.
struct EngineDef : ComponentDef {
	Upgradable<float> power, topSpeed, drag, turnPower;
	Uint32 pixyColor = 0;

	EngineDef() = default;
	EngineDef(const ComponentDef& head, const Upgradable<float>& power, const Upgradable<float>& topSpeed,
		const Upgradable<float>& drag, const Upgradable<float>& turnPower, Uint32 pixyColor)
		: ComponentDef(head), power(power), topSpeed(topSpeed), drag(drag), turnPower(turnPower), pixyColor(pixyColor)
	{}
};

#endif
