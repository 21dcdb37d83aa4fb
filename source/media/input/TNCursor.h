#ifndef BRANTORA_MEDIA_TNCURSOR_H
#define BRANTORA_MEDIA_TNCURSOR_H

#include <SDL.h>

#include "media/input/TNButton.h"

namespace TN {

// A software pointer driven by the mouse (mode 0), by four bindings (mode 1)
// or by a joystick trackball (mode 2). Its owner fills every field.
class Cursor {
public:
	int x = 0, y = 0;
	int dx = 0, dy = 0; // last movement read
	float speed = 0; // pixels per second
	float baseSpeed = 0; // speed after a step without movement
	float maxSpeed = 0;
	float acceleration = 0; // speed gained per second of movement
	float dt = 0; // time step of the last update(float), seconds
	int mode = 0; // 0 mouse, 1 four bindings, 2 trackball
	Button* buttons = nullptr; // mode 1: up, down, left, right
	int joystick = 0;
	int ball = 0;
	bool pollMouse = false; // mode 0: read the mouse state in update(float)
	bool pollBall = false; // mode 2: read the trackball in update(float)
	bool relative = false; // mode 0: the mouse steers instead of placing
	bool raw = false; // add movements as they come, without speed
	bool cancelOpposites = false; // mode 1: opposite bindings held together cancel

	// One polled step of dt seconds.
	void update(float dt);
	// One event (for the modes that do not poll).
	void update(const SDL_Event& event);

private:
	bool moveByButtons();
	bool followMouse(int mouseX, int mouseY);
	bool steer(int moveX, int moveY);
	void moveToward(int towardX, int towardY);
	void accelerate(bool moved);
};

}

#endif
