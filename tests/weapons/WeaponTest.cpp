// The weapon kinds: the firing gates, what one shot of each of the 25 kinds
// creates (class, count, muzzle, speed, sound, flags, energy and recycle),
// the shapes of the five own factories, the charged shot, the remote bomb's
// link, auto-aim, the type table and saving.
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <tinyxml.h>

#include "components/DefinitionReaders.h"
#include "media/audio/AXMixer.h"
#include "media/audio/AXMixerCalls.h"
#include "media/audio/AudioFixture.h"
#include "media/audio/GameSound.h"
#include "weapons/AutoAim.h"
#include "weapons/ForceProjectiles.h"
#include "weapons/LaserProjectiles.h"
#include "weapons/MissileProjectiles.h"
#include "weapons/ProjectileWorld.h"
#include "weapons/RemoteBombPackProj.h"
#include "weapons/StraightProjectiles.h"
#include "weapons/WeaponTypes.h"

#include "support/TestParts.h"

namespace {

// An owner with an energy store, a heading and an auto-aim level.
class Shooter : public FightingObject {
public:
	// This is enough energy for many shots of 10.
	float energy = 1000;
	float heading = 0;
	// The auto-aim level; 0 means no aim.
	int aim = 0;
	int team = 1;

	bool damage(int, bool) override { return false; }
	void saveToXML(TiXmlElement*) override {}
	float getEnergy() override { return energy; }
	void addEnergy(float amount) override { energy += amount; }
	float getDirection() override { return heading; }
	int getAutoAim() override { return aim; }
	int getTeam() override { return team; }
};

// Damage 30, range 600, speed 400, recycle 100 a second, stall recovery 20 a
// second, 10 energy a shot.
WeaponDef kindDef(const std::string& type, int slot = 0, float direction = 0)
{
	WeaponDef def = weaponDef(slot, direction, 100, 10);
	def.type = type;
	def.damage = fixedStat(30);
	def.range = fixedStat(600);
	def.speed = fixedStat(400.0f);
	return def;
}

// This is a function-local static because the captureless lambdas below cannot capture a list but
// can call a function.
std::vector<Mix_Chunk*>& playedChunks()
{
	static std::vector<Mix_Chunk*> played;
	return played;
}

// SDL_mixer's calls, with the sample of every play noted.
const AX::MixerCalls& notingCalls()
{
	// Each call forwards to the real SDL_mixer call so sounds still play. Only playChannelTimed
	// records the chunk.
	static const AX::MixerCalls calls = {
		[](int ch, Mix_Chunk* chunk, int loops, int ticks) {
			playedChunks().push_back(chunk);
			return AX::sdlMixerCalls().playChannelTimed(ch, chunk, loops, ticks);
		},
		[](int ch, int volume) { return AX::sdlMixerCalls().volume(ch, volume); },
		[](int ch, Uint8 left, Uint8 right) { return AX::sdlMixerCalls().setPanning(ch, left, right); },
		[](int ch, Sint16 angle, Uint8 distance) { return AX::sdlMixerCalls().setPosition(ch, angle, distance); },
		[](int ch, Uint8 distance) { return AX::sdlMixerCalls().setDistance(ch, distance); },
	};
	return calls;
}

SoundListener nearTheOrigin()
{
	return SoundListener{true, 1000, 1000, 3000, 2000};
}

// The projectile world with the six firing sounds loaded into `shot` on the
// open mixer, a listener next to the shooter and the samples played noted;
// the shooter stands at (1000, 1000) facing 0 degrees.
class WeaponFiring : public ProjectileWorld {
protected:
	void SetUp() override
	{
		ProjectileWorld::SetUp();
		// Loading the samples needs an open mixer.
		ASSERT_TRUE(mixer.openMixer());
		mixer.setNumChannels(16);
		// The global shot table is saved and then filled with six generated samples. `sample` maps
		// an entry back to its chunk for comparison.
		savedShot = shot;
		shot.clear();
		for (int i = 0; i < 6; ++i)
			shot.push_back(loadSound(sound_files::writeWav("shot" + std::to_string(i) + ".wav", 20 + 10 * i)));
		for (const AX::SoundID& s : shot)
			ASSERT_TRUE(s.isGood());
		setSoundListener(nearTheOrigin);
		// Noting begins after loading, so only plays made during a test are recorded.
		AX::setMixerCalls(&notingCalls());
		playedChunks().clear();
		owner.x = owner.y = 1000;
	}
	void TearDown() override
	{
		// The noting calls are removed first, so stopping and freeing are not recorded. The mixer
		// is closed before the base teardown.
		AX::setMixerCalls(nullptr);
		shot = savedShot;
		mixer.stop();
		mixer.freeSounds();
		mixer.closeMixer();
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		ProjectileWorld::TearDown();
	}

	std::unique_ptr<WeaponBase> make(const std::string& type, int slot = 0, float direction = 0)
	{
		// false: a weapon as a ship definition builds it, not as a profile would.
		WeaponBase* w = makeWeapon(kindDef(type, slot, direction), false);
		EXPECT_NE(w, nullptr) << type;
		return std::unique_ptr<WeaponBase>(w);
	}

