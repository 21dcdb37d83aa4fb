#ifndef BRANTORA_MEDIA_IMAGEBLOCK_H
#define BRANTORA_MEDIA_IMAGEBLOCK_H

#include <SDL.h>

// A game object's picture: the shared source picture it starts from (base)
// and the working picture it may recolour or turn (pic). A block that is not
// independent only points at its surfaces; an independent one owns both and
// frees them when it goes.
class ImageBlock {
public:
	// An empty block: id -1, no pictures.
	ImageBlock() = default;
	ImageBlock(int id, SDL_Surface* base);
	// Shares the other block's pictures and id but never owns them.
	ImageBlock(const ImageBlock& other);
	// Takes the other block's fields; from an independent block the pictures
	// are copied, so that each block frees only its own.
	ImageBlock& operator=(const ImageBlock& other);
	~ImageBlock();

	// pic = a new copy of base (an earlier pic is not freed); nothing without a base.
	void copyBaseToPic();
	void freePic();
	void freeBase();
	// Frees pic, and base too when the block owns it: what a block gives up
	// before it takes other pictures.
	void release();
	// Replaces pic and base by private copies and owns them; the shared
	// pictures they replace are left alone. A block that already owns its
	// pictures keeps them.
	void makeIndependent();

	bool independent = false;
	SDL_Surface* pic = nullptr;
	SDL_Surface* base = nullptr;
	int id = -1;
};

#endif
