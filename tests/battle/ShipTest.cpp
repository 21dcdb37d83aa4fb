// Ships: construction, the per-frame step (motion, the parts, the press
// window of the weapons), fire presses, reset, the part slots, the detail
// colour and saving.
#include "battle/Ship.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <tinyxml.h>

#include "battle/Powerup.h"
#include "components/Boosters.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHolder.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"

namespace {

// A special ability that counts its steps and its destruction.
class CountingSpecial : public Special {
public:
	// Counts its steps and, in the static destroyed, every instance destroyed. Because the counter
	// is shared by all tests, tests compare its value before and after.
	CountingSpecial() : Special(specialDef("Counting", 0, 0, 0, 1)) {}
	~CountingSpecial() override { ++destroyed; }
	int steps = 0;
	static int destroyed;
	void comp(FightingObject*) override { ++steps; }
	void saveComponent(TiXmlElement* parent) override { parent->LinkEndChild(newComponentElement("Special")); }
	void buttonDown(FightingObject*, CObject*) override {}
};
int CountingSpecial::destroyed = 0;

// A power-up that counts its steps, lasts `steps` of them and may be used up by a press.
class CountingPowerup : public Powerup {
public:
	// Starts held, as a picked-up power-up would be. comp clears held once steps reach lasts,
	// which the ship takes as spent, and use answers with usedByPress whether a fire press uses it
	// up.
	explicit CountingPowerup(int lasts, bool usedByPress = false)
		: Powerup(0, 0, 0, 0, 0), lasts(lasts), usedByPress(usedByPress)
	{
		held = true;
	}
	~CountingPowerup() override { ++destroyed; }
	int lasts;
	bool usedByPress;
	int steps = 0;
	static int destroyed;
	void comp(FightingObject*) override
	{
		if (++steps >= lasts)
			held = false;
	}
	void draw(int) override {}
	bool use(FightingObject*, CObject*) override { return usedByPress; }
	void start(FightingObject*) override {}
	void reset(FightingObject*) override {}
};
int CountingPowerup::destroyed = 0;

Uint32 pixelAt(SDL_Surface* s, int x, int y)
{
	SDL_LockSurface(s);
	// Reads a 32-bit pixel, stepping rows by the pitch and columns by 4 bytes, with the surface
	// locked around the read.
	Uint32 p = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
	SDL_UnlockSurface(s);
	return p;
}

struct Rgba {
	Uint8 r, g, b, a;
};

Rgba colourAt(SDL_Surface* s, int x, int y)
{
	Rgba c;
	// Splits the raw pixel through the surface's own format, so the result does not depend on
	// channel order.
	SDL_GetRGBA(pixelAt(s, x, y), s->format, &c.r, &c.g, &c.b, &c.a);
	return c;
}

std::vector<std::string> childNames(TiXmlElement* element)
{
	std::vector<std::string> names;
	// Collects direct child elements only, in document order.
	for (TiXmlElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement())
		names.push_back(c->Value());
	return names;
}

} // namespace

