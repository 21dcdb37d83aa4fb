// Start-up after the splashes and logo, and shutdown, run in this process
// as the menu tests run them.
#include "battle/Environment.h"
#include "media/audio/AXMixer.h"
#include "media/audio/GameSound.h"
#include "media/core/FTimer.h"
#include "media/core/FileUtils.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageHolder.h"
#include "media/draw/ImageTables.h"
#include "media/text/Fonts.h"
#include "support/GameCopy.h"
#include "support/MenuScript.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

// The callback runs inside the game, so it checks what start-up loaded; the checks after it show
// what shutdown released, and the second pass proves that a second start-up works after a first
// shutdown.
TEST(StartupInProcess, TheShippedGameStartsAndShutsDownTwiceInARow)
{
	GameCopy game;
	ASSERT_TRUE(game.ok());
	size_t firstHulls = 0;
	for (int run = 0; run < 2; ++run) {
		SCOPED_TRACE(run);
		// Stdout is captured on each pass so that any "Failed" line printed by start-up fails the
		// run.
		testing::internal::CaptureStdout();
		bool ran = false;
		EXPECT_EQ(runGameInProcess([&] {
			ran = true;
			EXPECT_NE(shipImage, nullptr);
			EXPECT_NE(objectImages.find(200), nullptr);
			EXPECT_EQ(music.size(), 3u);
			const size_t hulls = env.shipFactory.hullDefs[0].size();
			EXPECT_GT(hulls, size_t(0));
			if (run == 0)
				firstHulls = hulls;
			// Run 0 records the hull count and run 1 must match it.
			EXPECT_EQ(hulls, firstHulls) << "the definitions were read once";
			EXPECT_FALSE(env.droneFactory.hullDefs.empty());
			EXPECT_NE(env.objectives, nullptr);
			EXPECT_EQ(timer.period, 20.0f);
			EXPECT_NE(RS20Font.getSurface(), nullptr);
			EXPECT_NE(GS45Font.getSurface(), nullptr);
		}),
			0);
		EXPECT_TRUE(ran);
		const std::string output = testing::internal::GetCapturedStdout();
		EXPECT_EQ(output.find("Failed"), std::string::npos) << output;
		// The battle state is left empty for the next run.
		EXPECT_EQ(env.players, nullptr);
		EXPECT_EQ(env.objectives, nullptr);
		// Nothing start-up loaded is left held: pictures, sounds, music.
		EXPECT_EQ(image, nullptr);
		EXPECT_EQ(shipImage, nullptr);
		EXPECT_EQ(animation, nullptr);
		EXPECT_EQ(objectImages.find(200), nullptr);
		EXPECT_TRUE(music.empty());
		EXPECT_TRUE(hit.empty());
		EXPECT_EQ(AX::Aurelix::instance().getNumMusic(), 0u);
		EXPECT_EQ(AX::Aurelix::instance().getNumSounds(), 0u);
	}
}

TEST(StartupInProcess, StartUpRemovesWhatKilledSavesLeftInTheProfileFolder)
{
	GameCopy game;
	ASSERT_TRUE(game.ok());
	// Only the file named like a save plus a suffix inside profiles is expected to go; a whole
	// save, another file there, and the same name outside profiles must keep their contents.
	const std::vector<std::string> kept = {"profiles/Ann.brt", "profiles/notes.txt", "Ann.brt.Ab12Cd"};
	for (const std::string& name : kept)
		std::ofstream(name) << "keep";
	std::ofstream("profiles/Ann.brt.Ab12Cd") << "half a save";
	testing::internal::CaptureStdout();
	EXPECT_EQ(runGameInProcess([] {}), 0);
	const std::string output = testing::internal::GetCapturedStdout();
	EXPECT_FALSE(ioExists("profiles/Ann.brt.Ab12Cd"));
	EXPECT_NE(output.find("Removed profiles/Ann.brt.Ab12Cd, left by a save that did not finish.\n"), std::string::npos)
		<< output;
	for (const std::string& name : kept)
		EXPECT_EQ(fileText(name), "keep") << name;
}

// Started in a TempDir instead of a GameCopy, start-up must stop at data/Components.brd with
// status 1, before any picture load, without running the callback and without leaving players set.
TEST(StartupInProcess, AComponentDefinitionErrorStopsStartUp)
{
	TempDir dir(true);
	testing::internal::CaptureStdout();
	EXPECT_EQ(runGameInProcess([] { ADD_FAILURE() << "the menus ran"; }), 1);
	const std::string output = testing::internal::GetCapturedStdout();
	EXPECT_NE(output.find("data/Components.brd"), std::string::npos) << output;
	EXPECT_EQ(output.find("Failed to load picture"), std::string::npos) << output;
	EXPECT_EQ(env.players, nullptr);
}
