#ifndef BRANTORA_BATTLE_BGOBJECT_H
#define BRANTORA_BATTLE_BGOBJECT_H

#include <SDL.h>

class ASAnimation;

// A picture drawn behind everything else in a battle (the planets). It
// stands where it was put; the velocity is only stored. The picture is not
// owned: the battle's tear-down frees it.
class BGObject {
public:
	BGObject(SDL_Surface* surface, float x, float y, float vx, float vy, float rotation);

	// Draws with the picture's top-left corner at the screen position
	// (sx, sy): the animation when there is one, else the picture, rotated
	// first when `rotation` is not 0.
	void draw(float sx, float sy);
	// The same at the object's own position.
	void draw();

	ASAnimation* anim = nullptr;
	SDL_Surface* surface;
	float x;
	float y;
	float vx;
	float vy;
	float rotation;
	SDL_Rect dest = {0, 0, 0, 0};
};

#endif