TEST_F(ShipTest, ConstructionDefaults)
{
	Ship ship(100, nullptr, "Vega");
	EXPECT_EQ(ship.kind, KIND_SHIP);
	EXPECT_EQ(ship.name, "Vega");
	EXPECT_FLOAT_EQ(ship.dropChance, 7);
	EXPECT_FLOAT_EQ(ship.mass, 10);
	EXPECT_FLOAT_EQ(ship.radius, 3) << "half the 6 px picture";
	EXPECT_EQ(ship.imageBlock.id, 100);
	EXPECT_EQ(ship.shieldImage.id, 28);
	EXPECT_EQ(ship.detailColor.r, 255);
	EXPECT_EQ(ship.detailColor.g, 0);
	EXPECT_EQ(ship.detailColor.b, 0);
	EXPECT_EQ(ship.positionRect.w, 40);
	EXPECT_EQ(ship.positionRect.h, 40);
	EXPECT_TRUE(ship.isActive());
	EXPECT_FALSE(ship.exploding);
	EXPECT_EQ(ship.getTeam(), 0);
	EXPECT_EQ(ship.getAutoAim(), 2);
	EXPECT_FLOAT_EQ(ship.fireTimer1, -1);
	EXPECT_FLOAT_EQ(ship.fireTimer2, -1);
	EXPECT_FLOAT_EQ(ship.synergyTimer, -1);
	EXPECT_FLOAT_EQ(ship.pressWindow, 0.05f);
	EXPECT_EQ(ship.getNumWeapons(), 0);
	EXPECT_EQ(ship.getTarget(), nullptr);
	EXPECT_EQ(ship.getHP(), 0) << "no hull";
	EXPECT_TRUE(ship.canMove());
	EXPECT_TRUE(ship.canAttack());
	ASSERT_NE(ship.deadImage.base, nullptr);
	EXPECT_NE(ship.deadImage.base, ship.imageBlock.base) << "the wreck is a copy of its own";

	// An id the registry lacks keeps the empty pictures and the default radius.
	Ship unknown(999, nullptr, "Nobody");
	EXPECT_EQ(unknown.imageBlock.base, nullptr);
	EXPECT_EQ(unknown.imageBlock.id, -1);
	EXPECT_FLOAT_EQ(unknown.radius, 20);
	EXPECT_EQ(unknown.shieldImage.id, 28);
}

TEST_F(ShipTest, ChangeImageWithAnUnknownIdKeepsThePictures)
{
	Ship ship(101, nullptr, "Vega");
	SDL_Surface* base = ship.imageBlock.base;
	SDL_Surface* wreck = ship.deadImage.base;
	ship.changeImage(4242);
	EXPECT_EQ(ship.imageBlock.id, 101);
	EXPECT_EQ(ship.imageBlock.base, base);
	EXPECT_EQ(ship.deadImage.base, wreck);
}

TEST_F(ShipTest, PressWindowAtASteadyFrameTime)
{
	// Each case: the frames (0-based) at which weapon 1 is pressed, whether
	// fire is held, whether the weapon takes the shot, the frames run and
	// the frames whose step fired.
	struct Case {
		const char* what;
		std::vector<int> presses;
		bool held;
		bool accept;
		int frames;
		std::vector<int> shots;
	} cases[] = {
		{"one press: the timer reads 0, 0.02, 0.04, 0.06", {0}, false, true, 8, {3}},
		{"a second press within 0.05 s restarts the wait", {0, 2}, false, true, 10, {5}},
		{"held rapid fire shoots every fourth frame", {}, true, true, 12, {3, 7, 11}},
		{"a refused shot ends the press all the same", {0}, false, false, 8, {3}},
	};
	// A press starts fireTimer1 at 0, and each 0.02 s step adds to it. The step at which it would
	// pass 0.05 calls the weapon, the fourth after the press. A new press restarts the count, so
	// presses at 0 and 2 fire at 5. Held rapid fire reopens the window after each shot.
	for (const Case& c : cases) {
		Ship ship(100, nullptr, "Vega");
		TestWeapon* weapon = new TestWeapon();
		weapon->accept = c.accept;
		ship.setWeapon(1, weapon);
		std::vector<int> shots;
		for (int frame = 0; frame < c.frames; ++frame) {
			for (int p : c.presses)
				if (p == frame)
					ship.fire(1, nullptr);
			if (c.held)
				ship.fireRapid(1, nullptr);
			// A shot shows up as a change in the weapon's call count during that frame's comp.
			int before = weapon->calls;
			ship.comp();
			if (weapon->calls != before)
				shots.push_back(frame);
		}
		EXPECT_EQ(shots, c.shots) << c.what;
		EXPECT_FLOAT_EQ(ship.fireTimer1, -1) << c.what;
	}
}

