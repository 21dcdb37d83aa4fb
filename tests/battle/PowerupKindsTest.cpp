// The power-up kinds on a ship with real parts and weapons: what each start
// changes, what each frame keeps up, when each ends and what its reset
// restores; the held drawing and the launcher's missiles.
#include "battle/PowerupKinds.h"

#include <cmath>
#include <functional>

#include "weapons/Projectile.h"
#include "PowerupFixture.h"

namespace {

// A weapon statistic that a kind raises by half.
struct WeaponBoostCase {
	// Label used in failure messages.
	const char* what;
	std::function<Powerup*()> make;
	// Member pointer to the raised statistic, so one test body serves both damage and range.
	Upgradable<int> WeaponBase::*stat;
	// normal is the fixture weapon's value; raised is 1.5 times that, truncated: 15 gives 22 and
	// 500 gives 750.
	int normal, raised;
	// Reads the kind's saved value for weapon 1 or 2, where -1 means nothing is saved.
	std::function<int(Powerup*, int)> old;
};

const WeaponBoostCase weaponBoosts[] = {
	{"power", [] { return new PPower(0, 0, 0, 0); }, &WeaponBase::damage, 15, 22,
		[](Powerup* p, int n) {
			// The cast matches the kind this entry's make returns.
			PPower* k = static_cast<PPower*>(p);
			return n == 1 ? k->oldDamage1 : k->oldDamage2;
		}},
	{"range", [] { return new PRange(0, 0, 0, 0); }, &WeaponBase::range, 500, 750,
		[](Powerup* p, int n) {
			PRange* k = static_cast<PRange*>(p);
			return n == 1 ? k->oldRange1 : k->oldRange2;
		}},
};

} // namespace

class PowerupKinds : public PowerupTest {
protected:
	// Starts a power-up made elsewhere, as the pick-up pass does.
	Powerup* pickUp(Ship* s, Powerup* p)
	{
		// The power-up goes on the free list first, as in play. Starting it takes it off again,
		// which the shield and credits test checks with an empty list.
		env.powerups->add(p);
		p->start(s);
		return p;
	}
	// The holder's frame step of its power-up at the battle clock.
	void stepAt(Ship* s, double clock)
	{
		// comp times itself from env.clock, so setting the clock is how a test moves time. The
		// ship must hold a power-up.
		env.clock = clock;
		s->getPowerup()->comp(s);
	}
};

TEST_F(PowerupKinds, PowerAndRangeRaiseBothWeaponsByHalfForTenSeconds)
{
	for (const WeaponBoostCase& c : weaponBoosts) {
		Ship* s = equipped();
		Upgradable<int>& stat = s->getWeapon(1)->*c.stat;
		// Started at 1000, the effect still holds at 11000 and is over at 11001.
		env.clock = 1000;
		Powerup* p = pickUp(s, c.make());
		EXPECT_EQ(stat.get(), c.raised) << c.what << ": 1.5 x normal, truncated";
		EXPECT_EQ(c.old(p, 1), c.normal) << c.what;
		EXPECT_EQ(c.old(p, 2), -1) << c.what << ": no weapon 2";

		// A weapon put into slot 2 meanwhile is left alone by the reset.
		WeaponBase* second = weapon(40, 40);
		(second->*c.stat).setTemp(99);
		s->setWeapon(2, second);

		stepAt(s, 11000);
		EXPECT_TRUE(p->held) << c.what << ": 10000 ms are not over yet";
		EXPECT_EQ(stat.get(), c.raised) << c.what;
		stepAt(s, 11001);
		EXPECT_FALSE(p->held) << c.what;
		EXPECT_EQ(stat.get(), c.normal) << c.what;
		EXPECT_FALSE(stat.temporary) << c.what;
		EXPECT_EQ((second->*c.stat).get(), 99) << c.what;
		EXPECT_EQ(c.old(p, 1), -1) << c.what;
	}
}

