#include <cmath>
#include <cstdlib>
#include <memory>

#include "battle/Environment.h"
#include "media/core/Video.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/CircleRipple.h"
#include "weapons/MissileProjectiles.h"
#include "weapons/ProjectileWorld.h"
#include "weapons/RebelMissileFactory.h"

namespace {

// A fighter that can be hidden from radar or put out of action.
class Quarry : public TestFighter {
public:
	Quarry() : TestFighter(2, 100, 0) {}
	bool stealthy = false;
	bool active = true;
	bool isStealthyToRadar() override { return stealthy; }
	bool isActive() override { return active; }
};

// Missiles at rest at (1000, 1000) with heading 0 unless a case says
// otherwise; one frame is one call of comp.
class Missiles : public ProjectileWorld {
protected:
	Quarry* quarry(float x, float y)
	{
		quarries.emplace_back(new Quarry());
		Quarry* q = quarries.back().get();
		q->x = x;
		q->y = y;
		return q;
	}
	template <class P>
	P* missile(CObject* target, float heading = 0, float vx = 0, float vy = 0, float x = 1000, float y = 1000)
	{
		P* p = new P(x, y, vx, vy, heading, nullptr, target, 40, 1000, 300);
		env.projectiles->add(p);
		return p;
	}
	std::vector<std::unique_ptr<Quarry>> quarries;
};

} // namespace

TEST_F(Missiles, HomingTurnsByItsStepOnceTheWholeDegreesDiffer)
{
	struct Case {
		float targetY; // target at (2000, targetY)
		float dt;
		float heading; // after one frame
	} const cases[] = {
		{1015, 0.02f, 0}, // 0.86 degrees truncates to 0
		{1020, 0.02f, 2}, // 1.15 degrees: the full step of 100 x dt
		{1020, 0.01f, 1},
		{985, 0.02f, 0},
		{980, 0.02f, -2},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "target y " << c.targetY << ", dt " << c.dt);
		env.dt = c.dt;
		HomingMissileProj* p = missile<HomingMissileProj>(quarry(2000, c.targetY));
		p->comp();
		EXPECT_FLOAT_EQ(p->heading, c.heading);
	}
}

TEST_F(Missiles, LeadingKindsTurnFiveOrTenDegreesAFrameByTheirAimPointsDistance)
{
	struct Case {
		float targetY, targetVy, dt;
		float heading;
	} const cases[] = {
		{1250, 0, 0.02f, 5}, {1250, 0, 0.05f, 5}, {1150, 0, 0.02f, 10}, {1150, 0, 0.01f, 10},
		{1150, 500, 0.02f, 5}, // aims 0.2 s ahead: at 1250
		{1300, -500, 0.02f, 10}, // at 1200, exactly 200 px away
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "target y " << c.targetY << " moving " << c.targetVy << ", dt " << c.dt);
		env.dt = c.dt;
		Quarry* q = quarry(1000, c.targetY);
		q->vy = c.targetVy;
		RebelMissileProj* rebel = missile<RebelMissileProj>(q);
		BeeMissileProj* bee = missile<BeeMissileProj>(q);
		rebel->comp();
		bee->comp();
		EXPECT_FLOAT_EQ(rebel->heading, c.heading);
		EXPECT_FLOAT_EQ(bee->heading, c.heading);
	}
}

TEST_F(Missiles, TheHeadingStaysWithinAHalfTurnEitherWay)
{
	env.dt = 0.02f;
	// Heading 178, target behind it and a little to its left: the turn crosses 180.
	RebelMissileProj* p = missile<RebelMissileProj>(quarry(500, 900), 178);
	p->comp();
	EXPECT_FLOAT_EQ(p->heading, -177);
	HomingMissileProj* q = missile<HomingMissileProj>(quarry(500, 1100), -179);
	q->comp();
	EXPECT_FLOAT_EQ(q->heading, 179);
}

TEST_F(Missiles, ATargetAcrossTheWrapIsReachedTheShortWay)
{
	env.dt = 0.02f;
	// Heading up; through the right edge the target lies down and right (+51
	// degrees), the long way round down and left (178 degrees).
	HomingMissileProj* p = missile<HomingMissileProj>(quarry(30, 1100), -90, 0, 0, 2950);
	p->comp();
	EXPECT_FLOAT_EQ(p->heading, -88);
	// Across the bottom edge the same way.
	HomingMissileProj* q = missile<HomingMissileProj>(quarry(1100, 30), 180, 0, 0, 1000, 1950);
	q->comp();
	EXPECT_FLOAT_EQ(q->heading, 178);
}