TEST_F(ShipTest, TheShotGoesToTheTargetOfTheMomentItLeaves)
{
	Ship ship(100, nullptr, "Vega");
	Ship given(100, nullptr, "Given"), current(100, nullptr, "Current");
	TestWeapon* weapon = new TestWeapon();
	ship.setWeapon(2, weapon);
	ship.setRadar(new Radar(radarDef(1000, 0, 1)));
	ship.fire(2, &given);
	// The target is changed after the press, and the weapon gets the radar's current target at the
	// moment it fires, not the one given to fire.
	ship.radar->currentTarget = &current;
	for (int i = 0; i < 4; ++i)
		ship.comp();
	EXPECT_EQ(weapon->fires, 1);
	EXPECT_EQ(weapon->lastTarget, &current);

	// A weapon without rapid fire shoots only on presses; presses of empty
	// slots or other numbers open no window.
	weapon->rapidFire = false;
	ship.fireRapid(2, nullptr);
	// Slot 1 is empty here, and 3 is not a slot.
	ship.fire(1, nullptr);
	ship.fire(3, nullptr);
	EXPECT_FLOAT_EQ(ship.fireTimer1, -1);
	EXPECT_FLOAT_EQ(ship.fireTimer2, -1);
}

TEST_F(ShipTest, FireReleaseReachesOnlyThatWeapon)
{
	Ship ship(100, nullptr, "Vega");
	TestWeapon* first = new TestWeapon();
	TestWeapon* second = new TestWeapon();
	ship.setWeapon(1, first);
	ship.setWeapon(2, second);
	ship.fireRelease(2, nullptr);
	// 3 is not a slot, so its release reaches nothing.
	ship.fireRelease(3, nullptr);
	EXPECT_EQ(first->releases, 0);
	EXPECT_EQ(second->releases, 1);
}

TEST_F(ShipTest, SpeedCapDragAndTheEnginelessStop)
{
	struct Case {
		const char* what;
		bool engine;
		float vx, vy;
		float speedAfter;
	} cases[] = {
		{"drag of 50 px/s² over 0.02 s", true, 60, 80, 99},
		{"cut to topSpeed, then slowed", true, 300, 400, 99},
		{"within the drag of 0: stopped", true, 0.6f, 0.8f, 0},
		{"at rest stays at rest", true, 0, 0, 0},
		{"no engine: below 2000 px/s stops dead", false, 1200, 1599, 0},
		{"no engine: 2000 is taken off, uncapped", false, 1500, 2000, 500},
	};
	// With this engine the top speed is 100 and the drag 50 px/s², which is 1 px/s per frame. So
	// 100 becomes 99, 500 is first cut to 100, and a speed of 1 is within one frame's drag and
	// stops. Without an engine each step takes 2000 px/s off and caps nothing: 1200, 1599 is about
	// 1999.2 and stops, while 1500, 2000 is 2500 and keeps 500.
	for (const Case& c : cases) {
		Ship ship(100, nullptr, "Vega");
		if (c.engine)
			ship.setEngine(new Engine(engineDef(100, 100, 50, 10)));
		ship.x = 10;
		ship.y = 20;
		ship.vx = c.vx;
		ship.vy = c.vy;
		ship.comp();
		// The position advances with the velocity from before the cap and the drag.
		EXPECT_FLOAT_EQ(ship.x, 10 + c.vx * 0.02f) << c.what;
		EXPECT_FLOAT_EQ(ship.y, 20 + c.vy * 0.02f) << c.what;
		EXPECT_NEAR(ship.getVel(), c.speedAfter, 1e-3) << c.what;
		if (c.speedAfter > 0) {
			// The heading of the motion is kept.
			EXPECT_NEAR(std::atan2(ship.vy, ship.vx), std::atan2(c.vy, c.vx), 1e-5) << c.what;
		}
		// positionRect holds x truncated to a whole pixel.
		EXPECT_EQ(ship.positionRect.x, int(ship.x)) << c.what;
	}
}

