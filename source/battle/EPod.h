#ifndef BRANTORA_BATTLE_EPOD_H
#define BRANTORA_BATTLE_EPOD_H

#include <SDL.h>

#include "battle/CObject.h"

class Ship;

// The escape pod a ship or drone leaves when it dies. It drifts off slowly
// from the wreck in a random direction, the dead ship turned to its heading,
// and may fade out. The ship keeps it; nothing else moves or draws it yet.
class EPod final : public CObject {
public:
	// Takes the ship's position and turns the ship to the pod's heading.
	EPod(Ship* ship, SDL_Surface* picture, bool fading);
	~EPod() = default;

	// The pod picture; not owned.
	SDL_Surface* picture;
	// Seconds of fading left; -1 for a pod that does not fade.
	float fadeTime;
	// The ship the pod came from; not owned.
	Ship* ship;

	// A pod takes every hit and nothing comes of it.
	bool damage(int, bool) override { return true; }
	// One frame: fading, a slow drag, the ship's turning, motion across the
	// world's wrap; the ship rides along while it is not exploding.
	bool comp() override;
	using CObject::draw;
	// Draws the pod turned to the ship's heading into the view of human player player.
	void draw(int player);
	// Thrust along the ship's heading; 0 or less brakes.
	void forward(float thrust);
	void left();
	void right();
};

#endif
