#ifndef BRANTORA_WEAPONS_WAVECONTROLLERS_H
#define BRANTORA_WEAPONS_WAVECONTROLLERS_H

#include "weapons/ProjectileController.h"

// A push that swings along a sine of the time the controller has run,
// amplitude x dt x sin(frequency x 2 pi x elapsed + phase) px/s each frame,
// at a fixed angle to the projectile's heading.
class WaveController : public ProjectileController {
public:
	// Seconds applied so far.
	float elapsed = 0;
	float amplitude;
	// Oscillations per second.
	float frequency;
	// Radians.
	float phase;

	void applyForces(Projectile* p, float dt) override;

protected:
	// `offset` in radians is added to the heading to give the push's direction.
	WaveController(double offset, float amplitude, float frequency, float phase);

private:
	double offset;
};

// The wave across the heading: the wave cannon's swing.
class TWaveController : public WaveController {
public:
	// Amplitude 1, frequency 1, phase 0.
	TWaveController();
	TWaveController(float amplitude, float frequency, float phase);
};

// The wave along the heading: the shot surges and falls back.
class NWaveController : public WaveController {
public:
	// Amplitude 1, frequency 1, phase 0.
	NWaveController();
};

#endif
