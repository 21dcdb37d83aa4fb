#include "media/draw/GraphicalEffect.h"

#include "battle/Environment.h"
#include "battle/Geometry.h"

GraphicalEffect::GraphicalEffect(float x, float y, float decay) : x(x), y(y), decay(decay) {}

bool GraphicalEffect::update(float dt)
{
	if (life <= 0)
		return false;
	life -= decay * dt;
	return true;
}

void GraphicalEffect::screenPosition(int playerIndex, int& a, int& b) const
{
	a = (int)x;
	b = (int)y;
	const SDL_Rect& view = env.views[playerIndex];
	getClosestPos(a, b, view.x, view.y);
	getScreenCoords(a, b, playerIndex);
}

int GraphicalEffect::alphaFor(int factor) const
{
	return (int)(life * factor) & 0xff;
}
