/*
 * Runs a wall's life. Its picture is taken from the image cache on construction and given back on
 * destruction, and it drifts and wraps each frame. A touching object bounces off it with a flash
 * and sparks. Damage and collision checks both lead to destroy(), which acts once: it scatters
 * dust over the wall's picture area and rolls a power-up drop.
 */
#include "battle/Wall.h"

#include "battle/Collision.h"
#include "battle/Environment.h"
#include "battle/Pixy.h"
#include "battle/PowerupPass.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHandler.h"

#include <cmath>
#include <cstdlib>

namespace {

const float dropPercent = 2;
// Sparks fly only from touches harder than this.
const float sparkImpact = 6;
const int sparkMs = 500;
const Uint32 greySpark = 0xAAAAAA;
const Uint32 orangeSpark = 0xEE8844;
// The dust covers the wall's rectangle on a grid of this step.
const int dustStep = 3;
const int dustMs = 400;
const float dustSpeed = 0.3f;

void addSparks(float x, float y, float impact, float c, float s)
{
	// Each spark flies across the touch direction (c, s), to a random side, at about the impact's
	// size plus -5 to 5 of jitter. Touches no harder than sparkImpact add no sparks.
	for (int n = touchSparkCount(); n > 0; --n) {
		if (!(std::fabs(impact) > sparkImpact))
			continue;
		float sign = (std::rand() & 1) ? 1.0f : -1.0f;
		int jitter = std::rand() % 11 - 5;
		Uint32 colour = (std::rand() & 1) ? greySpark : orangeSpark;
		addPixy(env.pixies, x, y, sign * -impact * s + jitter, sign * impact * c + jitter, colour, sparkMs, false);
	}
}

} // namespace

Wall::Wall(float x, float y, float vx, float vy, float mass, float radius, int hp, int displayW, int displayH,
	const std::string& picName, SDL_Rect srcRect, Uint32 dustColor, int wallType, int shape)
	: CObject(KIND_WALL, x, y, vx, vy, mass, radius), hp(hp),
	  srcRect(srcRect), dstRect{0, 0, (Uint16)displayW, (Uint16)displayH}, picPath("pics/" + picName),
	  picture(images.load(picPath)), wallType(wallType), dustColor(dustColor), shape(shape)
{
	immovable = true;
	dropChance = dropPercent;
}

Wall::~Wall()
{
	images.done(picPath, 0);
}

bool Wall::damage(int amount, bool)
{
	int before = hp;
	hp -= amount;
	// Only the hit that takes hp from above zero to zero or below destroys the wall and returns
	// true.
	if (hp <= 0 && before > 0) {
		destroy();
		return true;
	}
	return false;
}

bool Wall::comp()
{
	x += env.dt * vx;
	y += env.dt * vy;
	wrapIntoWorld(x, y);
	return true;
}

void Wall::draw(int px, int py)
{
	dstRect.x = toSint16(px);
	dstRect.y = toSint16(py);
	SDL_Rect from = srcRect, to = dstRect;
	SDL_BlitSurface(picture, &from, screen, &to);
}

bool Wall::checkCollision(CObject* obj)
{
	if (obj->dead)
		return false;
	Touch t;
	if (shape == circleShape && touching(*this, *obj, t)) {
		float impact = bounce(*this, *obj, t, mass, bounceMass(*obj), false);
		float mx, my;
		touchMidpoint(*this, t, mx, my);
		addTouchFlash(mx, my, impact, SDL_MapRGB(RGB_getFormat(), 255, 128, 0));
		addSparks(mx, my, impact, t.c, t.s);
	}
	if (hp <= 0) {
		destroy();
		return true;
	}
	return false;
}

void Wall::destroy()
{
	if (destroyed)
		return;
	destroyed = true;
	// About one grid point in n gets a particle, with n at 8 for detail 2 and 4 otherwise.
	// Example: a 30 x 30 area is a 10 x 10 grid, which gives about 25 particles at n = 4.
	int n = env.detail == 2 ? 8 : 4;
	Uint32 dust = QLO_MixAlpha(&U32_Format, dustColor, 254);
	for (int dx = 0; dx < srcRect.w; dx += dustStep) {
		for (int dy = 0; dy < srcRect.h; dy += dustStep) {
			if (std::rand() % n != 0)
				continue;
			float pvx = randf(-dustSpeed, dustSpeed);
			float pvy = randf(-dustSpeed, dustSpeed);
			addPixy(env.pixies, x + dx, y + dy, pvx, pvy, dust, dustMs, false);
		}
	}
	addPowerup(x, y, vx, vy, dropChance);
}
