#ifndef BRANTORA_WEAPONS_MISSILEPROJECTILES_H
#define BRANTORA_WEAPONS_MISSILEPROJECTILES_H

#include "weapons/KindProj.h"

// The shots that fly under their own power. Each takes the ten arguments of
// every projectile.

// The blue rocket: thrusts along its fixed heading, trails smoke and bursts
// in a blast at the first living thing it touches.
class BlueRocketProj : public KindProj<PROJ_BLUE_ROCKET> {
public:
	using KindProj::KindProj;

	// The blast's push; the rocket's weapon makes it stronger.
	float blastPower = 2;
	// Pixels.
	float blastRadius = 200;

	bool comp() override;
	// Both blast without a team test; a dead object is passed.
	void hitObj(CObject* obj) override;
	void hitWall(CObject* wall) override;

private:
	void burst(CObject* obj);

	bool burstDone = false;
};

// What tells the homing kinds apart, one row per kind.
struct HomingRule {
	ProjectileKindId id;
	// Aims lead seconds ahead of the target along its velocity (0: at its centre).
	double lead;
	// Degrees per second; 0 turns by the per-frame steps of the leading kinds.
	float turnRate;
	bool smokes;
	// Drag and thrust in px/s^2; thrust only while the squared speed is below topSpeed2.
	float drag, thrust, topSpeed2;
};

// The base of the missiles that turn towards the target their owner had when
// it fired, as long as that target is active and not hidden from radar.
class HomingProj : public Projectile {
public:
	bool comp() override;

protected:
	HomingProj(const ProjectileKind& kind, float x, float y, float vx, float vy, float heading, FightingObject* owner,
		CObject* target, int damage, int range, float speed);

	// Whether the missile steers in this frame.
	virtual bool steers() { return true; }

private:
	void steer();
	void dragAndThrust();

	const HomingRule& rule;
};

// Turns 100 degrees a second at the target's centre.
class HomingMissileProj : public KindProj<PROJ_HOMING_MISSILE, HomingProj> {
public:
	using KindProj::KindProj;
};

// Leads its target and turns hard once near it.
class RebelMissileProj : public KindProj<PROJ_REBEL_MISSILE, HomingProj> {
public:
	using KindProj::KindProj;
};

// As the rebel missile once its launch delay has run out.
class SwarmMissileProj : public KindProj<PROJ_SWARM_MISSILE, HomingProj> {
public:
	// Draws the launch delay from rand().
	SwarmMissileProj(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target,
		int damage, int range, float speed);

	// Seconds before it starts to home, 0.200 to 0.349.
	float launchDelay;

protected:
	bool steers() override;
};

// As the rebel missile, without smoke.
class BeeMissileProj : public KindProj<PROJ_BEE_MISSILE, HomingProj> {
public:
	using KindProj::KindProj;
};

// Slow homing plasma that keeps nearly its launch speed and passes through
// what it hits, damaging it in every frame of the overlap.
class HomingPlasmaProj : public KindProj<PROJ_HOMING_PLASMA, HomingProj> {
public:
	using KindProj::KindProj;
};

#endif
