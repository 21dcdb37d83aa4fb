#ifndef BRANTORA_MEDIA_SURFACELOCK_H
#define BRANTORA_MEDIA_SURFACELOCK_H

#include <SDL.h>

// Holds a surface locked for direct pixel access while it is in scope, for
// the surfaces that need it (hardware and RLE-encoded ones); others are left
// alone. ok() is false when the lock failed: the pixels must not be touched.
class SurfaceLock {
public:
	explicit SurfaceLock(SDL_Surface* s)
		: surface(s), locked(s && SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0), usable(s && (!SDL_MUSTLOCK(s) || locked))
	{}
	~SurfaceLock()
	{
		if (locked)
			SDL_UnlockSurface(surface);
	}
	SurfaceLock(const SurfaceLock&) = delete;
	SurfaceLock& operator=(const SurfaceLock&) = delete;

	bool ok() const { return usable; }

private:
	SDL_Surface* surface;
	bool locked;
	bool usable;
};

#endif
