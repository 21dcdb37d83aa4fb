// Damage of ships, drones and turrets: the shields, the hull, disabling,
// destruction with its effects and the escape pods.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "battle/EPod.h"
#include "media/core/Video.h"
#include "media/draw/CircleRipple.h"
#include "media/draw/ImageTables.h"
#include "media/draw/LightBurst.h"

#include "FighterFixture.h"

namespace {

const char* kindName(FighterKind kind)
{
	return kind == SHIP ? "ship" : kind == DRONE ? "drone" : "turret";
}

Ship* asShip(ArmedFighter* f)
{
	return dynamic_cast<Ship*>(f);
}

} // namespace

TEST_F(FighterTest, DamageTable)
{
	// Hull maximum 100; the shield generator never fails its checks
	// (reliability 100); -1 in flash means "not looked at".
	struct Case {
		const char* what;
		FighterKind kind;
		float shields, hp;
		int amount;
		bool direct;
		bool startDead;
		float shieldsAfter, hpAfter;
		bool result;
		float flash;
		bool stalled;
		int effects;
		bool dead;
		bool active;
		bool pod;
	} cases[] = {
		{"6 or less: no change, flash", SHIP, 10, 100, 6, false, false, 10, 100, false, 0.5f, false, 0, false, true,
			false},
		{"shield overflow stalls at 50", SHIP, 4, 100, 16, false, false, 0, 94, false, 0, true, 0, false, true, false},
		{"shields hold the rest", SHIP, 30, 100, 16, false, false, 20, 100, false, 0.5f, false, 0, false, true, false},
		{"direct hit leaves the shields", SHIP, 10, 100, 5, true, false, 10, 95, false, 0, false, 0, false, true,
			false},
		{"disabled below 0", SHIP, 0, 10, 21, false, false, 0, -5, true, 0, false, 5, false, false, false},
		{"a hull at exactly 0 is disabled quietly", SHIP, 0, 0, 7, false, false, 0, -1, true, 0, false, 0, false, false,
			false},
		{"straight to the -1000 floor", SHIP, 0, 50, 2056, false, false, 0, -1000, true, 0, false, 5, true, false,
			true},
		{"a dead ship hit again", SHIP, 0, -1000, 30, false, true, 0, -1000, false, 0, false, 0, true, false, true},
		{"a drone dies at its first hull loss", DRONE, 0, 20, 30, false, false, 0, -1000, true, -1, false, 5, true,
			false, true},
		{"a drone's small hit sets no flash", DRONE, 0, 20, 5, false, false, 0, 20, false, 0, false, 0, false, true,
			false},
		{"a drone hit at exactly 0", DRONE, 0, 0, 7, false, false, 0, -1, true, -1, false, 0, false, false, false},
		{"a turret leaves no pod", TURRET, 0, 50, 2056, false, false, 0, -1000, true, -1, false, 5, true, false, false},
		{"a turret's shields", TURRET, 4, 100, 16, false, false, 0, 94, false, -1, true, 0, false, true, false},
	};
	for (const Case& c : cases) {
		std::srand(3);
		std::unique_ptr<ArmedFighter> f = make(c.kind);
		f->setHull(new Hull(hullDef(100)));
		f->setShieldGen(new ShieldGen(shieldGenDef(5, 50, 100)));
		EndCountingSpecial* special = new EndCountingSpecial();
		f->setSpecial(special);
		f->hull->hp = c.hp;
		f->shields = c.shields;
		f->turning = true;
		if (c.startDead) {
			f->dead = true;
			f->active = false;
		}
		EPod* earlierPod = nullptr;
		if (c.startDead && asShip(f.get())) {
			earlierPod = new EPod(asShip(f.get()), nullptr, true);
			earlierPod->x = 12345;
			asShip(f.get())->escapePod = earlierPod;
		}
		int effectsBefore = env.effects->size();

		bool result = f->damage(c.amount, c.direct);
		std::string what = std::string(kindName(c.kind)) + ": " + c.what;
		EXPECT_EQ(result, c.result) << what;
		EXPECT_FLOAT_EQ(f->shields, c.shieldsAfter) << what;
		EXPECT_FLOAT_EQ(f->hull->hp, c.hpAfter) << what;
		if (c.flash >= 0) {
			EXPECT_FLOAT_EQ(asShip(f.get())->shieldFlash, c.flash) << what;
		}
		EXPECT_EQ(f->shieldGen->stalled, c.stalled) << what;
		if (c.stalled) {
			EXPECT_FLOAT_EQ(f->shieldGen->stallProgress, 50) << what;
		}
		EXPECT_EQ(env.effects->size() - effectsBefore, c.effects) << what;
		bool destroyedNow = c.effects > 0;
		EXPECT_EQ(f->exploding, destroyedNow || (c.dead && !c.startDead)) << what;
		EXPECT_EQ(special->ends, destroyedNow ? 1 : 0) << what;
		EXPECT_EQ(f->turning, !destroyedNow) << what;
		EXPECT_EQ(f->dead, c.dead) << what;
		EXPECT_EQ(f->isActive(), c.active) << what;
		if (Ship* ship = asShip(f.get())) {
			EXPECT_EQ(ship->escapePod != nullptr, c.pod) << what;
			if (c.startDead && ship->escapePod) {
				EXPECT_NE(ship->escapePod->x, 12345) << what << ": a newer pod replaces the earlier one";
			}
		}
		env.effects->free();
	}
}

