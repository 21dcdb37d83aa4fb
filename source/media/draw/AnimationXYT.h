#ifndef BRANTORA_MEDIA_ANIMATIONXYT_H
#define BRANTORA_MEDIA_ANIMATIONXYT_H

#include "media/draw/ASAnimation.h"

// An animation at a fixed world position, played a number of passes onto the
// screen; the battle keeps the running ones and drops each once loops is 0.
class AnimationXYT {
public:
	// Plays a shared frame table loops times (-1 for ever) centred on (x, y).
	AnimationXYT(ASFrame* frames, int n, int x, int y, int loops);
	~AnimationXYT();
	AnimationXYT(const AnimationXYT&) = delete;
	AnimationXYT& operator=(const AnimationXYT&) = delete;

	// Draws with its top-left corner at the screen position (x, y) while
	// passes are left; loops takes the passes the animation reports.
	void draw(int x, int y);

	ASAnimation* anim;
	// World position of the centre.
	int x, y;
	// Passes left after the last draw; -1 for ever, 0 when done.
	int loops;
};

#endif
