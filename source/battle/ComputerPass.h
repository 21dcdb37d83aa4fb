#ifndef BRANTORA_BATTLE_COMPUTERPASS_H
#define BRANTORA_BATTLE_COMPUTERPASS_H

// The computer side of a battle frame: every computer pilot steps, in the
// order of env.computers.
void compComputers();

#endif
