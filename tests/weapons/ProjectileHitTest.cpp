#include <cmath>

#include "battle/Environment.h"
#include "media/core/Video.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/CircleRipple.h"
#include "weapons/ProjectileWorld.h"
#include "weapons/StraightProjectiles.h"

namespace {

// Hits of straight shots. The shots are 20 + 2i pixels wide (a shell's
// radius is 10); the targets' radius is 20.
class ProjectileHits : public ProjectileWorld {
protected:
	// An overlap along +x: the shot 25 px left of the object, moving at 300 px/s.
	template <class P>
	P* shotAt(CObject* obj, FightingObject* owner = nullptr, int damage = 30)
	{
		return shoot<P>(obj->x - 25, obj->y, 300, 0, owner, damage);
	}
	// The contact distance of a shot of the kind with a radius-20 object.
	static int contact(ProjectileKindId id) { return 20 + pictureWidth(id) / 2; }
};

} // namespace

TEST_F(ProjectileHits, TeamMatesOfTheOwnerArePassedThrough)
{
	struct Case {
		int ownerTeam; // -2: no owner
		int targetTeam;
		int targetKind;
		bool hit;
	} const cases[] = {
		{2, 2, KIND_SHIP, false},
		{2, 2, KIND_TURRET, false},
		{2, 3, KIND_SHIP, true},
		{0, 0, KIND_SHIP, true},
		{0, 2, KIND_TURRET, true},
		{1, 0, KIND_SHIP, true},
		{-2, 2, KIND_SHIP, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "owner team " << c.ownerTeam << ", target team " << c.targetTeam);
		TestFighter* owner = c.ownerTeam == -2 ? nullptr : fighter(c.ownerTeam, 0, 0);
		TestFighter* target = fighter(c.targetTeam, 500, 500, 100, 0, c.targetKind);
		ShellCannonProj* p = shotAt<ShellCannonProj>(target, owner);
		const int before = sounds;
		p->hitObj(target);
		EXPECT_EQ(target->hits, c.hit ? 1 : 0);
		EXPECT_EQ(p->life, c.hit ? 0.0f : 2.0f);
		EXPECT_EQ(target->vx, c.hit ? 300.0f : 0.0f);
		EXPECT_EQ(sounds - before, c.hit ? 1 : 0);
	}
	// Junk has team -1 and is hit by a team-2 owner's shot.
	TestObject* j = junk(1000, 1000);
	shotAt<ShellCannonProj>(j, fighter(2, 0, 0))->hitObj(j);
	EXPECT_EQ(j->hits, 1);
}

TEST_F(ProjectileHits, AnInvulnerableTargetEndsEvenARipperShot)
{
	TestFighter* target = fighter(1, 500, 500);
	target->invulnerable = true;
	RipperCannonProj* p = shotAt<RipperCannonProj>(target);
	p->hitObj(target);
	EXPECT_EQ(target->hits, 0);
	EXPECT_EQ(p->life, 0);
	EXPECT_FLOAT_EQ(target->vx, 300) << "still pushed";
	EXPECT_EQ(env.animations->size(), 1);
	EXPECT_EQ(env.effects->size(), 1);
	EXPECT_EQ(sounds, 1);
}

TEST_F(ProjectileHits, DeadTargetsAreIgnored)
{
	TestFighter* target = fighter(1, 500, 500);
	target->dead = true;
	ShellCannonProj* p = shotAt<ShellCannonProj>(target);
	p->hitObj(target);
	EXPECT_EQ(target->hits, 0);
	EXPECT_EQ(p->life, 2);
	EXPECT_EQ(p->x, 475);
	EXPECT_EQ(p->vx, 300);
	EXPECT_EQ(target->vx, 0);
	EXPECT_EQ(env.animations->size(), 0);
	EXPECT_EQ(sounds, 0);
}