TEST_F(Missiles, ALostTargetStopsTheTurnAndTheSmokeNotDragAndThrust)
{
	env.dt = 0.02f;
	Quarry* hidden = quarry(1000, 2000);
	hidden->stealthy = true;
	Quarry* gone = quarry(1000, 2000);
	gone->active = false;
	for (Quarry* q : {hidden, gone}) {
		HomingMissileProj* p = missile<HomingMissileProj>(q, 0, 200, 0);
		p->comp();
		EXPECT_EQ(p->heading, 0);
		EXPECT_EQ(env.animations->size(), 0) << "no smoke";
		// Drag takes 40 px/s off, thrust adds 120 while below 264.6 px/s.
		EXPECT_FLOAT_EQ(p->vx, 200 - 40 + 120);
	}
	hidden->stealthy = false;
	HomingMissileProj* p = missile<HomingMissileProj>(hidden, 0, 200, 0);
	p->comp();
	EXPECT_EQ(p->heading, 2);
	EXPECT_EQ(env.animations->size(), 1);
}

TEST_F(Missiles, ASlowMissileIsStoppedByDragThenThrustsFromRest)
{
	env.dt = 0.02f;
	// 70 px/s sideways is below twice the drag step of 40: it stops, then thrusts along the heading.
	HomingMissileProj* p = missile<HomingMissileProj>(nullptr, 0, 0, 70);
	p->comp();
	EXPECT_FLOAT_EQ(p->vx, 6000 * 0.02f);
	EXPECT_NEAR(p->vy, 0, 1e-4);
	EXPECT_FLOAT_EQ(p->y, 1000 + 70 * 0.02f) << "moved before the drag";

	// Above the limit of sqrt(70000) = 264.6 px/s after the drag there is no thrust.
	HomingMissileProj* fast = missile<HomingMissileProj>(nullptr, 0, 320, 0);
	fast->comp();
	EXPECT_FLOAT_EQ(fast->vx, 320 - 40);

	// The plasma's drag and thrust are a thousandth as strong.
	HomingPlasmaProj* plasma = missile<HomingPlasmaProj>(nullptr, 0, 200, 0);
	plasma->comp();
	EXPECT_NEAR(plasma->vx, 200 - 0.04f + 0.12f, 1e-4);
}

TEST_F(Missiles, SwarmFliesStraightAndSmokelessForItsLaunchDelay)
{
	std::srand(3);
	const float delay = (float)(std::rand() % 150 + 200) / 1000;
	std::srand(3);
	env.dt = 0.02f;
	// The target lies behind: the missile never comes round to it in 40 frames.
	SwarmMissileProj* p = missile<SwarmMissileProj>(quarry(200, 1010), 0, 300, 0);
	EXPECT_FLOAT_EQ(p->launchDelay, delay);
	int straight = 0;
	for (int frame = 0; frame < 40; ++frame) {
		const bool waiting = p->launchDelay >= 0;
		const float heading = p->heading;
		const int smoke = env.animations->size();
		p->comp();
		EXPECT_EQ(p->heading == heading, waiting) << "frame " << frame;
		EXPECT_EQ(env.animations->size() == smoke, waiting) << "frame " << frame;
		straight += waiting;
	}
	int frames = 0;
	for (float left = delay; left >= 0; left -= 0.02f)
		++frames;
	EXPECT_EQ(straight, frames) << "every frame of the delay";
	EXPECT_GE(straight, 10);
	EXPECT_LE(straight, 18);

	// Every delay lies within 0.200 and 0.349 s.
	for (int i = 0; i < 200; ++i) {
		const float d = missile<SwarmMissileProj>(nullptr)->launchDelay;
		EXPECT_GE(d, 0.2f);
		EXPECT_LE(d, 0.349f);
	}
}

TEST_F(Missiles, RocketThrustsAlongItsHeadingWithSmokeBehind)
{
	env.dt = 0.02f;
	BlueRocketProj* p = missile<BlueRocketProj>(nullptr, 90, 0, 300);
	EXPECT_EQ(p->blastPower, 2);
	EXPECT_EQ(p->blastRadius, 200);
	for (int frame = 1; frame <= 3; ++frame) {
		p->comp();
		EXPECT_EQ(env.animations->size(), frame) << "a puff every frame";
		AnimationXYT* puff = (*env.animations)[frame - 1];
		EXPECT_EQ(puff->x, (int)p->x);
		EXPECT_EQ(puff->y, (int)(p->y - 20));
	}
	EXPECT_NEAR(p->vy, 300 + 3 * 0.4f * 0.02f, 1e-4);
	EXPECT_NEAR(p->vx, 0, 1e-5);
}

