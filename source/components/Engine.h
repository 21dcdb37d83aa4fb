#ifndef BRANTORA_COMPONENTS_ENGINE_H
#define BRANTORA_COMPONENTS_ENGINE_H

#include <SDL.h>

#include "components/Component.h"
#include "components/EngineDef.h"

class Ship;

// The part that drives a fighter: thrust along the heading below the top
// speed, turning, exhaust particles, and the speed cap and drag that the
// fighter's own step applies.
class Engine : public Component {
public:
	explicit Engine(const EngineDef& def);

	// Thrust: power / mass is px/s per second.
	Upgradable<float> power;
	// px/s.
	Upgradable<float> topSpeed;
	// px/s per second.
	Upgradable<float> drag;
	// Turning strength and spin limit.
	Upgradable<float> turnPower;
	// Exhaust particles, a pixel value of the screen format.
	Uint32 pixyColor;

	void comp(FightingObject*) override {}
	void saveComponent(TiXmlElement* parent) override;

	// One frame of thrust along the ship's heading, below topSpeed.
	void move(Ship* ship);
	// One frame of turning; the heading is brought back within -180 to 180.
	void turnLeft(FightingObject* owner);
	void turnRight(FightingObject* owner);

private:
	// side -1 turns left, +1 right.
	void turn(FightingObject* owner, int side);
};

#endif
