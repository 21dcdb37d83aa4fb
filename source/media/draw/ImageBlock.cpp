/*
 * Manages a picture pair whose ownership follows the independent flag: copies share pointers,
 * while assignment from an independent block and makeIndependent take private copies, and the
 * destructor and release free only what an independent block owns.
 */
#include "media/draw/ImageBlock.h"

#include "media/draw/DrawHelpers.h"

namespace {

SDL_Surface* copyOrNull(SDL_Surface* s)
{
	return s ? QLO_CopySurface(s) : nullptr;
}

} // namespace

ImageBlock::ImageBlock(int imageId, SDL_Surface* picture) : base(picture), id(imageId) {}

// independent stays false here, so the copy never frees the pictures it shares.
ImageBlock::ImageBlock(const ImageBlock& other) : pic(other.pic), base(other.base), id(other.id) {}

ImageBlock& ImageBlock::operator=(const ImageBlock& other)
{
	if (this == &other)
		return *this;
	independent = other.independent;
	pic = independent ? copyOrNull(other.pic) : other.pic;
	base = independent ? copyOrNull(other.base) : other.base;
	id = other.id;
	return *this;
}

ImageBlock::~ImageBlock()
{
	if (independent) {
		SDL_FreeSurface(pic);
		SDL_FreeSurface(base);
	}
}

void ImageBlock::copyBaseToPic()
{
	if (base)
		pic = QLO_CopySurface(base);
}

void ImageBlock::freePic()
{
	SDL_FreeSurface(pic);
	// Nulled so that later frees or the destructor act on null, not on a freed picture.
	pic = nullptr;
}

void ImageBlock::freeBase()
{
	SDL_FreeSurface(base);
	base = nullptr;
}

void ImageBlock::makeIndependent()
{
	if (independent)
		return;
	pic = copyOrNull(pic);
	base = copyOrNull(base);
	independent = true;
}

void ImageBlock::release()
{
	freePic();
	if (independent)
		freeBase();
}
