/*
 * Checks the blast falloff functions and Projectile::doBlast. A blast damages and pushes fighters,
 * junk and walls within its radius by a share that falls with the squared distance. It measures
 * that distance across the world's wrapped edges. It pushes the shot's owner but never damages or
 * credits it. It can go off while a list is being walked without disturbing that walk.
 */
#include <vector>

#include "battle/Environment.h"
#include "weapons/ProjectileWorld.h"
#include "weapons/StraightProjectiles.h"

namespace {

// Blasts of radius 200, 100 damage and power 4 around a shot at (1000, 1000).
class ProjectileBlasts : public ProjectileWorld {
protected:
	void SetUp() override
	{
		ProjectileWorld::SetUp();
		// The owner is on team 1 at the origin, out of reach until a test moves it; the shot is
		// owned by it.
		owner = fighter(1, 0, 0);
		shot = shoot<ShellCannonProj>(1000, 1000, 0, 0, owner);
	}
	void blast() { shot->doBlast(200, 100, 4); }

	TestFighter* owner = nullptr;
	Projectile* shot = nullptr;
};

} // namespace

TEST(BlastFalloff, DamageAndPowerFallWithTheSquaredDistance)
{
	// The share is 1 - d2 / r2 with r = 200: 10000 / 40000 leaves 0.75, 22500 / 40000 leaves
	// 0.4375, and 40000 leaves nothing.
	struct Case {
		float d2;
		float share;
	} const cases[] = {{0, 1}, {10000, 0.75f}, {22500, 0.4375f}, {40000, 0}};
	for (const Case& c : cases) {
		EXPECT_FLOAT_EQ(getBlastDamage(200, 100, c.d2), 100 * c.share) << c.d2;
		EXPECT_FLOAT_EQ(getBlastPower(200, 4, c.d2), 4 * c.share) << c.d2;
	}
}

TEST_F(ProjectileBlasts, FightersTakeDamageAndPushByDistance)
{
	TestFighter* centre = fighter(2, 1000, 1000);
	TestFighter* half = fighter(2, 1100, 1000);
	TestFighter* edge = fighter(2, 1200, 1000);
	TestFighter* heavy = fighter(2, 1000, 900);
	heavy->mass = 4;
	// Built with 0 as its last argument: it is still hit once, yet no killer is credited.
	TestFighter* wreck = fighter(2, 900, 1000, 0);
	TestFighter* pinned = fighter(2, 1000, 1100);
	pinned->immovable = true;
	TestFighter* shielded = fighter(2, 1000, 1050);
	shielded->invulnerable = true;
	owner->x = 1050;
	owner->y = 1000;
	// At 100 px the share is 0.75, giving 75 damage and a push of 3; heavy's mass of 4 cuts its
	// push to 0.75. The owner, moved to 1050, sits at d2 2500.
	blast();

	EXPECT_EQ(centre->damageTaken, 100);
	EXPECT_NEAR(centre->vx, 0, 1e-4);
	EXPECT_FLOAT_EQ(centre->vy, -4) << "getAngle(0, 0) points up";
	EXPECT_EQ(half->damageTaken, 75);
	EXPECT_FLOAT_EQ(half->vx, 3);
	EXPECT_EQ(edge->hits, 0) << "exactly at the radius";
	EXPECT_EQ(edge->vx, 0);
	EXPECT_EQ(heavy->damageTaken, 75);
	EXPECT_FLOAT_EQ(heavy->vy, -0.75f);
	EXPECT_EQ(pinned->damageTaken, 75);
	EXPECT_EQ(pinned->vy, 0);
	EXPECT_EQ(shielded->hits, 0);
	EXPECT_GT(shielded->vy, 0);

	// The owner is pushed but never damaged nor credited.
	EXPECT_EQ(owner->hits, 0);
	// Power 4 at a share of 0.9375 gives a push of 3.75 along +x.
	EXPECT_NEAR(owner->vx, 4 * getBlastPower(200, 1, 2500), 1e-4);
	EXPECT_EQ(owner->killer, nullptr);
	// Kill credit for those with hit points left.
	EXPECT_EQ(centre->killer, owner);
	EXPECT_EQ(wreck->hits, 1);
	EXPECT_EQ(wreck->killer, nullptr);
	EXPECT_TRUE(drops.empty()) << "blasts roll no drop";
}