TEST_F(PowerupKinds, ASecondPowerOrRangeResetsTheFirstAndRaisesAgain)
{
	for (const WeaponBoostCase& c : weaponBoosts) {
		Ship* s = equipped();
		s->setWeapon(2, weapon(15, 500));
		env.clock = 1000;
		// The second pick-up at 8000 raises again from the saved normal value, not from 22 or 750,
		// and its ten seconds run from 8000. It still holds at 17000 and is over by 18001.
		pickUp(s, c.make());
		env.clock = 8000;
		Powerup* second = pickUp(s, c.make());
		EXPECT_EQ(s->getPowerup(), second) << c.what;
		for (int n = 1; n <= 2; ++n) {
			Upgradable<int>& stat = s->getWeapon(n)->*c.stat;
			EXPECT_EQ(stat.get(), c.raised) << c.what << " weapon " << n << ": not raised twice";
			EXPECT_EQ(stat.savedValue, c.normal) << c.what << " weapon " << n;
		}
		stepAt(s, 17000);
		EXPECT_TRUE(second->held) << c.what << ": a fresh ten seconds";
		stepAt(s, 18001);
		EXPECT_EQ((s->getWeapon(2)->*c.stat).get(), c.normal) << c.what;
	}
}

TEST_F(PowerupKinds, SpeedRaisesEngineAndBoostersAndLeavesThemMarkedTemporary)
{
	Ship* s = equipped();
	PSpeed* p = static_cast<PSpeed*>(pickUp(s, new PSpeed(0, 0, 0, 0)));
	Engine* engine = s->getEngine();
	Boosters* boosters = s->getBoosters();
	// Every engine and booster value is 1.5 times normal: 100 to 150, 200 to 300, 40 to 60, 30 to
	// 45 and 20 to 30.
	EXPECT_FLOAT_EQ(engine->power.get(), 150);
	EXPECT_FLOAT_EQ(engine->topSpeed.get(), 300);
	EXPECT_FLOAT_EQ(boosters->fwdPow.get(), 60);
	EXPECT_FLOAT_EQ(boosters->bckPow.get(), 45);
	EXPECT_FLOAT_EQ(boosters->sidePow.get(), 30);
	EXPECT_FLOAT_EQ(p->oldPower, 100);
	EXPECT_FLOAT_EQ(p->oldSidePow, 20);

	// The fixture's clock of 0 was the start time, so 10001 is past the ten seconds.
	stepAt(s, 10001);
	EXPECT_FALSE(p->held);
	EXPECT_FLOAT_EQ(engine->power.get(), 100);
	EXPECT_FLOAT_EQ(engine->topSpeed.get(), 200);
	EXPECT_FLOAT_EQ(boosters->fwdPow.get(), 40);
	EXPECT_FLOAT_EQ(boosters->bckPow.get(), 30);
	EXPECT_FLOAT_EQ(boosters->sidePow.get(), 20);
	EXPECT_TRUE(engine->power.temporary) << "the reset sets the normal value as a temporary one";
	EXPECT_TRUE(boosters->fwdPow.temporary);
	EXPECT_FLOAT_EQ(p->oldPower, -1);

	// Without parts nothing is raised and the reset has nothing to undo.
	Ship* bare = player(0, 0);
	PSpeed* idle = static_cast<PSpeed*>(pickUp(bare, new PSpeed(0, 0, 0, 0)));
	EXPECT_FLOAT_EQ(idle->oldPower, -1);
	EXPECT_FLOAT_EQ(idle->oldFwdPow, -1);
	idle->reset(bare);
}