TEST_F(ShipTest, OnAWorldWiderThanSixteenBitsItsRectangleStaysAtTheEdgeOfTheirRange)
{
	setWorld(40000, 40000);
	Ship ship(100, nullptr, "Vega");
	ship.x = 39000;
	ship.y = 35000;
	ship.comp();
	// Both 39000 and 35000 are past the largest signed 16-bit value, so both are held at 32767.
	EXPECT_EQ(ship.positionRect.x, 32767);
	EXPECT_EQ(ship.positionRect.y, 32767);
}

TEST_F(ShipTest, ADisabledShipMovesButItsPartsRest)
{
	Ship ship(100, nullptr, "Vega");
	CountingSpecial* special = new CountingSpecial();
	TestWeapon* weapon = new TestWeapon();
	CountingPowerup* powerup = new CountingPowerup(2);
	ship.setSpecial(special);
	ship.setWeapon(1, weapon);
	ship.setPowerup(powerup);
	weapon->recycle = 0;
	ship.fire(1, nullptr);
	ship.active = false;
	ship.turning = true;
	ship.spin = 90;
	ship.shieldFlash = 0.5f;
	ship.vx = 100;

	// In one 0.02 s step while inactive, x moves 100 x 0.02 = 2 and turning with spin 90 gives
	// direction 1.8. The shield flash falls by 0.02 and the power-up steps. The special and the
	// weapon do not step, and the pending press keeps its timer at 0.
	ship.comp();
	EXPECT_FLOAT_EQ(ship.x, 2);
	EXPECT_FLOAT_EQ(ship.direction, 1.8f);
	EXPECT_FLOAT_EQ(ship.shieldFlash, 0.48f);
	EXPECT_EQ(powerup->steps, 1);
	EXPECT_EQ(special->steps, 0);
	EXPECT_FLOAT_EQ(weapon->recycle, 0) << "the weapon does not recycle";
	EXPECT_FLOAT_EQ(ship.fireTimer1, 0) << "the press waits";

	// The spent power-up is deleted; without turning the spin goes.
	int gone = CountingPowerup::destroyed;
	ship.turning = false;
	// The power-up's second step reaches its lasts of 2, so the ship deletes it. With turning off
	// the spin is cleared, and the direction no longer changes.
	ship.comp();
	EXPECT_EQ(CountingPowerup::destroyed, gone + 1);
	EXPECT_EQ(ship.getPowerup(), nullptr);
	EXPECT_FLOAT_EQ(ship.spin, 0);
	EXPECT_FLOAT_EQ(ship.direction, 1.8f);

	// Back in action the parts run again.
	ship.active = true;
	ship.comp();
	EXPECT_EQ(special->steps, 1);
	EXPECT_GT(weapon->recycle, 0);
}

TEST_F(ShipTest, FirePressesOfferThePowerupItsUse)
{
	Ship ship(100, nullptr, "Vega");
	CountingPowerup* powerup = new CountingPowerup(100, false);
	ship.setPowerup(powerup);
	// Any fire press, whatever the slot, first offers the held power-up its use, and a use that
	// returns true deletes it.
	ship.fire(3, nullptr);
	ASSERT_EQ(ship.getPowerup(), powerup) << "kept: the press did not use it up";
	int gone = CountingPowerup::destroyed;
	powerup->usedByPress = true;
	ship.fire(1, nullptr);
	EXPECT_EQ(ship.getPowerup(), nullptr) << "any press, even of an empty slot";
	EXPECT_EQ(CountingPowerup::destroyed, gone + 1);
}

