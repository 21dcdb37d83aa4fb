#ifndef BRANTORA_MEDIA_DRAWHELPERS_H
#define BRANTORA_MEDIA_DRAWHELPERS_H

#include "media/draw/Quillo.h"

// Small inline helpers that come with Quillo: value makers, everyday surface
// chores and short forms of the transforms. They hold no state.

inline QLO_Point QLO_MakePoint(Sint16 x, Sint16 y)
{
	QLO_Point p;
	p.x = float(x);
	p.y = float(y);
	return p;
}

inline SDL_Rect QLO_MakeRect(Sint16 x, Sint16 y, Uint16 w, Uint16 h)
{
	SDL_Rect r = {x, y, w, h};
	return r;
}

inline SDL_Color QLO_MakeColor(Uint8 r, Uint8 g, Uint8 b)
{
	SDL_Color c = {r, g, b, 0};
	return c;
}

inline int QLO_Clamp(int v, int lo, int hi)
{
	return v < lo ? lo : (v > hi ? hi : v);
}

// The colour with its alpha bits replaced.
inline Uint32 QLO_MixAlpha(SDL_PixelFormat* f, Uint32 colour, Uint8 alpha)
{
	return (colour & ~f->Amask) | (Uint32(alpha) << f->Ashift);
}

// The colour's red, green and blue read in one format and mapped in the other; 0 without both formats.
inline Uint32 QLO_ConvertColor(SDL_PixelFormat* from, Uint32 colour, SDL_PixelFormat* to)
{
	if (!from || !to)
		return 0;
	Uint8 r, g, b;
	SDL_GetRGB(colour, from, &r, &g, &b);
	return SDL_MapRGB(to, r, g, b);
}

// A new copy of s in its own format; NULL for NULL.
inline SDL_Surface* QLO_CopySurface(SDL_Surface* s)
{
	return s ? SDL_ConvertSurface(s, s->format, 0) : nullptr;
}

// A new 32-bit RGBA surface (red in the lowest byte, alpha in the highest) with per-pixel alpha blending.
inline SDL_Surface* QLO_CreateSurface32(Uint32 flags, Uint16 w, Uint16 h)
{
	SDL_Surface* s = SDL_CreateRGBSurface(flags, w, h, 32, 0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000);
	if (s)
		SDL_SetAlpha(s, SDL_SRCALPHA, 255);
	return s;
}

// A new surface over pixels that stay the caller's and must outlive it.
inline SDL_Surface* QLO_CreateSurfaceFrom(void* pixels, Uint16 w, Uint16 h, SDL_PixelFormat* f)
{
	if (!pixels || !f)
		return nullptr;
	SDL_Surface* s = SDL_CreateRGBSurfaceFrom(
		pixels, w, h, f->BitsPerPixel, w * f->BytesPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
	if (s && f->Amask)
		SDL_SetAlpha(s, SDL_SRCALPHA, 255);
	return s;
}

// Converts to the display format and frees s in every case (NULL when the conversion failed).
inline SDL_Surface* QLO_DisplayFormat(SDL_Surface* s)
{
	SDL_Surface* converted = s ? SDL_DisplayFormat(s) : nullptr;
	SDL_FreeSurface(s);
	return converted;
}

// The same with per-pixel alpha.
inline SDL_Surface* QLO_DisplayFormatAlpha(SDL_Surface* s)
{
	SDL_Surface* converted = s ? SDL_DisplayFormatAlpha(s) : nullptr;
	SDL_FreeSurface(s);
	return converted;
}

inline void QLO_Free(SDL_Surface* s)
{
	SDL_FreeSurface(s);
}

inline void QLO_SetColorkey(SDL_Surface* s, Uint32 colour)
{
	SDL_SetColorKey(s, SDL_SRCCOLORKEY, colour);
}

inline void QLO_Fill(SDL_Surface* s, Uint32 colour)
{
	SDL_FillRect(s, nullptr, colour);
}

// Blits the whole of src with its top-left corner at (x, y).
inline void QLO_Draw(SDL_Surface* src, SDL_Surface* dest, Sint16 x, Sint16 y)
{
	SDL_Rect at = {x, y, 0, 0};
	SDL_BlitSurface(src, nullptr, dest, &at);
}

// Blits the whole of src centred on (x, y).
inline void QLO_DrawCenter(SDL_Surface* src, SDL_Surface* dest, Sint16 x, Sint16 y)
{
	QLO_Draw(src, dest, Sint16(x - src->w / 2), Sint16(y - src->h / 2));
}

// Clips s to the whole surface again; returns s.
inline SDL_Surface* QLO_RestoreClip(SDL_Surface* s)
{
	if (s)
		SDL_SetClipRect(s, nullptr);
	return s;
}

// A new surface turned by angle degrees on background 0.
inline SDL_Surface* QLO_Rotate(SDL_Surface* s, float angle)
{
	return QLO_Rotate(s, angle, 0);
}

// A new surface scaled by sx and sy, not smoothed / smoothed.
inline SDL_Surface* QLO_Scale(SDL_Surface* s, float sx, float sy)
{
	return QLO_Transform(s, 0, 0, sx, sy, 0);
}

inline SDL_Surface* QLO_ScaleAA(SDL_Surface* s, float sx, float sy)
{
	return QLO_Transform(s, 0, 0, sx, sy, QLO_SMOOTH);
}

#endif
