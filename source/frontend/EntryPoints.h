#ifndef BRANTORA_FRONTEND_ENTRYPOINTS_H
#define BRANTORA_FRONTEND_ENTRYPOINTS_H

// Menu entries kept for screens that are not there: they do nothing, and
// the two mission hooks answer 0.
void goToShop();
void goToGarage();
void goToLab();
int missionGetHere();
int missionDestroy();

#endif
