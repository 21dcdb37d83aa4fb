#ifndef BRANTORA_MEDIA_SURFACEHELPERS_H
#define BRANTORA_MEDIA_SURFACEHELPERS_H

#include <SDL.h>

#include <cstddef>

// Surface chores of the game: tinting, copying and converting pictures, the
// screen's clip rectangle around each view, and an alpha-compositing blit.

// The screen clip rectangle saved by the latest setClip still in force.
extern SDL_Rect temprect;

// Moves every pixel of a 32-bit surface toward colour (a pixel value of its
// format): each chosen channel c becomes (c + target * weight) / (weight + 1),
// the colour channels when rgb is set, alpha when alpha is set.
void migrateColor(SDL_Surface* s, Uint32 colour, float weight, bool rgb, bool alpha);
// A new copy of s in its own format and with its flags.
SDL_Surface* copySurface(SDL_Surface* s);
// What the heap spends on a block besides its contents (the allocator's
// header and rounding), about, for the byte counts of the drawing caches.
const size_t heapBlockBytes = 16;
// The bytes a surface takes: its pixel rows and its own records, with SDL's
// blit map and the heap's share of the four blocks; 0 for NULL.
size_t surfaceBytes(const SDL_Surface* s);
// Display-format copies of s, without / with per-pixel alpha; s is freed in
// every case (the result is NULL when the conversion failed).
SDL_Surface* displayFormat(SDL_Surface* s);
SDL_Surface* displayFormatAlpha(SDL_Surface* s);
// A picture file converted to the display format (with alpha when it has
// per-pixel alpha); NULL when it cannot be loaded.
SDL_Surface* loadIMG(const char* file);
// Fills both buffers of the screen with the pixel value.
void clearScreen(Uint32 pixel);
// Blits s onto the screen at (x, y) into both buffers.
void drawDbl(SDL_Surface* s, int x, int y);
// Does nothing.
void blitClip(SDL_Surface* src, SDL_Rect srcRect, SDL_Surface* dst, SDL_Rect dstRect);

// Confines drawing on the screen to rect (intersected with the screen),
// saving the clip in force; restoreClip brings back the one saved by the
// latest unmatched setClip, or the whole screen when none is saved.
void setClip(const SDL_Rect& rect);
void restoreClip();

// Clips a against b in place and moves b's origin by the amount cut off a's
// top-left (the source offset of a background tile); returns a.
SDL_Rect* getInsideClip(SDL_Rect* a, SDL_Rect* b);

// Composites src onto dst pixel by pixel; both must be 32-bit with alpha in
// the top byte. NULL rectangles mean whole surfaces; with blendAlpha the
// source's alpha also adds to the destination's.
void blendBlit(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect, bool blendAlpha);

#endif
