/*
 * Paints a menu background: the whole surface blended blue at alpha 100, then the inset plate
 * blended black at alpha 200 over it.
 */
#include "frontend/TintedPlate.h"

#include "media/draw/Quillo.h"

namespace {

const int inset = 30;

} // namespace

SDL_Rect tintedPlate(int w, int h)
{
	return {Sint16(inset), Sint16(inset), Uint16(w - 2 * inset), Uint16(h - 2 * inset)};
}

void tintWithPlate(SDL_Surface* s)
{
	const SDL_Rect p = tintedPlate(s->w, s->h);
	QLO_RectFilledBlend(s, 0, 0, Sint16(s->w - 1), Sint16(s->h - 1), SDL_MapRGB(s->format, 0, 0, 255), 100);
	QLO_RectFilledBlend(s, p.x, p.y, Sint16(p.x + p.w - 1), Sint16(p.y + p.h - 1), SDL_MapRGB(s->format, 0, 0, 0), 200);
}
