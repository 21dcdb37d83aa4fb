#ifndef BRANTORA_WEAPONS_EXPLOSIONS_H
#define BRANTORA_WEAPONS_EXPLOSIONS_H

#include <SDL.h>

// The explosions and smoke of shots. Each draws rand() once to pick one of
// three frame sets, appends a one-pass animation at (x, y) to the battle's
// running animations and, except for smoke, an effect to its effect list.

// Grey ripple; frame sets 1, 4, 5.
void addBulletExplosion(int x, int y);
// Red ripple; frame sets 1, 4, 5.
void addMissileExplosion(int x, int y);
// Green ripple; frame sets 2, 6, 7.
void addEnergyExplosion(int x, int y);
// Blue ripple; frame sets 2, 6, 7.
void addPlasmaExplosion(int x, int y);
// A light burst in the colour; frame sets 2, 6, 7.
void addLaserExplosion(int x, int y, Uint32 colour);
// Frame sets 8, 9, 10, no effect.
void addSmoke(int x, int y);

#endif
