#ifndef BRANTORA_BATTLE_DISTRESSPOINT_H
#define BRANTORA_BATTLE_DISTRESSPOINT_H

#include <SDL.h>

class FightingObject;

// A distress signal in the world: where and when a fighter sent it, and the
// colour its pulsing circle is drawn in. The particle pass drops it 20 s on.
struct DistressPoint {
	FightingObject* source = nullptr;
	int x = 0;
	int y = 0;
	// Battle clock in ms when the signal went out.
	int time = 0;
	Uint32 color = 0;
};

#endif
