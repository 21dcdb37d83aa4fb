/*
 * Adds the sine push to the projectile's velocity each frame, using the elapsed time and a fixed
 * angle to the heading.
 */
#include "weapons/WaveControllers.h"

#include <cmath>

#include "weapons/Projectile.h"

WaveController::WaveController(double offset, float amplitude, float frequency, float phase)
	: amplitude(amplitude), frequency(frequency), phase(phase), offset(offset)
{}

void WaveController::applyForces(Projectile* p, float dt)
{
	elapsed += dt;
	// Elapsed grows before the sine is taken. With amplitude 1 and dt 0.25, the first frame adds
	// 0.25 x sin(pi/2) = 0.25 px/s.
	const float s = amplitude * dt * std::sin(frequency * 6.2831855f * elapsed + phase);
	const double a = p->heading * 0.017453292 + offset;
	p->vx = (float)(p->vx + s * std::cos(a));
	p->vy = (float)(p->vy + s * std::sin(a));
}

TWaveController::TWaveController() : TWaveController(1, 1, 0) {}

TWaveController::TWaveController(float amplitude, float frequency, float phase)
	: WaveController(1.57079633, amplitude, frequency, phase)
{}

NWaveController::NWaveController() : WaveController(0, 1, 1, 0) {}
