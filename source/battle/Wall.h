#ifndef BRANTORA_BATTLE_WALL_H
#define BRANTORA_BATTLE_WALL_H

#include <string>

#include <SDL.h>

#include "battle/CObject.h"

// An immovable obstacle of a battle map: a part of a picture placed in the
// world with a round collision area, hit points and a dust colour. Fighters
// and junk bounce off it with a flash and sparks; projectiles wear it down;
// when its hit points are gone it crumbles into dust and may leave a
// power-up.
class Wall final : public CObject {
public:
	// The only collision shape: a circle of the wall's radius.
	static const int circleShape = 5;

	// Takes the picture "pics/" + picName from the image cache.
	Wall(float x, float y, float vx, float vy, float mass, float radius, int hp, int displayW, int displayH,
		const std::string& picName, SDL_Rect srcRect, Uint32 dustColor, int wallType, int shape);
	~Wall();

	int hp;
	// The part of the picture that is the wall.
	SDL_Rect srcRect;
	// Where the wall was last drawn; w and h are its display size.
	SDL_Rect dstRect;
	std::string picPath;
	SDL_Surface* picture;
	int wallType;
	// Pixel value of the dust and sparks.
	Uint32 dustColor;
	int shape;
	// destroy() has run.
	bool destroyed = false;

	bool damage(int amount, bool direct) override;
	// Drifts by its velocity and wraps into the world; true.
	bool comp() override;
	using CObject::draw;
	// Blits the wall with its top-left corner at (x, y) on the screen.
	void draw(int x, int y);
	// Bounces obj off the wall when they touch; true when the wall's hit
	// points are gone (it is then destroyed and must leave env.walls).
	bool checkCollision(CObject* obj);
	// Crumbles into dust and rolls a power-up drop; acts only once.
	void destroy();
};

#endif
