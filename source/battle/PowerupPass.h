#ifndef BRANTORA_BATTLE_POWERUPPASS_H
#define BRANTORA_BATTLE_POWERUPPASS_H

// The power-ups of a battle: the drop roll of a destroyed object and the
// per-frame pass that moves free power-ups and hands them to the ships that
// touch them.

// Rolls a drop at the object's place and velocity by its drop chance
// (percent) and appends the power-up to env.powerups.
void addPowerup(float x, float y, float vx, float vy, float chance);
// The kind (a PowerupKindId) that a roll of 0 to 100 gives at the chance,
// -1 for no drop. Of the drops the first eight kinds take 4 % each, the dash
// 2 % and the credits the rest; a roll of the chance or above gives nothing.
int powerupKindForRoll(float roll, float chance);
// Gives every free power-up to the first active human ship that touches it,
// else moves it. A power-up whose pick-up left it in no ship's slot is freed.
void compPowerups();

#endif