TEST_F(PowerupKinds, EnergyAndStealthStayFullWhileHeld)
{
	Ship* s = equipped();
	Reactor* reactor = s->getReactor();
	Stealth* stealth = s->getStealth();
	reactor->energy = 10;
	pickUp(s, new PEnergy(0, 0, 0, 0));
	// While held, the reactor refills to its maximum of 200.
	stepAt(s, 5000);
	EXPECT_FLOAT_EQ(reactor->energy, 200);
	reactor->energy = 10;
	stepAt(s, 10001);
	EXPECT_FLOAT_EQ(reactor->energy, 10) << "over: no more filling";

	stealth->stealthCharge = 30;
	// Picked up at 10001, the stealth kind still holds at 15000 and keeps the charge at 100.
	Powerup* p = pickUp(s, new PStealth(0, 0, 0, 0));
	EXPECT_NE(s->getPowerup(), nullptr);
	stepAt(s, 15000);
	EXPECT_FLOAT_EQ(stealth->stealthCharge, 100);
	EXPECT_TRUE(p->held);

	// A holder without the part is left as it is.
	Ship* bare = player(0, 0);
	bare->vx = 7;
	pickUp(bare, new PStealth(0, 0, 0, 0));
	stepAt(bare, 15000);
	pickUp(bare, new PEnergy(0, 0, 0, 0));
	stepAt(bare, 15000);
	// The bare ship has no reactor, so neither kind gives it energy.
	EXPECT_FLOAT_EQ(bare->getEnergy(), 0);
}

TEST_F(PowerupKinds, DashDriftsSlowlyAlongTheHeadingForTenSeconds)
{
	Ship* s = equipped();
	s->direction = 30;
	s->vx = 500;
	s->vy = -80;
	Powerup* p = pickUp(s, new PDash(0, 0, 0, 0));
	Engine* engine = s->getEngine();
	// Picking up a dash halves the engine's top speed, from 200 to 100.
	EXPECT_FLOAT_EQ(engine->topSpeed.get(), 100);

	stepAt(s, 9999);
	// 1.2 px/s along the heading, whatever the ship did before: not a factor.
	EXPECT_NEAR(s->vx, 1.2 * std::cos(30 / 57.29578), 1e-5);
	EXPECT_NEAR(s->vy, 1.2 * std::sin(30 / 57.29578), 1e-5);

	s->vx = 50;
	stepAt(s, 10500);
	// From 10000 ms on, the velocity is no longer set, but the halved top speed stays until the
	// power-up ends after 11000.
	EXPECT_FLOAT_EQ(s->vx, 50) << "the dash is over after 10000 ms";
	EXPECT_TRUE(p->held) << "the power-up stays until 11000 ms";
	EXPECT_FLOAT_EQ(engine->topSpeed.get(), 100);
	stepAt(s, 11001);
	EXPECT_FALSE(p->held);
	EXPECT_FLOAT_EQ(engine->topSpeed.get(), 200);
	EXPECT_FALSE(engine->topSpeed.temporary);
}

TEST_F(PowerupKinds, DefenseChangesNothing)
{
	Ship* s = equipped();
	s->vx = 12;
	s->shields = 5;
	s->getReactor()->energy = 50;
	// The defense kind holds for ten seconds without touching motion, shields, energy, engine or
	// weapons.
	Powerup* p = pickUp(s, new PDefense(0, 0, 0, 0));
	stepAt(s, 5000);
	EXPECT_TRUE(p->held);
	EXPECT_FLOAT_EQ(s->vx, 12);
	EXPECT_FLOAT_EQ(s->shields, 5);
	EXPECT_FLOAT_EQ(s->getReactor()->energy, 50);
	EXPECT_FLOAT_EQ(s->getEngine()->power.get(), 100);
	EXPECT_EQ(s->getWeapon(1)->damage.get(), 15);
	EXPECT_FALSE(s->getEngine()->topSpeed.temporary);
	stepAt(s, 10001);
	EXPECT_FALSE(p->held);
}

