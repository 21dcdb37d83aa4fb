#include "battle/Geometry.h"

#include "battle/Environment.h"
#include "media/core/Wrap.h"

void getScreenCoords(int& x, int& y, int view)
{
	wrapScreenPos(x, y, env.width, env.height, env.camX[view], env.camY[view], env.views[view].x, env.views[view].y);
}

void getScreenCoordsf(float& x, float& y, int view)
{
	getScreenCoordsQuickf(
		x, y, env.width, env.height, env.camX[view], env.camY[view], env.views[view].x, env.views[view].y);
}

void getScreenCoordsQuickf(float& x, float& y, int W, int H, int camX, int camY, int viewX, int viewY)
{
	wrapScreenPosExact<float>(x, y, W, H, camX, camY, viewX, viewY);
}

void getScreenCoordsQuick(int& x, int& y, int W, int H, int camX, int camY, int viewX, int viewY)
{
	wrapScreenPosExact<int>(x, y, W, H, camX, camY, viewX, viewY);
}

int getViewOffset(float p, int world, int cam)
{
	int s = (int)(p - world - cam);
	if (s < 0) {
		s = (int)(p + world - cam);
		if (s >= world)
			s = (int)(p - cam);
	}
	return s;
}

void getClosestPos(int& x, int& y, int refX, int refY)
{
	wrapNearestImage(x, y, refX, refY, env.width, env.height, false);
}

namespace {

// The image of screen coordinate s (world size w) nearest the point mid.
int nearestImage(int s, int w, int mid)
{
	if (w <= 0)
		return s;
	int shift = (mid - s) / w;
	s += shift * w;
	while (s - mid > w / 2)
		s -= w;
	while (mid - s > w - w / 2)
		s += w;
	return s;
}

} // namespace

void getViewPos(float x, float y, int refX, int refY, int view, int& sx, int& sy)
{
	sx = (int)x;
	sy = (int)y;
	getClosestPos(sx, sy, refX, refY);
	getScreenCoords(sx, sy, view);
	const SDL_Rect& v = env.views[view];
	if (env.width <= smallWorldSize)
		sx = nearestImage(sx, env.width, v.x + v.w / 2);
	if (env.height <= smallWorldSize)
		sy = nearestImage(sy, env.height, v.y + v.h / 2);
}

void getRelativePosf(float& x, float& y, float refX, float refY)
{
	wrapNearestImage<float>(x, y, refX, refY, env.width, env.height, true);
}

void getClosestPosf(float& x, float& y, float refX, float refY)
{
	wrapWholeWorldAway(x, env.width, refX);
	wrapWholeWorldAway(y, env.height, refY);
}

void setRealDistance(float& outX, float& outY, float x, float y, float refX, float refY)
{
	if (int shift = wrapHalfWorldShift(x, refX, env.halfWidth))
		outX = x + shift * env.width;
	if (int shift = wrapHalfWorldShift(y, refY, env.halfHeight))
		outY = y + shift * env.height;
}

void wrapIntoWorld(float& x, float& y)
{
	wrapAxis(x, env.width);
	wrapAxis(y, env.height);
}

float getRelativeAngle(float a, float b)
{
	const double halfTurn = 3.14159265;
	const float turn = 6.2831855f;
	while (double(b) > double(a) + halfTurn)
		b -= turn;
	while (double(b) < double(a) - halfTurn)
		b += turn;
	return b;
}
