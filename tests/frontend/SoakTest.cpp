// Long runs on the largest shipped map: fifty battles in a row through the
// battle set-up, each left from the pause popup after a minute, and one
// battle of ten minutes. Neither the heap nor any of the battle's lists may
// keep growing. The figures are printed for the record.
#include "frontend/BattleSetup.h"

#include "battle/DistressPoint.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Hud.h"
#include "battle/HumanPlayer.h"
#include "battle/Message.h"
#include "battle/Pixy.h"
#include "battle/Ship.h"
#include "components/Reactor.h"
#include "frontend/ProfileChooser.h"
#include "media/core/FTimer.h"
#include "media/draw/GraphicalEffect.h"
#include "media/draw/Quillo.h"
#include "media/draw/TurnedPictures.h"
#include "support/BattleHarness.h"
#include "support/GameCopy.h"
#include "support/StartedGame.h"
#include "support/MenuScript.h"
#include "support/PopupClicks.h"
#include "weapons/Projectile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The widest world of the shipped maps (3000 x 3000), with the most fighters.
const char* const largestMap = "maps/exodus.brm";
const int mapTier = 3;
const int framesPerSecond = 1000 / BattleHarness::FrameMs;
const int minute = 60 * framesPerSecond;

size_t heapInUse()
{
	return mallinfo2().uordblks;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The game started in a copy of its folder, with one pilot whose ship has
// random entry-level parts (as a new profile gets them) and takes no damage,
// so that no battle is decided before the pilot leaves it.
class Soak : public StartedGame {
protected:
	void SetUp() override
	{
#if defined(__SANITIZE_ADDRESS__)
		GTEST_SKIP() << "the soak measures the heap, which the sanitizer's quarantine hides";
#endif
		StartedGame::SetUp();
		std::srand(36);
	}

	// The largest map with one objective in place of its own, which its
	// fighters may meet within the minute: ten minutes to pass. Its path.
	std::string tenMinuteMap()
	{
		const char* const path = "maps/soak.brm";
		std::ifstream in(largestMap);
		std::stringstream text;
		text << in.rdbuf();
		std::string level = text.str();
		const size_t from = level.find("<Objective");
		const size_t to = level.find("</Level>");
		EXPECT_TRUE(from != std::string::npos && to != std::string::npos) << largestMap;
		if (from != std::string::npos && to != std::string::npos)
			level.replace(from, to - from, "<Objective type=\"TimeAfter\" time=\"600\"/>\n\t");
		std::ofstream(path) << level;
		return path;
	}
};

// The largest of the battle's lists seen so far, sampled once a second.
struct ListPeaks {
	int pixies = 0, effects = 0, messages = 0, distressPoints = 0, projectiles = 0;

	void sample(const HumanPlayer& player)
	{
		pixies = std::max(pixies, env.pixies->size());
		effects = std::max(effects, env.effects->size());
		messages = std::max(messages, env.messages->size() + player.messages->size());
		distressPoints = std::max(distressPoints, env.distressPoints->size());
		projectiles = std::max(projectiles, env.projectiles->size());
	}
	std::string describe() const
	{
		std::ostringstream out;
		out << "particles " << pixies << ", effects " << effects << ", messages " << messages << ", distress points "
			<< distressPoints << ", projectiles " << projectiles;
		return out.str();
	}
};

// The pilot's distress signal: four quick presses of the reactor switch
// lock it on, which tells every player and marks the ship on their radars.
void sendDistress(HumanPlayer* player)
{
	Reactor* reactor = player->object->getReactor();
	for (int i = 0; reactor && i < 4; ++i)
		reactor->keyDown(player);
}

} // namespace

TEST_F(Soak, FiftyBattlesLeftFromThePausePopupLeaveTheHeapAsItWas)
{
	HumanPlayer* player = new HumanPlayer("Soak", 0); // shutdown deletes it
	shipSetup(player);
	player->object->invulnerable = true;
	env.players[0] = player;
	env.numPlayers = 1;
	env.gameMode = MODE_MAP_TEAMS;
	env.mission.file = tenMinuteMap();
	env.mission.cpuTier = mapTier;
	env.mission.droneTier = mapTier;

	// One script for every battle: its clock runs on from one to the next,
	// as the game's does.
	const int battles = 50;
	MenuScript script;
	for (int i = 0; i < battles; ++i) {
		script.on("battle", minute).within(2 * minute).press(SDLK_LCTRL);
		clickPopup(script, "Paused", {"Resume", "Mute", "Quit"}, 2);
		script.on("results").press(SDLK_RETURN);
	}
	// The heap after each battle, and the part of it that the bounded
	// drawing caches hold (ship pictures turned by heading, turned arrows,
	// traced shapes).
	std::vector<size_t> heap, turned;
	int won = 0;
	const auto start = std::chrono::steady_clock::now();
	testing::internal::CaptureStdout();
	const bool ran = script.run([&] {
		for (int i = 0; i < battles; ++i) {
			won += startGame(env.players, 1, 0);
			// The particles and effects of the battle stay until the next
			// one renews their lists.
			env.pixies->free();
			env.effects->free();
			heap.push_back(heapInUse());
			turned.push_back(TurnedPictures::totalBytes() + hudArrowBytes() + QLO_TracedShapeBytes());
		}
	});
	const std::string printed = testing::internal::GetCapturedStdout();
	ASSERT_TRUE(ran) << script.failure() << "\n" << printed;
	ASSERT_EQ(heap.size(), size_t(battles));
	EXPECT_EQ(won, 0) << "battles were left before their objectives were met";
	const double took = secondsSince(start);

	// The first battles fill the allocator's free lists and the buffers that
	// last the whole run. The pilot's ship keeps its pictures turned by
	// heading from battle to battle; they fill up to one per 2-degree step as
	// its headings come, and are counted apart with the other drawing caches. Anything else a battle left
	// behind would grow the rest by a share per battle.
	const double fifth = double(heap[4]) - double(turned[4]);
	const double last = double(heap.back()) - double(turned.back());
	std::printf("heap after battle 5: %zu bytes (%zu in drawing caches), after battle 50: %zu bytes (%zu); "
				"the rest %+.3f %%; %d battles in %.1f s\n",
		heap[4], turned[4], heap.back(), turned.back(), (last - fifth) / fifth * 100, battles, took);
	EXPECT_LE(std::abs(last - fifth), fifth / 100);
}

