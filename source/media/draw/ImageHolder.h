#ifndef BRANTORA_MEDIA_IMAGEHOLDER_H
#define BRANTORA_MEDIA_IMAGEHOLDER_H

#include "media/draw/ImageBlock.h"

#include <map>

// The image registry: the source pictures game objects start from, under
// fixed image ids. Its blocks never own their pictures.
class ImageHolder {
public:
	// Registers a copy of the block under its id; an id already held keeps its block.
	void add(const ImageBlock& block);
	void add(int id, SDL_Surface* picture);
	// The block under the id; an empty one (id -1) is added for an id never registered.
	ImageBlock& operator[](unsigned int id);
	// The block under the id, null for an id never registered (nothing is added).
	const ImageBlock* find(int id) const;
	// Forgets every block (their pictures are not freed: the blocks never own them).
	void clear();

private:
	std::map<int, ImageBlock> blocks;
};

// The game's registry, filled by initImages.
extern ImageHolder objectImages;

#endif