TEST_F(ProjectileHits, ElasticExchangeAlongTheLineOfCentres)
{
	// Head-on into a resting object of the same mass: the shot stops, the object takes its speed.
	TestObject* rock = junk(500, 500);
	ShellCannonProj* p = shotAt<ShellCannonProj>(rock);
	p->hitObj(rock);
	EXPECT_NEAR(p->vx, 0, 1e-4);
	EXPECT_NEAR(rock->vx, 300, 1e-4);
	EXPECT_NEAR(rock->vy, 0, 1e-4);
	EXPECT_FLOAT_EQ(p->x, 500 - contact(PROJ_SHELL_CANNON));

	// Off an immovable object of mass 99 it comes back at 0.98 of its speed.
	TestObject* anvil = junk(1500, 500);
	anvil->mass = 99;
	anvil->immovable = true;
	ShellCannonProj* q = shotAt<ShellCannonProj>(anvil);
	q->hitObj(anvil);
	EXPECT_NEAR(q->vx, -0.98f * 300, 1e-3);
	EXPECT_EQ(anvil->vx, 0);

	// The heavy slug pushes harder than a shell would, the light pellet far less.
	TestObject* a = junk(500, 1500);
	TestObject* b = junk(1500, 1500);
	a->mass = b->mass = 10;
	shotAt<SlugCannonProj>(a)->hitObj(a);
	shotAt<SpreadCannonProj>(b)->hitObj(b);
	EXPECT_NEAR(a->vx, 2 * 2 * 300 / 12.0f, 1e-3);
	EXPECT_NEAR(b->vx, 2 * 0.3f * 300 / 10.3f, 1e-3);
}

TEST_F(ProjectileHits, FlagsDecideWhatAShotDoesOnContact)
{
	// A ripper keeps its speed and place and damages in every frame of the overlap.
	TestFighter* ship = fighter(1, 500, 500);
	RipperCannonProj* ripper = shoot<RipperCannonProj>(440, 500, 300, 0);
	int overlapping = 0;
	for (int frame = 0; frame < 30; ++frame) {
		stepProjectiles();
		const float d = ripper->x - ship->x;
		if (std::fabs(d) < ripper->radius + ship->radius)
			++overlapping;
		EXPECT_EQ(ship->hits, overlapping);
		EXPECT_EQ(ripper->vx, 300);
	}
	EXPECT_GT(overlapping, 5);

	// A ricochet is set back to contact distance and bounces, alive.
	sounds = 0;
	TestObject* plate = wall(1500, 500);
	plate->mass = 99;
	RicochetCannonProj* ricochet = shotAt<RicochetCannonProj>(plate);
	ricochet->hitWall(plate);
	EXPECT_FLOAT_EQ(ricochet->x, 1500 - contact(PROJ_RICOCHET_CANNON));
	EXPECT_NEAR(ricochet->vx, -0.98f * 300, 1e-3);
	EXPECT_EQ(ricochet->life, 2);
	EXPECT_EQ(plate->hits, 1);

	// A projector shot passes destructible walls untouched and stops at indestructible ones.
	TestObject* soft = wall(500, 1500);
	TestObject* hard = wall(1500, 1500, 100, true);
	ProjectorCannonProj* through = shotAt<ProjectorCannonProj>(soft);
	through->hitWall(soft);
	EXPECT_EQ(soft->hits, 0);
	EXPECT_EQ(through->life, 2);
	EXPECT_EQ(through->vx, 300);
	ProjectorCannonProj* stopped = shotAt<ProjectorCannonProj>(hard);
	stopped->hitWall(hard);
	EXPECT_EQ(hard->hits, 0);
	EXPECT_EQ(stopped->life, 0);
	EXPECT_EQ(sounds, 1) << "only the ricochet";
}

TEST_F(ProjectileHits, KillCreditAndDropComeBeforeTheDamage)
{
	struct Case {
		int hp;
		int damage;
		int kind;
		bool invulnerable;
		bool credited;
		bool dropped;
	} const cases[] = {
		{20, 30, KIND_SHIP, false, true, true}, // full shields take it all
		{20, 20, KIND_TURRET, false, true, true},
		{20, 19, KIND_SHIP, false, true, false},
		{20, 30, KIND_SHIP, true, true, false},
		{0, 30, KIND_SHIP, false, false, false},
		{-5, 30, KIND_SHIP, false, false, false},
		{20, 0, KIND_SHIP, false, false, false},
		{20, 30, KIND_JUNK, false, false, false},
	};
	TestFighter* owner = fighter(1, 0, 0);
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.damage << " damage on " << c.hp << " hp, kind " << c.kind);
		drops.clear();
		TestFighter* target = fighter(2, 500, 600, c.hp, 100, c.kind);
		target->invulnerable = c.invulnerable;
		target->vx = 7;
		target->vy = -3;
		target->dropChance = 12.5f;
		shotAt<ShellCannonProj>(target, owner, c.damage)->hitObj(target);
		EXPECT_EQ(target->killer, c.credited ? owner : nullptr);
		ASSERT_EQ(drops.size(), c.dropped ? 1u : 0u);
		if (c.dropped) {
			// Rolled at the object's place and velocity before the push.
			EXPECT_EQ(drops[0].x, 500);
			EXPECT_EQ(drops[0].y, 600);
			EXPECT_EQ(drops[0].vx, 7);
			EXPECT_EQ(drops[0].vy, -3);
			EXPECT_EQ(drops[0].chance, 12.5f);
			EXPECT_EQ(target->hp, c.hp) << "the shields took the damage";
		}
	}
}