TEST_F(Soak, TenMinutesOfOneBattleKeepTheListsAndTheHeapBounded)
{
	BattleHarness battle(36);
	ASSERT_TRUE(battle.loadMap(tenMinuteMap(), 1, mapTier));
	HumanPlayer* player = battle.player(0);
	player->object->invulnerable = true;
	// The pilot turns and fires the whole time, and calls for help every ten
	// seconds.
	const int frames = 10 * minute;
	battle.hold(0, frames, player->keyLeft);
	battle.hold(0, frames, player->keyWeapon1);

	ListPeaks firstMinute, rest;
	// The heap at the end of each minute, and what the drawing caches held
	// then: the ship pictures turned by heading, the HUD's turned arrows and
	// the traced shapes.
	std::vector<size_t> heap, caches;
	std::vector<int> tables;
	const auto start = std::chrono::steady_clock::now();
	for (int f = 0; f < frames && !battle.loop().done; ++f) {
		if (f % (10 * framesPerSecond) == 0)
			sendDistress(player);
		battle.frame(f % 10 == 0);
		if (f % framesPerSecond == 0)
			(f < minute ? firstMinute : rest).sample(*player);
		if ((f + 1) % minute == 0) {
			heap.push_back(heapInUse());
			caches.push_back(TurnedPictures::totalBytes() + hudArrowBytes() + QLO_TracedShapeBytes());
			tables.push_back(TurnedPictures::tableCount());
		}
	}
	const double took = secondsSince(start);
	// The ten minutes are up on the last frame or the next redraw.
	battle.run(framesPerSecond, true);
	EXPECT_EQ(battle.loop().result, 1);
	ASSERT_EQ(heap.size(), 10u);

	std::printf("first minute: %s\nminutes 2 to 10: %s\n%d frames in %.1f s\nheap (caches) by minute:",
		firstMinute.describe().c_str(), rest.describe().c_str(), frames, took);
	for (size_t m = 0; m < heap.size(); ++m)
		std::printf(" %zu (%zu)", heap[m], caches[m]);
	std::printf("\n");

	// Particles, effects and projectiles each die within seconds (at the
	// end of their lifetime or range), so what is alive at once depends on
	// how busy the battle is, not on how long it has run: none of the lists
	// may outgrow twice its busiest second of the first minute, nor a floor
	// for a quiet start. Anything kept for good would pass that within nine
	// minutes. The pilot calls for help every 10 s: one message of 2 s at a
	// time, and the distress points of the last 20 s, two at most.
	EXPECT_GT(rest.pixies, 0);
	EXPECT_LE(rest.pixies, std::max(1000, 2 * firstMinute.pixies));
	EXPECT_LE(rest.effects, std::max(50, 2 * firstMinute.effects));
	EXPECT_GT(rest.projectiles, 0);
	EXPECT_LE(rest.projectiles, std::max(300, 2 * firstMinute.projectiles));
	EXPECT_EQ(rest.messages, 1);
	EXPECT_GE(rest.distressPoints, 1);
	EXPECT_LE(rest.distressPoints, 2);
	// After the first minute the heap grows only while the caches fill, each
	// bounded by its headings (and the arrows' teams and scales, the shapes'
	// count); what else it holds stays within 1 %, and over the last five
	// minutes moves by less than 1 %. How soon the caches are full depends
	// on how the map's ships move (a slow carrier turns through its headings
	// over minutes, the arrows toward far ships through theirs), not on the
	// caches: they take no new picture tables after the first minute, and
	// by the tenth they have settled, the last minute adding less than 1 %
	// of what they hold, where a cache without bound would keep growing.
	std::vector<double> beside;
	for (size_t m = 0; m < heap.size(); ++m)
		beside.push_back(double(heap[m]) - double(caches[m]));
	for (size_t m = 1; m < heap.size(); ++m)
		EXPECT_LE(beside[m], beside[0] * 1.01) << "minute " << m + 1;
	const auto lastFive = std::minmax_element(beside.begin() + 5, beside.end());
	EXPECT_LE(*lastFive.second - *lastFive.first, double(heap[5]) / 100);
	EXPECT_EQ(tables.back(), tables.front());
	EXPECT_LE(double(caches[9]) - double(caches[8]), double(caches[9]) / 100);
}
