#ifndef BRANTORA_WEAPONS_FORCEPROJECTILES_H
#define BRANTORA_WEAPONS_FORCEPROJECTILES_H

#include "weapons/KindProj.h"

// The shots that change their own velocity by a rule of their own while they
// fly, counting frames (calls of comp), not seconds. Each takes the ten
// arguments of every projectile and hits through the common hit handling.

// The pulse cannon's shot: pushed forward for five frames, back for five, and so on.
class PulseCannonProj : public KindProj<PROJ_PULSE_CANNON> {
public:
	using KindProj::KindProj;

	// Frames since the last change of direction.
	int frameCounter = 0;
	// 0 pushes along the heading, 180 against it.
	int pushAngle = 0;

	bool comp() override;
};

// The pulse launcher's shot: flies ten frames (eleven the first time), rests
// four, and flies on with the velocity it was launched with.
class PulseLauncherProj : public KindProj<PROJ_PULSE_LAUNCHER> {
public:
	PulseLauncherProj(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target,
		int damage, int range, float speed);

	// Frames since the last stop or start.
	int frameCounter = 0;
	// The velocity restored after a rest.
	float launchVx, launchVy;

	bool comp() override;
};

// The ripple cannon's shot: kicked to one side for five frames, to the other
// for five, each kick a little stronger than the one before.
class RippleCannonProj : public KindProj<PROJ_RIPPLE_CANNON> {
public:
	using KindProj::KindProj;

	// Frames since the last change of side.
	int frameCounter = 0;
	// Frames since launch; scales the kick.
	int kickStep = 0;
	// +90 or -90 degrees from the heading.
	int kickAngle = 90;

	bool comp() override;
};

// The wave cannon's shot: swung across its heading along a sine by the
// controller it carries.
class WaveCannonProj : public KindProj<PROJ_WAVE_CANNON> {
public:
	WaveCannonProj(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target,
		int damage, int range, float speed);

	bool comp() override;
};

#endif
