#ifndef BRANTORA_MEDIA_WRAP_H
#define BRANTORA_MEDIA_WRAP_H

#include <SDL.h>

#include <cstdlib>

// Arithmetic on a wrap-around world, a torus `w` x `h` pixels large, with
// the world size given: moving a position to its image (the position
// shifted by whole world sizes) nearest a reference point, placing a world
// position in a view whose top-left corner shows the world at a camera, and
// wrapping a moved position back into the world.

// The image one world further on is preferred by wrapScreenPos while it
// lies less than this far beyond the camera.
const int wrapScreenMargin = 1200;

// One axis of wrapScreenPos: world coordinate p, world size w, camera c.
inline int wrapScreenAxis(int p, int w, int c)
{
	if (p - w > c)
		return p - w - c;
	if (p + w < c + wrapScreenMargin)
		return p + w - c;
	return p - c;
}

// One axis of wrapScreenPosExact: the image one world on only when the
// camera lies a whole world beyond p.
template <class T>
T wrapScreenAxisExact(T p, T w, T c)
{
	if (p - w > c)
		return p - w - c;
	if (c > p + w)
		return p + w - c;
	return p - c;
}

// Screen position of world position (x, y) in a view at (viewX, viewY) on
// the screen showing the world from (camX, camY), with the 1200 px margin.
inline void wrapScreenPos(int& x, int& y, int w, int h, int camX, int camY, int viewX, int viewY)
{
	x = wrapScreenAxis(x, w, camX) + viewX;
	y = wrapScreenAxis(y, h, camY) + viewY;
}

// As wrapScreenPos without the margin.
template <class T>
void wrapScreenPosExact(T& x, T& y, T w, T h, T camX, T camY, T viewX, T viewY)
{
	x = wrapScreenAxisExact<T>(x, w, camX) + viewX;
	y = wrapScreenAxisExact<T>(y, h, camY) + viewY;
}

// Moves p by `shift` when that image lies nearer ref (or as near, with ties).
template <class T>
void wrapMoveNearer(T& p, T shift, T ref, bool ties)
{
	T now = std::abs(ref - p);
	T then = std::abs(ref - (p + shift));
	if (now > then || (ties && now == then))
		p += shift;
}

// Moves (x, y) towards its image nearest (refX, refY): one world on in x,
// then in y, then one world back in x, then in y, each step taken only when
// it brings the position nearer (or as near, with ties).
template <class T>
void wrapNearestImage(T& x, T& y, T refX, T refY, T w, T h, bool ties)
{
	wrapMoveNearer(x, w, refX, ties);
	wrapMoveNearer(y, h, refY, ties);
	wrapMoveNearer(x, -w, refX, ties);
	wrapMoveNearer(y, -h, refY, ties);
}

// Worlds this wide (or high) or less are placed by the view's middle: the
// 1200 px margin of wrapScreenPos misleads the choice of image there.
const int wrapSmallWorld = 1400;

// The image of screen coordinate s (world size w) nearest the point mid.
inline int wrapNearestTo(int s, int w, int mid)
{
	if (w <= 0)
		return s;
	s += (mid - s) / w * w;
	while (s - mid > w / 2)
		s -= w;
	while (mid - s > w - w / 2)
		s += w;
	return s;
}

// Where a view draws world position (x, y), the one rule for everything a
// view shows at a point: the position truncated, moved to its image nearest
// (refX, refY), placed by wrapScreenPos; then, on an axis of a world of
// wrapSmallWorld px or less, moved to the image nearest the view's middle.
inline void wrapViewPos(
	float x, float y, int refX, int refY, int w, int h, int camX, int camY, const SDL_Rect& view, int& sx, int& sy)
{
	sx = (int)x;
	sy = (int)y;
	wrapNearestImage<int>(sx, sy, refX, refY, w, h, false);
	wrapScreenPos(sx, sy, w, h, camX, camY, view.x, view.y);
	if (w <= wrapSmallWorld)
		sx = wrapNearestTo(sx, w, view.x + view.w / 2);
	if (h <= wrapSmallWorld)
		sy = wrapNearestTo(sy, h, view.y + view.h / 2);
}

// Moves p by a world size when ref lies a whole world size away from it.
inline void wrapWholeWorldAway(float& p, float w, float ref)
{
	if (ref >= p + w)
		p += w;
	else if (ref <= p - w)
		p -= w;
}

// The number of world sizes (1, -1 or 0) to add to p for its image within
// half a world (`half`) of ref.
inline int wrapHalfWorldShift(float p, float ref, int half)
{
	if (p < ref - half)
		return 1;
	if (p > ref + half)
		return -1;
	return 0;
}

// Wraps a coordinate that moved across an edge of a world w wide back into
// it, by one world size at most, as every moving thing is wrapped each frame:
// beyond w it goes back by w, below 0 forward by w.
inline void wrapAxis(float& p, int w)
{
	if (p > w)
		p -= w;
	else if (p < 0)
		p += w;
}

#endif
