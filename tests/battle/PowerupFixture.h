#ifndef BRANTORA_TESTS_BATTLE_POWERUPFIXTURE_H
#define BRANTORA_TESTS_BATTLE_POWERUPFIXTURE_H

#include <memory>
#include <vector>

#include <SDL.h>

#include "battle/Environment.h"
#include "battle/PowerupKinds.h"
#include "battle/Ship.h"
#include "components/Boosters.h"
#include "components/Engine.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Stealth.h"
#include "media/core/Video.h"
#include "media/draw/CircleRipple.h"
#include "media/draw/SurfaceHelpers.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"
#include "weapons/Projectile.h"

// Power-ups on the dummy screen at 0.02 s a frame: the ship fixture with an
// effect list and a player ship table, the clock at 0. Ships made here are
// freed at the end, with the power-ups they hold; so are the free power-ups,
// the projectiles and the effects.
class PowerupTest : public ShipTest {
protected:
	void SetUp() override
	{
		ShipTest::SetUp();
		env.effects = new List<GraphicalEffect*>();
		env.playerShips = new FightingObject*[4]();
		env.numPlayers = 0;
		env.clock = 0;
		SDL_FillRect(screen, nullptr, 0);
	}
	void TearDown() override
	{
		env.powerups->free();
		env.projectiles->free();
		env.effects->free();
		ships.clear();
		ShipTest::TearDown();
	}

	// A ship at (x, y) with a radius of 3 and no parts.
	Ship* ship(float x, float y)
	{
		ships.emplace_back(new Ship(100, nullptr, "Vega"));
		Ship* s = ships.back().get();
		s->x = x;
		s->y = y;
		s->radius = 3;
		return s;
	}
	// A ship of the next human player.
	Ship* player(float x, float y)
	{
		Ship* s = ship(x, y);
		env.playerShips[env.numPlayers++] = s;
		return s;
	}
	// A player's ship with every part a power-up changes: engine power 100
	// and top speed 200, boosters 40 / 30 / 20, shields up to 80, energy up
	// to 200, a stealth device, and weapon 1 of damage 15 and range 500.
	Ship* equipped(float x = 300, float y = 200)
	{
		Ship* s = player(x, y);
		s->setEngine(new Engine(engineDef(100, 200, 50, 10)));
		Boosters* boosters = new Boosters(boostersDef(40, 1));
		boosters->bckPow.set(30);
		boosters->sidePow.set(20);
		s->setBoosters(boosters);
		s->setShieldGen(new ShieldGen(shieldGenDef(1, 80, 100)));
		s->setReactor(new Reactor(reactorDef(1, 0, 200)));
		s->setStealth(new Stealth(stealthDef(1, 1, 1, 1, 1)));
		s->setWeapon(1, weapon(15, 500));
		return s;
	}
	static WeaponBase* weapon(int damage, int range)
	{
		WeaponDef def = weaponDef(0, 0, 100, 0);
		def.damage = fixedStat(damage);
		def.range = fixedStat(range);
		return new TestWeapon(def);
	}
	// A free power-up in env.powerups.
	template <class P>
	P* drop(float x, float y, float vx = 0, float vy = 0)
	{
		P* p = new P(x, y, vx, vy);
		env.powerups->add(p);
		return p;
	}
	// The ripples appended so far, in order.
	std::vector<CircleRipple*> ripples()
	{
		std::vector<CircleRipple*> out;
		for (env.effects->reset(); env.effects->ready();)
			out.push_back(dynamic_cast<CircleRipple*>(env.effects->iterate()));
		return out;
	}
	static Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) { return SDL_MapRGB(RGB_getFormat(), r, g, b); }
	static SDL_Color colourAt(int x, int y)
	{
		SDL_LockSurface(screen);
		Uint32 p = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch + x * 4);
		SDL_UnlockSurface(screen);
		SDL_Color c;
		SDL_GetRGB(p, screen->format, &c.r, &c.g, &c.b);
		return c;
	}
	static bool lit(int x, int y)
	{
		SDL_Color c = colourAt(x, y);
		return c.r || c.g || c.b;
	}

	std::vector<std::unique_ptr<Ship>> ships;
};

#endif
