/*
 * Fires remote bombs in the projectile world and checks what they do: one burst of 40 shrapnel
 * fragments, fragment start points and speeds, what sets a bomb off, and the link between a bomb
 * and its remote weapon. The fixture makes a team-1 owner and a remote test weapon. `link` joins a
 * bomb to that weapon the way firing does, and `fragments` collects the shrapnel from the
 * projectile list. Several tests first draw the expected random numbers, then reseed `std::rand`
 * with the same seed so the burst makes the same draws.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "battle/Environment.h"
#include "media/core/Helpers.h"
#include "weapons/ProjectileWorld.h"
#include "weapons/RemoteBombPackProj.h"
#include "weapons/StraightProjectiles.h"

#include "support/TestParts.h"
#include "support/TestPictures.h"

namespace {

// Bombs of 60 damage, range 900 and speed 200 at (1000, 1000) with heading
// 33, from a team-1 owner.
class RemoteBombs : public ProjectileWorld {
protected:
	void SetUp() override
	{
		ProjectileWorld::SetUp();
		// A fixed seed makes the fragment offsets and speeds the same on every run; tests that
		// predict the draws reseed again themselves.
		std::srand(11);
		// The owner stands at the origin, well away from the bombs at (1000, 1000). Each bomb also
		// takes it as its target.
		owner = fighter(1, 0, 0);
		launcher.reset(new TestWeapon());
		// Only a remote weapon keeps a link to the bomb it fired.
		launcher->remote = true;
	}
	void TearDown() override
	{
		// The base teardown frees any bombs still in the list while the launcher still exists. An
		// unburst bomb that is deleted writes to its weapon's link, so the launcher must be freed
		// after that.
		ProjectileWorld::TearDown();
		launcher.reset();
	}
	// As the remote weapon links itself to the bomb it fired.
	void link(RemoteBombPackProj* b)
	{
		// Both sides are set, as firing does: the bomb points to its weapon, and the weapon points
		// to its bomb in flight.
		b->weapon = launcher.get();
		launcher->remoteProjectile = b;
	}
	RemoteBombPackProj* bomb(float vx = 250, float vy = 0)
	{
		// The owner is passed as both owner and target, followed by damage 60, range 900 and speed
		// 200.
		RemoteBombPackProj* b = new RemoteBombPackProj(1000, 1000, vx, vy, 33, owner, owner, 60, 900, 200);
		env.projectiles->add(b);
		return b;
	}
	// The fragments in the projectile list.
	std::vector<ShrapnelProj*> fragments()
	{
		std::vector<ShrapnelProj*> found;
		// The dynamic_cast skips the bomb and any other projectile, so only shrapnel is counted.
		for (int i = 0; i < env.projectiles->size(); ++i)
			if (ShrapnelProj* s = dynamic_cast<ShrapnelProj*>((*env.projectiles)[i]))
				found.push_back(s);
		return found;
	}
	// Gives the bomb a w x h picture, or none for 0.
	void bombPicture(int w, int h)
	{
		const std::string& path = projectilePicturePath(PROJ_REMOTE_BOMB_PACK);
		// The old picture is removed first, so a width of 0 leaves the bomb with no picture at
		// all. The ASSERT inside this void helper only ends the helper.
		std::remove(path.c_str());
		if (w > 0) {
			ASSERT_TRUE(writeSolidPng(path, w, h, 200, 200, 200));
		}
	}
	// Outlives the bombs.
	std::unique_ptr<TestWeapon> launcher;
	TestFighter* owner = nullptr;
};

} // namespace

TEST_F(RemoteBombs, FortyFragmentsOnceWithTheBombsHeadingOwnerAndAThirdOfItsRange)
{
	RemoteBombPackProj* b = bomb();
	EXPECT_EQ(b->fragmentSpeed, 200);
	// The fragment range is a third of the bomb's range: 900 / 3 = 300.
	EXPECT_EQ(b->fragmentRange, 300);
	EXPECT_EQ(b->weapon, nullptr) << "the weapon links itself";
	b->destroy();
	// A second destroy must not burst again; the count of 40 below proves a single burst.
	b->destroy();
	const std::vector<ShrapnelProj*> all = fragments();
	ASSERT_EQ(all.size(), 40u);
	for (size_t i = 0; i < all.size(); ++i) {
		SCOPED_TRACE(testing::Message() << "fragment " << i);
		ShrapnelProj* s = all[i];
		EXPECT_EQ(s->heading, 33);
		EXPECT_EQ(s->owner, owner);
		EXPECT_EQ(s->target, owner);
		EXPECT_EQ(s->hitDamage, 40);
		// Life is the fragment range over 400: 300 / 400 = 0.75.
		EXPECT_FLOAT_EQ(s->life, 300 / 400.0f);
		// Directions 18 degrees apart, twice round; speeds of 200 to 600 along each axis.
		const double theta = (double)(i % 20) * 18 / 57.295779;
		const float c = (float)std::cos(theta), sn = (float)std::sin(theta);
		// Each axis has its own speed of 200 to 600, scaled by the cosine or sine of the
		// direction, so only the magnitudes are bounded here.
		EXPECT_GE(std::fabs(s->vx), std::fabs(200 * c) - 1e-3) << "vx";
		EXPECT_LE(std::fabs(s->vx), std::fabs(600 * c) + 1e-3) << "vx";
		EXPECT_GE(std::fabs(s->vy), std::fabs(200 * sn) - 1e-3) << "vy";
		EXPECT_LE(std::fabs(s->vy), std::fabs(600 * sn) + 1e-3) << "vy";
		// Signs are checked only where the axis component is not close to zero.
		if (std::fabs(c) > 1e-3) {
			EXPECT_EQ(s->vx > 0, c > 0);
		}
		if (std::fabs(sn) > 1e-3) {
			EXPECT_EQ(s->vy > 0, sn > 0);
		}
	}
}

TEST_F(RemoteBombs, EachFragmentDrawsItsStartThenItsSpeedsInOrder)
{
	// These are whole-number halves of the test picture, which bound each start offset drawn as
	// rand() % half.
	const int halfW = pictureWidth(PROJ_REMOTE_BOMB_PACK) / 2, halfH = pictureHeight(PROJ_REMOTE_BOMB_PACK) / 2;
	RemoteBombPackProj* b = bomb();
	// Each fragment makes four draws in order: x offset, y offset, x speed, y speed. Fragment 5
	// therefore uses draws 20 to 23.
	std::srand(7);
	// Fragment 0 flies along +x, fragment 5 along +y.
	std::vector<float> draws;
	for (int i = 0; i < 6; ++i) {
		draws.push_back((float)(std::rand() % halfW));
		draws.push_back((float)(std::rand() % halfH));
		draws.push_back(randf(200, 600));
		draws.push_back(randf(200, 600));
	}
	// Reseeding makes the burst repeat the 24 draws just recorded.
	std::srand(7);
	b->destroy();
	const std::vector<ShrapnelProj*> all = fragments();
	ASSERT_EQ(all.size(), 40u);
	EXPECT_FLOAT_EQ(all[0]->x, 1000 + draws[0]);
	EXPECT_FLOAT_EQ(all[0]->y, 1000);
	EXPECT_FLOAT_EQ(all[0]->vx, draws[2]);
	// Fragment 5 flies at 90 degrees, where the cosine leaves a tiny x part, so these checks use a
	// tolerance.
	EXPECT_NEAR(all[5]->x, 1000, 1e-3);
	EXPECT_NEAR(all[5]->y, 1000 + draws[21], 1e-3);
	EXPECT_NEAR(all[5]->vy, draws[23], 1e-3);
}

TEST_F(RemoteBombs, FragmentsStartWithinHalfThePictureOrAtTheCentreOfATinyOne)
{
	struct Case {
		int w, h; // 0: no picture
	} const cases[] = {{16, 16}, {16, 6}, {1, 1}, {1, 16}, {0, 0}};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
		bombPicture(c.w, c.h);
		// The list is emptied first so only this case's burst is counted.
		env.projectiles->free();
		RemoteBombPackProj* b = bomb();
		b->destroy();
		const std::vector<ShrapnelProj*> all = fragments();
		ASSERT_EQ(all.size(), 40u);
		float mostX = 0, mostY = 0;
		for (ShrapnelProj* s : all) {
			mostX = std::max(mostX, std::fabs(s->x - 1000));
			mostY = std::max(mostY, std::fabs(s->y - 1000));
		}
		// When the half size is 0, the bound becomes 0.001, which means the fragment starts at the
		// bomb's centre. For width 16 the bound is 8.
		EXPECT_LT(mostX, c.w / 2 ? c.w / 2 : 0.001f);
		EXPECT_LT(mostY, c.h / 2 ? c.h / 2 : 0.001f);
		// A picture of width 16 must spread the fragments by more than 3 px, which shows the
		// offsets are really drawn.
		if (c.w == 16) {
			EXPECT_GT(mostX, 3) << "the offsets are drawn";
		}
		env.projectiles->free();
	}
}

TEST_F(RemoteBombs, SetOffByItsWeaponItBurstsInTheNextPassAndFreesTheLink)
{
	RemoteBombPackProj* b = bomb();
	link(b);
	// A linked bomb that still has life only moves during this pass and does not burst.
	stepProjectiles();
	EXPECT_TRUE(fragments().empty());
	b->life = 0; // the weapon's second press
	std::srand(5);
	// These are the first fragment's draws: its x offset, its y offset (thrown away), and its x
	// speed.
	const float offset = (float)(std::rand() % (pictureWidth(PROJ_REMOTE_BOMB_PACK) / 2));
	std::rand();
	const float speed = randf(200, 600);
	std::srand(5);
	stepProjectiles();
	ASSERT_EQ(fragments().size(), 40u);
	EXPECT_EQ(env.projectiles->size(), 40) << "the bomb removed";
	EXPECT_EQ(launcher->remoteProjectile, nullptr) << "the next press fires a new bomb";
	// Burst where the bomb had flown to (1010), the first fragment moved in the same pass.
	EXPECT_FLOAT_EQ(fragments()[0]->x, 1010 + offset + speed * 0.02f);
}

TEST_F(RemoteBombs, ContactWithATeamMateDamagesItAndBurstsOnce)
{
	// The team-mate is 30 px ahead on the bomb's path and on the owner's team.
	TestFighter* mate = fighter(1, 1030, 1000);
	RemoteBombPackProj* b = bomb();
	link(b);
	stepProjectiles();
	EXPECT_EQ(mate->damageTaken, 60) << "no team test";
	EXPECT_EQ(env.projectiles->size(), 40) << "the bomb gone, its fragments in flight";
	EXPECT_EQ(launcher->remoteProjectile, nullptr);
	// The burst started at least one sound through the counting listener.
	EXPECT_GE(sounds, 1);

	// A burst bomb touches nothing more.
	RemoteBombPackProj* c = bomb();
	// This bomb has already burst, so the hits below must neither damage anything nor start a
	// second burst. 80 fragments means 40 from each bomb.
	c->destroy();
	TestFighter* other = fighter(2, 1000, 1040);
	c->hitObj(other);
	c->hitWall(wall(1000, 960));
	EXPECT_EQ(other->hits, 0);
	EXPECT_EQ(fragments().size(), 80u);
}

TEST_F(RemoteBombs, WallsWrecksAndTheEndOfItsLifeSetItOff)
{
	RemoteBombPackProj* b = bomb();
	TestObject* plate = wall(1000, 1000);
	b->hitWall(plate);
	EXPECT_TRUE(b->hasBurst());
	// The wall takes the bomb's full 60 damage before the burst.
	EXPECT_EQ(plate->damageTaken, 60);
	env.projectiles->free();

	// A wreck is left as it is, and the bomb bursts on it.
	RemoteBombPackProj* c = bomb();
	TestFighter* wreck = fighter(2, 1000, 1000);
	// A dead fighter is treated as a wreck.
	wreck->dead = true;
	c->hitObj(wreck);
	EXPECT_TRUE(c->hasBurst());
	EXPECT_EQ(fragments().size(), 40u);
	EXPECT_EQ(wreck->hits, 0);
	env.projectiles->free();
	// The wall and the wreck are moved away so the timed bomb below touches nothing.
	plate->x = wreck->x = 2500;

	// A life of 900 / 200 = 4.5 s.
	bomb(0, 0);
	int frames = 0;
	// 4.5 s at 20 ms per pass is 225 passes; the fragments must first appear in pass 226. The 300
	// cap stops the loop if the bomb never bursts.
	while (fragments().empty() && frames < 300) {
		stepProjectiles();
		++frames;
	}
	EXPECT_EQ(frames, 226);
	EXPECT_EQ(fragments().size(), 40u);
}

TEST_F(RemoteBombs, ABombDeletedUnburstFreesItsWeaponsLink)
{
	RemoteBombPackProj* b = bomb();
	link(b);
	// Deleting an unburst bomb clears the weapon's link without a burst.
	env.projectiles->free();
	EXPECT_EQ(launcher->remoteProjectile, nullptr);
	EXPECT_TRUE(fragments().empty());

	// A weapon already linked to a newer bomb keeps that link.
	RemoteBombPackProj* older = bomb();
	RemoteBombPackProj* newer = bomb();
	link(newer);
	// The older bomb points to the weapon, but the weapon's link is the newer bomb, so destroying
	// the older one must leave that link alone.
	older->weapon = launcher.get();
	older->destroy();
	EXPECT_EQ(launcher->remoteProjectile, newer);
}

TEST_F(RemoteBombs, AWeaponDeletedFirstLeavesItsBombUnlinked)
{
	// Torn down in either order, neither side touches the other once it is gone.
	RemoteBombPackProj* b = bomb();
	link(b);
	// Deleting the weapon clears the bomb's pointer to it.
	launcher.reset();
	EXPECT_EQ(b->weapon, nullptr);
	env.projectiles->free();

	launcher.reset(new TestWeapon());
	launcher->remote = true;
	RemoteBombPackProj* c = bomb();
	link(c);
	// This is the weapon's own reset, not the unique_ptr's reset. It drops the link on both sides
	// while the weapon stays alive.
	launcher->reset();
	EXPECT_EQ(c->weapon, nullptr);
	EXPECT_EQ(launcher->remoteProjectile, nullptr);
	// An unlinked bomb still bursts as usual.
	c->destroy();
	EXPECT_EQ(fragments().size(), 40u);
}