TEST_F(ProjectileBlasts, ABlastReachesAcrossTheWorldsEdges)
{
	// The numbers imply a world 3000 by 2000. From (2990, 1990), x 40 is 50 px on through the
	// right edge and y 30 is 40 px through the bottom. (20, 20) is 30 px through both, so d2 is
	// 1800.
	shot->x = 2990;
	shot->y = 1990;
	TestFighter* left = fighter(2, 40, 1990);
	TestFighter* top = fighter(2, 2990, 30.7f); // truncated to 30
	TestObject* corner = junk(20, 20);
	blast();
	EXPECT_EQ(left->damageTaken, (int)getBlastDamage(200, 100, 50 * 50));
	EXPECT_GT(left->vx, 0);
	EXPECT_EQ(top->damageTaken, (int)getBlastDamage(200, 100, 40 * 40));
	EXPECT_GT(top->vy, 0);
	EXPECT_EQ(corner->damageTaken, (int)getBlastDamage(200, 100, 30 * 30 * 2));
	EXPECT_GT(corner->vx, 0);
	EXPECT_GT(corner->vy, 0);
}

TEST_F(ProjectileBlasts, JunkIsDamagedAndPushedWallsTakeHalfAndStay)
{
	TestObject* rock = junk(1100, 1000);
	TestObject* hardRock = junk(900, 1000);
	hardRock->invulnerable = true;
	TestObject* anchored = junk(1000, 900);
	anchored->immovable = true;
	TestObject* plate = wall(1000, 1100);
	plate->immovable = false;
	TestObject* armour = wall(1000, 1150, 100, true);
	blast();
	// At 100 px each object takes the 0.75 share: 75 damage and an outward push of 3. Invulnerable
	// ones get only the push and immovable ones only the damage.
	EXPECT_EQ(rock->damageTaken, 75);
	EXPECT_FLOAT_EQ(rock->vx, 3);
	EXPECT_EQ(hardRock->hits, 0);
	EXPECT_FLOAT_EQ(hardRock->vx, -3);
	EXPECT_EQ(anchored->damageTaken, 75);
	EXPECT_EQ(anchored->vy, 0);
	// A wall takes half the damage, 75 / 2 truncated to 37, and is not pushed even when movable;
	// the indestructible wall at 150 px is not hit.
	EXPECT_EQ(plate->damageTaken, 37);
	EXPECT_EQ(plate->vx, 0);
	EXPECT_EQ(plate->vy, 0);
	EXPECT_EQ(armour->hits, 0);
}

TEST_F(ProjectileBlasts, ABlastInsideAWalkOfAListLeavesThatWalkIntact)
{
	std::vector<CObject*> pieces, plates, ships;
	for (int i = 0; i < 4; ++i) {
		pieces.push_back(junk(1000 + 30 * i, 1000));
		plates.push_back(wall(1000, 1000 + 30 * i));
		ships.push_back(fighter(2, 1000 - 30 * i, 1000));
	}
	// The owner was added in SetUp, so it heads the fighter walk.
	ships.insert(ships.begin(), owner);
	// Walks a list as the projectile pass does, setting the blast off at its second element.
	auto walk = [this](auto* list) {
		std::vector<CObject*> seen;
		list->reset();
		while (list->ready()) {
			// Each list's iterate returns its own element type, hence the cast before comparing
			// with the stored pointers.
			seen.push_back(reinterpret_cast<CObject*>(list->iterate()));
			if (seen.size() == 2)
				blast();
		}
		return seen;
	};
	EXPECT_EQ(walk(env.junk), pieces);
	EXPECT_EQ(walk(env.walls), plates);
	std::vector<CObject*> fighters;
	env.fighters->reset();
	while (env.fighters->ready()) {
		fighters.push_back(env.fighters->iterate());
		if (fighters.size() == 2)
			blast();
	}
	EXPECT_EQ(fighters, ships);
	// The last piece, 90 px away, is struck once in each of the three walks.
	EXPECT_EQ(static_cast<TestObject*>(pieces[3])->hits, 3) << "one blast per walk";
}
