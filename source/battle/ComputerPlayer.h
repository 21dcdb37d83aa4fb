#ifndef BRANTORA_BATTLE_COMPUTERPLAYER_H
#define BRANTORA_BATTLE_COMPUTERPLAYER_H

#include <string>

#include "battle/Job.h"
#include "battle/ObjectController.h"

class CObject;

// The computer pilot of one fighter of a battle map. Each frame it looks for
// the nearest visible opponent a few times a second, now and then decides by
// its job's utility curves whether to escape, chase, strafe, back up or drift
// and whether to attack, and steers, thrusts, boosts and fires through the
// fighter's operations. It owns its job, not its fighter.
class ComputerPlayer : public ObjectController {
public:
	enum MoveMode { MOVE_NONE = 0, MOVE_ESCAPE = 3, MOVE_CHASE = 4, MOVE_STRAFE = 5, MOVE_BACKUP = 6 };
	enum TurnMode { TURN_NONE = 0, TURN_AWAY = 3, TURN_TOWARD = 4 };

	// The job of that name (see jobNamed); the map loader sets `object`.
	explicit ComputerPlayer(const std::string& jobName);

	// Added to fireCharge per attacking frame; a shot leaves at 100.
	float fireCharge = 0;
	float fireRate = 4;
	// Added to decisionCharge per frame with a target; a decision is taken above 100.
	float decisionCharge = 0;
	float decisionRate = 4;
	// Seconds to the next sight scan, and sight scans per second.
	float scanTimer = 0;
	float scanRate = 4;
	Job job;
	int moveMode = MOVE_NONE;
	int turnMode = TURN_NONE;
	// 1 while the pilot fires at its target.
	int attacking = 0;
	// The opponent of the last sight scan; not owned.
	FightingObject* target = nullptr;

	void comp() override;

private:
	void scanSight(float sx, float sy);
	void wander();
	void decide(float dist2);
	// Whether the pilot runs for it, by its health.
	bool wantsToEscape();
	void chooseMove(float d);
	void turn(float offset);
	void move(float bearing, float offset);
	void shoot(CObject* t);
};

// The most hit points the fighter's hull holds, from which the pilot takes its
// health fraction; 0 or less when there is nothing to read.
float fighterMaxHP(FightingObject* fighter);

// Where fighterMaxHP reads from, for fighters whose hulls are not the game's
// own; null puts back the hull reader.
typedef float (*MaxHPReader)(FightingObject* fighter);
void setMaxHPReader(MaxHPReader reader);

#endif