	// The projectiles in the list, in order.
	static std::vector<Projectile*> shots()
	{
		std::vector<Projectile*> all;
		for (int i = 0; i < env.projectiles->size(); ++i)
			all.push_back((*env.projectiles)[i]);
		return all;
	}

	// One shot of the weapon: a press, or for a chargeable weapon a press, two
	// seconds of charging and the release.
	bool shoot(WeaponBase& w, CObject* target = nullptr)
	{
		// On a chargeable weapon a press only starts charging. The comp frames then build the
		// charge, and the release fires.
		if (!w.chargeable)
			return w.fire(&owner, target);
		EXPECT_FALSE(w.fire(&owner, target));
		for (int i = 0; i < 100; ++i)
			w.comp(&owner);
		return w.release(&owner, target);
	}

	// The sample of the shot entry.
	Mix_Chunk* sample(int entry) { return mixer.chunk(shot[entry]); }

	AX::Aurelix& mixer = AX::Aurelix::instance();
	Shooter owner;

private:
	std::vector<AX::SoundID> savedShot;
};

} // namespace

TEST_F(WeaponFiring, GatesOfAShot)
{
	// A shot needs recycle of at least 100, no stall, and energy of at least the drain of 10. Each
	// row changes one of these.
	const struct Case {
		const char* what;
		float recycle, energy;
		bool stalled, fires;
	} cases[] = {
		{"recycled", 100, 1000, false, true},
		{"recycle short of 100", 99.9f, 1000, false, false},
		{"recycled past 100", 130, 1000, false, true},
		{"stalled", 100, 1000, true, false},
		{"energy equal to the drain", 100, 10, false, true},
		{"energy short of the drain", 100, 9.99f, false, false},
	};
	for (const Case& c : cases) {
		std::unique_ptr<WeaponBase> w = make("ShellCannon");
		w->recycle = c.recycle;
		w->stalled = c.stalled;
		owner.energy = c.energy;
		// A shot sound started at once after the last one would join it.
		mixer.stop();
		playedChunks().clear();
		EXPECT_EQ(w->fire(&owner, nullptr), c.fires) << c.what;
		EXPECT_EQ(env.projectiles->size(), c.fires ? 1 : 0) << c.what;
		EXPECT_EQ(playedChunks().size(), c.fires ? 1u : 0u) << c.what;
		EXPECT_FLOAT_EQ(owner.energy, c.fires ? c.energy - 10 : c.energy) << c.what;
		// Firing takes the energy and starts the recycle again from 0.
		EXPECT_FLOAT_EQ(w->recycle, c.fires ? 0 : c.recycle) << c.what;
		env.projectiles->free();
	}
}

TEST_F(WeaponFiring, AChargeIsGatheredByThePressAndFiredByTheRelease)
{
	std::unique_ptr<WeaponBase> w = make("ChargeLauncher");
	w->recycle = 100;
	EXPECT_FALSE(w->fire(&owner, nullptr)) << "a press only charges";
	EXPECT_TRUE(w->charging);
	EXPECT_EQ(env.projectiles->size(), 0);
	EXPECT_FLOAT_EQ(owner.energy, 1000) << "starting to charge takes nothing";
	EXPECT_TRUE(playedChunks().empty());

	// A release with nothing charged fires nothing and spends no recycle, but it does end
	// charging.
	EXPECT_FALSE(w->release(&owner, nullptr)) << "a release at charge 0";
	EXPECT_FALSE(w->charging);
	EXPECT_EQ(env.projectiles->size(), 0);
	EXPECT_FLOAT_EQ(w->recycle, 100);

	w->fire(&owner, nullptr);
	for (int i = 0; i < 60; ++i)
		w->comp(&owner);
	ASSERT_FLOAT_EQ(w->charge, 60);
	owner.energy = 5.99f; // 6 needed
	// At charge 60 the release costs 60% of the 10 energy: 6. 5.99 is too little, and the refusal
	// keeps the charge.
	EXPECT_FALSE(w->release(&owner, nullptr)) << "short of energy";
	EXPECT_FLOAT_EQ(w->charge, 60) << "the charge is kept";
	EXPECT_FALSE(w->charging);
	EXPECT_EQ(env.projectiles->size(), 0);

	owner.energy = 1000;
	EXPECT_FALSE(w->fire(&owner, nullptr));
	for (int i = 0; i < 10; ++i)
		w->comp(&owner);
	EXPECT_FLOAT_EQ(w->charge, 70) << "the next press charges on from it";
	owner.energy = 7;
	// At charge 70 the cost is 7 and the damage is 30 × 0.7 = 21.
	EXPECT_TRUE(w->release(&owner, nullptr)) << "energy exactly the charge's share";
	EXPECT_NEAR(owner.energy, 0, 1e-5);
	EXPECT_FLOAT_EQ(w->charge, 0);
	EXPECT_FLOAT_EQ(w->recycle, 0);
	ASSERT_EQ(env.projectiles->size(), 1);
	EXPECT_EQ((*env.projectiles)[0]->hitDamage, 21);
	// A weapon that cannot charge always refuses a release.
	EXPECT_FALSE(make("ShellCannon")->release(&owner, nullptr)) << "only a chargeable weapon releases";
}

