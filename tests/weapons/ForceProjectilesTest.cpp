/*
 * Checks the frame-by-frame motion of force and wave shots. Each test fires one shot with
 * ProjectileWorld's shoot and calls comp itself at a fixed 20 ms step. It then compares velocity
 * and position with hand-computed values, so each expectation is a whole number of 0.02 s steps.
 */
#include <algorithm>
#include <cmath>

#include "battle/Environment.h"
#include "weapons/ForceProjectiles.h"
#include "weapons/ProjectileWorld.h"
#include "weapons/StraightProjectiles.h"
#include "weapons/WaveControllers.h"

namespace {

// The shots' own motion at a fixed frame time of 20 ms, frame by frame
// (one call of comp each).
class ForceProjectiles : public ProjectileWorld {
protected:
	void SetUp() override
	{
		ProjectileWorld::SetUp();
		// Set after the base SetUp so the fixed step is not overwritten; each expected number
		// below assumes 0.02 s per comp.
		env.dt = 0.02f;
	}
};

} // namespace

TEST_F(ForceProjectiles, PulseCannonPushesForwardFiveFramesThenBackFive)
{
	PulseCannonProj* p = shoot<PulseCannonProj>(100, 100, 500, 0);
	// Speed along the heading after each frame.
	const float speeds[] = {
		500.1f, 500.2f, 500.3f, 500.4f, 500.5f, 500.4f, 500.3f, 500.2f, 500.1f, 500.0f, 500.1f, 500.2f};
	// Tracks where the shot should be, using the speed held before each comp.
	float x = p->x;
	for (int frame = 1; frame <= 12; ++frame) {
		const float before = p->vx;
		p->comp();
		EXPECT_NEAR(p->vx, speeds[frame - 1], 1e-3) << "frame " << frame;
		EXPECT_NEAR(p->vy, 0, 1e-5);
		// Motion uses the old velocity: in frame 1 the shot moves 500 x 0.02 = 10 px although its
		// speed is already 500.1.
		x += before * 0.02f;
		EXPECT_FLOAT_EQ(p->x, x) << "moves by the velocity it had before the push";
	}

	// Pushes follow the heading: at 90 degrees they run along +y.
	PulseCannonProj* q = shoot<PulseCannonProj>(100, 100, 0, 500, nullptr, 30, 1000, 500, 90);
	// Fired along +y with a heading of 90, three frames add 0.3 to vy and nothing to vx.
	for (int frame = 0; frame < 3; ++frame)
		q->comp();
	EXPECT_NEAR(q->vy, 500.3f, 1e-3);
	EXPECT_NEAR(q->vx, 0, 1e-5);
}

TEST_F(ForceProjectiles, PulseLauncherFliesElevenFramesRestsFourAndFliesOnWithItsLaunchVelocity)
{
	PulseLauncherProj* p = shoot<PulseLauncherProj>(100, 100, 300, -400);
	// Frames 1-11 move, 12-15 rest, 16-25 move, 26-29 rest, 30 moves.
	for (int frame = 1; frame <= 30; ++frame) {
		const float x = p->x, y = p->y;
		p->comp();
		// Resting frames leave x unchanged; moving frames step by the launch velocity times 0.02,
		// that is 6 px in x and -8 px in y.
		const bool moving = frame <= 11 || (frame >= 16 && frame <= 25) || frame == 30;
		EXPECT_EQ(p->x != x, moving) << "frame " << frame;
		if (moving) {
			EXPECT_FLOAT_EQ(p->x - x, 300 * 0.02f) << "frame " << frame;
			EXPECT_FLOAT_EQ(p->y - y, -400 * 0.02f) << "frame " << frame;
		}
		if (frame == 12) {
			// After twelve comps the shot has moved eleven times: x = 100 + 66 = 166 and y = 100 -
			// 88 = 12.
			EXPECT_FLOAT_EQ(p->x, 100 + 11 * 300 * 0.02f) << "eleven frames' worth after twelve";
			EXPECT_FLOAT_EQ(p->y, 100 - 11 * 400 * 0.02f);
		}
	}
}

