// The weapon direction editor on the shipped game: held keys turn the
// selected weapon with wrapping, left and right switch only to a weapon that
// exists, and the ready player ends the screen.
#include "frontend/RotateWeapons.h"

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/HeldControls.h"
#include "battle/HumanPlayer.h"
#include "frontend/ProfileChooser.h"
#include "media/input/GameButtons.h"
#include "support/MenuScript.h"
#include "weapons/WeaponBase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Turns {
	float afterUp = -1, afterDown = -1;
	float weapon1 = -1, weapon2 = -1;
	bool ran = false;
};

void hold(SDLKey key, bool down)
{
	keystates[key] = down ? 1 : 0;
}

// Weapon 1 starts at 355 and weapon 2 at 90; up is held one frame, then down
// one frame from 0; then Right and up for one frame; then ready.
Turns run(bool withSecondWeapon)
{
	Turns t;
	HumanPlayer* player = nullptr;
	MenuScript script;
	script.on("rotate weapons", 1).call([] { hold(SDLK_w, true); });
	script.after(1).call([&] {
		hold(SDLK_w, false);
		t.afterUp = player->object->getWeapon(1)->direction;
		player->object->getWeapon(1)->direction = 0;
		hold(SDLK_s, true);
	});
	script.after(1).call([&] {
		hold(SDLK_s, false);
		t.afterDown = player->object->getWeapon(1)->direction;
	});
	script.after(1).press(SDLK_d).call([] { hold(SDLK_w, true); });
	script.after(1).call([] { hold(SDLK_w, false); });
	script.after(1).press(SDLK_y);
	t.ran = script.runInGameCopy([&] {
		EXPECT_EQ(runGameInProcess([&] {
			bindGameButtons();
			player = new HumanPlayer("Wren", 1);
			shipSetup(player);
			FightingObject* ship = player->object;
			ASSERT_NE(ship->getWeapon(1), nullptr);
			ASSERT_NE(ship->getWeapon(2), nullptr);
			if (!withSecondWeapon) {
				delete ship->getWeapon(2);
				ship->setWeapon(2, nullptr);
			}
			ship->getWeapon(1)->direction = 355;
			if (withSecondWeapon)
				ship->getWeapon(2)->direction = 90;
			env.players[0] = player;
			env.views[0] = SDL_Rect{0, 0, 800, 480};
			env.numPlayers = 1;
			rotateWeapons();
			t.weapon1 = ship->getWeapon(1)->direction;
			if (withSecondWeapon)
				t.weapon2 = ship->getWeapon(2)->direction;
			env.players[0] = nullptr;
			delete player;
		}),
			0);
	});
	EXPECT_TRUE(t.ran) << script.failure();
	return t;
}

TEST(RotateWeapons, TurnsWrapAndSwitchToTheOtherWeapon)
{
	const Turns t = run(true);
	EXPECT_EQ(t.afterUp, 0);
	EXPECT_EQ(t.afterDown, 355);
	EXPECT_EQ(t.weapon1, 355);
	EXPECT_EQ(t.weapon2, 95);
}

TEST(RotateWeapons, StaysOnTheOnlyWeapon)
{
	const Turns t = run(false);
	EXPECT_EQ(t.afterUp, 0);
	EXPECT_EQ(t.weapon1, 0);
}

} // namespace