TEST_F(WeaponFiring, TheChargedShotIsScaledByItsCharge)
{
	const int w0 = pictureWidth(PROJ_CHARGE_LAUNCHER);
	const struct Case {
		float charge;
		int damage;
	} cases[] = {{0.01f, 0}, {35, 10}, {55, 16}, {99.9f, 29}, {100, 30}};
	for (const Case& c : cases) {
		std::unique_ptr<WeaponBase> w = make("ChargeLauncher");
		w->fire(&owner, nullptr);
		w->charge = c.charge;
		ASSERT_TRUE(w->release(&owner, nullptr)) << c.charge;
		Projectile* ball = (*env.projectiles)[0];
		// The picture is scaled by charge / 35 + 0.2, so charge 35 gives 1.2 times the width.
		const float scale = c.charge / 35 + 0.2f;
		ASSERT_NE(ball->picture, nullptr);
		EXPECT_NEAR(ball->picture->w, w0 * scale, 1.0) << c.charge;
		EXPECT_NE(ball->picture, w->pic) << "the ball owns a copy";
		// The radius is half the scaled width, using integer division.
		EXPECT_EQ(ball->radius, float(ball->picture->w / 2)) << c.charge;
		EXPECT_EQ(ball->hitDamage, c.damage) << "truncated, charge " << c.charge;
		env.projectiles->free();
	}
}

TEST_F(WeaponFiring, AChargedShotWithoutAPictureKeepsItsRadius)
{
	// The picture is removed before the weapon is made, so the weapon loads none.
	ASSERT_EQ(std::remove(projectilePicturePath(PROJ_CHARGE_LAUNCHER).c_str()), 0);
	std::unique_ptr<WeaponBase> w = make("ChargeLauncher");
	EXPECT_EQ(w->pic, nullptr);
	ASSERT_TRUE(shoot(*w));
	Projectile* ball = (*env.projectiles)[0];
	EXPECT_EQ(ball->picture, nullptr);
	// A ball built directly, with no charge scaling, gives the class's default radius for
	// comparison.
	ChargeLauncherProj plain(0, 0, 0, 0, 0, nullptr, nullptr, 1, 1, 1);
	EXPECT_EQ(ball->radius, plain.radius);
}

TEST_F(WeaponFiring, ARemotePressSetsOffTheBombInFlight)
{
	std::unique_ptr<WeaponBase> w = make("RemoteBombPack");
	ASSERT_TRUE(w->fire(&owner, nullptr));
	ASSERT_EQ(env.projectiles->size(), 1);
	Projectile* bomb = (*env.projectiles)[0];
	EXPECT_EQ(w->remoteProjectile, bomb);
	EXPECT_EQ(bomb->weapon, w.get());

	// None of the normal gates apply to the second press. It sets the bomb off even when the
	// weapon is unrecycled, stalled and out of energy.
	w->recycle = 30;
	w->stalled = true;
	owner.energy = 0;
	playedChunks().clear();
	EXPECT_FALSE(w->fire(&owner, nullptr));
	EXPECT_EQ(bomb->life, 0);
	EXPECT_EQ(env.projectiles->size(), 1) << "no second bomb";
	EXPECT_FLOAT_EQ(owner.energy, 0);
	EXPECT_FLOAT_EQ(w->recycle, 30) << "recycle untouched";
	EXPECT_TRUE(playedChunks().empty());

	owner.energy = 1000;
	// The bomb bursts in the next pass, and the projectile list then holds only the fragments.
	stepProjectiles();
	EXPECT_EQ(w->remoteProjectile, nullptr) << "the burst clears the link";
	EXPECT_EQ(env.projectiles->size(), int(RemoteBombPackProj::fragmentCount));

	// Other kinds leave the shot's weapon link empty.
	env.projectiles->free();
	std::unique_ptr<WeaponBase> gun = make("ShellCannon");
	gun->fire(&owner, nullptr);
	EXPECT_EQ((*env.projectiles)[0]->weapon, nullptr);
	EXPECT_EQ(gun->remoteProjectile, nullptr);
}

