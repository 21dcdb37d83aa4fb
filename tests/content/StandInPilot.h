#ifndef BRANTORA_TESTS_STANDINPILOT_H
#define BRANTORA_TESTS_STANDINPILOT_H

#include "battle/ComputerPlayer.h"

#include <SDL.h>

class CObject;
class FightingObject;
class Objective;

// The stand-in for a new player: the game's own computer pilot, with the
// job of a fighter that goes for its opponents, at the controls of the
// player's ship. Where the pilot alone would wander, it flies as a player
// who reads the HUD: to the objective's place (the area to reach, the ally
// to cover) while no opponent is in sight, else toward the nearest of the
// HUD's arrows while nothing is on its radar.
class StandInPilot : public ComputerPlayer {
public:
	// The pilot of the player's ship, with the place goal of the player's
	// objective tree: the first TargetWithinArea of the ship itself or
	// ProtectTarget of a fighter, outside negations.
	StandInPilot(FightingObject* ship, Objective* objective);

	void comp() override;

private:
	// A place the objective wants the pilot at: an area to reach, or an
	// ally to stay with.
	struct Goal {
		bool area = false;
		SDL_Rect rect = {0, 0, 0, 0};
		CObject* ally = nullptr;

		bool any() const { return area || ally; }
	};
	static Goal goalOf(Objective* objective, FightingObject* ship);

	// The nearest opponent within the range that the pilot's sight, or
	// (byArrows) the HUD's arrows, show; null for none.
	FightingObject* nearestOpponent(float range, bool byArrows);
	// With a place to be and no opponent in sight: where to fly, unless
	// the ship is there already (then it drifts).
	bool wantsPlace(float& gx, float& gy);
	// With nothing in sight or on the radar: the nearest arrow of the HUD.
	bool wantsArrow(float& gx, float& gy);
	// As the pilot chases: turns toward the point outside the aim's
	// tolerance and thrusts while it lies ahead; at the point, nothing.
	void steerTo(float gx, float gy);

	Goal goal;
};

#endif
