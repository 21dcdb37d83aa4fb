#include "battle/FightingObject.h"

#include "battle/TeamColors.h"
#include "media/core/Video.h"
#include "media/draw/ImageHolder.h"

void FightingObject::changeImage(int newId)
{
	imageBlock.freePic();
	if (imageBlock.independent)
		imageBlock.freeBase();
	imageBlock = objectImages[(unsigned)newId];
	imageBlock.makeIndependent();
	imageBlock.copyBaseToPic();
	changeDetailColor();
}

void FightingObject::changeShieldImage(int newId)
{
	shieldImage.freePic();
	if (shieldImage.independent)
		shieldImage.freeBase();
	shieldImage = objectImages[(unsigned)newId];
}

void FightingObject::changeDetailColor()
{
	imageBlock.freePic();
	if (imageBlock.independent)
		imageBlock.freeBase();
	SDL_PixelFormat* format = RGB_getFormat();
	Uint32 magenta = SDL_MapRGB(format, 255, 0, 255);
	Uint32 detail = SDL_MapRGB(format, detailColor.r, detailColor.g, detailColor.b);
	imageBlock.base = swapScreenColor(objectImages[(unsigned)imageBlock.id].base, magenta, detail);
	// The new base is the block's own picture.
	imageBlock.independent = true;
	imageBlock.copyBaseToPic();
}