namespace {

// These are the entries of the shot table. The sound field of each row in kindShots picks the
// sample its shot must play.
const int CANNON = 0, GUN = 1, LASER1 = 2, LASER2 = 3, MISSILE = 4, GATLING = 5;

// What one shot of a kind makes.
struct KindShot {
	const char* type;
	const std::type_info& shotClass;
	ProjectileKindId picture;
	int count;
	int sound;
	bool rapid, seeking;
};

// There is one row per weapon type, and the table's size is checked against WEAPON_TYPE_COUNT.
// count is the number of projectiles one shot makes.
const KindShot kindShots[] = {
	{"ShellCannon", typeid(ShellCannonProj), PROJ_SHELL_CANNON, 1, GUN, true, false},
	{"SlugCannon", typeid(SlugCannonProj), PROJ_SLUG_CANNON, 1, CANNON, true, false},
	{"SpreadCannon", typeid(SpreadCannonProj), PROJ_SPREAD_CANNON, 5, CANNON, true, false},
	{"GatlingCannon", typeid(GatlingCannonProj), PROJ_GATLING_CANNON, 1, GATLING, true, false},
	{"Chaingun", typeid(ChaingunProj), PROJ_CHAINGUN, 1, GUN, true, false},
	{"ProjectorCannon", typeid(ProjectorCannonProj), PROJ_PROJECTOR_CANNON, 1, CANNON, true, false},
	{"WaveCannon", typeid(WaveCannonProj), PROJ_WAVE_CANNON, 1, LASER2, true, false},
	{"PulseCannon", typeid(PulseCannonProj), PROJ_PULSE_CANNON, 1, CANNON, true, false},
	{"PulseLauncher", typeid(PulseLauncherProj), PROJ_PULSE_LAUNCHER, 1, CANNON, true, false},
	{"RippleCannon", typeid(RippleCannonProj), PROJ_RIPPLE_CANNON, 1, LASER2, true, false},
	{"ArgonLaser", typeid(ArgonLaserProj), PROJ_ARGON_LASER, 1, LASER1, true, false},
	{"PulseLaser", typeid(PulseLaserProj), PROJ_PULSE_LASER, 1, LASER1, true, false},
	{"BlueRocket", typeid(BlueRocketProj), PROJ_BLUE_ROCKET, 1, MISSILE, false, false},
	{"HomingMissile", typeid(HomingMissileProj), PROJ_HOMING_MISSILE, 1, MISSILE, false, true},
	{"RebelMissile", typeid(RebelMissileProj), PROJ_REBEL_MISSILE, 1, MISSILE, false, true},
	{"RipperCannon", typeid(RipperCannonProj), PROJ_RIPPER_CANNON, 1, CANNON, true, false},
	{"RemoteBombPack", typeid(RemoteBombPackProj), PROJ_REMOTE_BOMB_PACK, 1, CANNON, false, false},
	{"AssaultCannon", typeid(AssaultCannonProj), PROJ_ASSAULT_CANNON, 3, CANNON, true, false},
	{"SniperCannon", typeid(SniperCannonProj), PROJ_SNIPER_CANNON, 1, CANNON, true, false},
	{"ChargeLauncher", typeid(ChargeLauncherProj), PROJ_CHARGE_LAUNCHER, 1, CANNON, false, false},
	{"SwarmMissile", typeid(SwarmMissileProj), PROJ_SWARM_MISSILE, 5, MISSILE, false, true},
	{"BeeMissile", typeid(BeeMissileProj), PROJ_BEE_MISSILE, 5, MISSILE, false, true},
	{"RicochetCannon", typeid(RicochetCannonProj), PROJ_RICOCHET_CANNON, 1, GUN, true, false},
	{"HomingPlasma", typeid(HomingPlasmaProj), PROJ_HOMING_PLASMA, 1, CANNON, false, true},
	{"DroneShellCannon", typeid(DroneCannonProj), PROJ_DRONE_CANNON, 1, GATLING, true, false},
};

// The text that follows label in the statistics text, up to the next blank.
std::string statsValue(const WeaponBase& w, const char* label)
{
	// For example, "RapidFire: " in "RapidFire: Yes  RecycleRate: 40" gives "Yes". A missing label
	// gives an empty string.
	const char* at = std::strstr(w.statsText, label);
	if (!at)
		return "";
	at += std::strlen(label);
	return std::string(at, std::strcspn(at, " \n"));
}

} // namespace

TEST_F(WeaponFiring, OneShotOfEveryKind)
{
	// Equal sizes mean no weapon kind is left out of the loop.
	ASSERT_EQ(sizeof kindShots / sizeof kindShots[0], size_t(WEAPON_TYPE_COUNT));
	for (const KindShot& k : kindShots) {
		SCOPED_TRACE(k.type);
		std::unique_ptr<WeaponBase> w = make(k.type);
		ASSERT_NE(w, nullptr);
		EXPECT_EQ(w->rapidFire, k.rapid);
		EXPECT_EQ(w->seeking, k.seeking);
		// Only the remote bomb pack is remote, and only the charge launcher is chargeable.
		EXPECT_EQ(w->remote, k.shotClass == typeid(RemoteBombPackProj));
		EXPECT_EQ(w->chargeable, k.shotClass == typeid(ChargeLauncherProj));
		EXPECT_EQ(statsValue(*w, "RapidFire: "), k.rapid ? "Yes" : "No");
		EXPECT_EQ(statsValue(*w, "Seeking: "), k.seeking ? "Homing" : "None");
		ASSERT_NE(w->pic, nullptr);
		// Each projectile class has a picture of its own width, so the width shows which class's
		// picture the weapon loaded.
		EXPECT_EQ(w->pic->w, pictureWidth(k.picture)) << "the projectile class's picture";

		owner.energy = 1000;
		// A shot sound started at once after the last one would join it.
		mixer.stop();
		playedChunks().clear();
		ASSERT_TRUE(shoot(*w));
		const std::vector<Projectile*> made = shots();
		ASSERT_EQ(made.size(), size_t(k.count));
		for (Projectile* p : made) {
			EXPECT_TRUE(typeid(*p) == k.shotClass) << typeid(*p).name();
			EXPECT_EQ(p->owner, &owner);
		}
		ASSERT_EQ(playedChunks().size(), 1u);
		EXPECT_EQ(playedChunks()[0], sample(k.sound));
		// 1000 less the 10 energy drained by the one shot.
		EXPECT_FLOAT_EQ(owner.energy, 990);
		EXPECT_FLOAT_EQ(w->recycle, 0);
		// Every kind except the remote one must refuse a second press while unrecycled. The remote
		// kind's second press sets its bomb off instead.
		EXPECT_FALSE(w->fire(&owner, nullptr) && !w->remote) << "not recycled yet";
		if (w->remote) {
			EXPECT_EQ(made[0]->life, 0) << "the second press set the bomb off";
		}
		env.projectiles->free();
		clearEffects();
	}
}

