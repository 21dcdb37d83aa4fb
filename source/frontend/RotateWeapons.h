#ifndef BRANTORA_FRONTEND_ROTATEWEAPONS_H
#define BRANTORA_FRONTEND_ROTATEWEAPONS_H

// The weapon direction editor: each human player of the battle state turns
// the directions of the ship's two weapons, up and down by 5 degrees a frame.
// Ends when every player is ready, or with the escape button or Return.
void rotateWeapons();

#endif
