/*
 * Keeps the registry map from id to block; blocks are stored as copies, which through ImageBlock's
 * copy constructor never own their pictures.
 */
#include "media/draw/ImageHolder.h"

ImageHolder objectImages;

void ImageHolder::add(const ImageBlock& block)
{
	blocks.emplace(block.id, block);
}

void ImageHolder::add(int id, SDL_Surface* picture)
{
	add(ImageBlock(id, picture));
}

ImageBlock& ImageHolder::operator[](unsigned int id)
{
	return blocks[int(id)];
}

const ImageBlock* ImageHolder::find(int id) const
{
	auto found = blocks.find(id);
	return found == blocks.end() ? nullptr : &found->second;
}

void ImageHolder::clear()
{
	blocks.clear();
}
