/*
 * Draws a background object at a screen position. It prefers its animation; otherwise it blits the
 * picture directly when unrotated, or through a rotated copy.
 */
#include "battle/BGObject.h"

#include "media/draw/ASAnimation.h"
#include "media/draw/DrawHelpers.h"
#include "media/core/Video.h"

BGObject::BGObject(SDL_Surface* surface, float x, float y, float vx, float vy, float rotation)
	: surface(surface), x(x), y(y), vx(vx), vy(vy), rotation(rotation)
{}

void BGObject::draw(float sx, float sy)
{
	if (anim) {
		anim->draw((int)sx, (int)sy);
		return;
	}
	if (!surface || !screen)
		return;
	dest.x = (Sint16)(int)sx;
	dest.y = (Sint16)(int)sy;
	if (rotation == 0) {
		SDL_BlitSurface(surface, nullptr, screen, &dest);
		return;
	}
	// The rotated copy is made at every draw and freed right after its blit.
	SDL_Surface* turned = QLO_Rotate(surface, rotation);
	if (turned) {
		SDL_BlitSurface(turned, nullptr, screen, &dest);
		SDL_FreeSurface(turned);
	}
}

void BGObject::draw()
{
	draw(x, y);
}