TEST_F(ShipTest, ResetOfADeadShip)
{
	Ship ship(100, nullptr, "Vega");
	Ship other(100, nullptr, "Other");
	ship.setHull(new Hull(hullDef(120)));
	ship.setReactor(new Reactor(reactorDef(10, 0, 80)));
	ship.setShieldGen(new ShieldGen(shieldGenDef(5, 50, 100)));
	ship.setStealth(new Stealth(stealthDef(10, 10, 1, 1, 3)));
	ship.setRadar(new Radar(radarDef(1000, 0, 1)));
	TestWeapon* weapon = new TestWeapon();
	ship.setWeapon(2, weapon);

	ship.dead = true;
	ship.active = false;
	ship.hull->hp = -1000;
	ship.reactor->energy = 3;
	ship.shieldGen->makeStall();
	ship.shields = 7;
	ship.stealth->active = true;
	ship.stealth->stealthCharge = 20;
	ship.radar->currentTarget = &other;
	ship.killer = &other;
	ship.x = 50;
	ship.y = 60;
	ship.vx = ship.vy = ship.spin = 5;
	ship.direction = 30;
	ship.turning = true;
	weapon->recycle = 0;
	ship.fireTimer2 = 0.02f;

	// Reset refills what the parts allow, hull 120 and energy 80. It clears the shields, the
	// stall, stealth, target, killer, motion and the pending press, and sets the weapon's recycle
	// to 100. It keeps the position, direction and turning.
	ship.reset();
	EXPECT_FALSE(ship.dead);
	EXPECT_TRUE(ship.isActive());
	EXPECT_EQ(ship.getHP(), 120);
	EXPECT_FLOAT_EQ(ship.getEnergy(), 80);
	EXPECT_FALSE(ship.shieldGen->stalled);
	EXPECT_FLOAT_EQ(ship.getShields(), 0);
	EXPECT_FALSE(ship.stealth->active);
	EXPECT_FLOAT_EQ(ship.stealth->stealthCharge, 100);
	EXPECT_EQ(ship.getTarget(), nullptr);
	EXPECT_EQ(ship.killer, nullptr);
	EXPECT_FLOAT_EQ(ship.vx, 0);
	EXPECT_FLOAT_EQ(ship.vy, 0);
	EXPECT_FLOAT_EQ(ship.spin, 0);
	EXPECT_FLOAT_EQ(weapon->recycle, 100);
	EXPECT_FLOAT_EQ(ship.fireTimer2, -1);
	EXPECT_EQ(ship.synergyWeapon, nullptr);
	// Where it was, heading as it was.
	EXPECT_FLOAT_EQ(ship.x, 50);
	EXPECT_FLOAT_EQ(ship.y, 60);
	EXPECT_FLOAT_EQ(ship.direction, 30);
	EXPECT_TRUE(ship.turning);
}

