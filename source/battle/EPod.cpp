/*
 * Moves and draws an escape pod drifting away from its dead ship. The pod keeps its own position
 * and velocity but steers through the ship. Its heading is the ship's direction, which the
 * constructor sets from the random drift. comp() turns that direction by spin while the ship is
 * turning, and moves the ship with the pod unless the ship is exploding. forward(), left() and
 * right() change velocity and spin, and comp() applies them each frame.
 */
#include "battle/EPod.h"

#include <cmath>
#include <cstdlib>

#include "battle/Environment.h"
#include "battle/Geometry.h"
#include "battle/Pixy.h"
#include "battle/Ship.h"
#include "components/Engine.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"

namespace {

// Gives the velocity the length s along its present heading.
void setSpeed(CObject& pod, float s)
{
	float a = getAngle(pod.vx, pod.vy);
	pod.vx = std::cos(a) * s;
	pod.vy = std::sin(a) * s;
}

} // namespace

EPod::EPod(Ship* fromShip, SDL_Surface* podPicture, bool fading)
{
	fadeTime = fading ? 2.0f : -1.0f;
	picture = podPicture;
	float rx = randf(-0.5f, 0.5f);
	float ry = randf(-0.5f, 0.5f);
	vx = rx;
	vy = ry;
	spin = 0;
	ship = fromShip;
	// Degrees per radian, turning the drift angle into the ship's degree heading.
	ship->direction = float(getAngle(vx, vy) * 57.29577951);
	x = ship->x;
	y = ship->y;
}

bool EPod::comp()
{
	float dt = env.dt;
	if (fadeTime > 0)
		fadeTime = std::max(0.0f, fadeTime - dt);
	float s = std::sqrt(vx * vx + vy * vy);
	if (s != 0) {
		// A drag of 0.16 px/s each second. A speed within one step of zero stops outright, so the
		// pod comes to rest instead of reversing.
		float d = dt * 0.16f;
		if (s > 0)
			s -= d;
		if (-d < s && s < d)
			s = 0;
		setSpeed(*this, s);
	}
	if (ship->turning)
		ship->direction += dt * spin;
	else
		spin = 0;
	x += vx * dt;
	y += vy * dt;
	// Wrapping by one world size keeps the pod inside 0 to width and 0 to height.
	if (x > env.width)
		x -= env.width;
	if (y > env.height)
		y -= env.height;
	if (x < 0)
		x += env.width;
	if (y < 0)
		y += env.height;
	if (!ship->exploding) {
		ship->x = x;
		ship->y = y;
	}
	positionRect.x = toSint16(x);
	positionRect.y = toSint16(y);
	return true;
}

void EPod::draw(int player)
{
	if (!picture || !env.playerShips || !env.playerShips[player])
		return;
	FightingObject* focus = env.playerShips[player];
	float sx = x, sy = y;
	getRelativePosf(sx, sy, focus->x, focus->y);
	getScreenCoordsf(sx, sy, player);
	SDL_Surface* turned = QLO_Rotate(picture, ship->direction, 0);
	if (!turned)
		return;
	// Alpha scales fadeTime as if 3 s were opaque. From the 2 s start it begins near 170 and falls
	// to 0.
	Uint8 alpha = Uint8(int(fadeTime * 255 / 3) & 0xFF);
	// A non-fading pod, with fadeTime -1, is drawn without surface alpha.
	SDL_SetAlpha(turned, fadeTime >= 0 ? SDL_SRCALPHA : 0, alpha);
	QLO_SetColorkey(turned, 0);
	QLO_DrawCenter(turned, screen, toSint16(sx), toSint16(sy));
	SDL_FreeSurface(turned);
}

void EPod::forward(float thrust)
{
	float dt = env.dt;
	float s = std::sqrt(vx * vx + vy * vy);
	if (thrust <= 0) {
		if (s == 0)
			return;
		float step = dt * std::fabs(thrust);
		if (s > 0)
			s -= step;
		else if (s < 0)
			s += step;
		if (thrust * dt < s && s < -thrust * dt)
			s = 0;
		setSpeed(*this, s);
		return;
	}
	// Thrust adds no speed once the pod moves at 200 px/s or more.
	if (s >= 200)
		return;
	float heading = float(ship->direction / 57.295779);
	float c = std::cos(heading), n = std::sin(heading);
	vx += dt * thrust * c;
	vy += dt * thrust * n;
	if (std::rand() % 5 == 0) {
		Engine* engine = ship->getEngine();
		if (engine && env.pixies)
			addPixy(env.pixies, x, y, vx - 0.1f * c, vy - 0.1f * n, engine->pixyColor, 4000, false);
	}
}

void EPod::left()
{
	if (spin > -200)
		spin -= 2 * env.dt;
	if (ship->direction < -180)
		ship->direction += 360;
}

void EPod::right()
{
	if (spin < 200)
		spin += 2 * env.dt;
	if (ship->direction > 180)
		ship->direction -= 360;
}
