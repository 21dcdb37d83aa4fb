/*
 * Owns one ASAnimation that plays a borrowed frame table into the screen pointer, read anew at
 * each draw, and stops drawing once no passes remain.
 */
#include "media/draw/AnimationXYT.h"

#include "media/core/Video.h"

AnimationXYT::AnimationXYT(ASFrame* frames, int n, int worldX, int worldY, int passes)
	: anim(new ASAnimation(frames, n, screen, 1.0f)), x(worldX), y(worldY), loops(passes)
{
	anim->play(passes);
}

AnimationXYT::~AnimationXYT()
{
	delete anim;
}

void AnimationXYT::draw(int screenX, int screenY)
{
	if (loops > 0 || loops == -1)
		loops = anim->draw(float(screenX), float(screenY));
}
