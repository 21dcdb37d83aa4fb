#ifndef BRANTORA_TESTS_HEADLESSFRAME_H
#define BRANTORA_TESTS_HEADLESSFRAME_H

// One battle frame of 20 ms without drawing: the clock moves on, the
// computer side steps (`computers`, e.g. compComputers or radarEShips alone),
// then the particles, walls and junk, fighters, their collisions and the
// projectiles in the battle loop's order. The explosions and effects of the
// frame are freed, since nothing draws them. env needs its particle, effect,
// animation, junk and fighter lists and its collision grid.
void headlessFrame(void (*computers)());

#endif