TEST_F(ShipTest, SlotsShieldsEnergyAndHitPoints)
{
	Ship ship(100, nullptr, "Vega");
	TestWeapon* stray = new TestWeapon();
	// Slot 3 does not exist, so the weapon is not stored and the test deletes it itself.
	ship.setWeapon(3, stray);
	EXPECT_EQ(ship.getWeapon(1), nullptr);
	EXPECT_EQ(ship.getWeapon(2), nullptr);
	EXPECT_EQ(ship.getWeapon(3), nullptr);
	EXPECT_EQ(ship.getNumWeapons(), 0);
	delete stray;

	// Without a reactor, a shield generator or a hull.
	ship.addEnergy(50);
	EXPECT_FLOAT_EQ(ship.getEnergy(), 0);
	EXPECT_FLOAT_EQ(ship.getMaxEnergy(), 0);
	EXPECT_FLOAT_EQ(ship.getNormalizedEnergy(), 0);
	// setShields stores the value as given; only addShields, with a generator, keeps it between 0
	// and the maximum.
	ship.setShields(-5);
	EXPECT_FLOAT_EQ(ship.getShields(), -5) << "stored unclamped";
	ship.addShields(3);
	EXPECT_FLOAT_EQ(ship.getShields(), -5) << "nothing without a generator";

	ship.setShieldGen(new ShieldGen(shieldGenDef(5, 50, 100)));
	// From -5, adding 0 lifts the shields to the floor of 0, and adding 80 stops at this
	// generator's maximum of 50.
	ship.addShields(0);
	EXPECT_FLOAT_EQ(ship.getShields(), 0);
	ship.addShields(80);
	EXPECT_FLOAT_EQ(ship.getShields(), 50);

	ship.setReactor(new Reactor(reactorDef(10, 0, 0)));
	EXPECT_FLOAT_EQ(ship.getNormalizedEnergy(), 0) << "an empty maximum is no division by zero";
	ship.reactor->energyMax.set(40);
	// Energy stays at or above 0, and 10 out of a maximum of 40 reads 0.25.
	ship.addEnergy(-5);
	EXPECT_FLOAT_EQ(ship.getEnergy(), 0);
	ship.addEnergy(10);
	EXPECT_FLOAT_EQ(ship.getNormalizedEnergy(), 0.25f);

	ship.setHull(new Hull(hullDef(100)));
	const struct {
		float hp;
		int shown;
	} hits[] = {{-0.5f, 0}, {-1.7f, -1}, {0.9f, 0}, {99.99f, 99}, {-1000, -1000}};
	// getHP drops the fraction toward zero, so -1.7 shows -1 and 99.99 shows 99.
	for (const auto& h : hits) {
		ship.hull->hp = h.hp;
		EXPECT_EQ(ship.getHP(), h.shown) << h.hp;
	}

	// The setters only store: the caller keeps what the slot held.
	Hull* old = ship.getHull();
	ship.setHull(nullptr);
	EXPECT_EQ(ship.getHP(), 0);
	delete old;
}

TEST_F(ShipTest, StealthHidesFromAValueOfNinetyPercent)
{
	// The values are compared as they are stored, in single precision.
	struct Case {
		float value;
		bool on;
		bool hidden;
	} cases[] = {{0.9f, true, true}, {0.95f, true, true}, {0.89f, true, false}, {1.0f, false, false}};
	// Hiding needs stealth on and a value of at least 0.9. The radar value 0.5 hides nothing until
	// the swap moves the tested value to radar.
	for (const Case& c : cases) {
		Ship ship(100, nullptr, "Vega");
		ship.setStealth(new Stealth(stealthDef(10, 10, c.value, 0.5f, 3)));
		if (c.on)
			ship.enableStealth();
		EXPECT_EQ(ship.isStealthyToSight(), c.hidden) << c.value;
		EXPECT_FALSE(ship.isStealthyToRadar()) << c.value;
		std::swap(ship.stealth->sight, ship.stealth->radar);
		EXPECT_EQ(ship.isStealthyToRadar(), c.hidden) << c.value;
	}
}