TEST_F(PowerupKinds, ShieldAndCreditsActAtOnceAndAttachToNothing)
{
	const struct {
		const char* what;
		bool generator;
		PowerupKindId kind;
		float shields, credits;
	} cases[] = {
		{"shields filled", true, PU_SHIELD, 80, 5},
		{"no generator: only the ripples", false, PU_SHIELD, 3, 5},
		{"credits", true, PU_CREDITS, 3, 105},
	};
	for (const auto& c : cases) {
		Ship* s = equipped();
		if (!c.generator) {
			delete s->getShieldGen();
			s->setShieldGen(nullptr);
		}
		s->shields = 3;
		s->credits = 5;
		env.clock = 0;
		// A running power kind is held first. Clearing effects afterwards leaves only the new
		// ripples to count.
		Powerup* running = pickUp(s, new PPower(0, 0, 0, 0));
		env.effects->free();

		// The unique_ptr owns this kind, because starting it attaches it to nothing and leaves the
		// held power kind in place.
		std::unique_ptr<Powerup> p(newPowerup(c.kind, 40, 50, 0, 0));
		env.clock = 2000;
		pickUp(s, p.get());
		EXPECT_TRUE(p->held) << c.what;
		EXPECT_EQ(p->startTime, 2000) << c.what;
		EXPECT_EQ(env.powerups->size(), 0) << c.what;
		EXPECT_EQ(s->getPowerup(), running) << c.what << ": the held one keeps running";
		EXPECT_EQ(s->getWeapon(1)->damage.get(), 22) << c.what;
		EXPECT_FLOAT_EQ(s->shields, c.shields) << c.what;
		EXPECT_FLOAT_EQ(s->credits, c.credits) << c.what;

		std::vector<CircleRipple*> made = ripples();
		ASSERT_EQ(made.size(), 2u) << c.what;
		// Two ripples at the power-up's own position, (40, 50), are expected, not at the ship's.
		const float radii[] = {200, 300}, decays[] = {0.7f, 0.5f};
		for (int i = 0; i < 2; ++i) {
			EXPECT_FLOAT_EQ(made[i]->maxRadius, radii[i]) << c.what;
			EXPECT_FLOAT_EQ(made[i]->decay, decays[i]) << c.what;
			EXPECT_FLOAT_EQ(made[i]->x, 40) << c.what;
			EXPECT_FLOAT_EQ(made[i]->y, 50) << c.what;
			EXPECT_EQ(made[i]->colour, p->color) << c.what;
			EXPECT_EQ(made[i]->quality, 3) << c.what;
		}
		env.effects->free();
	}
}

TEST_F(PowerupKinds, ResetRestoresWhatAKindChangedMidEffect)
{
	// What the battle's tear-down relies on: reset, then delete.
	const struct {
		const char* what;
		std::function<Powerup*()> make;
	} cases[] = {
		{"power", [] { return new PPower(0, 0, 0, 0); }},
		{"range", [] { return new PRange(0, 0, 0, 0); }},
		{"speed", [] { return new PSpeed(0, 0, 0, 0); }},
		{"dash", [] { return new PDash(0, 0, 0, 0); }},
	};
	for (const auto& c : cases) {
		Ship* s = equipped();
		s->setWeapon(2, weapon(15, 500));
		pickUp(s, c.make());
		stepAt(s, 5000);
		Powerup* p = s->getPowerup();
		// The power-up is cleared from the ship before it is deleted, so the ship does not point
		// at freed memory.
		p->reset(s);
		s->setPowerup(nullptr);
		delete p;
		Engine* engine = s->getEngine();
		Boosters* boosters = s->getBoosters();
		for (int n = 1; n <= 2; ++n) {
			EXPECT_EQ(s->getWeapon(n)->damage.get(), 15) << c.what;
			EXPECT_EQ(s->getWeapon(n)->range.get(), 500) << c.what;
		}
		EXPECT_FLOAT_EQ(engine->power.get(), 100) << c.what;
		EXPECT_FLOAT_EQ(engine->topSpeed.get(), 200) << c.what;
		EXPECT_FLOAT_EQ(boosters->fwdPow.get(), 40) << c.what;
		EXPECT_FLOAT_EQ(boosters->bckPow.get(), 30) << c.what;
		EXPECT_FLOAT_EQ(boosters->sidePow.get(), 20) << c.what;
	}
}

