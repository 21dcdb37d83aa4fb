#include "support/HeadlessFrame.h"

#include "battle/Environment.h"
#include "battle/Pixy.h"
#include "battle/ProjectilePass.h"
#include "battle/Simulation.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/GraphicalEffect.h"

void headlessFrame(void (*computers)())
{
	env.dt = 0.02f;
	env.clock += 20;
	computers();
	compPixys();
	compWallsJunk();
	compShips();
	detectShipCollisions(env.pixies);
	detectJunkCollisions(env.pixies);
	compProjectiles();
	env.effects->free();
	env.animations->free();
}
