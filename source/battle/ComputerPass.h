#ifndef BRANTORA_BATTLE_COMPUTERPASS_H
#define BRANTORA_BATTLE_COMPUTERPASS_H

// The computer side of a battle frame: every computer pilot steps, in the
// order of env.computers, then every computer fighter's radar.
void compComputers();
// The radar step of compComputers alone: the radar of each fighter of
// env.cpuFighters, in list order.
void radarEShips();

#endif
