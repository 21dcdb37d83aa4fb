#ifndef BRANTORA_BATTLE_SIMULATION_H
#define BRANTORA_BATTLE_SIMULATION_H

#include "battle/Pixy.h"
#include "media/core/List.h"

// The per-frame passes that move the battle world and resolve its
// collisions, called by the battle loop in this order: walls and junk, the
// fighters, fighter collisions, junk collisions. Fighters, walls and junk
// that may touch are found on the collision grids (see NearSearch.h).

// Steps the walls and the junk; destroyed junk leaves env.junk for
// env.spentJunk; each piece is tested against the pieces after it.
void compWallsJunk();
// Steps every fighter in play, wraps it into the world and re-files it on
// env.grid.
void compShips();
// Bounces touching fighters off each other with a flash, the crash sound and
// debris; then tests each fighter against the walls and the junk.
void detectShipCollisions(PixyList* pixies);
// Tests each piece of junk against the walls and against the other pieces.
// The particle list is not used.
void detectJunkCollisions(PixyList* pixies);

#endif