TEST_F(ShipTest, TheDetailColourReplacesMagentaAndTheWreckIsDarker)
{
	// The generated ship pictures: an opaque magenta border around grey at alpha 200.
	Ship ship(100, nullptr, "Vega");
	SDL_Surface* base = ship.imageBlock.base;
	ASSERT_NE(base, nullptr);
	ASSERT_NE(base->format->Amask, 0u) << "the registry's ship pictures carry alpha";
	// Pixel 0, 0 is on the magenta border, so it now holds the default red detail colour.
	Rgba detail = colourAt(base, 0, 0);
	EXPECT_EQ(detail.r, 255);
	EXPECT_EQ(detail.g, 0);
	EXPECT_EQ(detail.b, 0);
	EXPECT_EQ(detail.a, 255);
	Rgba inside = colourAt(base, 2, 2);
	EXPECT_EQ(inside.r, 120) << "other pixels keep their colour";
	EXPECT_EQ(inside.a, 200);

	// Drawn on the screen the detail area shows the detail colour, not a
	// hole where the magenta colour key was.
	SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
	ship.draw(100, 100, env.views[0], true);
	// The 6 px picture centred on 100, 100 has its corner at 97, 97.
	Rgba drawn = colourAt(screen, 97, 97);
	EXPECT_EQ(drawn.r, 255);
	EXPECT_EQ(drawn.g, 0);
	EXPECT_EQ(drawn.b, 0);

	// A new detail colour follows changeDetailColor, and so does the wreck.
	ship.detailColor = QLO_MakeColor(0, 155, 150);
	ship.changeDetailColor();
	detail = colourAt(ship.imageBlock.base, 5, 5);
	EXPECT_EQ(detail.g, 155);
	EXPECT_EQ(detail.b, 150);
	// The wreck divides each colour channel by about 3, so 155 becomes about 52 and the grey 120
	// becomes 40, while alpha is unchanged.
	Rgba wreck = colourAt(ship.deadImage.base, 5, 5);
	EXPECT_EQ(wreck.r, 0);
	EXPECT_NEAR(wreck.g, 155 / 3.0, 1);
	EXPECT_NEAR(wreck.b, 150 / 3.0, 1);
	EXPECT_EQ(wreck.a, 255) << "darkened, not faded";
	EXPECT_NEAR(colourAt(ship.deadImage.base, 2, 2).r, 40, 1);
	// The registry's picture keeps its magenta for every other fighter.
	Rgba source = colourAt(objectImages[100].base, 0, 0);
	EXPECT_EQ(source.r, 255);
	EXPECT_EQ(source.b, 255);
}

TEST_F(ShipTest, SavedWithHullAndEngineOnly)
{
	Ship ship(103, nullptr, "Vega Prime");
	ship.detailColor = QLO_MakeColor(0, 128, 255);
	ship.changeDetailColor();
	ship.setHull(new Hull(hullDef(100)));
	ship.setEngine(new Engine(engineDef(100, 100, 50, 10)));
	TiXmlElement parent("Player");
	parent.LinkEndChild(new TiXmlElement("Before"));
	ship.saveToXML(&parent);

	// The ship element is appended after the existing child.
	TiXmlElement* saved = parent.FirstChildElement("Before")->NextSiblingElement();
	ASSERT_NE(saved, nullptr);
	EXPECT_STREQ(saved->Value(), "Ship");
	std::vector<std::pair<std::string, std::string>> attributes;
	for (TiXmlAttribute* a = saved->FirstAttribute(); a; a = a->Next())
		attributes.push_back({a->Name(), a->Value()});
	std::vector<std::pair<std::string, std::string>> expected = {{"name", "Vega Prime"}, {"mass", "10"},
		{"imageIndex", "103"}, {"detailR", "0"}, {"detailG", "128"}, {"detailB", "255"}, {"shieldImageIndex", "28"}};
	EXPECT_EQ(attributes, expected);
	// Only the parts present are written, each as a child element.
	EXPECT_EQ(childNames(saved), (std::vector<std::string>{"Engine", "Hull"}));
}

// A ship with every part; the parts whose destruction is counted are the test kinds.
static std::unique_ptr<FightingObject> fullShip()
{
	Ship* ship = new Ship(100, nullptr, "Full");
	ship->setReactor(new Reactor(reactorDef(10, 0, 80)));
	ship->setShieldGen(new ShieldGen(shieldGenDef(5, 50, 100)));
	ship->setEngine(new Engine(engineDef(100, 100, 50, 10)));
	ship->setBoosters(new Boosters(boostersDef(100, 20)));
	ship->setStealth(new Stealth(stealthDef(10, 10, 1, 1, 3)));
	ship->setRadar(new Radar(radarDef(1000, 0, 1)));
	ship->setHull(new Hull(hullDef(100)));
	ship->setSpecial(new CountingSpecial());
	ship->setWeapon(1, new TestWeapon());
	ship->setWeapon(2, new TestWeapon());
	ship->setPowerup(new CountingPowerup(100));
	// Returned as FightingObject so that deletion goes through the base class.
	return std::unique_ptr<FightingObject>(ship);
}

