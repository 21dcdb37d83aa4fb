#include "battle/Geometry.h"

#include "battle/Environment.h"

#include <cmath>
#include <cstdlib>

namespace {

// The image one world further on is preferred while it lies less than this
// far beyond the camera.
const int screenMargin = 1200;

// One axis of getScreenCoords: world coordinate p, world size w, camera c.
int screenAxis(int p, int w, int c)
{
	if (p - w > c)
		return p - w - c;
	if (p + w < c + screenMargin)
		return p + w - c;
	return p - c;
}

// One axis of getScreenCoordsf and the quick variants.
template <class T>
T screenAxisExact(T p, T w, T c)
{
	if (p - w > c)
		return p - w - c;
	if (c > p + w)
		return p + w - c;
	return p - c;
}

// Moves p by `shift` when the image lies nearer ref (or as near, with ties).
template <class T>
void moveNearer(T& p, T shift, T ref, bool ties)
{
	T now = std::abs(ref - p);
	T then = std::abs(ref - (p + shift));
	if (now > then || (ties && now == then))
		p += shift;
}

template <class T>
void nearestImage(T& x, T& y, T refX, T refY, bool ties)
{
	T w = (T)env.width;
	T h = (T)env.height;
	moveNearer(x, w, refX, ties);
	moveNearer(y, h, refY, ties);
	moveNearer(x, -w, refX, ties);
	moveNearer(y, -h, refY, ties);
}

void wholeWorldAway(float& p, float w, float ref)
{
	if (ref >= p + w)
		p += w;
	else if (ref <= p - w)
		p -= w;
}

void withinHalfWorld(float& out, float p, float ref, int w, int half)
{
	if (p < ref - half)
		out = p + w;
	else if (p > ref + half)
		out = p - w;
}

} // namespace

void getScreenCoords(int& x, int& y, int view)
{
	x = screenAxis(x, env.width, env.camX[view]) + env.views[view].x;
	y = screenAxis(y, env.height, env.camY[view]) + env.views[view].y;
}

void getScreenCoordsf(float& x, float& y, int view)
{
	getScreenCoordsQuickf(
		x, y, env.width, env.height, env.camX[view], env.camY[view], env.views[view].x, env.views[view].y);
}

void getScreenCoordsQuickf(float& x, float& y, int W, int H, int camX, int camY, int viewX, int viewY)
{
	x = screenAxisExact<float>(x, W, camX) + viewX;
	y = screenAxisExact<float>(y, H, camY) + viewY;
}

void getScreenCoordsQuick(int& x, int& y, int W, int H, int camX, int camY, int viewX, int viewY)
{
	x = screenAxisExact<int>(x, W, camX) + viewX;
	y = screenAxisExact<int>(y, H, camY) + viewY;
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
	nearestImage(x, y, refX, refY, false);
}

void getRelativePosf(float& x, float& y, float refX, float refY)
{
	nearestImage(x, y, refX, refY, true);
}

void getClosestPosf(float& x, float& y, float refX, float refY)
{
	wholeWorldAway(x, env.width, refX);
	wholeWorldAway(y, env.height, refY);
}

void setRealDistance(float& outX, float& outY, float x, float y, float refX, float refY)
{
	withinHalfWorld(outX, x, refX, env.width, env.halfWidth);
	withinHalfWorld(outY, y, refY, env.height, env.halfHeight);
}
