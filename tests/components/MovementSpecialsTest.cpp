/*
 * Checks the ten movement, decoy and appearance specials on PicturedFighter ships: their registry
 * keys and texts, the velocity and heading they set, where Teleport, Ambush and Vorlash put or
 * push the ship, and the GhostTrail that Dash and Vorlash leave behind. Each special is fired with
 * buttonDown, which in these tests takes the third numeric argument of special from the ship's
 * energy and starts a cooldown. The GhostTrails fixture advances the battle clock in 20 ms frames,
 * calls comp each frame and records every slot whose ghost time changes. Ghost timing is read from
 * that list, and ghost drawing from the green pixels left on the screen.
 */
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "components/MovementSpecials.h"
#include "media/core/Video.h"

#include "PicturedFighter.h"

namespace {

using MovementSpecials = PicturedWorld;

// The trail of a Dash or a Vorlash.
GhostTrail* trailOf(std::unique_ptr<Special>& s)
{
	// The dynamic_cast yields null for a special that is not a GhostTrail.
	return dynamic_cast<GhostTrail*>(s.get());
}

int ghostCount(const GhostTrail& trail)
{
	int n = 0;
	// Counts only the slots that hold a ghost picture. Empty slots are null.
	for (SDL_Surface* ghost : trail.ghostImages)
		n += ghost != nullptr;
	return n;
}

// The movement kinds and the decoy and appearance kinds.
TEST_F(MovementSpecials, TheTenKindsCarryTheirKeysAndTexts)
{
	struct Case {
		const char* type;
		std::set<std::string> keys;
		const char* description;
	} cases[] = {
		{"Reverse", {"Speed Change"}, "The Reverse Special instantly reverses your ship's velocity."},
		{"Flip", {}, "The Flip Special instantly reverses your ship's direction."},
		{"Teleport", {"Max Range", "Percent Shield saved"},
			"The Teleport Special causes your ship to vanish and reappear at a random place."},
		{"Ambush", {"Range"},
			"The Ambush Special causes your ship to vanish and reappear behind your targetted enemy."},
		{"Dash", {"Speed Boost"}, "The Dash Special instantly boosts your ship's velocity."},
		{"Vorlash", {"Speed Boost"}, "The Vorlash Special sends your ship directly toward your enemy."},
		{"Mirage", {"Number of Mirages"},
			"The Mirage Special creates several random ghost ships around you to confuse your enemies."},
		{"Illusion", {},
			"The Illusion Special causes your ship to appear differently than it should in order to confuse your "
			"enemies."},
		{"ColorSwap", {}, "The ColorSwap Special changes your ship's color."},
		{"Massive", {"Extra Mass"}, "The Massive Special grants a large amount of temporary mass to your ship."},
	};
	for (const Case& c : cases) {
		std::unique_ptr<Special> s = special(c.type, 1, 2, 3);
		ASSERT_TRUE(s) << c.type;
		std::set<std::string> keys = c.keys;
		// Every kind carries energyUsage and restCharge beside its own keys.
		keys.insert({"energyUsage", "restCharge"});
		std::set<std::string> got;
		for (const auto& entry : s->upgradables)
			got.insert(entry.first);
		EXPECT_EQ(got, keys) << c.type;
		EXPECT_EQ(s->description, c.description);
		EXPECT_STREQ(s->statsText, "Cost: 100  Mass: 2.0Mg") << c.type;
		EXPECT_EQ(s->getAppearance(), nullptr) << c.type << ": drawn as usual until used";
		EXPECT_FALSE(s->active);
		EXPECT_EQ(s->cooldown, 0);
	}
}

TEST_F(MovementSpecials, VelocityAndHeadingTable)
{
	// Reverse scales the velocity by 1 - strength: 2 turns (30, -40) into (-30, 40), 1 stops the
	// ship, 0.5 halves the velocity and 0 keeps it. Flip adds 180 to the heading, so 10 becomes
	// 190. Dash adds strength along the heading: 100 at 90 degrees goes to +y, and 50 at 0 degrees
	// takes vx from 10 to 60.
	struct Case {
		const char* type;
		float strength;
		float vx, vy, heading;
		float wantVx, wantVy, wantHeading;
	} cases[] = {
		{"Reverse", 2, 30, -40, 10, -30, 40, 10},
		{"Reverse", 1, 30, -40, 10, 0, 0, 10},
		{"Reverse", 0.5f, 30, -40, 10, 15, -20, 10},
		{"Reverse", 0, 30, -40, 10, 30, -40, 10},
		{"Flip", 0, 30, -40, 10, 30, -40, 190},
		{"Dash", 100, 0, 0, 90, 0, 100, 90},
		{"Dash", 50, 10, 0, 0, 60, 0, 0},
	};
	for (const Case& c : cases) {
		PicturedFighter* ship = pictured(500, 500, 10);
		ship->vx = c.vx;
		ship->vy = c.vy;
		ship->direction = c.heading;
		// The price of 10 equals the ship's energy of 10.
		std::unique_ptr<Special> s = special(c.type, c.strength, 0, 10);
		s->buttonDown(ship, nullptr);
		EXPECT_NEAR(ship->vx, c.wantVx, 1e-3) << c.type << " " << c.strength;
		EXPECT_NEAR(ship->vy, c.wantVy, 1e-3) << c.type << " " << c.strength;
		EXPECT_FLOAT_EQ(ship->direction, c.wantHeading) << c.type;
		EXPECT_EQ(ship->energy, 0) << c.type << ": the energy exactly the price is enough";
		EXPECT_EQ(s->cooldown, 1) << c.type;
		// None of these kinds moves the ship.
		EXPECT_EQ(ship->x, 500) << c.type;

		// Cooling down, the next press does nothing.
		s->buttonDown(ship, nullptr);
		EXPECT_FLOAT_EQ(ship->direction, c.wantHeading) << c.type;
		EXPECT_NEAR(ship->vx, c.wantVx, 1e-3) << c.type;
	}
}

TEST_F(MovementSpecials, TeleportJumpsWithinMaxRangeAndKeepsPartOfTheShields)
{
	// A maxRange of 1, 0, 0.9 or -5 leaves no room to move. The shields are scaled by the saved
	// share: 80 * 0.5 = 40, 80 * 1 = 80, 80 * 0 = 0 and 80 * 0.25 = 20. Each case stalls the
	// shield generator once and takes the price of 5 from 50.
	struct Case {
		float maxRange, saved;
		float shields, wantShields;
	} cases[] = {
		{1, 0.5f, 80, 40}, // rand() % 1 is 0: no move
		{0, 1, 80, 80}, // no range, no jump
		{0.9f, 0, 80, 0},
		{-5, 0.25f, 80, 20},
	};
	for (const Case& c : cases) {
		PicturedFighter* ship = pictured(300, 400, 50);
		ship->shields = c.shields;
		std::unique_ptr<Special> s = special("Teleport", c.maxRange, c.saved, 5);
		s->buttonDown(ship, nullptr);
		EXPECT_EQ(ship->x, 300) << c.maxRange;
		EXPECT_EQ(ship->y, 400) << c.maxRange;
		EXPECT_FLOAT_EQ(ship->shields, c.wantShields) << c.maxRange;
		EXPECT_EQ(ship->stalls, 1) << c.maxRange;
		EXPECT_EQ(ship->energy, 45) << c.maxRange;
	}

	// Up to Max Range - 1 toward +x and +y, x drawn first.
	std::srand(11);
	int dx = std::rand() % 7, dy = std::rand() % 7;
	std::srand(11);
	PicturedFighter* ship = pictured(300, 400, 50);
	std::unique_ptr<Special> s = special("Teleport", 7.9f, 1, 5);
	s->buttonDown(ship, nullptr);
	EXPECT_EQ(ship->x, 300 + dx);
	EXPECT_EQ(ship->y, 400 + dy);
}

TEST_F(MovementSpecials, AmbushLandsRangeFromTheTargetWithTheShieldsDown)
{
	PicturedFighter* ship = pictured(100, 100, 20);
	ship->shields = 60;
	PicturedFighter* enemy = pictured(900, 700);
	enemy->direction = 45;
	std::unique_ptr<Special> s = special("Ambush", 150, 0, 20);

	s->buttonDown(ship, nullptr);
	EXPECT_EQ(ship->energy, 20) << "no target: nothing, at no cost";
	EXPECT_EQ(s->cooldown, 0);

	std::srand(3);
	// The landing angle in degrees is the target's heading of 45 plus rand() % 360, drawn from the
	// same seed as the press.
	float a = 45 + (float)(std::rand() % 360);
	std::srand(3);
	s->buttonDown(ship, enemy);
	EXPECT_NEAR(std::hypot(ship->x - 900, ship->y - 700), 150, 1e-2);
	// 57.29578 is degrees per radian, which turns a into the radians that cos takes.
	EXPECT_NEAR(ship->x, 900 + 150 * std::cos(a / 57.29578f), 1e-2);
	// The ship ends facing -a, with its shields at 0, one stall and the price of 20 taken.
	EXPECT_FLOAT_EQ(ship->direction, -a);
	EXPECT_EQ(ship->shields, 0);
	EXPECT_EQ(ship->stalls, 1);
	EXPECT_EQ(ship->energy, 0);

	// Beside something that is not a fighter, on the line from the ship, the heading kept.
	Junk* piece = junk(1000, 100);
	ship->x = 400;
	ship->y = 100;
	ship->energy = 20;
	// reset comes before the second press, which the expectations below need to take effect.
	s->reset(ship);
	s->buttonDown(ship, piece);
	EXPECT_NEAR(ship->x, 1150, 1e-2);
	EXPECT_NEAR(ship->y, 100, 1e-2);
	EXPECT_FLOAT_EQ(ship->direction, -a);
}

TEST_F(MovementSpecials, VorlashLeadsBothByPointSixSecondsTheShortWayRound)
{
	// The ship aims where the target will be 0.6 s on, relative to its own drift. A target at
	// (600, 500) moving 100 px/s in y is then 60 px further on, so the aim is atan2(60, 100). If
	// the ship drifts the same way, the aim is straight along x. In a world 2000 wide, 1990 to 10
	// is 20 px forward, angle 0, and 10 to 1990 is 20 px back, angle π.
	struct Case {
		float shipX, shipY, shipVx, shipVy;
		float targetX, targetY, targetVx, targetVy;
		float wantAngle; // radians
	} cases[] = {
		// Across the edge of a world 2000 wide: forward, not back across the whole world.
		{1990, 500, 0, 0, 10, 500, 0, 0, 0},
		{10, 500, 0, 0, 1990, 500, 0, 0, 3.1415927f},
		// A target at 100 px moving across at 100 px/s is met 60 px further on.
		{500, 500, 0, 0, 600, 500, 0, 100, std::atan2(60.0f, 100.0f)},
		// The ship's own drift is led the same way.
		{500, 500, 0, 100, 600, 500, 0, 100, 0},
	};
	for (const Case& c : cases) {
		PicturedFighter* ship = pictured(c.shipX, c.shipY, 30);
		ship->vx = c.shipVx;
		ship->vy = c.shipVy;
		PicturedFighter* enemy = pictured(c.targetX, c.targetY);
		enemy->vx = c.targetVx;
		enemy->vy = c.targetVy;
		std::unique_ptr<Special> s = special("Vorlash", 200, 0, 30);
		s->buttonDown(ship, enemy);
		// Subtracting the ship's starting velocity leaves only the push, whose length must be 200.
		float gotVx = ship->vx - c.shipVx, gotVy = ship->vy - c.shipVy;
		EXPECT_NEAR(std::hypot(gotVx, gotVy), 200, 1e-2) << c.shipX;
		EXPECT_NEAR(gotVx, 200 * std::cos(c.wantAngle), 0.05f) << c.shipX << " " << c.targetVy;
		EXPECT_NEAR(gotVy, 200 * std::sin(c.wantAngle), 0.05f) << c.shipX << " " << c.targetVy;
		EXPECT_EQ(ship->energy, 0);
	}

	PicturedFighter* ship = pictured(0, 0, 30);
	std::unique_ptr<Special> s = special("Vorlash", 200, 0, 30);
	s->buttonDown(ship, nullptr);
	EXPECT_EQ(ship->energy, 30) << "no target: nothing, at no cost";
	// A trailStart still at 0 means no trail was begun.
	EXPECT_EQ(trailOf(s)->trailStart, 0);
}

// A Dash on a ship at (400, 240), in view 0 whose camera is at the origin;
// the frames are 20 ms of the battle clock.
class GhostTrails : public MovementSpecials {
protected:
	// Sets frames of 0.02 s on a clock starting at 10000, makes a green ship with 1000 energy, and
	// resets the Dash on that ship. trail points into the dash itself.
	void SetUp() override
	{
		MovementSpecials::SetUp();
		env.dt = 0.02f;
		env.clock = start;
		ship = pictured(400, 240, 1000, 0x00ff00);
		dash = special("Dash", 0, 0, 1, 10);
		dash->reset(ship);
		trail = trailOf(dash);
	}
	// Steps frames of 20 ms up to the clock `until`, recording the clock of each new ghost.
	void runUntil(int until)
	{
		while (env.clock < until) {
			// The clock is advanced before comp, so the first comp after a press already sees 20
			// ms elapsed.
			env.clock += 20;
			int before[GhostTrail::slots];
			// A snapshot of the slot times. A slot whose time differs after comp has taken a new
			// ghost at that clock.
			std::copy(trail->ghostTimes, trail->ghostTimes + GhostTrail::slots, before);
			dash->comp(ship);
			for (int i = 0; i < GhostTrail::slots; ++i)
				if (trail->ghostTimes[i] != before[i])
					taken.push_back(trail->ghostTimes[i]);
		}
	}
	// Green ink of the ghosts on the screen, which the ship itself is not drawn to.
	int greenInk()
	{
		SDL_FillRect(screen, nullptr, 0);
		// Only the ghosts are drawn in view 0, so any green pixel belongs to a ghost.
		dash->draw(ship, 0);
		int n = 0;
		for (int y = 0; y < 480; ++y)
			for (int x = 0; x < 800; ++x) {
				Uint8 r, g, b;
				SDL_GetRGB(testPixel(screen, x, y), screen->format, &r, &g, &b);
				n += g > 0;
			}
		return n;
	}

