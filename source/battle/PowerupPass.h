#ifndef BRANTORA_BATTLE_POWERUPPASS_H
#define BRANTORA_BATTLE_POWERUPPASS_H

// The power-ups of a battle: the drop roll of a destroyed object and the
// per-frame pass that moves free power-ups and hands them to the ships that
// touch them.

// Rolls a drop at the object's place and velocity by its drop chance (percent).
void addPowerup(float x, float y, float vx, float vy, float chance);
// Moves every free power-up and gives it to the human ship that touches it.
void compPowerups();

#endif
