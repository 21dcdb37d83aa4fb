#include "media/draw/GraphicalEffect.h"

#include "media/core/Video.h"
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

bool GraphicalEffect::meetsClip(int a, int b, int reach)
{
	if (!screen)
		return false;
	const SDL_Rect& c = screen->clip_rect;
	return a + reach >= c.x && a - reach < c.x + c.w && b + reach >= c.y && b - reach < c.y + c.h;
}

int GraphicalEffect::alphaFor(int factor) const
{
	return (int)(life * factor) & 0xff;
}

bool GraphicalEffect::rich()
{
	return effectViews().detail >= 2;
}