TEST_F(WeaponFiring, TheMuzzleSitsOnTheWeaponsSideAndTheOwnersMotionAddsToTheSpeed)
{
	const struct Case {
		int slot;
		// Slots 0 and 3 put the muzzle 20 px ahead, slot 1 20 px to the left and slot 2 20 px to
		// the right. Only the owner's speed along the heading is added: 400 + 100 = 500, 400 − 500
		// = −100, and vy of 100 changes nothing.
		float vx, vy;
		// Where the muzzle lies from the owner, and the shot's speed along its heading.
		float dx, dy, speed;
	} cases[] = {
		{0, 0, 0, 20, 0, 400},
		{3, 0, 0, 20, 0, 400},
		{1, 0, 0, 0, -20, 400},
		{2, 0, 0, 0, 20, 400},
		{0, 100, 0, 20, 0, 500},
		{0, -100, 0, 20, 0, 300},
		{0, 0, 100, 20, 0, 400},
		{0, -500, 0, 20, 0, -100},
	};
	for (const Case& c : cases) {
		std::unique_ptr<WeaponBase> w = make("ShellCannon", c.slot);
		owner.vx = c.vx;
		owner.vy = c.vy;
		ASSERT_TRUE(w->fire(&owner, nullptr));
		Projectile* p = (*env.projectiles)[0];
		EXPECT_NEAR(p->x - owner.x, c.dx, 1e-3) << "slot " << c.slot;
		EXPECT_NEAR(p->y - owner.y, c.dy, 1e-3) << "slot " << c.slot;
		EXPECT_FLOAT_EQ(p->heading, 0);
		EXPECT_NEAR(p->vx, c.speed, 1e-3) << "owner at " << c.vx << ", " << c.vy;
		// vy stays 0 even when the owner moves sideways.
		EXPECT_NEAR(p->vy, 0, 1e-3);
		env.projectiles->free();
	}

	// The mounting direction turns the shot, not the muzzle.
	owner.vx = owner.vy = 0;
	owner.heading = 90;
	// At heading 90, slot 2's side is 180 degrees, so the muzzle lands 20 px to the left. The
	// mounting direction of 30 turns the shot to 120.
	std::unique_ptr<WeaponBase> w = make("ShellCannon", 2, 30);
	ASSERT_TRUE(w->fire(&owner, nullptr));
	Projectile* p = (*env.projectiles)[0];
	EXPECT_NEAR(p->x - owner.x, -20, 1e-3);
	EXPECT_NEAR(p->y - owner.y, 0, 1e-3);
	EXPECT_FLOAT_EQ(p->heading, 120);
	env.projectiles->free();

	// A beam keeps its length whatever the owner's motion.
	owner.heading = 0;
	owner.vx = -500;
	std::unique_ptr<WeaponBase> laser = make("ArgonLaser");
	ASSERT_TRUE(laser->fire(&owner, nullptr));
	// The beam's speed is the same as with a still owner, even though the owner moves at −500.
	EXPECT_NEAR((*env.projectiles)[0]->vx, 1200, 1e-2);
}