TEST_F(ForceProjectiles, PulseLauncherForgetsAPushAfterItsRest)
{
	PulseLauncherProj* p = shoot<PulseLauncherProj>(100, 100, 300, 0);
	for (int frame = 1; frame <= 16; ++frame) {
		if (frame == 5)
			p->vy = 200; // a force field's push while it moves
		const float y = p->y;
		p->comp();
		// Frames 6 to 11 all move, each by 200 x 0.02 = 4 px in y; after the rest, vy is back to
		// the launch value 0.
		if (frame >= 6 && frame <= 11) {
			EXPECT_FLOAT_EQ(p->y - y, 200 * 0.02f) << "frame " << frame;
		}
	}
	EXPECT_EQ(p->vx, 300);
	EXPECT_EQ(p->vy, 0) << "the launch velocity, not the pushed one";
}

TEST_F(ForceProjectiles, RippleKicksGrowBySteps)
{
	RippleCannonProj* p = shoot<RippleCannonProj>(100, 100, 500, 0);
	struct Kick {
		int frame;
		float vy; // the kick across the heading in that frame, +y at +90 degrees
	} const kicks[] = {{1, 0}, {2, 0.01f}, {5, 0.04f}, {6, -0.05f}, {10, -0.09f}, {11, 0.1f}, {101, 1}, {106, -1.05f}};
	int frame = 0;
	for (const Kick& k : kicks) {
		// Runs the frames between listed kicks, so the measured comp is exactly frame k.frame.
		while (frame < k.frame - 1) {
			p->comp();
			++frame;
		}
		const float vx = p->vx, vy = p->vy;
		p->comp();
		++frame;
		EXPECT_NEAR(p->vy - vy, k.vy, 1e-4) << "frame " << k.frame;
		EXPECT_NEAR(p->vx - vx, 0, 1e-4) << "frame " << k.frame;
	}
}

TEST_F(ForceProjectiles, WaveShotLivesThreeRangesAndSwingsAcrossItsHeading)
{
	WaveCannonProj* p = shoot<WaveCannonProj>(100, 100, 300, 0, nullptr, 30, 450, 300);
	// Life is three times range over speed: 3 x 450 / 300 = 4.5 s.
	EXPECT_FLOAT_EQ(p->life, 4.5f);
	ASSERT_EQ(p->controllers.size(), 1u);
	TWaveController* wave = dynamic_cast<TWaveController*>(p->controllers.front());
	ASSERT_NE(wave, nullptr);
	EXPECT_EQ(wave->amplitude, 3);
	EXPECT_EQ(wave->frequency, 2);
	EXPECT_FLOAT_EQ(wave->phase, -1.5707964f);

	float vy = 0, lowest = 0, highest = 0;
	for (int frame = 1; frame <= 30; ++frame) {
		p->comp();
		EXPECT_FLOAT_EQ(wave->elapsed, frame * 0.02f);
		// Expected vy is integrated the same way: each frame adds amplitude x dt x sin(2 pi x
		// frequency x elapsed + phase), with the phase -pi/2.
		vy += 3 * 0.02f * std::sin(2 * 6.2831855f * wave->elapsed - 1.5707964f);
		EXPECT_NEAR(p->vy, vy, 1e-4) << "frame " << frame;
		EXPECT_NEAR(p->vx, 300, 1e-4);
		lowest = std::min(lowest, p->vy);
		highest = std::max(highest, p->vy);
	}
	// The sideways speed swings by 3 / (2 pi x 2), about 0.24 px/s, to each side.
	EXPECT_NEAR(highest - lowest, 2 * 0.239f, 0.005f);
}

TEST_F(ForceProjectiles, WaveControllersPushAcrossOrAlongTheHeading)
{
	ShellCannonProj* p = shoot<ShellCannonProj>(100, 100, 0, 0, nullptr, 30, 1000, 500, 90);
	TWaveController across;
	NWaveController along;
	EXPECT_EQ(across.amplitude, 1);
	EXPECT_EQ(across.frequency, 1);
	EXPECT_EQ(across.phase, 0);
	EXPECT_EQ(along.amplitude, 1);
	// sin(2 pi x 0.25) = 1: each pushes by dt.
	across.applyForces(p, 0.25f);
	EXPECT_NEAR(p->vx, -0.25f, 1e-5) << "across a heading of 90 is -x";
	EXPECT_NEAR(p->vy, 0, 1e-5);
	along.applyForces(p, 0.25f);
	EXPECT_NEAR(p->vy, 0.25f, 1e-5);
	EXPECT_FLOAT_EQ(along.elapsed, 0.25f);
}
