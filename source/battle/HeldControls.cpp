#include "battle/HeldControls.h"

#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "battle/HumanPlayer.h"
#include "components/Boosters.h"
#include "media/input/TNJoystickCalls.h"

#include <cmath>

Uint8* keystates = nullptr;

namespace {

// Half the width of the steering dead band either side of the wanted heading.
const float turn_threshold_zone = 0.07853982f;
const float stickRange = 32767;
const float stickDeadZone = 0.1f;
// The ship thrusts while it points within this of the wanted heading.
const float thrustCone = 0.7853982f;
const float degToRad = 0.017453292f;
const double pi = 3.14159265;

// What a player holds this frame: a direction (x right, y down, each within
// -1 .. 1) and the boost and weapon bindings.
struct HeldInput {
	float x = 0;
	float y = 0;
	bool boost = false;
	bool weapon1 = false;
	bool weapon2 = false;
};

// -1 when the first is held, else 1 when the second is, else 0.
float keyAxis(SDLKey negative, SDLKey positive)
{
	if (keyHeld(negative))
		return -1;
	return keyHeld(positive) ? 1 : 0;
}

HeldInput keyboardInput(const HumanPlayer& p)
{
	HeldInput in;
	in.y = keyAxis(p.keyUp, p.keyDown);
	in.x = keyAxis(p.keyLeft, p.keyRight);
	in.boost = keyHeld(p.keyBoost);
	in.weapon1 = keyHeld(p.keyWeapon1);
	in.weapon2 = keyHeld(p.keyWeapon2);
	return in;
}

float stickAxis(SDL_Joystick* stick, int axis)
{
	const float value = TN::joystickCalls().getAxis(stick, axis) / stickRange;
	return value > -stickDeadZone && value < stickDeadZone ? 0 : value;
}

HeldInput stickInput(const HumanPlayer& p)
{
	const TN::JoystickCalls& calls = TN::joystickCalls();
	HeldInput in;
	in.x = stickAxis(p.joystick, p.joyAxisX);
	in.y = stickAxis(p.joystick, p.joyAxisY);
	in.boost = calls.getButton(p.joystick, p.joyWeapon3) != 0;
	in.weapon1 = calls.getButton(p.joystick, p.joyWeapon1) != 0;
	in.weapon2 = calls.getButton(p.joystick, p.joyWeapon2) != 0;
	return in;
}

// Turns toward the wanted heading, outside the dead band, and thrusts while
// pointing near it; diff is the wanted heading less the ship's.
void steerTowards(FightingObject* ship, float diff, bool active)
{
	if ((diff < -turn_threshold_zone && diff > -pi) || diff > pi) {
		if (active)
			ship->turnLeft();
	} else if ((diff > turn_threshold_zone && diff < pi) || diff < -pi) {
		if (active)
			ship->turnRight();
	}
	if (ship->getEngine() && diff > -thrustCone && diff < thrustCone && active)
		ship->moveForward();
}

// Left and right turn, up thrusts and down brakes.
void steerDirectly(FightingObject* ship, const HeldInput& in, bool active)
{
	if (!active)
		return;
	if (std::fabs(in.x) >= stickDeadZone) {
		if (in.x < 0)
			ship->turnLeft();
		else
			ship->turnRight();
	}
	if (std::fabs(in.y) >= stickDeadZone) {
		if (in.y < 0)
			ship->moveForward();
		else
			ship->startBrake();
	}
}

void steer(const HumanPlayer& player, FightingObject* ship, const HeldInput& in)
{
	const bool active = ship->isActive();
	const float target = std::atan2(in.y, in.x);
	const float heading = getRelativeAngle(target, ship->getDirection() * degToRad);
	if (in.boost) {
		if (active && ship->getBoosters())
			ship->getBoosters()->boost(ship, target);
	} else if (player.controlStyle == 1) {
		steerDirectly(ship, in, active);
	} else {
		steerTowards(ship, target - heading, active);
	}
}

void applyHeldControls(const HumanPlayer& player, FightingObject* ship)
{
	const HeldInput in = player.joystick ? stickInput(player) : keyboardInput(player);
	ship->stopTurning();
	if (std::fabs(in.x) >= stickDeadZone || std::fabs(in.y) >= stickDeadZone)
		steer(player, ship, in);
	else
		ship->stopTurning();
	if (!ship->isActive())
		return;
	if (in.weapon1)
		ship->fireRapid(1, ship->getTarget());
	if (in.weapon2)
		ship->fireRapid(2, ship->getTarget());
}

} // namespace

bool keyHeld(int key)
{
	return keystates && key >= 0 && key < SDLK_LAST && keystates[key] != 0;
}

void playerRepeatControls(HumanPlayer** players, int count)
{
	for (int i = 0; i < count; ++i) {
		HumanPlayer* player = players[i];
		if (!player || !player->object)
			continue;
		// A keyboard player has nothing to read before start-up.
		if (!player->joystick && !keystates)
			continue;
		applyHeldControls(*player, player->object);
	}
}