TEST_F(ShipTest, AFullShipSavesItsPartsInOrder)
{
	std::unique_ptr<FightingObject> ship = fullShip();
	TiXmlElement parent("Player");
	ship->saveToXML(&parent);
	// The parts are written in a fixed order, and the held power-up is not among them.
	EXPECT_EQ(childNames(parent.FirstChildElement("Ship")),
		(std::vector<std::string>{
			"Boosters", "Engine", "Hull", "Radar", "Stealth", "Reactor", "ShieldGen", "Special", "Weapon", "Weapon"}));
}

TEST_F(ShipTest, DeletedThroughTheInterfaceItFreesEachPartOnce)
{
	int specials = CountingSpecial::destroyed, weapons = TestWeapon::destroyed, powerups = CountingPowerup::destroyed;
	std::unique_ptr<FightingObject> ship = fullShip();
	// The ship is reset and stepped five times first, so deletion follows ordinary use; the
	// power-up lasting 100 steps is still held when the ship is deleted.
	ship->reset();
	for (int i = 0; i < 5; ++i)
		ship->comp();
	ship.reset();
	EXPECT_EQ(CountingSpecial::destroyed, specials + 1);
	EXPECT_EQ(TestWeapon::destroyed, weapons + 2);
	EXPECT_EQ(CountingPowerup::destroyed, powerups + 1);
}

TEST_F(ShipTest, ASeededFlightWithEveryPlainPart)
{
	Ship ship(105, nullptr, "Pilot");
	ship.setEngine(new Engine(engineDef(2000, 250, 60, 40)));
	ship.setBoosters(new Boosters(boostersDef(600, 30)));
	ship.setHull(new Hull(hullDef(150)));
	ship.setReactor(new Reactor(reactorDef(30, 10, 120)));
	ship.setShieldGen(new ShieldGen(shieldGenDef(8, 60, 95)));
	ship.setStealth(new Stealth(stealthDef(15, 40, 0.95f, 0.95f, 2)));
	ship.reset();
	ship.radius = 20;
	env.detail = 1;
	std::srand(99);
	for (int frame = 0; frame < 500; ++frame) {
		// Actions 0 to 2 also fall through to stopTurning, as does every action except 3 and 4.
		int action = std::rand() % 8;
		if (action < 3)
			ship.moveForward();
		if (action == 3)
			ship.turnLeft();
		else if (action == 4)
			ship.turnRight();
		else
			ship.stopTurning();
		if (action == 5)
			ship.boost(float(std::rand() % 628) / 100);
		if (action == 6)
			ship.enableStealth();
		if (action == 7)
			ship.disableStealth();
		// stallCheck runs on frame 0 and on every 97th frame after it.
		if (frame % 97 == 0)
			ship.shieldGen->stallCheck();
		ship.comp();

		// After every step the position and heading must be finite and the speed at most 250.
		// Energy and shields must stay within the parts' maxima, the stealth charge must not
		// exceed 100 by more than one frame's recharge of 15, and the direction must stay inside
		// ±360.
		ASSERT_TRUE(std::isfinite(ship.x) && std::isfinite(ship.y) && std::isfinite(ship.direction)) << frame;
		ASSERT_LE(ship.getVel(), 250) << frame << ": capped by the step";
		ASSERT_GE(ship.getEnergy(), 0) << frame;
		ASSERT_LE(ship.getEnergy(), 120) << frame;
		ASSERT_GE(ship.getShields(), 0) << frame;
		ASSERT_LE(ship.getShields(), 60) << frame;
		ASSERT_LE(ship.stealth->stealthCharge, 100 + 15 * 0.02f) << frame;
		ASSERT_LT(std::fabs(ship.direction), 360) << frame;
	}
	// The flight must have produced pixies, and nothing in it damages the hull.
	EXPECT_GT(env.pixies->size(), 0);
	EXPECT_EQ(ship.getHP(), 150);
}