	const int start = 10000;
	PicturedFighter* ship = nullptr;
	std::unique_ptr<Special> dash;
	GhostTrail* trail = nullptr;
	std::vector<int> taken;
};

TEST_F(GhostTrails, AGhostEveryTenthOfASecondForTwoSeconds)
{
	dash->buttonDown(ship, nullptr);
	EXPECT_EQ(trail->trailStart, start);
	runUntil(start + 3000);
	ASSERT_FALSE(taken.empty());
	// Ghosts come at start + 100, 200, … 1900, which makes 19. None comes at the 2000 ms mark,
	// when the trail ends.
	EXPECT_EQ(taken.front(), start + 100);
	EXPECT_EQ(taken.back(), start + 1900);
	EXPECT_EQ(taken.size(), 19u);
	EXPECT_EQ(trail->trailStart, 0);
	EXPECT_EQ(ghostCount(*trail), 7) << "a slot is reused once its ghost is 700 ms old";
}

TEST_F(GhostTrails, GhostsDarkenAtEveryStepAndShowFor700Ms)
{
	ship->vx = 0;
	dash->buttonDown(ship, nullptr);
	runUntil(start + 100);
	ASSERT_EQ(ghostCount(*trail), 1);
	SDL_Surface* ghost = trail->ghostImages[0];
	Uint8 r, g, b;
	SDL_GetRGB(testPixel(ghost, 0, 0), ghost->format, &r, &g, &b);
	// A black shade at alpha 85 over green 255 leaves 255 * (255 - 85) / 255 = 170.
	EXPECT_NEAR(g, 255 * 170 / 255, 2) << "one shade of black at alpha 85";
	EXPECT_EQ(ship->picture->w, ghost->w);
	SDL_GetRGB(testPixel(ship->picture, 0, 0), ship->picture->format, &r, &g, &b);
	EXPECT_EQ(g, 255) << "the ship's own picture is left alone";

	ship->x = 100; // the later ghosts elsewhere
	runUntil(start + 1900);
	ASSERT_EQ(taken.back(), start + 1900);
	// The ghosts taken from 1300 ms on are still shown at 2000 ms.
	EXPECT_GT(greenInk(), 0);
	runUntil(start + 2600);
	EXPECT_GT(greenInk(), 0) << "the last ghost is shown up to 700 ms";
	// The last ghost, taken at 1900, is 700 ms old at 2600 and 720 ms old at 2620.
	runUntil(start + 2620);
	EXPECT_EQ(greenInk(), 0) << "and no longer";
	EXPECT_EQ(ghostCount(*trail), 7) << "the pictures stay in their slots";

	dash->end(ship);
	// end frees every ghost picture and zeroes the slot times, slot 3 among them.
	EXPECT_EQ(ghostCount(*trail), 0);
	EXPECT_EQ(trail->ghostTimes[3], 0);
}

TEST_F(GhostTrails, ASecondDashRestartsTheTrailAndKeepsTheGhosts)
{
	dash->buttonDown(ship, nullptr);
	// By 480 ms the ghosts at 100, 200, 300 and 400 have been taken.
	runUntil(start + 480);
	std::vector<int> before = taken;
	ASSERT_EQ(before.size(), 4u);
	env.clock = start + 500;
	dash->buttonDown(ship, nullptr);
	ASSERT_EQ(trail->trailStart, start + 500) << "the cooldown of 0.1 s is over";
	EXPECT_EQ(ghostCount(*trail), 4);
	runUntil(start + 3000);
	// The new trail counts from 500: its first ghost comes at 600 and its last at 500 + 1900 =
	// 2400. That adds 19 to the 4 already kept.
	EXPECT_EQ(taken[4], start + 600);
	EXPECT_EQ(taken.back(), start + 2400);
	EXPECT_EQ(taken.size(), 4u + 19u);
}

TEST_F(GhostTrails, NoGhostWithoutAPictureAndEachSlotWaitsForItsGhostToFade)
{
	// A width of 0 gives the ship no picture, so its trail has nothing to copy.
	PicturedFighter* bare = pictured(400, 240, 1000, 0, 0, 0);
	std::unique_ptr<Special> vorlash = special("Vorlash", 10, 0, 1, 10);
	vorlash->reset(bare);
	vorlash->buttonDown(bare, ship);
	GhostTrail* bareTrail = trailOf(vorlash);
	for (int t = 20; t <= 2000; t += 20) {
		env.clock = start + t;
		vorlash->comp(bare);
	}
	EXPECT_EQ(ghostCount(*bareTrail), 0);
	// draw runs over slots that are all empty.
	vorlash->draw(bare, 0);

	// A clock below 700 ms finds no slot free yet.
	env.clock = 200;
	dash->buttonDown(ship, nullptr);
	runUntil(600);
	EXPECT_TRUE(taken.empty());
	runUntil(800);
	EXPECT_EQ(taken, (std::vector<int>{700, 800}));
}

TEST_F(GhostTrails, TheTwoShadesAreTheSamePicture)
{
	std::unique_ptr<Special> vorlash = special("Vorlash", 10, 0, 1, 10);
	SDL_Surface* a = trail->shade;
	SDL_Surface* b = trailOf(vorlash)->shade;
	ASSERT_TRUE(a && b);
	ASSERT_EQ(a->w, 50);
	ASSERT_EQ(b->h, 50);
	for (int y = 0; y < 50; y += 7)
		for (int x = 0; x < 50; x += 7) {
			Uint8 r1, g1, b1, a1, r2, g2, b2, a2;
			SDL_GetRGBA(testPixel(a, x, y), a->format, &r1, &g1, &b1, &a1);
			SDL_GetRGBA(testPixel(b, x, y), b->format, &r2, &g2, &b2, &a2);
			// Every seventh pixel is sampled. All colour channels are 0 and alpha is 85 in both
			// shades, so both are the same black at alpha 85.
			EXPECT_EQ(r1 + g1 + b1 + r2 + g2 + b2, 0);
			EXPECT_EQ(a1, 85);
			EXPECT_EQ(a2, 85);
		}
	// Only the Vorlash shade is checked for the per-surface alpha flag.
	EXPECT_TRUE(b->flags & SDL_SRCALPHA);
}

} // namespace
