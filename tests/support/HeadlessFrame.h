#ifndef BRANTORA_TESTS_HEADLESSFRAME_H
#define BRANTORA_TESTS_HEADLESSFRAME_H

// One battle frame of 20 ms without drawing or human players: the clock
// moves on, then every pass of the battle loop runs in its order (the
// computer pilots with the computer fighters' radars, particles, walls and
// junk, fighters, their collisions, projectiles, power-ups). The explosions
// and effects of the frame are freed, since nothing draws them. env needs its
// particle, effect, junk and fighter lists and its collision grid.
void headlessFrame();

#endif