TEST_F(PowerupKinds, AHeldDiscShowsInItsHoldersViewOnly)
{
	// Two views side by side; the holder stands 5 px from the first one's
	// right edge, so half its disc would fall into the second view.
	env.views[0] = {0, 0, 400, 480};
	env.views[1] = {400, 0, 400, 480};
	// The second player's view starts at screen x 400 with its camera at world x 1000.
	env.camX[1] = 1000;
	Ship* s = equipped(395, 200);
	player(1200, 200);
	Powerup* p = pickUp(s, new PDefense(0, 0, 0, 0));
	stepAt(s, 100);
	p->draw(0);
	SDL_Color centre = colourAt(395, 200);
	// (128, 0, 160) at alpha 150 over black.
	EXPECT_NEAR(centre.r, 75, 2);
	EXPECT_EQ(centre.g, 0);
	EXPECT_NEAR(centre.b, 94, 2);
	EXPECT_TRUE(lit(395 - 19, 200));
	EXPECT_FALSE(lit(395 - 22, 200)) << "radius 20";
	// x 405 lies in the second view, so the disc is cut at the holder's view edge at 400.
	EXPECT_FALSE(lit(405, 200)) << "clipped to the holder's view";
	SDL_Rect clip;
	SDL_GetClipRect(screen, &clip);
	EXPECT_EQ(clip.w, 800) << "the clip is given back";

	// The dash's disc goes after ten seconds, the shield kind draws nothing held.
	SDL_FillRect(screen, nullptr, 0);
	// Started at clock 100, the dash's disc lasts to 10099 and is gone at 10100.
	Powerup* dash = pickUp(s, new PDash(0, 0, 0, 0));
	stepAt(s, 10099);
	dash->draw(0);
	EXPECT_TRUE(lit(395, 200));
	SDL_FillRect(screen, nullptr, 0);
	stepAt(s, 10100);
	dash->draw(0);
	EXPECT_FALSE(lit(395, 200));
	std::unique_ptr<Powerup> shield(newPowerup(PU_SHIELD, 395, 200, 0, 0));
	pickUp(s, shield.get());
	shield->draw(0);
	EXPECT_FALSE(lit(395, 200));
}

class LaunchPowerup : public PowerupKinds {
protected:
	void SetUp() override
	{
		PowerupKinds::SetUp();
		// A 15 x 1 white line pointing along +x.
		ASSERT_TRUE(writeSolidPng("pics/projectiles/rmp.png", 15, 1, 255, 255, 255, 255, false));
	}
};

