#include "battle/BattleLoop.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/HumanPlayer.h"
#include "battle/Objective.h"
#include "frontend/Popup.h"
#include "media/audio/GameSound.h"
#include "media/audio/MixLevels.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/Video.h"
#include "media/text/Fonts.h"

#include "support/BattleHarness.h"
#include "support/GameCopy.h"
#include "support/StartedGame.h"
#include "support/MenuScript.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Whole battles in a copy of the game folder with the game started.
class BattleRun : public StartedGame {
protected:
	// One human ship and the given computer drones, nothing else.
	static WorldRecipe duel(int drones)
	{
		WorldRecipe r;
		r.width = 1600;
		r.height = 1600;
		r.humans = 1;
		r.ships = r.turrets = 0;
		r.drones = drones;
		r.projectiles = r.junk = r.walls = 0;
		return r;
	}

	struct Spot {
		int x, y;
	};
	// The centre of a button of the pause popup.
	static Spot pauseButton(int index, bool muted)
	{
		const PopupLayout box = layOutPopup(RS20Font, "Paused", {"Resume", muted ? "Unmute" : "Mute", "Quit"});
		const SDL_Rect& b = box.buttons[size_t(index)];
		return Spot{box.x0 + b.x + b.w / 2, box.y0 + b.y + b.h / 2};
	}

	// The duel's whole battle under the script; -1 when it did not run.
	static int playScripted(MenuScript& script, unsigned seed, int drones)
	{
		int result = -1;
		EXPECT_TRUE(script.run([&] {
			BattleHarness battle(seed);
			ASSERT_TRUE(battle.build(duel(drones)));
			result = battle.playGame();
		})) << script.failure();
		return result;
	}
};

// Reported to the test at every frame hook.
std::function<void(const std::string&, int)> onFrame;

void forwardFrame(const char* screenName, int frame)
{
	if (onFrame)
		onFrame(screenName, frame);
}

double meanBrightness()
{
	SDL_LockSurface(screen);
	double sum = 0;
	for (int y = 0; y < screen->h; y += 4) {
		const Uint32* row =
			reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
		for (int x = 0; x < screen->w; x += 4) {
			Uint8 r, g, b;
			SDL_GetRGB(row[x], screen->format, &r, &g, &b);
			sum += r + g + b;
		}
	}
	SDL_UnlockSurface(screen);
	return sum / ((screen->w / 4) * (screen->h / 4) * 3.0);
}

// What the test sees of a redrawn frame, at the next frame's hook.
struct Redraw {
	Uint32 tick;
	double clock;
	std::string lastText;
	double brightness;
	bool locked;
};

TEST_F(BattleRun, WonBattleShowsItsBannerAndEndsThreeSecondsAfterTheDecision)
{
	BattleHarness battle(3);
	ASSERT_TRUE(battle.build(duel(0)));
	Uint32 countdownStart = 0, battleStart = 0;
	std::vector<Redraw> redraws;
	onFrame = [&](const std::string& name, int frame) {
		if (name == "countdown" && frame == 0)
			countdownStart = battle.ticks.get();
		if (name != "battle")
			return;
		if (frame == 0)
			battleStart = battle.ticks.get();
		else if (env.clock - env.lastDraw == BattleHarness::FrameMs)
			redraws.push_back(
				{battle.ticks.get(), env.clock, Typerra::buffer, meanBrightness(), (*env.objectives)[0]->locked});
		// A white scene, on which the banner's darkening shows.
		SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
	};
	setFrameHook(forwardFrame);
	EXPECT_EQ(battle.playGame(), 1);
	const Uint32 end = battle.ticks.get();
	onFrame = nullptr;

	EXPECT_GE(battleStart - countdownStart, 3000u);
	EXPECT_LE(battleStart - countdownStart, 3030u);
	// Decided at the first redraw, which locked the objectives.
	ASSERT_GE(redraws.size(), 10u);
	EXPECT_TRUE(redraws[0].locked);
	EXPECT_GE(end - battleStart, 3000u);
	EXPECT_LE(end - battleStart, 3100u);
	EXPECT_EQ(redraws[1].lastText, "3.0");
	EXPECT_EQ(redraws.back().lastText, "0.0");
	double previous = 3.0, early = 0, late = 1e9;
	for (size_t i = 1; i < redraws.size(); ++i) {
		const Redraw& r = redraws[i];
		const double shown = std::atof(r.lastText.c_str());
		EXPECT_LE(shown, previous) << "at " << r.clock;
		previous = shown;
		if (shown >= 1.5 && shown <= 2.5)
			early = r.brightness;
		if (shown <= 0.3)
			late = std::min(late, r.brightness);
	}
	EXPECT_LT(late, early * 0.4);
	EXPECT_EQ(meanBrightness(), 0.0);
}

TEST_F(BattleRun, LostBattleReturnsTwo)
{
	BattleHarness battle(4);
	ASSERT_TRUE(battle.build(duel(1)));
	battle.player(0)->object->damage(1000000, true);
	EXPECT_EQ(battle.playGame(), 2);
}

TEST_F(BattleRun, RedrawsEvery250MsWhenEveryFrameOverruns)
{
	BattleHarness battle(5);
	ASSERT_TRUE(battle.build(duel(0)));
	std::vector<double> drawnAt;
	onFrame = [&](const std::string& name, int) {
		if (name != "battle")
			return;
		if (drawnAt.empty() || drawnAt.back() != env.lastDraw)
			drawnAt.push_back(env.lastDraw);
		// The frame's work takes 25 ms of its 20 ms period.
		battle.ticks.advance(25);
	};
	setFrameHook(forwardFrame);
	EXPECT_EQ(battle.playGame(), 1);
	onFrame = nullptr;
	ASSERT_GE(drawnAt.size(), 13u);
	for (size_t i = 2; i < drawnAt.size(); ++i) {
		EXPECT_GE(drawnAt[i] - drawnAt[i - 1], 250) << i;
		EXPECT_LE(drawnAt[i] - drawnAt[i - 1], 275) << i;
	}
}

