// Turrets: drag with and without an engine, firing at once, rapid fire and
// the radar, the stricter stealth, the hidden engine and saving.
#include <cmath>

#include "battle/Powerup.h"
#include "components/Engine.h"
#include "components/Radar.h"
#include "components/Stealth.h"

#include "FighterFixture.h"

namespace {

// A power-up that counts the presses it is offered.
class PressPowerup : public Powerup {
public:
	// Starts with held set; use counts every offer in uses and returns false, so the tests can see
	// how many presses fire passes on.
	PressPowerup() { held = true; }
	int uses = 0;
	bool damage(int, bool) override { return true; }
	void comp(FightingObject*) override {}
	bool use(FightingObject*, CObject*) override
	{
		++uses;
		return false;
	}
};

} // namespace

// Each case runs one comp on a fresh turret; the expected speeds show a cut above the top speed
// with an engine, a cut to 1 px/s without one, then the drag of 0.018, and a speed already below
// the drag ending at 0.
TEST_F(FighterTest, TurretDragWithAndWithoutAnEngine)
{
	// d = 0.9 x 0.02 = 0.018 px/s per frame.
	struct Case {
		const char* what;
		bool engine;
		float speed;
		float after;
	} cases[] = {
		{"with an engine: slowed by the drag", true, 10, 10 - 0.018f},
		{"above topSpeed: cut, then slowed", true, 150, 100 - 0.018f},
		{"without an engine: cut to 1 px/s first", false, 10, 1 - 0.018f},
		{"within the drag of 0: stopped", true, 0.01f, 0},
	};
	for (const Case& c : cases) {
		Turret turret(200, nullptr, "Gun");
		if (c.engine)
			turret.engine = new Engine(engineDef(100, 100, 50, 10));
		// The 0.6/0.8 split keeps the vector's length at c.speed: a speed of 10 gives vx 6 and vy
		// 8, length 10.
		turret.vx = c.speed * 0.6f;
		turret.vy = c.speed * 0.8f;
		turret.comp();
		EXPECT_NEAR(turret.getVel(), c.after, 1e-4) << c.what;
		// x grows by the velocity from before the cut and the drag: at 10 px/s that is 6 times
		// 0.02, or 0.12 px, even in the case without an engine.
		EXPECT_NEAR(turret.x, c.speed * 0.6f * 0.02f, 1e-5) << c.what << ": moved before the drag";
	}
	Turret stopped(200, nullptr, "Gun");
	stopped.engine = new Engine(engineDef(100, 100, 50, 10));
	stopped.vx = 10;
	int frames = 0;
	// The cap of 1000 frames ends the loop should the speed never reach 0.
	while (stopped.getVel() > 0 && frames < 1000) {
		stopped.comp();
		++frames;
	}
	// 10 / 0.018 is about 555.6, so the speed reaches 0 on frame 556, where the last remainder
	// lies below the drag as in the fourth case.
	EXPECT_NEAR(frames, 556, 1) << "10 / 0.018 frames, the last within the drag";
}

// Slot 1 stays empty while slot 2 holds the test weapon, so one turret shows both a press on
// nothing and a real shot.
TEST_F(FighterTest, TurretFiresAtOnceAndOffersThePress)
{
	Turret turret(200, nullptr, "Gun");
	Turret target(200, nullptr, "Target");
	TestWeapon* second = new TestWeapon();
	turret.setWeapon(2, second);
	PressPowerup* powerup = new PressPowerup();
	turret.setPowerup(powerup);

	turret.fire(1, &target);
	EXPECT_EQ(second->calls, 0) << "no weapon 1";
	EXPECT_EQ(powerup->uses, 1) << "the press still reaches the power-up";
	// A single fire call is enough for the shot to leave; no press window comes before it.
	turret.fire(2, &target);
	EXPECT_EQ(second->fires, 1) << "no press window";
	EXPECT_EQ(second->lastTarget, &target) << "aimed at the target given";
	EXPECT_EQ(powerup->uses, 2);
	turret.fireRelease(2, &target);
	EXPECT_EQ(second->releases, 1);
}

