#include "battle/PowerupPass.h"

// The power-up kinds are not in the game yet: nothing drops and nothing is
// picked up.
void addPowerup(float, float, float, float, float) {}

void compPowerups() {}