TEST_F(WeaponFiring, TheOwnFactoriesShapes)
{
	owner.heading = 30;
	const double rad = 30 / 57.295779;
	// The muzzle is 20 px along the owner's heading of 30 degrees.
	const float mx = float(1000 + 20 * std::cos(rad)), my = float(1000 + 20 * std::sin(rad));
	std::srand(3);

	std::unique_ptr<WeaponBase> spread = make("SpreadCannon");
	spread->fire(&owner, nullptr);
	std::vector<Projectile*> made = shots();
	for (int i = 0; i < 5; ++i) {
		// The five pellets are 4 degrees apart, centred on the heading: 22, 26, 30, 34 and 38.
		EXPECT_FLOAT_EQ(made[i]->heading, 30 + 4 * (i - 2)) << "pellet " << i;
		EXPECT_FLOAT_EQ(made[i]->x, mx);
		EXPECT_FLOAT_EQ(made[i]->y, my);
		// Each component is turned by 0 to 14 degrees of its own.
		const float c = made[i]->vx / 400, s = made[i]->vy / 400;
		const double hx = std::acos(c) * 57.295779 - made[i]->heading;
		const double hy = std::asin(s) * 57.295779 - made[i]->heading;
		EXPECT_TRUE(hx > -0.01 && hx < 14.01) << hx;
		EXPECT_TRUE(hy > -0.01 && hy < 14.01) << hy;
	}
	env.projectiles->free();

	std::unique_ptr<WeaponBase> assault = make("AssaultCannon");
	assault->fire(&owner, nullptr);
	made = shots();
	for (int i = 0; i < 3; ++i) {
		// Shell i starts 20·i px further along the heading. Its own heading may differ from 30 by
		// up to 2 degrees, and it flies along that heading.
		EXPECT_NEAR(made[i]->x - mx, 20 * i * std::cos(rad), 1e-3) << "shell " << i;
		EXPECT_NEAR(made[i]->y - my, 20 * i * std::sin(rad), 1e-3) << "shell " << i;
		EXPECT_NEAR(made[i]->heading, 30, 2.0001);
		EXPECT_NEAR(std::atan2(made[i]->vy, made[i]->vx) * 57.29578, made[i]->heading, 1e-3);
	}
	env.projectiles->free();

	for (const char* type : {"SwarmMissile", "BeeMissile"}) {
		// Swarm missiles fan out 10 degrees apart; bee missiles do not. Both add a whole-degree
		// jitter within ±15, an x step of 4 px per missile whatever the heading, and a whole-pixel
		// y jitter within ±10.
		const int fan = std::string(type) == "SwarmMissile" ? 10 : 0;
		std::unique_ptr<WeaponBase> w = make(type);
		w->fire(&owner, nullptr);
		made = shots();
		for (int i = 0; i < 5; ++i) {
			const float off = made[i]->heading - 30 - fan * (i - 2);
			EXPECT_TRUE(off >= -15 && off <= 15 && std::fabs(off - std::round(off)) < 1e-3) << type << " " << off;
			EXPECT_FLOAT_EQ(made[i]->x, mx + 4 * (i - 2)) << type;
			const float dy = made[i]->y - my;
			EXPECT_TRUE(dy >= -10 && dy <= 10 && std::fabs(dy - std::round(dy)) < 1e-3) << type << " " << dy;
			EXPECT_NEAR(std::atan2(made[i]->vy, made[i]->vx) * 57.29578, made[i]->heading, 1e-3);
		}
		env.projectiles->free();
	}

	std::unique_ptr<WeaponBase> rocket = make("BlueRocket");
	rocket->fire(&owner, nullptr);
	BlueRocketProj* r = dynamic_cast<BlueRocketProj*>((*env.projectiles)[0]);
	ASSERT_NE(r, nullptr);
	// The blue rocket's blast settings are set by its own factory.
	EXPECT_FLOAT_EQ(r->blastPower, 4);
	EXPECT_FLOAT_EQ(r->blastRadius, 200);
}

TEST_F(WeaponFiring, TheRandomDrawsOfOneSeedGiveOneVolley)
{
	for (const char* type : {"SpreadCannon", "AssaultCannon", "SwarmMissile", "BeeMissile"}) {
		std::vector<float> volleys[2];
		for (std::vector<float>& v : volleys) {
			// Reseeding gives the same volley again, so the factories draw only from std::rand.
			std::srand(11);
			make(type)->fire(&owner, nullptr);
			for (Projectile* p : shots())
				v.insert(v.end(), {p->x, p->y, p->vx, p->vy, p->heading});
			env.projectiles->free();
		}
		EXPECT_EQ(volleys[0], volleys[1]) << type;
	}
}

namespace {

// Auto-aim from a muzzle at (1000, 1000) of a world 3000 x 2000.
class AutoAim : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Auto-aim reads the world size and its halves to measure distances across the wrap.
		env.width = 3000;
		env.height = 2000;
		env.halfWidth = 1500;
		env.halfHeight = 1000;
		owner.aim = 2;
	}
	void TearDown() override { env.width = env.height = env.halfWidth = env.halfHeight = 0; }

	// A target at `degrees` from the muzzle, 300 px away.
	void place(float degrees)
	{
		target.x = float(1000 + 300 * std::cos(degrees / 57.295779));
		target.y = float(1000 + 300 * std::sin(degrees / 57.295779));
	}
	float aim(float heading, CObject* t = nullptr) { return getAutoAimDirection(&owner, t, heading, 1000, 1000); }

	Shooter owner;
	Shooter target;
};

} // namespace

