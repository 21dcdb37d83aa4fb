/*
 * Default picture switching and drawing for battle objects. A picture is taken from an image
 * registry by id, and the object is drawn centred on a screen point with its name under it.
 */
#include "battle/CObject.h"

#include "media/draw/ImageHolder.h"
#include "media/text/Fonts.h"
#include "media/core/Video.h"

CObject::CObject(int kind, float x, float y, float vx, float vy, float mass, float radius)
	: x(x), y(y), vx(vx), vy(vy), mass(mass), radius(radius), kind(kind)
{}

bool CObject::hasRegistryImage(int id)
{
	const ImageBlock* block = objectImages.find(id);
	return block && block->base;
}

void CObject::changeImage(int newId)
{
	// An id the registry lacks keeps the pictures the object has.
	if (!hasRegistryImage(newId))
		return;
	imageBlock.release();
	imageBlock = objectImages[(unsigned)newId];
	imageBlock.copyBaseToPic();
}

void CObject::draw(int sx, int sy, SDL_Rect, bool isFocus)
{
	SDL_Surface* base = imageBlock.base;
	if (!isActive() || !base)
		return;
	// Halving the width and height centres the picture on (sx, sy). A 40 px wide picture at sx 100
	// starts at x 80.
	DrawIMG(base, sx - base->w / 2, sy - base->h / 2);
	// The name goes 25 px below the picture's lower edge, except for the focused object.
	if (!isFocus)
		RS20Font.drawCenter(sx, sy + base->h / 2 + 25, "%s", name.c_str());
}
