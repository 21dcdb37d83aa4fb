/*
 * Empty menu entries, and two mission hooks that return 0.
 */
#include "frontend/EntryPoints.h"

void goToShop() {}

void goToGarage() {}

void goToLab() {}

int missionGetHere()
{
	return 0;
}

int missionDestroy()
{
	return 0;
}
