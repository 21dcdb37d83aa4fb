/*
 * Frees the charge launcher ball's scaled picture when it is replaced or the ball is deleted.
 */
#include "weapons/StraightProjectiles.h"

ChargeLauncherProj::~ChargeLauncherProj()
{
	if (chargedPicture)
		SDL_FreeSurface(chargedPicture);
}

void ChargeLauncherProj::setChargedPicture(SDL_Surface* copy)
{
	// A null copy or the copy already held is ignored, so the held surface is never freed while in
	// use.
	if (!copy || copy == chargedPicture)
		return;
	dropTurnedPicture();
	if (chargedPicture)
		SDL_FreeSurface(chargedPicture);
	chargedPicture = copy;
	picture = copy;
	radius = (float)(copy->w / 2);
}
