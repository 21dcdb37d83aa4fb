#ifndef BRANTORA_BATTLE_GEOMETRY_H
#define BRANTORA_BATTLE_GEOMETRY_H

// Positions on the wrap-around world (a torus of env.width x env.height
// pixels): world to screen coordinates of a split-screen view, and moving a
// position by whole world sizes to the image of it that lies nearest a
// reference point. All work in place on their first two arguments; the
// arithmetic is that of media/core/Wrap.h, with the sizes, cameras and views
// read from env.

// Screen position in view `view`: the image one world further on is chosen
// while it lies less than 1200 px beyond the camera.
void getScreenCoords(int& x, int& y, int view);
// As getScreenCoords on floats, without the 1200 px margin.
void getScreenCoordsf(float& x, float& y, int view);
// The rule of getScreenCoordsf with world size, camera and view origin given.
void getScreenCoordsQuickf(float& x, float& y, int W, int H, int camX, int camY, int viewX, int viewY);
void getScreenCoordsQuick(int& x, int& y, int W, int H, int camX, int camY, int viewX, int viewY);

// The offset of world coordinate p from the camera along one axis, wrapped:
// the image one world before, unless that lies before the camera; then the
// image one world after, unless that lies a whole world or more past it;
// then p itself. A view shows what lies at offsets 0 to its size - 1.
int getViewOffset(float p, int world, int cam);

// Where the views draw a world object: its position truncated, moved to the
// image nearest the reference (getClosestPos), then into view `view`
// (getScreenCoords). The reference is the view's screen origin for objects
// drawn in every view and the focus's truncated position for those that
// follow a fighter. On a world of wrapSmallWorld px or less along an axis
// the 1200 px margin misleads the choice, and that axis takes the image
// nearest the view's middle instead (wrapViewPos, which the visual effects
// use as well).
void getViewPos(float x, float y, int refX, int refY, int view, int& sx, int& sy);

// Moves to the nearest image; an image only as near as the current one is not taken.
void getClosestPos(int& x, int& y, int refX, int refY);
// Moves only when the reference lies a whole world size away.
void getClosestPosf(float& x, float& y, float refX, float refY);
// As getClosestPos on floats, but an image as near as the current one is taken.
void getRelativePosf(float& x, float& y, float refX, float refY);
// outX (outY) becomes the image of x (y) within half a world of the
// reference; left alone when x (y) already lies there.
void setRealDistance(float& outX, float& outY, float x, float y, float refX, float refY);

// Wraps a position that moved across the world's edges back into it: one
// world size at most per axis, as every moving object is wrapped each frame.
void wrapIntoWorld(float& x, float& y);

// The angle b (radians) shifted by whole turns to lie within half a turn of a.
float getRelativeAngle(float a, float b);

#endif
