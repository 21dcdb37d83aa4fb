/*
 * Gives every effect its shared aging, placement and fading, where update lowers life by decay
 * times dt, and screenPosition and rich query the installed views anew on each call.
 */
#include "media/draw/GraphicalEffect.h"

#include "media/core/Wrap.h"
#include "media/draw/EffectViews.h"

GraphicalEffect::GraphicalEffect(float x, float y, float decay) : x(x), y(y), decay(decay) {}

bool GraphicalEffect::update(float dt)
{
	if (life <= 0)
		return false;
	life -= decay * dt;
	return true;
}

bool GraphicalEffect::screenPosition(int playerIndex, int& a, int& b) const
{
	EffectViews seen = effectViews();
	if (!seen.views)
		return false;
	const SDL_Rect& view = seen.views[playerIndex];
	wrapViewPos(
		x, y, view.x, view.y, seen.width, seen.height, seen.camX[playerIndex], seen.camY[playerIndex], view, a, b);
	return true;
}

int GraphicalEffect::alphaFor(int factor) const
{
	// Life 0.5 at factor 200 gives 100, kept to its low byte.
	return (int)(life * factor) & 0xff;
}

bool GraphicalEffect::rich()
{
	return effectViews().detail >= 2;
}