TEST_F(LaunchPowerup, FiresFiveRebelMissilesInAFanAndIsUsedUp)
{
	const struct {
		const char* what;
		float direction;
		bool withTarget;
	} cases[] = {{"at a target", 30, true}, {"without a target", -120, false}};
	for (const auto& c : cases) {
		Ship* s = equipped(300, 200);
		Ship* target = ship(900, 900);
		s->direction = c.direction;
		s->vx = 40;
		s->vy = -10;
		Powerup* p = pickUp(s, new PLaunch(0, 0, 0, 0));
		stepAt(s, 1000000);
		// A launcher has no time limit: it holds until it is used.
		EXPECT_TRUE(p->held) << c.what << ": it waits for the press however long";
		EXPECT_FLOAT_EQ(p->x, 300);
		// Clearing the list means the five counted below are exactly those that use creates.
		env.projectiles->free();

		env.clock = 1000000;
		EXPECT_TRUE(p->use(s, c.withTarget ? target : nullptr)) << c.what;
		EXPECT_FALSE(p->held) << c.what;
		ASSERT_EQ(env.projectiles->size(), 5) << c.what;
		// a is the heading plus 90 degrees in radians. Launch points step 5 px apart along it,
		// shifted by -2.5 in x and y, so k = 0 starts at (297.5, 197.5).
		double d = c.direction, a = (d + 90) / 57.29578;
		for (int k = 0; k < 5; ++k) {
			Projectile* m = (*env.projectiles)[k];
			// Headings run from d - 90 to d + 90 in 45-degree steps. The spread goes from -0.2 at
			// k = 0 through 0 at k = 2 to +0.2 at k = 4, and is added along each heading to the
			// holder's velocity.
			double h = (d - 90) + 45 * k, spread = (k / 4.0 - 0.5) * 0.4;
			EXPECT_NEAR(m->x, 300 + 5 * k * std::cos(a) - 2.5, 1e-3) << c.what << k;
			EXPECT_NEAR(m->y, 200 + 5 * k * std::sin(a) - 2.5, 1e-3) << c.what << k;
			EXPECT_FLOAT_EQ(m->heading, (float)h) << c.what << k;
			EXPECT_NEAR(m->vx, 40 + spread * std::cos(h / 57.29578), 1e-4) << c.what << k;
			EXPECT_NEAR(m->vy, -10 + spread * std::sin(h / 57.29578), 1e-4) << c.what << k;
			EXPECT_EQ(m->hitDamage, 150) << c.what;
			EXPECT_EQ(m->owner, s) << c.what;
			EXPECT_EQ(m->target, c.withTarget ? target : nullptr) << c.what;
			EXPECT_TRUE(m->isMissile) << c.what;
			EXPECT_FLOAT_EQ(m->life, 5) << c.what << ": range 1000 at 200 px/s";
		}
		env.projectiles->free();
	}

	// Through the ship: the fire press uses it and the ship deletes it.
	Ship* s = equipped(300, 200);
	pickUp(s, new PLaunch(0, 0, 0, 0));
	// Fire press 1 uses the held launcher, after which the ship holds nothing.
	s->fire(1, nullptr);
	EXPECT_EQ(s->getPowerup(), nullptr);
	EXPECT_EQ(env.projectiles->size(), 5);
}

TEST_F(LaunchPowerup, DrawsItsFiveMissilesFannedAroundTheHeading)
{
	// Lit pixels of the held drawing, by where they lie from the holder
	// (at 300, 200 on the screen) along its heading.
	const struct {
		float direction;
		int aheadX, aheadY;
	} cases[] = {{0, 1, 0}, {180, -1, 0}, {90, 0, 1}};
	for (const auto& c : cases) {
		SDL_FillRect(screen, nullptr, 0);
		env.numPlayers = 0;
		Ship* s = equipped(300, 200);
		s->direction = c.direction;
		Powerup* p = pickUp(s, new PLaunch(0, 0, 0, 0));
		stepAt(s, 100);
		p->draw(0);
		int ahead = 0, behind = 0, left = 0, right = 0;
		for (int y = 180; y < 220; ++y)
			for (int x = 280; x < 320; ++x) {
				if (!lit(x, y))
					continue;
				// along and across project each lit pixel onto the heading (aheadX, aheadY) and
				// onto its perpendicular.
				int along = (x - 300) * c.aheadX + (y - 200) * c.aheadY;
				int across = (y - 200) * c.aheadX - (x - 300) * c.aheadY;
				// Ahead means a narrow band more than 4 px forward. Behind means more than 9 px
				// back and must stay empty, since the fan spans only the forward half-turn.
				if (along > 4 && std::abs(across) < 4)
					++ahead;
				if (along < -9)
					++behind;
				if (across < -5)
					++left;
				if (across > 5)
					++right;
			}
		EXPECT_GT(ahead, 0) << c.direction;
		EXPECT_GT(left, 0) << c.direction;
		EXPECT_GT(right, 0) << c.direction;
		EXPECT_EQ(behind, 0) << c.direction;
	}
}