TEST_F(ProjectileHits, AContactAcrossTheEdgeUsesTheNearImage)
{
	// The shot just left of the right edge, the object just past it on the left.
	TestObject* rock = junk(5, 700);
	ShellCannonProj* p = shoot<ShellCannonProj>(2985, 700, 300, 0);
	p->hitObj(rock);
	EXPECT_FLOAT_EQ(p->x, 3005 - contact(PROJ_SHELL_CANNON));
	EXPECT_FLOAT_EQ(p->y, 700);
	EXPECT_NEAR(rock->vx, 300, 1e-3);
	EXPECT_NEAR(rock->vy, 0, 1e-3);
	EXPECT_NEAR(p->vx, 0, 1e-3);

	// And in y across the bottom edge.
	TestObject* low = junk(900, 3);
	ShellCannonProj* q = shoot<ShellCannonProj>(900, 1990, 0, 300);
	q->hitObj(low);
	EXPECT_FLOAT_EQ(q->y, 2003 - contact(PROJ_SHELL_CANNON));
	EXPECT_NEAR(low->vy, 300, 1e-3);
}

TEST_F(ProjectileHits, AHitAppendsItsKindsExplosionAndSound)
{
	struct Case {
		ProjectileKindId id;
		int sets[3];
		Uint8 r, g, b;
	} const cases[] = {
		{PROJ_SHELL_CANNON, {1, 4, 5}, 169, 169, 169},
		{PROJ_BLUE_ROCKET, {1, 4, 5}, 255, 0, 0},
		{PROJ_PROJECTOR_CANNON, {2, 6, 7}, 0, 128, 0},
		{PROJ_CHARGE_LAUNCHER, {2, 6, 7}, 0, 0, 255},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(projectileKinds[c.id].className);
		clearEffects();
		sounds = 0;
		TestObject* rock = junk(800, 900);
		RowProj* p = new RowProj(projectileKinds[c.id], 775, 900, 300, 0, 0, nullptr, nullptr, 30, 1000, 500);
		env.projectiles->add(p);
		p->hitObj(rock);
		EXPECT_EQ(sounds, 1);
		ASSERT_EQ(env.animations->size(), 1);
		AnimationXYT* a = (*env.animations)[0];
		// At the set-back position moved by half the picture.
		EXPECT_EQ(a->x, (int)(p->x + pictureWidth(c.id) / 2));
		EXPECT_EQ(a->y, (int)(p->y + pictureHeight(c.id) / 2));
		EXPECT_EQ(a->loops, 1);
		const ASFrame* frames = a->anim->getFrames();
		EXPECT_TRUE(frames == frameSets[c.sets[0]] || frames == frameSets[c.sets[1]] || frames == frameSets[c.sets[2]]);
		ASSERT_EQ(env.effects->size(), 1);
		CircleRipple* ripple = dynamic_cast<CircleRipple*>((*env.effects)[0]);
		ASSERT_NE(ripple, nullptr);
		EXPECT_EQ(ripple->colour, SDL_MapRGB(RGB_getFormat(), c.r, c.g, c.b));
		EXPECT_EQ(ripple->x, a->x);
		EXPECT_EQ(ripple->y, a->y);
	}

	// Effect 0 and any other number make none, but the sound still plays.
	clearEffects();
	sounds = 0;
	TestObject* rock = junk(800, 1200);
	ShellCannonProj* quiet = shotAt<ShellCannonProj>(rock);
	quiet->hitEffect = 4;
	quiet->hitObj(rock);
	EXPECT_EQ(env.animations->size(), 0);
	EXPECT_EQ(env.effects->size(), 0);
	EXPECT_EQ(sounds, 1);
}
