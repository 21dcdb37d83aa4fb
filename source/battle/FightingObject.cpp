#include "battle/FightingObject.h"

#include "battle/TeamColors.h"
#include "media/core/Video.h"
#include "media/draw/ImageHolder.h"

void FightingObject::changeImage(int newId)
{
	if (!hasRegistryImage(newId))
		return;
	imageBlock.release();
	imageBlock = objectImages[(unsigned)newId];
	imageBlock.makeIndependent();
	imageBlock.copyBaseToPic();
	changeDetailColor();
}

void FightingObject::changeShieldImage(int newId)
{
	shieldImage.release();
	// An id the registry lacks gives an empty block, as the registry's lookup
	// would, without adding one to it.
	const ImageBlock* block = objectImages.find(newId);
	shieldImage = block ? *block : ImageBlock();
}

void FightingObject::changeDetailColor()
{
	// A fighter without a registry picture has nothing to repaint.
	if (!hasRegistryImage(imageBlock.id))
		return;
	imageBlock.release();
	SDL_PixelFormat* format = RGB_getFormat();
	Uint32 magenta = SDL_MapRGB(format, 255, 0, 255);
	Uint32 detail = SDL_MapRGB(format, detailColor.r, detailColor.g, detailColor.b);
	imageBlock.base = swapScreenColor(objectImages.find(imageBlock.id)->base, magenta, detail);
	// The new base is the block's own picture.
	imageBlock.independent = true;
	imageBlock.copyBaseToPic();
}
