/*
 * Builds an engine from its definition, registers and saves its four statistics plus the exhaust
 * colour, and drives its owner each frame. move adds thrust along the ship's heading and spawns
 * exhaust particles. turn changes the spin within a limit and keeps the heading wrapped.
 */
#include "components/Engine.h"

#include <cmath>
#include <cstdlib>

#include <tinyxml.h>

#include "battle/Environment.h"
#include "battle/Pixy.h"
#include "battle/Ship.h"

Engine::Engine(const EngineDef& def)
	: Component(def), power(def.power), topSpeed(def.topSpeed), drag(def.drag), turnPower(def.turnPower),
	  pixyColor(def.pixyColor)
{
	loadPicture();
	description = "The engine controls the movement and turning of your ship.";
	// The summary is printed once, with the values at construction.
	setStatsText("Cost: %d  Mass: %.1fMg  \nPower: %.2f  TopSpeed: %.1f  Drag: %.1f  TurnPower: %.1f", cost, mass,
		power.get(), topSpeed.get(), drag.get(), turnPower.get());
	setKind(COMP_ENGINE, true);
	// The registry keys here are the same as the save keys in saveComponent.
	addUpgradables({{"power", &power}, {"topSpeed", &topSpeed}, {"drag", &drag}, {"turnPower", &turnPower}});
}

void Engine::saveComponent(TiXmlElement* parent)
{
	TiXmlElement* element = newComponentElement("Engine");
	saveColour(element, "pixyColor", pixyColor);
	linkWithStats(
		parent, element, {{"power", &power}, {"topSpeed", &topSpeed}, {"drag", &drag}, {"turnPower", &turnPower}});
}

void Engine::move(Ship* ship)
{
	float top = topSpeed.get();
	// A massless ship would take an infinite push.
	if (!(ship->vx * ship->vx + ship->vy * ship->vy < top * top) || !(ship->mass > 0))
		return;
	// For example, power 200, mass 4 and dt 0.02 add 1 px/s.
	float a = power.get() / ship->mass * env.dt;
	// Converts the heading from degrees to radians.
	double heading = ship->direction / 57.295779;
	ship->vx = float(ship->vx + a * std::cos(heading));
	ship->vy = float(ship->vy + a * std::sin(heading));
	// Above detail 1, every frame emits a particle; otherwise about one frame in three does. Each
	// particle is offset by -5 to 5 px on each axis.
	if (env.detail > 1 || std::rand() % 3 == 0) {
		int dx = std::rand() % 11 - 5;
		int dy = std::rand() % 11 - 5;
		addPixy(env.pixies, ship->x + dx, ship->y + dy, float(-0.05 * std::cos(heading)),
			float(-0.05 * std::sin(heading)), pixyColor, 6000, false);
	}
}

void Engine::turn(FightingObject* owner, int side)
{
	float limit = turnPower.get() * env.dt;
	float inertia = owner->mass * 0.4f * owner->radius * owner->radius;
	// A fighter without mass or size would spin infinitely fast.
	bool below = side < 0 ? owner->spin > -limit : owner->spin < limit;
	if (inertia > 0 && below)
		owner->spin += side * (turnPower.get() * 250000 / inertia) * env.dt;
	// The heading wraps only on the side being turned toward: for example, -185 while turning left
	// becomes 175.
	float heading = owner->getDirection();
	if (side < 0 && heading < -180)
		owner->addDirection(360);
	else if (side > 0 && heading > 180)
		owner->addDirection(-360);
}

void Engine::turnLeft(FightingObject* owner)
{
	turn(owner, -1);
}

void Engine::turnRight(FightingObject* owner)
{
	turn(owner, 1);
}