TEST_F(FighterTest, ADisablingHitCountsOnceAndAHulllessFighterTakesNoHullDamage)
{
	for (FighterKind kind : {SHIP, TURRET}) {
		std::unique_ptr<ArmedFighter> f = make(kind);
		f->setHull(new Hull(hullDef(100)));
		f->hull->hp = 10;
		EXPECT_TRUE(f->damage(15, true)) << kindName(kind);
		EXPECT_FALSE(f->damage(15, true)) << kindName(kind) << ": already disabled";
		EXPECT_FALSE(f->damage(20, false)) << kindName(kind);
		EXPECT_EQ(env.effects->size(), 5) << kindName(kind) << ": the effects once";
		EXPECT_FLOAT_EQ(f->hull->hp, -34) << kindName(kind);
		env.effects->free();

		std::unique_ptr<ArmedFighter> hullless = make(kind);
		EXPECT_FALSE(hullless->damage(50, true)) << kindName(kind);
		EXPECT_FALSE(hullless->damage(50, false)) << kindName(kind);
		EXPECT_FLOAT_EQ(hullless->shields, 0) << kindName(kind);
		EXPECT_TRUE(hullless->isActive()) << kindName(kind);
		EXPECT_EQ(env.effects->size(), 0) << kindName(kind);
	}
}

