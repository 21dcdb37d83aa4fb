#ifndef BRANTORA_MEDIA_QUILLO_H
#define BRANTORA_MEDIA_QUILLO_H

#include <SDL.h>

#include <cstddef>

// Quillo: the game's drawing primitives on SDL surfaces.
//
// Coordinates are pixels of the target surface, a colour is a pixel value in
// the target's own format and alpha runs from 0 (invisible) to 255 (opaque).
// Every drawing call stays inside the target's clip rectangle. Surfaces that
// a call returns are new and belong to the caller (SDL_FreeSurface).

// A point with floating-point coordinates.
struct QLO_Point {
	float x = 0;
	float y = 0;
};

// Blend modes of the blended calls. Normal mixes colour and alpha; KeepAlpha
// mixes the colour channels only and leaves the target's alpha as it was, so
// that shading a picture never makes its transparent parts visible.
enum QLO_BlendMode { QLO_BLEND_NORMAL = 0, QLO_BLEND_KEEP_ALPHA = 2 };

// Smoothing flag of QLO_Transform.
const int QLO_SMOOTH = 1;

// Writes the value as it is (alpha bits included) / mixes the colour over the pixel.
void QLO_Pixel(SDL_Surface* s, Sint16 x, Sint16 y, Uint32 colour);
void QLO_PixelBlend(SDL_Surface* s, Sint16 x, Sint16 y, Uint32 colour, Uint8 alpha);
// The pixel's value in the surface's format; 0 outside the surface.
Uint32 QLO_GetPixel(SDL_Surface* s, Sint16 x, Sint16 y);

void QLO_Line(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour);
void QLO_LineBlend(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour, Uint8 alpha);
void QLO_LineH(SDL_Surface* s, Sint16 x1, Sint16 y, Sint16 x2, Uint32 colour);
void QLO_LineHBlend(SDL_Surface* s, Sint16 x1, Sint16 y, Sint16 x2, Uint32 colour, Uint8 alpha);
void QLO_LineV(SDL_Surface* s, Sint16 x, Sint16 y1, Sint16 y2, Uint32 colour);
void QLO_LineVBlend(SDL_Surface* s, Sint16 x, Sint16 y1, Sint16 y2, Uint32 colour, Uint8 alpha);

// Rectangles include both corner pixels.
void QLO_Rect(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour);
void QLO_RectBlend(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour, Uint8 alpha);
void QLO_RectFilled(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour);
void QLO_RectFilledBlend(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint32 colour, Uint8 alpha);
void QLO_RectRound(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, float radius, Uint32 colour);
void QLO_RectRoundFilledBlend(
	SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, float radius, Uint32 colour, Uint8 alpha);

// Circles and discs; a negative radius draws nothing.
void QLO_Circle(SDL_Surface* s, Sint16 x, Sint16 y, float radius, Uint32 colour);
void QLO_CircleBlend(SDL_Surface* s, Sint16 x, Sint16 y, float radius, Uint32 colour, Uint8 alpha);
void QLO_CircleFilled(SDL_Surface* s, Sint16 x, Sint16 y, float radius, Uint32 colour);
void QLO_CircleFilledBlend(SDL_Surface* s, Sint16 x, Sint16 y, float radius, Uint32 colour, Uint8 alpha);
// Arc from the start to the end angle, in degrees from +x toward +y (clockwise on screen).
void QLO_ArcBlend(SDL_Surface* s, Sint16 x, Sint16 y, float radius, float start, float end, Uint32 colour, Uint8 alpha);

// Mixes the colour at the given alpha into a picture's own pixels: those in
// its colour key and the fully transparent ones stay as they are, every pixel
// keeps its alpha, and a mixed pixel that would come out in the colour key is
// moved off it by one step of blue. So a tinted or darkened picture keeps its
// outline. Stays inside the clip rectangle.
void QLO_TintPicture(SDL_Surface* s, Uint32 colour, Uint8 alpha);

void QLO_TrigonFilled(SDL_Surface* s, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Sint16 x3, Sint16 y3, Uint32 colour);
// Fills the polygon through the n points, shading between the colours of its corners.
void QLO_PolygonFade(SDL_Surface* s, int n, const QLO_Point* points, const Uint32* colours);

// Blended calls between a push and its pop use the pushed mode.
void QLO_PushBlend(int mode);
void QLO_PopBlend();
// The mode now in force (QLO_BLEND_NORMAL when nothing is pushed).
int QLO_GetBlend();

// Quick paths (on by default): on 32-bit surfaces without alpha bits, the
// layout of the screen, blended fills and lines, rectangle outlines, circles,
// discs and filled triangles are drawn by Quillo's own row loops instead of
// SDL_gfx's per-pixel calls, with the same pixels as a result. Off, every
// shape goes through SDL_gfx (for comparisons and measurements).
void QLO_SetQuickPaths(bool on);
bool QLO_QuickPaths();

// Sets the clip rectangle (intersected with the surface); NULL clips to the whole surface.
void QLO_SetClip(SDL_Surface* s, const SDL_Rect& rect);
void QLO_SetClip(SDL_Surface* s, const SDL_Rect* rect);

// A new surface holding the whole picture turned by angle degrees (positive
// turns from +x toward +y, clockwise on screen), the uncovered corners in the
// background colour. Same pixel format, colour key and alpha as the picture.
SDL_Surface* QLO_Rotate(SDL_Surface* s, float angle, Uint32 background);
// The same, scaled by xscale and yscale before turning; QLO_SMOOTH in flags interpolates.
SDL_Surface* QLO_Transform(SDL_Surface* s, Uint32 background, float angle, float xscale, float yscale, int flags);

// A new copy of target in which every pixel equal to colour takes the pixel of
// source at the same place, converted from source's format to target's. Pixels
// beyond source's edges keep target's value. NULL rectangles mean whole surfaces;
// otherwise srcRect's corner is the source position of targetRect's corner.
SDL_Surface* QLO_ReplaceColor(
	SDL_Surface* source, const SDL_Rect* srcRect, SDL_Surface* target, const SDL_Rect* targetRect, Uint32 colour);

// The bytes that the shapes traced for replay (circles, discs, triangles by
// size) take now; at most 4096 shapes are kept.
size_t QLO_TracedShapeBytes();

#endif
