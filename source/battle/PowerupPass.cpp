#include "battle/PowerupPass.h"

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "battle/PowerupKinds.h"
#include "media/core/Helpers.h"

namespace {

// The first active human ship in player order within reach of p, measured
// between truncated positions across the world's edge; null when none is.
FightingObject* shipTouching(Powerup* p)
{
	for (int i = 0; i < env.numPlayers; ++i) {
		FightingObject* ship = env.playerShips[i];
		if (!ship || !ship->isActive())
			continue;
		int px = (int)p->x, py = (int)p->y;
		getClosestPos(px, py, (int)ship->x, (int)ship->y);
		float dx = px - ship->x, dy = py - ship->y;
		int d2 = (int)(dx * dx + dy * dy);
		float reach = p->radius + ship->radius;
		if (d2 <= reach * reach)
			return ship;
	}
	return nullptr;
}

} // namespace

int powerupKindForRoll(float roll, float chance)
{
	if (roll > chance)
		return -1;
	// Both sides in hundredths, so that a roll on a share's end is exact.
	double scaled = (double)roll * 100;
	for (const PowerupKind& kind : powerupKinds) {
		if (scaled >= (double)chance * kind.rollFrom && scaled < (double)chance * kind.rollTo)
			return kind.id;
	}
	return -1;
}

void addPowerup(float x, float y, float vx, float vy, float chance)
{
	int kind = powerupKindForRoll(randf(0, 100), chance);
	if (kind >= 0)
		env.powerups->add(newPowerup((PowerupKindId)kind, x, y, vx, vy));
}

void compPowerups()
{
	List<Powerup*>* powerups = env.powerups;
	powerups->reset();
	while (powerups->ready()) {
		Powerup* p = powerups->iterate();
		if (p->held)
			continue;
		FightingObject* ship = shipTouching(p);
		if (!ship) {
			p->compFree();
			continue;
		}
		p->start(ship);
		// The shield and credit kinds are spent once started.
		if (ship->getPowerup() != p) {
			powerups->remove(p);
			delete p;
		}
	}
}
