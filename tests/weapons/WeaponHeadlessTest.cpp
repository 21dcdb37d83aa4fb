// A seeded battle of real weapons: one ship for every weapon kind and a drone
// with the drone cannon, all with real reactors, hulls, engines and radars,
// fire at the opponents their radars pick through the press window, held
// fire and releases, stepped by the battle's passes on the collision grid.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "battle/Drone.h"
#include "battle/Environment.h"
#include "battle/Geometry.h"
#include "battle/Junk.h"
#include "battle/Quadtree.h"
#include "battle/Wall.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "media/core/Helpers.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/GraphicalEffect.h"
#include "weapons/Projectile.h"
#include "weapons/ProjectileKind.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponTypes.h"

#include "support/HeadlessFrame.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"
#include "support/TestPictures.h"

namespace {

const int frames = 3000;
// Every ship's weapon is pressed at the start of each cycle and again 40
// frames later (which sets a remote bomb off), held for 60 frames and let go.
const int cycle = 120;

WeaponDef battleDef(const char* type)
{
	WeaponDef def = weaponDef(0, 0, 150, 12);
	def.type = type;
	def.damage = fixedStat(8);
	def.range = fixedStat(900);
	def.speed = fixedStat(450.0f);
	return def;
}

// What one fighter of the battle did.
struct Record {
	ArmedFighter* fighter;
	int shots = 0;
};

class WeaponBattle : public ShipTest {
protected:
	void SetUp() override
	{
		ShipTest::SetUp();
		for (int id = 0; id < PROJ_KIND_COUNT; ++id)
			ASSERT_TRUE(writeSolidPng(projectilePicturePath(ProjectileKindId(id)), 12 + id, 6 + id / 2, 220, 90, 40));
		setWorld(3000, 2000);
		env.fighters = new List<FightingObject*>();
		env.junk = new List<Junk*>();
		env.effects = new List<GraphicalEffect*>();
		env.grid = new Quadtree<FightingObject*>();
		env.grid->init(env.width, env.height, 100, 100, true);
		env.clock = 1000;
	}
	void TearDown() override
	{
		env.projectiles->free();
		env.fighters->free();
		env.cpuFighters->clear();
		env.walls->free();
		freeJunk();
		env.effects->free();
		env.animations->free();
		delete env.grid;
		env.grid = nullptr;
		ShipTest::TearDown();
	}

	// A fighter at a random place with its parts and one weapon of the type.
	ArmedFighter* arm(ArmedFighter* f, const char* type, int team)
	{
		f->x = randf(0, 2999);
		f->y = randf(0, 1999);
		f->direction = randf(0, 360);
		f->team = team;
		f->setReactor(new Reactor(reactorDef(60, 0, 300)));
		f->setHull(new Hull(hullDef(1000000)));
		f->setEngine(new Engine(engineDef(300, 150, 60, 200)));
		f->setRadar(new Radar(radarDef(1400, 0, 4)));
		WeaponBase* w = makeWeapon(battleDef(type), false);
		EXPECT_NE(w, nullptr) << type;
		f->setWeapon(1, w);
		f->reset();
		env.fighters->add(f);
		env.cpuFighters->add(f);
		env.grid->add(f, f->x, f->y);
		return f;
	}

	// Turns toward the radar's target, thrusts now and then, and works the
	// fire control on the fighter's schedule.
	static void pilot(ArmedFighter* f, int frame, int index)
	{
		CObject* t = f->getTarget();
		if (t) {
			float tx = t->x, ty = t->y;
			setRealDistance(tx, ty, tx, ty, f->x, f->y);
			f->setDirection(float(std::atan2(ty - f->y, tx - f->x) * 57.29578) + randf(-15, 15));
		}
		if (std::rand() % 3 == 0)
			f->moveForward();
		const int step = (frame + 7 * index) % cycle;
		if (step == 0 || step == 40)
			f->fire(1, t);
		else if (step < 60)
			f->fireRapid(1, t);
		else if (step == 60)
			f->fireRelease(1, t);
	}

	// No pilots: the computer side steps only the radars, which pick the targets.
	static void stepWorld() { headlessFrame(); }
};

} // namespace

TEST_F(WeaponBattle, EveryKindFiresFor3000FramesOfABattle)
{
	std::srand(23);
	std::vector<Record> records;
	for (int i = 0; i < WEAPON_TYPE_COUNT; ++i)
		records.push_back({arm(new Ship(100, nullptr, weaponTypes[i].name()), weaponTypes[i].name(), 1 + i % 3)});
	records.push_back({arm(new Drone(100, nullptr, "Drone"), "DroneShellCannon", 2)});
	for (int i = 0; i < 30; ++i)
		env.junk->add(new Junk(
			randr(0, 2999), randr(0, 1999), -1, randf(-30, 30), randf(-30, 30), 10, 16, 1 << 30, nullptr, 0x808080));
	for (int i = 0; i < 20; ++i)
		env.walls->add(new Wall(randf(0, 2999), randf(0, 1999), 0, 0, 1e10f, 24, 1 << 30, 30, 30, "none.png",
			SDL_Rect{0, 0, 30, 30}, 0x808080, 0, Wall::circleShape));

	int most = 0;
	for (int frame = 0; frame < frames; ++frame) {
		// A shot (a release among them) starts the recycling afresh.
		std::vector<float> recycles;
		for (const Record& r : records)
			recycles.push_back(r.fighter->weapon1->recycle);
		for (size_t i = 0; i < records.size(); ++i)
			pilot(records[i].fighter, frame, int(i));
		stepWorld();
		for (size_t i = 0; i < records.size(); ++i) {
			ArmedFighter* f = records[i].fighter;
			records[i].shots += f->weapon1->recycle < recycles[i];
			ASSERT_TRUE(std::isfinite(f->x) && std::isfinite(f->y)) << f->name;
			ASSERT_GE(f->getEnergy(), 0) << f->name;
			ASSERT_LE(f->getEnergy(), f->getMaxEnergy()) << f->name;
		}
		if (env.projectiles->size() > most)
			most = env.projectiles->size();
		env.projectiles->reset();
		while (env.projectiles->ready()) {
			Projectile* p = env.projectiles->iterate();
			ASSERT_TRUE(std::isfinite(p->x) && std::isfinite(p->y) && std::isfinite(p->vx)) << p->name;
		}
	}
	EXPECT_GT(most, 0);

	int hit = 0;
	for (const Record& r : records) {
		EXPECT_GE(r.shots, frames / cycle) << r.fighter->name << ": a shot in every cycle at least";
		hit += r.fighter->getHP() < 1000000;
	}
	EXPECT_GT(hit, 10) << "the shots found their targets";

	// With the fire controls left alone every shot runs out.
	int drained = 0;
	while (env.projectiles->size() > 0 && drained < 1000) {
		stepWorld();
		++drained;
	}
	EXPECT_EQ(env.projectiles->size(), 0);
	for (const Record& r : records)
		EXPECT_EQ(r.fighter->weapon1->remoteProjectile, nullptr) << r.fighter->name;
}