TEST_F(Missiles, RocketBlastsOnATeamMateAndSparesOnlyItsOwnerFromDamage)
{
	TestFighter* owner = fighter(1, 950, 1000);
	TestFighter* mate = fighter(1, 1020, 1000);
	TestFighter* foe = fighter(2, 1100, 1000);
	TestFighter* far = fighter(2, 1300, 1000);
	BlueRocketProj* p = new BlueRocketProj(1000, 1000, 300, 0, 0, owner, nullptr, 50, 1000, 300);
	env.projectiles->add(p);
	p->blastPower = 4;
	p->hitObj(mate);
	EXPECT_EQ(p->life, 0);
	EXPECT_EQ(mate->damageTaken, (int)getBlastDamage(200, 50, 400));
	EXPECT_EQ(foe->damageTaken, (int)getBlastDamage(200, 50, 10000));
	EXPECT_EQ(far->hits, 0);
	EXPECT_EQ(owner->hits, 0);
	EXPECT_FLOAT_EQ(owner->vx, -getBlastPower(200, 4, 2500)) << "pushed away";
	EXPECT_EQ(mate->killer, owner);
	EXPECT_EQ(sounds, 0) << "a rocket's blast is silent";
	ASSERT_EQ(env.animations->size(), 1);
	EXPECT_EQ((*env.animations)[0]->x, 1000 + pictureWidth(PROJ_BLUE_ROCKET) / 2);
	// The explosion's own ripple, then the blast's.
	ASSERT_EQ(env.effects->size(), 2);
	CircleRipple* ripple = dynamic_cast<CircleRipple*>((*env.effects)[1]);
	ASSERT_NE(ripple, nullptr);
	EXPECT_EQ(ripple->maxRadius, 200);
	EXPECT_EQ(ripple->colour, SDL_MapRGB(RGB_getFormat(), 255, 0, 0));

	// A second contact in the same frame does not blast again.
	p->hitWall(wall(1000, 1030));
	EXPECT_EQ(foe->hits, 1);
	EXPECT_EQ(env.effects->size(), 2);
}

TEST_F(Missiles, RocketTouchingADeadObjectDoesNothing)
{
	TestFighter* wreck = fighter(2, 1020, 1000);
	wreck->dead = true;
	TestFighter* near = fighter(2, 1050, 1000);
	BlueRocketProj* p = missile<BlueRocketProj>(nullptr, 0, 300, 0);
	const float life = p->life;
	p->hitObj(wreck);
	TestObject* rubble = wall(1000, 1030);
	rubble->dead = true;
	p->hitWall(rubble);
	EXPECT_EQ(p->life, life);
	EXPECT_EQ(near->hits, 0);
	EXPECT_EQ(env.animations->size(), 0);
	EXPECT_EQ(env.effects->size(), 0);

	// It blasts at the next living thing.
	p->hitWall(wall(1000, 970));
	EXPECT_EQ(p->life, 0);
	EXPECT_EQ(near->hits, 1);
}

TEST_F(Missiles, HomingPlasmaDamagesInEveryFrameOfAnOverlapAndFliesOn)
{
	// Radius 34 against 20: the centres overlap within 54 px; at 300 px/s, 6 px a frame.
	TestFighter* ship = fighter(2, 1100, 1000);
	HomingPlasmaProj* p = missile<HomingPlasmaProj>(ship, 0, 300, 0, 1000);
	int frames = 0;
	while (p->x < 1200) {
		stepProjectiles();
		++frames;
	}
	EXPECT_GE(ship->hits, 17);
	EXPECT_LE(ship->hits, 19);
	EXPECT_EQ(ship->damageTaken, 40 * ship->hits);
	EXPECT_GT(p->life, 0);
	EXPECT_GT(p->vx, 290) << "not stopped by it";
	EXPECT_EQ(env.projectiles->size(), 1);
}

TEST_F(Missiles, TheLaunchPowerupsMissilesHome)
{
	env.dt = 0.02f;
	std::unique_ptr<Projectile> p(newRebelMissile(1000, 1000, 0, 0, 0, nullptr, quarry(1000, 1250), 150, 1000, 200));
	ASSERT_NE(dynamic_cast<RebelMissileProj*>(p.get()), nullptr);
	p->comp();
	EXPECT_FLOAT_EQ(p->heading, 5);
}