TEST_F(AutoAim, ACone)
{
	// Level 2 accepts 22.4 degrees off the heading and refuses 22.6, level 1 accepts 11 and
	// refuses 12, and level 3 accepts 44 and refuses 46. Differences are measured across 360, so
	// heading 170 accepts −175. Levels 0, 4 and −1 keep the heading.
	const struct Case {
		int level;
		float heading, at, result;
	} cases[] = {
		{2, 0, 20, 20},
		{2, 0, -20, -20},
		{2, 0, 25, 0},
		{2, 0, 22.4f, 22.4f},
		{2, 0, 22.6f, 0},
		{2, 350, -5, -5},
		{2, -10, 355, -5},
		{2, 170, -175, -175},
		{1, 0, 11, 11},
		{1, 0, 12, 0},
		{3, 90, 134, 134},
		{3, 90, 136, 90},
		{0, 0, 5, 0},
		{4, 0, 5, 0},
		{-1, 0, 5, 0},
	};
	for (const Case& c : cases) {
		owner.aim = c.level;
		place(c.at);
		EXPECT_NEAR(aim(c.heading, &target), c.result, 1e-3)
			<< "level " << c.level << ", " << c.heading << " at " << c.at;
	}
	// Without a target, or without an owner, the heading is returned unchanged.
	EXPECT_FLOAT_EQ(aim(123.4f), 123.4f) << "no target";
	EXPECT_FLOAT_EQ(getAutoAimDirection(nullptr, &target, 7, 1000, 1000), 7) << "no owner";
}

TEST_F(AutoAim, ThroughTheWrapAndAheadOfAMovingTarget)
{
	// From near the right edge to 40 px beyond it and 10 down.
	target.x = 20;
	target.y = 1010;
	// The target at x 20 lies at 3020 across the wrap, so the aim is 40 px ahead and 10 px down.
	EXPECT_NEAR(getAutoAimDirection(&owner, &target, 0, 2980, 1000), std::atan2(10.0, 40.0) * 57.29578, 1e-3);

	// 400 px ahead moving across at 250 px/s: aimed 0.4 s ahead, 100 px aside.
	target.x = 1400;
	target.y = 1000;
	target.vx = 0;
	target.vy = 250;
	EXPECT_NEAR(aim(0, &target), std::atan2(100.0, 400.0) * 57.29578, 1e-3);
	target.vy = 0;
	target.vx = -300;
	// A target moving straight along the line needs no lead, so the aim is 0 even from heading 5.
	EXPECT_NEAR(aim(5, &target), 0, 1e-4) << "a target coming straight on";

	// A fired shot takes the aimed heading.
	env.projectiles = new List<Projectile*>();
	std::unique_ptr<WeaponBase> w(makeWeapon(kindDef("ShellCannon"), false));
	// With the muzzle 20 px ahead of the owner at 980, it lands at (1000, 1000), the same place
	// the aims above are measured from.
	owner.x = 980;
	owner.y = 1000;
	target.vx = 0;
	target.vy = 250;
	ASSERT_TRUE(w->fire(&owner, &target));
	EXPECT_NEAR((*env.projectiles)[0]->heading, std::atan2(100.0, 400.0) * 57.29578, 1e-3);
	EXPECT_EQ((*env.projectiles)[0]->target, &target);
	env.projectiles->free();
	delete env.projectiles;
	env.projectiles = nullptr;
}

namespace {

// The weapon class every type name builds.
struct TypeClass {
	const char* type;
	const std::type_info& weapon;
};

const TypeClass typeClasses[] = {
	{"ShellCannon", typeid(Weapon<ShellCannonProj>)},
	{"SlugCannon", typeid(Weapon<SlugCannonProj>)},
	{"SpreadCannon", typeid(Weapon<SpreadCannonProj>)},
	{"GatlingCannon", typeid(Weapon<GatlingCannonProj>)},
	{"Chaingun", typeid(Weapon<ChaingunProj>)},
	{"ProjectorCannon", typeid(Weapon<ProjectorCannonProj>)},
	{"WaveCannon", typeid(Weapon<WaveCannonProj>)},
	{"PulseCannon", typeid(Weapon<PulseCannonProj>)},
	{"PulseLauncher", typeid(Weapon<PulseLauncherProj>)},
	{"RippleCannon", typeid(Weapon<RippleCannonProj>)},
	{"ArgonLaser", typeid(Weapon<ArgonLaserProj>)},
	{"PulseLaser", typeid(Weapon<PulseLaserProj>)},
	{"BlueRocket", typeid(Weapon<BlueRocketProj>)},
	{"HomingMissile", typeid(Weapon<HomingMissileProj>)},
	{"RebelMissile", typeid(Weapon<RebelMissileProj>)},
	{"RipperCannon", typeid(Weapon<RipperCannonProj>)},
	{"RemoteBombPack", typeid(Weapon<RemoteBombPackProj>)},
	{"AssaultCannon", typeid(Weapon<AssaultCannonProj>)},
	{"SniperCannon", typeid(Weapon<SniperCannonProj>)},
	{"ChargeLauncher", typeid(Weapon<ChargeLauncherProj>)},
	{"SwarmMissile", typeid(Weapon<SwarmMissileProj>)},
	{"BeeMissile", typeid(Weapon<BeeMissileProj>)},
	{"RicochetCannon", typeid(Weapon<RicochetCannonProj>)},
	{"HomingPlasma", typeid(Weapon<HomingPlasmaProj>)},
	{"DroneShellCannon", typeid(Weapon<DroneCannonProj>)},
};

} // namespace