// The music plays ducked under the battle from the countdown on, also when
// the popup's Unmute starts it again, and at full volume once it is over.
TEST_F(BattleRun, PausePopupMutesUnmutesTheDuckedMusicAndResumesWithoutLosingTime)
{
	MenuScript script;
	double beforePause = 0, afterPause = 0;
	Uint32 frameAfterPause = 0;
	auto click = [&](int button, bool muted) {
		const Spot at = pauseButton(button, muted);
		script.click(at.x, at.y);
	};
	const int ducked = int(duckedMusicVolume * MIX_MAX_VOLUME);
	script.on("countdown", 0).call([=] { EXPECT_EQ(Mix_VolumeMusic(-1), ducked); });
	script.on("battle", 5).call([&] { beforePause = env.clock - env.startTime; }).press(SDLK_LCTRL);
	script.on("popup", 3).call([] {
		EXPECT_FALSE(isMuted());
		EXPECT_NE(Mix_PlayingMusic(), 0);
	});
	click(1, false);
	script.on("popup", 3).call([] {
		EXPECT_TRUE(isMuted());
		EXPECT_EQ(Mix_PlayingMusic(), 0);
	});
	click(1, true);
	script.on("popup", 3).call([=] {
		EXPECT_FALSE(isMuted());
		EXPECT_NE(Mix_PlayingMusic(), 0);
		EXPECT_EQ(Mix_VolumeMusic(-1), ducked);
	});
	click(0, false);
	script.on("battle", 6).call([&] {
		afterPause = env.clock - env.startTime;
		frameAfterPause = env.frameMs;
	});
	script.on("battle", 9).press(SDLK_LCTRL);
	script.on("popup", 1);
	click(2, false);
	EXPECT_EQ(playScripted(script, 6, 1), 0);
	EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
	// Nine popup frames of 20 ms went by; the battle clock skipped them and
	// the time objectives go on from where they stood.
	EXPECT_LE(frameAfterPause, 40u);
	EXPECT_GE(afterPause, beforePause);
	EXPECT_LE(afterPause, beforePause + 60);
}

TEST_F(BattleRun, QuitDuringTheBannerReturnsTheDecision)
{
	MenuScript script;
	script.on("battle", 20).press(SDLK_LCTRL);
	script.on("popup", 1);
	const Spot quit = pauseButton(2, false);
	script.click(quit.x, quit.y);
	EXPECT_EQ(playScripted(script, 7, 0), 1);
}

// A fighter in a human player's hands that counts the shots asked of it.
class TriggerCount : public FightingObject {
public:
	bool damage(int, bool) override { return false; }
	void saveToXML(TiXmlElement*) override {}
	int getHP() override { return 100; }
	void fire(int weapon, CObject*) override { ++shots[weapon == 1 ? 0 : 1]; }
	int shots[2] = {0, 0};
};

TEST_F(BattleRun, ScreenshotAndMarkerKeysReachEveryPlayer)
{
	BattleHarness battle(8);
	WorldRecipe r = duel(1);
	r.humans = 2;
	ASSERT_TRUE(battle.build(r));
	TriggerCount triggers[2];
	FightingObject* ships[2];
	for (int i = 0; i < 2; ++i) {
		HumanPlayer* p = battle.player(i);
		ships[i] = p->object;
		p->object = &triggers[i];
		p->keyWeapon1 = SDLK_0;
		p->keyWeapon2 = SDLK_m;
	}
	battle.press(2, SDLK_0);
	battle.press(3, SDLK_m);
	testing::internal::CaptureStdout();
	battle.run(5, true);
	const std::string printed = testing::internal::GetCapturedStdout();
	for (int i = 0; i < 2; ++i) {
		battle.player(i)->object = ships[i];
		EXPECT_EQ(triggers[i].shots[0], 1) << i;
		EXPECT_EQ(triggers[i].shots[1], 1) << i;
	}
	EXPECT_NE(printed.find("\nMARK\n\n"), std::string::npos) << printed;
	int shots = 0;
	for (const auto& entry : std::filesystem::directory_iterator("."))
		shots += entry.path().filename().string().rfind("shot", 0) == 0;
	EXPECT_EQ(shots, 1);
}

TEST_F(BattleRun, SameSeedAndScriptGiveTheSameBattle)
{
	WorldRecipe r;
	r.width = 2400;
	r.height = 1600;
	r.humans = 2;
	r.ships = 8;
	r.drones = 8;
	r.turrets = 4;
	r.projectiles = 60;
	r.junk = 20;
	r.walls = 10;
	std::vector<std::uint64_t> hashes;
	// With real weapons the battle may be decided before the 1500th frame;
	// both runs then end at the same frame.
	std::vector<int> frames;
	for (int run = 0; run < 2; ++run) {
		BattleHarness battle(11);
		ASSERT_TRUE(battle.build(r));
		battle.hold(0, 600, SDLK_w);
		battle.hold(100, 400, SDLK_a);
		battle.press(50, SDLK_h);
		battle.press(700, SDLK_y);
		const std::uint64_t start = battle.hash();
		battle.run(1500, true);
		EXPECT_GT(battle.frames(), 100);
		EXPECT_LE(battle.frames(), 1500);
		EXPECT_NE(battle.hash(), start);
		hashes.push_back(battle.hash());
		frames.push_back(battle.frames());
	}
	EXPECT_EQ(frames[0], frames[1]);
	EXPECT_EQ(hashes[0], hashes[1]);
}

} // namespace