// Each case builds a fresh turret whose radar starts on or off and whose slot 1 holds one weapon;
// the table shows that only a shot that leaves from a rapid, non-chargeable weapon switches the
// radar on, and that nothing here switches it off.
TEST_F(FighterTest, TurretRapidFireSwitchesTheRadarOn)
{
	struct Case {
		const char* what;
		bool accept, chargeable, rapid, radarOn;
		int shots;
		bool onAfter;
	} cases[] = {
		{"a shot that leaves", true, false, true, false, 1, true},
		{"a refused shot", false, false, true, false, 0, false},
		{"a chargeable weapon", true, true, true, false, 1, false},
		{"no rapid fire: nothing", true, false, false, false, 0, false},
		{"a radar already on stays on", true, false, true, true, 1, true},
	};
	for (const Case& c : cases) {
		// The clock is set again for every case so each turret starts at the same time.
		env.clock = 10000;
		Turret turret(200, nullptr, "Gun");
		turret.setRadar(new Radar(radarDef(1000, 0, 1)));
		turret.radar->enabled = c.radarOn;
		TestWeapon* weapon = new TestWeapon(weaponDef(0, 0, 100, 0), c.chargeable, c.rapid);
		weapon->accept = c.accept;
		turret.setWeapon(1, weapon);
		turret.fireRapid(1, nullptr);
		// Slot 3 has no weapon; the expected shot counts show this press adds no shot.
		turret.fireRapid(3, nullptr);
		EXPECT_EQ(weapon->fires, c.shots) << c.what;
		EXPECT_EQ(turret.radar->enabled, c.onAfter) << c.what;
	}
	// Without a radar a shot that leaves is all there is.
	Turret bare(200, nullptr, "Gun");
	TestWeapon* weapon = new TestWeapon();
	bare.setWeapon(1, weapon);
	bare.fireRapid(1, nullptr);
	EXPECT_EQ(weapon->fires, 1);
}

// The same value goes into both value slots of the stealth; 0.9 exactly leaves both checks false,
// while 0.91 makes both true.
TEST_F(FighterTest, TurretStealthNeedsMoreThanNinetyPercent)
{
	struct Case {
		float value;
		bool hidden;
	} cases[] = {{0.9f, false}, {0.91f, true}, {1.0f, true}};
	for (const Case& c : cases) {
		Turret turret(200, nullptr, "Gun");
		turret.setStealth(new Stealth(stealthDef(10, 10, c.value, c.value, 3)));
		turret.enableStealth();
		EXPECT_EQ(turret.isStealthyToSight(), c.hidden) << c.value;
		EXPECT_EQ(turret.isStealthyToRadar(), c.hidden) << c.value;
	}
}

// The turret reports itself immovable with a mass of 10 and hides any engine from getEngine, yet
// turnLeft still sets the turning flag.
TEST_F(FighterTest, TurretHidesItsEngineButTurnsWithIt)
{
	Turret turret(200, nullptr, "Gun");
	EXPECT_EQ(turret.kind, KIND_TURRET);
	EXPECT_TRUE(turret.immovable);
	EXPECT_FALSE(turret.canMove());
	EXPECT_FLOAT_EQ(turret.mass, 10);
	Engine* engine = new Engine(engineDef(100, 100, 50, 10));
	turret.setEngine(engine);
	EXPECT_EQ(turret.engine, nullptr) << "the setter does nothing";
	// Assigned directly, so the field holds the engine while the getter still returns null.
	turret.engine = engine;
	EXPECT_EQ(turret.getEngine(), nullptr);
	EXPECT_EQ(turret.getBoosters(), nullptr);
	turret.turnLeft();
	EXPECT_TRUE(turret.turning);
	turret.moveForward();
	// moveForward gives no speed even with an engine in the field.
	EXPECT_FLOAT_EQ(turret.getVel(), 0);

	TiXmlElement parent("Map");
	turret.setHull(new Hull(hullDef(100)));
	// The directly assigned engine is saved as the first child, before the hull.
	turret.saveToXML(&parent);
	TiXmlElement* saved = parent.FirstChildElement();
	ASSERT_NE(saved, nullptr);
	EXPECT_STREQ(saved->Value(), "Turret");
	EXPECT_STREQ(saved->Attribute("shieldImageIndex"), "28");
	ASSERT_NE(saved->FirstChildElement(), nullptr);
	EXPECT_STREQ(saved->FirstChildElement()->Value(), "Engine");
	EXPECT_STREQ(saved->FirstChildElement()->NextSiblingElement()->Value(), "Hull");
}