TEST_F(FighterTest, TheFiveEffectsInOrderFromTheSeed)
{
	std::srand(11);
	// The ripples' colours are the first six draws, red first.
	int draws[6];
	for (int& d : draws)
		d = std::rand() % 256;
	std::vector<unsigned> firstRays;
	for (int run = 0; run < 2; ++run) {
		std::unique_ptr<ArmedFighter> ship = make(SHIP);
		ship->setHull(new Hull(hullDef(100)));
		ship->x = 300;
		ship->y = 200;
		std::srand(11);
		ASSERT_TRUE(ship->damage(200, true));
		ASSERT_EQ(env.effects->size(), 5);
		SDL_PixelFormat* f = RGB_getFormat();
		const struct {
			float radius, decay;
			Uint32 colour;
			unsigned fewestRays, mostRays;
		} expected[] = {
			{240, 2, SDL_MapRGB(f, Uint8(draws[0]), Uint8(draws[1]), Uint8(draws[2])), 0, 0},
			{200, 1.5f, SDL_MapRGB(f, Uint8(draws[3]), Uint8(draws[4]), Uint8(draws[5])), 0, 0},
			{340, 3, SDL_MapRGB(f, 64, 128, 255), 5, 11},
			{240, 3, SDL_MapRGB(f, 128, 255, 128), 3, 7},
			{280, 3, SDL_MapRGB(f, 255, 255, 128), 3, 7},
		};
		std::vector<unsigned> rays;
		for (int i = 0; i < 5; ++i) {
			GraphicalEffect* e = (*env.effects)[i];
			EXPECT_FLOAT_EQ(e->x, 300) << i;
			EXPECT_FLOAT_EQ(e->y, 200) << i;
			EXPECT_FLOAT_EQ(e->decay, expected[i].decay) << i;
			if (i < 2) {
				CircleRipple* ripple = dynamic_cast<CircleRipple*>(e);
				ASSERT_NE(ripple, nullptr) << i;
				EXPECT_FLOAT_EQ(ripple->maxRadius, expected[i].radius) << i;
				EXPECT_EQ(ripple->colour, expected[i].colour) << i;
				EXPECT_EQ(ripple->quality, 3) << i;
			} else {
				LightBurst* burst = dynamic_cast<LightBurst*>(e);
				ASSERT_NE(burst, nullptr) << i;
				EXPECT_FLOAT_EQ(burst->maxRadius, expected[i].radius) << i;
				EXPECT_EQ(burst->colour, expected[i].colour) << i;
				EXPECT_GE(burst->rays.size(), expected[i].fewestRays) << i;
				EXPECT_LE(burst->rays.size(), expected[i].mostRays) << i;
				EXPECT_EQ(burst->quality, 3) << i;
				rays.push_back(unsigned(burst->rays.size()));
			}
		}
		if (run == 0)
			firstRays = rays;
		else
			EXPECT_EQ(rays, firstRays) << "one seed, one destruction";
		env.effects->free();
	}
}

TEST_F(FighterTest, APodDriftsSlowlyAndTurnsTheShip)
{
	for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
		std::srand(seed);
		Ship ship(100, nullptr, "Vega");
		ship.setHull(new Hull(hullDef(100)));
		ship.x = 120;
		ship.y = 80;
		ship.team = 2;
		ship.direction = 77;
		ASSERT_TRUE(ship.damage(5000, true));
		EPod* pod = ship.escapePod;
		ASSERT_NE(pod, nullptr);
		EXPECT_LE(std::hypot(pod->vx, pod->vy), std::sqrt(0.5f) + 1e-6f) << seed;
		EXPECT_NEAR(ship.direction, std::atan2(pod->vy, pod->vx) * 180 / M_PI, 1e-3) << seed;
		EXPECT_FLOAT_EQ(pod->x, 120);
		EXPECT_FLOAT_EQ(pod->y, 80);
		EXPECT_FLOAT_EQ(pod->fadeTime, 2);
		EXPECT_EQ(pod->kind, KIND_UNSET);
		EXPECT_EQ(pod->picture, getEPodImage(2));
		EXPECT_TRUE(pod->damage(10, false));
	}
}

TEST_F(FighterTest, APodStepDragsWrapsAndCarriesTheShip)
{
	env.width = 1000;
	env.height = 800;
	Ship ship(100, nullptr, "Vega");
	EPod pod(&ship, nullptr, true);
	pod.x = 999.9f;
	pod.y = 5;
	pod.vx = 10;
	pod.vy = 0;
	pod.spin = 30;
	ship.exploding = false;
	pod.comp();
	EXPECT_NEAR(pod.vx, 10 - 0.02f * 0.16f, 1e-5);
	EXPECT_NEAR(pod.x, 999.9f + pod.vx * 0.02f - 1000, 1e-3) << "wrapped";
	EXPECT_FLOAT_EQ(ship.x, pod.x) << "the ship rides along";
	EXPECT_FLOAT_EQ(pod.fadeTime, 1.98f);
	EXPECT_FLOAT_EQ(pod.spin, 0) << "the ship does not turn";

	// While the ship explodes it stays where it is; a speed within the drag stops.
	ship.exploding = true;
	ship.x = 1;
	pod.vx = 0.002f;
	pod.comp();
	EXPECT_FLOAT_EQ(pod.vx, 0);
	EXPECT_FLOAT_EQ(ship.x, 1);
}
