/*
 * Spawns shot explosions: a shared helper picks a frame set with rand(), appends a one-pass
 * AnimationXYT to env.animations, and the ripple kinds then add a CircleRipple whose RGB colour is
 * mapped to a pixel value through the video format.
 */
#include "weapons/Explosions.h"

#include <cstdlib>

#include "battle/Environment.h"
#include "media/core/Video.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/CircleRipple.h"
#include "media/draw/ImageTables.h"
#include "media/draw/LightBurst.h"

namespace {

// Indexes into animation and animationNumFrames; each table has exactly three entries, so rand() %
// 3 always picks a valid one.
const int hitSets[3] = {1, 4, 5};
const int energySets[3] = {2, 6, 7};
const int smokeSets[3] = {8, 9, 10};

// One pass of a frame set chosen by rand() % 3.
void addAnimation(const int sets[3], int x, int y)
{
	// Each call consumes one rand() value, shifting the global random sequence.
	const int set = sets[std::rand() % 3];
	env.animations->add(new AnimationXYT(animation[set], animationNumFrames[set], x, y, 1));
}

void addRippleExplosion(const int sets[3], int x, int y, Uint8 r, Uint8 g, Uint8 b)
{
	addAnimation(sets, x, y);
	env.effects->add(new CircleRipple((float)x, (float)y, 70, 5, SDL_MapRGB(RGB_getFormat(), r, g, b), 3));
}

} // namespace

void addBulletExplosion(int x, int y)
{
	addRippleExplosion(hitSets, x, y, 169, 169, 169);
}

void addMissileExplosion(int x, int y)
{
	addRippleExplosion(hitSets, x, y, 255, 0, 0);
}

void addEnergyExplosion(int x, int y)
{
	addRippleExplosion(energySets, x, y, 0, 128, 0);
}

void addPlasmaExplosion(int x, int y)
{
	addRippleExplosion(energySets, x, y, 0, 0, 255);
}

void addLaserExplosion(int x, int y, Uint32 colour)
{
	addAnimation(energySets, x, y);
	env.effects->add(new LightBurst((float)x, (float)y, 100, 4, colour, 5, 3));
}

void addSmoke(int x, int y)
{
	addAnimation(smokeSets, x, y);
}
