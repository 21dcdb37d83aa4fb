#include "weapons/ProjectileWorld.h"

#include <algorithm>

#include "battle/Environment.h"
#include "media/audio/GameSound.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/GraphicalEffect.h"
#include "media/draw/ImageTables.h"
#include "weapons/LaserProjectiles.h"

#include "support/TestPictures.h"

TestFighter::TestFighter(int team, int hp, float shields) : team(team), hp(hp), shields(shields)
{
	kind = KIND_SHIP;
	radius = 20;
}

// Shields absorb damage first. For example, 30 damage on 20 shields leaves 0 shields and takes 10
// hp. The call returns true once hp falls below zero.
bool TestFighter::damage(int amount, bool)
{
	++hits;
	damageTaken += amount;
	const float absorbed = std::min(shields, (float)amount);
	shields -= absorbed;
	hp -= amount - (int)absorbed;
	return hp < 0;
}

TestObject::TestObject(int kind, int hp) : hp(hp)
{
	this->kind = kind;
	radius = 20;
}

bool TestObject::damage(int amount, bool)
{
	++hits;
	damageTaken += amount;
	hp -= amount;
	return hp < 0;
}

int ProjectileWorld::sounds = 0;
std::vector<DropRoll> ProjectileWorld::drops;

namespace {

// Each query of the listener counts as one played sound.
SoundListener countingListener()
{
	++ProjectileWorld::sounds;
	return SoundListener{false, 0, 0, 0, 0};
}

void recordDrop(float x, float y, float vx, float vy, float chance)
{
	ProjectileWorld::drops.push_back({x, y, vx, vy, chance});
}

} // namespace

void ProjectileWorld::SetUp()
{
	ASSERT_TRUE(display.ok()) << SDL_GetError();
	BattleStateTest::SetUp();
	dir.reset(new TempDir(true));
	for (int id = 0; id < PROJ_KIND_COUNT; ++id) {
		const ProjectileKindId kind = ProjectileKindId(id);
		ASSERT_TRUE(writeSolidPng(
			projectilePicturePath(kind), pictureWidth(kind), pictureHeight(kind), 200, Uint8(100 + id), 50));
	}
	env.fighters = new List<FightingObject*>();
	env.junk = new List<Junk*>();
	env.effects = new List<GraphicalEffect*>();
	env.clock = 10000;
	env.dt = 0.02f;

	// Set `n` gets n + 1 frames, so a hit's animation can be matched to its set by its frame
	// pointer.
	for (int set = 0; set < 13; ++set) {
		frameSets[set] = frames[set];
		frameCounts[set] = set + 1;
	}
	// The game's tables are saved before they are replaced, so TearDown can put them back.
	savedAnimation = animation;
	savedCounts = animationNumFrames;
	animation = frameSets;
	animationNumFrames = frameCounts;

	savedHit = hit;
	hit.clear();
	// A kind's sound index i maps to the id 100 + i, which the kinds test checks.
	for (int i = 0; i < 4; ++i)
		hit.push_back(AX::SoundID(100 + i));
	savedMuted = muted;
	muted = false;
	setSoundListener(countingListener);
	sounds = 0;
	savedDropRoll = projectileDropRoll;
	projectileDropRoll = recordDrop;
	drops.clear();
}

void ProjectileWorld::TearDown()
{
	env.projectiles->free();
	clearEffects();
	ownedFighters.clear();
	ownedObjects.clear();
	env.fighters->clear();
	env.junk->clear();
	env.walls->clear();
	projectileDropRoll = savedDropRoll;
	setSoundListener(nullptr);
	muted = savedMuted;
	hit = savedHit;
	animation = savedAnimation;
	animationNumFrames = savedCounts;
	BattleStateTest::TearDown();
	dir.reset();
}

TestFighter* ProjectileWorld::fighter(int team, float x, float y, int hp, float shields, int kind)
{
	ownedFighters.emplace_back(new TestFighter(team, hp, shields));
	TestFighter* f = ownedFighters.back().get();
	f->kind = kind;
	f->x = x;
	f->y = y;
	env.fighters->add(f);
	return f;
}

TestObject* ProjectileWorld::junk(float x, float y, int hp)
{
	ownedObjects.emplace_back(new TestObject(KIND_JUNK, hp));
	TestObject* j = ownedObjects.back().get();
	j->x = x;
	j->y = y;
	// The junk list holds the battle's Junk; these stand in for it as the
	// plain world objects they are.
	env.junk->add(reinterpret_cast<Junk*>(static_cast<CObject*>(j)));
	return j;
}

TestObject* ProjectileWorld::wall(float x, float y, int hp, bool indestructible)
{
	ownedObjects.emplace_back(new TestObject(KIND_WALL, hp));
	TestObject* w = ownedObjects.back().get();
	w->x = x;
	w->y = y;
	w->invulnerable = indestructible;
	w->immovable = true;
	// Walls never move when hit.
	env.walls->add(reinterpret_cast<Wall*>(static_cast<CObject*>(w)));
	return w;
}

namespace {

bool overlaps(Projectile* p, CObject* o)
{
	// The test is strict, so two circles that only touch at exactly the sum of their radii do not
	// overlap.
	const float dx = p->x - o->x, dy = p->y - o->y, r = p->radius + o->radius;
	return r * r > dx * dx + dy * dy;
}

void wrapIntoWorld(float& p, int world)
{
	// Wraps by at most one world length, and a value equal to the world size is left as it is.
	if (p > world)
		p -= world;
	else if (p < 0)
		p += world;
}

} // namespace

void ProjectileWorld::stepProjectiles(int frameMs)
{
	env.dt = frameMs / 1000.0f;
	env.clock += frameMs;
	List<Projectile*>& list = *env.projectiles;
	list.reset();
	while (list.ready()) {
		Projectile* p = list.iterate();
		p->comp();
		wrapIntoWorld(p->x, env.width);
		wrapIntoWorld(p->y, env.height);
		// Lasers run their own sweep. Other shots check every fighter but their owner. Junk and
		// walls are then checked for every shot, lasers included.
		if (p->isLaser)
			LaserProj::sweep(p);
		else
			for (auto& f : ownedFighters)
				if (f.get() != p->owner && overlaps(p, f.get()))
					p->hitObj(f.get());
		for (auto& o : ownedObjects)
			if (o->kind == KIND_JUNK && overlaps(p, o.get()))
				p->hitObj(o.get());
		for (auto& o : ownedObjects)
			if (o->kind == KIND_WALL && overlaps(p, o.get()))
				p->hitWall(o.get());
		// Elapsed milliseconds are converted to seconds and compared with `life`, so a shot with a
		// life of 3 s is removed on the first frame after 3 s have passed. The current element is
		// removed first and then deleted.
		if ((env.clock - p->birthTime) / 1000 > p->life) {
			p->destroy();
			list.remove();
			delete p;
		}
	}
}

void ProjectileWorld::clearEffects()
{
	env.animations->free();
	env.effects->free();
}
