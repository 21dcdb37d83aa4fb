#include "weapons/ForceProjectiles.h"

#include <cmath>

#include "battle/Environment.h"
#include "weapons/WaveControllers.h"

namespace {

// Each kind's figures, kept together for tuning. Pushes are px/s added per frame.
namespace pulse {
const int period = 5;
const double push = 0.1;
} // namespace pulse
namespace launcher {
const int run = 10;
const int rest = 4;
} // namespace launcher
namespace ripple {
const int period = 5;
// Of the kick per frame since launch.
const double kick = 0.01;
} // namespace ripple
namespace wave {
const float amplitude = 3, frequency = 2, phase = -1.5707964f;
} // namespace wave

// Every `period` frames the angle swaps between a and b; then this frame is counted.
void countSwing(int& counter, int& angle, int period, int a, int b)
{
	if (counter == period) {
		angle = angle == a ? b : a;
		counter = 0;
	}
	++counter;
}

// Velocity += size x (cos, sin)(angle + heading), the angles in degrees.
void pushAt(Projectile& p, int angle, double size)
{
	const double a = (angle + p.heading) / 57.295779;
	p.vx = (float)(p.vx + size * std::cos(a));
	p.vy = (float)(p.vy + size * std::sin(a));
}

} // namespace

bool PulseCannonProj::comp()
{
	Projectile::comp();
	countSwing(frameCounter, pushAngle, pulse::period, 0, 180);
	pushAt(*this, pushAngle, pulse::push);
	return true;
}

PulseLauncherProj::PulseLauncherProj(float x, float y, float vx, float vy, float heading, FightingObject* owner,
	CObject* target, int damage, int range, float speed)
	: KindProj(x, y, vx, vy, heading, owner, target, damage, range, speed), launchVx(vx), launchVy(vy)
{}

bool PulseLauncherProj::comp()
{
	Projectile::comp();
	const bool moving = vx != 0 || vy != 0;
	if (frameCounter == launcher::run && moving) {
		vx = vy = 0;
		frameCounter = 0;
	} else if (frameCounter == launcher::rest && !moving) {
		vx = launchVx;
		vy = launchVy;
		frameCounter = 0;
	}
	++frameCounter;
	return true;
}

bool RippleCannonProj::comp()
{
	Projectile::comp();
	countSwing(frameCounter, kickAngle, ripple::period, 90, -90);
	pushAt(*this, kickAngle, kickStep * ripple::kick);
	++kickStep;
	return true;
}

WaveCannonProj::WaveCannonProj(float x, float y, float vx, float vy, float heading, FightingObject* owner,
	CObject* target, int damage, int range, float speed)
	: KindProj(x, y, vx, vy, heading, owner, target, damage, range, speed)
{
	controllers.push_back(new TWaveController(wave::amplitude, wave::frequency, wave::phase));
}

bool WaveCannonProj::comp()
{
	Projectile::comp();
	applyControllers(env.dt);
	return true;
}
