/*
 * Binds the wrap helpers to the battle world by reading its size, half-size, cameras and views
 * from env; getViewOffset and getRelativeAngle do their own arithmetic.
 */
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
	// With world 1000 and cam 100, p 1150 gives 50, while p 1050 gives -50, then 1950, a world too
	// far, so 950. The casts truncate toward zero, so -0.5 counts as 0.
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

void getViewPos(float x, float y, int refX, int refY, int view, int& sx, int& sy)
{
	wrapViewPos(x, y, refX, refY, env.width, env.height, env.camX[view], env.camY[view], env.views[view], sx, sy);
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
	// outX and outY are written only for a non-zero shift, so callers must set them first.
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
	// The bound is compared in double and the step is a float turn: a 0 and b 5 gives 5 -
	// 6.2831855, about -1.28.
	const double halfTurn = 3.14159265;
	const float turn = 6.2831855f;
	while (double(b) > double(a) + halfTurn)
		b -= turn;
	while (double(b) < double(a) - halfTurn)
		b += turn;
	return b;
}
