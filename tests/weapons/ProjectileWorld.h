#ifndef BRANTORA_TESTS_WEAPONS_PROJECTILEWORLD_H
#define BRANTORA_TESTS_WEAPONS_PROJECTILEWORLD_H

#include <memory>
#include <vector>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "media/audio/AXSoundID.h"
#include "media/draw/ASFrame.h"
#include "weapons/Projectile.h"
#include "weapons/ProjectileKind.h"

#include "support/BattleStateFixture.h"
#include "support/DummyScreen.h"
#include "support/TempDir.h"

// A fighter that takes damage on its shields first, then its hit points,
// and remembers what it was given.
class TestFighter : public FightingObject {
public:
	TestFighter(int team, int hp, float shields);

	int team;
	int hp;
	float shields;
	int hits = 0;
	int damageTaken = 0;

	bool damage(int amount, bool direct) override;
	int getHP() override { return hp; }
	int getTeam() override { return team; }
	void setTeam(int t) override { team = t; }
	float getShields() override { return shields; }
	void saveToXML(TiXmlElement*) override {}
};

// A piece of junk (kind 1) or a wall (kind 2) with hit points.
class TestObject : public CObject {
public:
	TestObject(int kind, int hp);

	int hp;
	int hits = 0;
	int damageTaken = 0;

	bool damage(int amount, bool direct) override;
	int getHP() override { return hp; }
};

// A drop roll as the hit handling asked for it.
struct DropRoll {
	float x, y, vx, vy, chance;
};

// A projectile of any kind row, for the kinds whose own classes come later.
class RowProj : public Projectile {
public:
	RowProj(const ProjectileKind& kind, float x, float y, float vx, float vy, float heading, FightingObject* owner,
		CObject* target, int damage, int range, float speed)
		: Projectile(kind, x, y, vx, vy, heading, owner, target, damage, range, speed)
	{}
};

// A battle on a 3000 x 2000 world on the dummy screen, run inside a fresh
// folder that holds a picture for every projectile class: class i is
// (20 + 2i) x (10 + i) pixels of one colour. The frame-set table holds 13
// sets of set + 1 empty frames, the hit sound table four handles numbered
// 100 to 103, and the sound listener and the drop roll count their calls.
// Every object made here is freed at the end.
class ProjectileWorld : public BattleStateTest {
protected:
	void SetUp() override;
	void TearDown() override;

	static int pictureWidth(ProjectileKindId id) { return 20 + 2 * id; }
	static int pictureHeight(ProjectileKindId id) { return 10 + id; }

	// Added to the fighters in play.
	TestFighter* fighter(int team, float x, float y, int hp = 100, float shields = 0, int kind = KIND_SHIP);
	// Added to the junk list (kind 1) or the wall list (kind 2).
	TestObject* junk(float x, float y, int hp = 100);
	TestObject* wall(float x, float y, int hp = 100, bool indestructible = false);
	// Appended to the projectile list, which owns it.
	template <class P>
	P* shoot(float x, float y, float vx, float vy, FightingObject* owner = nullptr, int damage = 30, int range = 1000,
		float speed = 500, float heading = 0)
	{
		P* p = new P(x, y, vx, vy, heading, owner, nullptr, damage, range, speed);
		env.projectiles->add(p);
		return p;
	}

	// One step of the projectile pass as the battle runs it, by brute force:
	// move, wrap, a beam's sweep of 50 px, contacts with the fighters in play
	// (not the owner, not for beams), junk and walls, then the age test with
	// destroy and delete.
	void stepProjectiles(int frameMs = 20);
	// Frees the explosions and effects appended so far.
	void clearEffects();

public:
	// Calls of the sound listener and drop rolls so far.
	static int sounds;
	static std::vector<DropRoll> drops;

protected:
	DummyScreen display;
	std::unique_ptr<TempDir> dir;
	std::vector<std::unique_ptr<TestFighter>> ownedFighters;
	std::vector<std::unique_ptr<TestObject>> ownedObjects;
	ASFrame frames[13][13];
	ASFrame* frameSets[13];
	int frameCounts[13];

private:
	ASFrame** savedAnimation = nullptr;
	int* savedCounts = nullptr;
	std::vector<AX::SoundID> savedHit;
	bool savedMuted = false;
	void (*savedDropRoll)(float, float, float, float, float) = nullptr;
};

#endif
