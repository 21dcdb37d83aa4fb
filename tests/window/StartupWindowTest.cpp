// The game's executable in a real X11 window on the shipped data set:
// splashes, logo, fonts, audio, definitions, image tables, theme music, then
// the menu flow, and a clean end.
#include "support/ProgramRun.h"
#include "support/XvfbServer.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>

namespace {

bool haveGameData()
{
	struct stat info;
	return stat(BRANTORA_GAME_DIR "/pics/splash_800.png", &info) == 0 &&
		stat(BRANTORA_GAME_DIR "/data/Components.brd", &info) == 0;
}

int count(const std::string& text, const std::string& part)
{
	int n = 0;
	for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
		++n;
	return n;
}

// Left Ctrl cuts a splash short and, on the title screen, ends the game.
void pressLeftCtrl()
{
	if (std::system("xdotool key Control_L >/dev/null 2>&1") != 0)
		ADD_FAILURE() << "xdotool could not send a key";
}

// Presses left Ctrl every 100 ms once the splashes and the logo (8 s in
// all) are over, so that only the title screen sees it.
std::function<void()> leftCtrlAfterTheSplashes()
{
	auto calls = std::make_shared<int>(0);
	return [calls] {
		if (++*calls > 90)
			pressLeftCtrl();
	};
}

} // namespace

TEST(StartupWindow, KeysPassTheSplashesAndLeftCtrlLeavesTheTitle)
{
	if (!haveGameData())
		GTEST_SKIP() << "no game folder at " BRANTORA_GAME_DIR;
	XvfbServer server;
	ASSERT_TRUE(server.running());
	// Without an audio device the game says so once and goes on.
	const std::vector<std::pair<std::string, std::string>> noAudio = {{"SDL_AUDIODRIVER", "no-such-driver"}};
	ProgramResult run = runProgram({brantoraProgram()}, BRANTORA_GAME_DIR, noAudio, 60000, pressLeftCtrl);
	EXPECT_FALSE(run.timedOut);
	EXPECT_EQ(run.status, 0) << run.output;
	EXPECT_EQ(count(run.output, "Failed to open mixer."), 1) << run.output;
	// Three waits of 3, 3 and 2 s, each cut short by a key: the run is most
	// of those 8 s shorter than one without keys. Set against a run of the
	// same work on the same machine, a slow or busy machine does not count.
	ProgramResult quiet =
		runProgram({brantoraProgram()}, BRANTORA_GAME_DIR, noAudio, 60000, leftCtrlAfterTheSplashes());
	EXPECT_EQ(quiet.status, 0) << quiet.output;
	EXPECT_LT(run.seconds, quiet.seconds - 4.0) << run.output;
}

TEST(StartupWindow, WithoutInputTheSplashesAndLogoWaitOutTheirTime)
{
	if (!haveGameData())
		GTEST_SKIP() << "no game folder at " BRANTORA_GAME_DIR;
	XvfbServer server;
	ASSERT_TRUE(server.running());
	ProgramResult run = runProgram({brantoraProgram()}, BRANTORA_GAME_DIR, {}, 30000, leftCtrlAfterTheSplashes());
	EXPECT_FALSE(run.timedOut);
	EXPECT_EQ(run.status, 0) << run.output;
	EXPECT_GE(run.seconds, 7.9) << run.output;
	EXPECT_EQ(run.output.find("Failed"), std::string::npos) << run.output;
}
