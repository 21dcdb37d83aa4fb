/*
 * Moves a software cursor's position from one of three sources, chosen by mode, and adjusts its
 * speed after every update. update(float) polls the mouse, the bindings or the trackball;
 * update(event) handles motion events for the modes that do not poll. Both end with accelerate,
 * which raises the speed after a step with movement and resets it to baseSpeed after one without.
 * Event updates reuse the dt from the last update(float).
 */
#include "media/input/TNCursor.h"

#include <algorithm>
#include <cmath>

#include "media/input/TNState.h"

namespace TN {

namespace {

// -1, 0 or +1 along one axis from its two held bindings.
int direction(bool negative, bool positive, bool cancelOpposites)
{
	// With cancelOpposites off, negative wins when both are held.
	if (negative && !(positive && cancelOpposites))
		return -1;
	if (positive && !(negative && cancelOpposites))
		return 1;
	return 0;
}

}

bool Cursor::moveByButtons()
{
	if (buttons == nullptr)
		return false;
	// The step is truncated per update: speed 150 with dt 0.016 gives 2.4, so the cursor moves 2
	// pixels.
	int step = static_cast<int>(speed * dt);
	int vertical = direction(buttons[0].checkHold(), buttons[1].checkHold(), cancelOpposites);
	int horizontal = direction(buttons[2].checkHold(), buttons[3].checkHold(), cancelOpposites);
	x += horizontal * step;
	y += vertical * step;
	return vertical != 0 || horizontal != 0;
}

void Cursor::moveToward(int towardX, int towardY)
{
	// Only the direction of the target is used; the distance moved is speed * dt, split over the
	// two axes and truncated on each. For example, toward (3, 4) at speed 100 with dt 0.05 moves
	// by (3, 4).
	float angle = std::atan2(static_cast<float>(towardY), static_cast<float>(towardX));
	x += static_cast<int>(speed * dt * std::cos(angle));
	y += static_cast<int>(speed * dt * std::sin(angle));
}

// A movement of (moveX, moveY): added as it is when raw, else a step at the
// current speed in its direction. Returns whether it counts as moved.
bool Cursor::steer(int moveX, int moveY)
{
	dx = moveX;
	dy = moveY;
	if (raw) {
		x += dx;
		y += dy;
		// Raw movement never counts as moved, so it does not build up speed.
		return false;
	}
	if (dx == 0 && dy == 0)
		return false;
	moveToward(dx, dy);
	return true;
}

bool Cursor::followMouse(int mouseX, int mouseY)
{
	if (!relative) {
		x = mouseX;
		y = mouseY;
		return false;
	}
	dx = mouseX - x;
	dy = mouseY - y;
	if (raw) {
		x = mouseX;
		y = mouseY;
		return false;
	}
	if (dx != 0 || dy != 0)
		moveToward(dx, dy);
	// In relative mode this returns true even when the mouse has not moved, so the speed keeps
	// rising while the mode is polled.
	return true;
}

void Cursor::accelerate(bool moved)
{
	// For example, speed 100, acceleration 200 and dt 0.1 give 120, up to maxSpeed.
	speed = moved ? std::min(speed + acceleration * dt, maxSpeed) : baseSpeed;
}

void Cursor::update(float step)
{
	dt = step;
	bool moved = false;
	if (mode == 1) {
		moved = moveByButtons();
	} else if (mode == 0 && pollMouse) {
		int mouseX = 0, mouseY = 0;
		SDL_GetMouseState(&mouseX, &mouseY);
		moved = followMouse(mouseX, mouseY);
	} else if (mode == 2 && pollBall && joystick >= 0 && joystickOpen(joystick)) {
		int ballX = 0, ballY = 0;
		SDL_JoystickGetBall(joysticks[joystick], ball, &ballX, &ballY);
		moved = steer(ballX, ballY);
	}
	accelerate(moved);
}

void Cursor::update(const SDL_Event& event)
{
	bool moved = false;
	if (mode == 2 && !pollBall && event.type == SDL_JOYBALLMOTION && event.jball.which == joystick &&
		event.jball.ball == ball) {
		moved = steer(event.jball.xrel, event.jball.yrel);
	} else if (mode == 0 && !pollMouse && event.type == SDL_MOUSEMOTION) {
		if (!relative) {
			dx = event.motion.xrel;
			dy = event.motion.yrel;
			x = event.motion.x;
			y = event.motion.y;
		} else if (raw) {
			moved = steer(event.motion.xrel, event.motion.yrel);
		} else {
			dx = event.motion.xrel;
			dy = event.motion.yrel;
			if (dx != 0 || dy != 0)
				moveToward(dx, dy);
			moved = true;
		}
	}
	accelerate(moved);
}

}