TEST_F(WeaponFiring, TheTypeTable)
{
	ASSERT_EQ(sizeof typeClasses / sizeof typeClasses[0], size_t(WEAPON_TYPE_COUNT));
	for (int i = 0; i < WEAPON_TYPE_COUNT; ++i) {
		const TypeClass& c = typeClasses[i];
		EXPECT_STREQ(weaponTypes[i].name(), c.type) << "row " << i;
		for (bool fromProfile : {false, true}) {
			std::unique_ptr<WeaponBase> w(makeWeapon(kindDef(c.type), fromProfile));
			// A profile refuses the drone cannon; every other type builds either way.
			if (fromProfile && std::string(c.type) == "DroneShellCannon") {
				EXPECT_EQ(w, nullptr) << "a profile may not hold the drone cannon";
				continue;
			}
			ASSERT_NE(w, nullptr) << c.type;
			EXPECT_TRUE(typeid(*w) == c.weapon) << c.type;
			EXPECT_EQ(w->weaponType, c.type);
		}
	}
	// Names must match exactly: a different case, a trailing blank, a prefix, or a projectile
	// class name all build nothing.
	for (const char* type : {"", "shellcannon", "SHELLCANNON", "ShellCannon ", "Shell", "Laser", "ShellCannonProj"})
		for (bool fromProfile : {false, true})
			EXPECT_EQ(std::unique_ptr<WeaponBase>(makeWeapon(kindDef(type), fromProfile)), nullptr) << type;

	const struct {
		const char* text;
		char c;
		const char* result;
	} strips[] = {{"aab", 'a', "b"}, {"a", 'a', ""}, {"", 'a', ""}, {"a b c", ' ', "abc"}, {"xyz", 'q', "xyz"}};
	for (const auto& s : strips)
		EXPECT_EQ(strip(s.text, s.c), s.result) << s.text;
}

TEST_F(WeaponFiring, SavedAndLoadedBack)
{
	WeaponDef def = kindDef("PulseLaser", 2, 12.7f);
	// The speed is raised to level 3 with a maximum of 700; the loaded copy must report 490 at
	// that level.
	def.speed.max = 700;
	std::unique_ptr<WeaponBase> w(makeWeapon(def, false));
	w->speed.upgrade(3);
	w->recycle = 20;
	w->charge = 40;
	TiXmlElement parent("Ship");
	// A child that is already there proves the weapon element is appended after it.
	parent.LinkEndChild(new TiXmlElement("Before"));
	w->saveComponent(&parent);
	TiXmlElement* e = parent.FirstChildElement("Before")->NextSiblingElement();
	ASSERT_NE(e, nullptr);
	EXPECT_STREQ(e->Value(), "Weapon");
	EXPECT_EQ(e->NextSiblingElement(), nullptr) << "the last child";

	std::vector<std::string> names;
	for (TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
		names.push_back(a->Name());
	EXPECT_EQ(names,
		(std::vector<std::string>{"name", "type", "tier", "cost", "mass", "picFileName", "slotPosition", "direction"}));
	EXPECT_STREQ(e->Attribute("type"), "PulseLaser");
	// A direction of 12.7 is saved as a whole number, 12.
	EXPECT_STREQ(e->Attribute("direction"), "12");
	EXPECT_STREQ(e->Attribute("slotPosition"), "2");
	std::vector<std::string> stats;
	for (TiXmlElement* u = e->FirstChildElement(); u; u = u->NextSiblingElement()) {
		EXPECT_STREQ(u->Value(), "Upgradable");
		stats.push_back(u->Attribute("name"));
	}
	EXPECT_EQ(
		stats, (std::vector<std::string>{"damage", "range", "speed", "recycleRate", "stallCharge", "energyUsage"}));

	std::unique_ptr<WeaponBase> back(makeWeapon(getWeaponDef(e), true));
	ASSERT_NE(back, nullptr);
	EXPECT_TRUE(typeid(*back) == typeid(*w));
	EXPECT_FLOAT_EQ(back->direction, 12);
	EXPECT_EQ(back->slotPosition, 2);
	EXPECT_EQ(back->name, w->name);
	EXPECT_FLOAT_EQ(back->speed.get(), 490);
	EXPECT_EQ(back->speed.level, 3);
	EXPECT_EQ(back->damage.get(), 30);
	// Recycle and charge are not saved, so the loaded weapon starts ready to fire and with no
	// charge.
	EXPECT_FLOAT_EQ(back->recycle, 100) << "the firing state is not saved";
	EXPECT_FLOAT_EQ(back->charge, 0);

	// A drone cannon is saved like any weapon but a profile does not take it back.
	std::unique_ptr<WeaponBase> drone(makeWeapon(kindDef("DroneShellCannon"), false));
	TiXmlElement holder("Ship");
	drone->saveComponent(&holder);
	// The saved drone cannon reads back as a definition, but building it as a profile gives
	// nothing.
	EXPECT_EQ(std::unique_ptr<WeaponBase>(makeWeapon(getWeaponDef(holder.FirstChildElement()), true)), nullptr);
}
