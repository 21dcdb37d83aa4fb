#ifndef BRANTORA_TESTS_BATTLE_BATTLEBODIES_H
#define BRANTORA_TESTS_BATTLE_BATTLEBODIES_H

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Junk.h"
#include "battle/NearSearch.h"
#include "battle/Pixy.h"
#include "battle/Powerup.h"
#include "battle/ProjectilePass.h"
#include "battle/Quadtree.h"
#include "battle/Simulation.h"
#include "battle/Wall.h"
#include "media/draw/GraphicalEffect.h"
#include "weapons/Projectile.h"

#include "support/BattleStateFixture.h"
#include "support/DummyScreen.h"

#include <vector>

// A fighter for the pass tests: it drifts by its velocity, reports the
// shields and hit points it is given and records the damage it takes.
class TestFighter : public FightingObject {
public:
	TestFighter(float x, float y, float vx, float vy, float radius, float mass)
	{
		kind = KIND_SHIP;
		this->x = x;
		this->y = y;
		this->vx = vx;
		this->vy = vy;
		this->radius = radius;
		this->mass = mass;
	}

	int hp = 100;
	float shields = 0;
	std::vector<int> hits;

	bool damage(int amount, bool) override
	{
		hits.push_back(amount);
		hp -= amount;
		if (hp <= -1000)
			dead = true;
		return hp <= 0;
	}
	bool comp() override
	{
		x += vx * env.dt;
		y += vy * env.dt;
		return true;
	}
	float getShields() override { return shields; }
	int getHP() override { return hp; }
	void saveToXML(TiXmlElement*) override {}
};

// The world passes of a battle frame in the battle's order, from the
// particles to the projectiles (the pilots and power-ups left out).
inline void stepWorldPasses()
{
	compPixys();
	compWallsJunk();
	compShips();
	detectShipCollisions(env.pixies);
	detectJunkCollisions(env.pixies);
	compProjectiles();
}

// What a recording shot was offered, in order; `what` is null for destroy().
struct ShotEvent {
	const Projectile* shot;
	char kind; // 'o' hitObj, 'w' hitWall, 'd' destroy
	CObject* what;
};

// A shot that logs every contact it is offered. With `strikes` a contact
// damages the object it meets (a fighter only while it is not dead) and
// ends the shot.
class RecordingShot : public Projectile {
public:
	RecordingShot(std::vector<ShotEvent>* log, float x, float y, float vx, float vy, float radius, float lifeSeconds,
		FightingObject* owner = nullptr, bool strikes = false)
		: Projectile(x, y, vx, vy, 0, owner, nullptr, 30, 1, 1), log(log), strikes(strikes)
	{
		this->radius = radius;
		life = lifeSeconds;
	}

	void hitObj(CObject* obj) override
	{
		log->push_back({this, 'o', obj});
		strike(obj, obj->kind != KIND_SHIP || !obj->dead);
	}
	void hitWall(CObject* wall) override
	{
		log->push_back({this, 'w', wall});
		strike(wall, !wall->invulnerable);
	}
	void destroy() override { log->push_back({this, 'd', nullptr}); }

	std::vector<ShotEvent>* log;
	bool strikes;

private:
	void strike(CObject* obj, bool damages)
	{
		if (!strikes || !damages)
			return;
		obj->damage(hitDamage, false);
		life = 0;
	}
};

// A battle on the dummy screen: a 3000 x 2000 world with particle, effect,
// junk and fighter lists and a collision grid; the test's fighters, walls,
// junk and projectiles are freed afterwards.
class BattleWorld : public BattleStateTest {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(display.ok()) << SDL_GetError();
		BattleStateTest::SetUp();
		env.pixies = new PixyList();
		env.effects = new List<GraphicalEffect*>();
		env.junk = new List<Junk*>();
		env.fighters = new List<FightingObject*>();
		makeGrid();
		env.detail = 2;
		env.dt = 0.02f;
		env.clock = 1000;
		setNearSearch(NearSearch::grid);
	}
	void TearDown() override
	{
		clearWorld();
		setNearSearch(NearSearch::grid);
		BattleStateTest::TearDown();
	}
	// The grid of the battle set-up, with the fighters already in play.
	void makeGrid()
	{
		delete env.grid;
		env.grid = new Quadtree<FightingObject*>();
		env.grid->init(env.width, env.height, 100, 100, true);
		walkList(env.fighters, [](FightingObject* f) { env.grid->add(f, f->x, f->y); });
	}
	void clearWorld()
	{
		env.fighters->free();
		env.walls->free();
		env.powerups->free();
		env.projectiles->free();
		freeJunk();
		env.pixies->free();
		env.effects->free();
		delete env.grid;
		env.grid = nullptr;
	}
	TestFighter* fighter(float x, float y, float vx = 0, float vy = 0, float radius = 20, float mass = 10)
	{
		TestFighter* f = new TestFighter(x, y, vx, vy, radius, mass);
		env.fighters->add(f);
		env.grid->add(f, x, y);
		return f;
	}
	Wall* wall(float x, float y, float radius, int hp = 100, float mass = 1e10f, int shape = Wall::circleShape,
		int w = 30, int h = 30)
	{
		Wall* wall = new Wall(
			x, y, 0, 0, mass, radius, hp, w, h, "none.png", SDL_Rect{0, 0, (Uint16)w, (Uint16)h}, 0x808080, 0, shape);
		env.walls->add(wall);
		return wall;
	}
	Junk* junk(float x, float y, float vx = 0, float vy = 0, float radius = 20, float mass = 10, int hp = 100)
	{
		Junk* j = new Junk((int)x, (int)y, -1, vx, vy, mass, radius, hp, nullptr, 0x808080);
		env.junk->add(j);
		return j;
	}
	int spentCount() const { return env.spentJunk ? env.spentJunk->size() : 0; }

	DummyScreen display;
};

#endif
