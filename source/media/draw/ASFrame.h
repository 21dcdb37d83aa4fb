#ifndef BRANTORA_MEDIA_ASFRAME_H
#define BRANTORA_MEDIA_ASFRAME_H

#include <SDL.h>

// One frame of a frame animation: its picture and how long it shows.
struct ASFrame {
	SDL_Surface* picture = nullptr;
	// Milliseconds.
	int duration = 0;
};

#endif
