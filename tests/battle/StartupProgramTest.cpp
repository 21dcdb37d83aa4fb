// The game's executable on SDL's dummy drivers: the paths on which start-up
// returns at once or has to stop.
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes a small picture (BMP data; SDL_image reads it whatever the name).
void writePicture(const TempDir& dir, const std::string& name)
{
	std::string path = dir.write(name, "");
	SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 8, 32, 0xff0000, 0xff00, 0xff, 0);
	ASSERT_NE(s, nullptr);
	SDL_FillRect(s, nullptr, 0x336699);
	ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
	SDL_FreeSurface(s);
}

int count(const std::string& text, const std::string& part)
{
	int n = 0;
	for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
		++n;
	return n;
}

const std::vector<std::pair<std::string, std::string>> noVideo = {{"SDL_VIDEODRIVER", "no-such-driver"}};

} // namespace

TEST(StartupProgram, AnyArgumentReturnsAtOnceWithoutAWindow)
{
	TempDir dir;
	for (const char* arg : {"x", "--help"}) {
		// With a video driver that cannot open, any attempt at a window (and
		// so at the splashes' waits) would fail with status 1 and SDL's
		// message: status 0 and no output show that it returned first.
		ProgramResult run = runProgram({brantoraProgram(), arg}, dir.path(), noVideo, 30000);
		EXPECT_FALSE(run.timedOut);
		EXPECT_EQ(run.status, 0) << run.output;
		EXPECT_EQ(run.output, "");
	}
}

TEST(StartupProgram, NoVideoModeStopsWithAFailureStatus)
{
	TempDir dir;
	ProgramResult run = runProgram({brantoraProgram()}, dir.path(), noVideo, 30000);
	EXPECT_EQ(run.status, 1) << run.output;
	EXPECT_NE(run.output.find("Couldn't initialize SDL"), std::string::npos) << run.output;
}

TEST(StartupProgram, MissingSplashOrLogoStopsWithTheSdlErrorLine)
{
	const struct {
		std::vector<std::string> present;
		const char* missing;
		double leastSeconds;
	} cases[] = {
		{{}, "pics/splash_800.png", 0},
		// The first splash still stays its full 3 s.
		{{"pics/splash_800.png"}, "pics/sponsor_800.png", 2.9},
		{{"pics/splash_800.png", "pics/sponsor_800.png"}, "pics/Menu/Logo_Splash_Screen.png", 5.9},
	};
	for (const auto& c : cases) {
		TempDir dir;
		for (const std::string& p : c.present)
			writePicture(dir, p);
		ProgramResult run = runProgram({brantoraProgram()}, dir.path(), {}, 20000);
		EXPECT_EQ(run.status, 1) << c.missing << ":\n" << run.output;
		EXPECT_EQ(count(run.output, c.missing), 1) << run.output;
		EXPECT_EQ(run.output.back(), '\n');
		EXPECT_GE(run.seconds, c.leastSeconds) << c.missing;
		// Nothing after the pictures was started.
		EXPECT_EQ(run.output.find("mixer"), std::string::npos) << run.output;
	}
}

TEST(StartupProgram, ComponentDefinitionErrorStopsWithItsMessage)
{
	TempDir dir;
	for (const char* p : {"pics/splash_800.png", "pics/sponsor_800.png", "pics/Menu/Logo_Splash_Screen.png"})
		writePicture(dir, p);
	ProgramResult run = runProgram({brantoraProgram()}, dir.path(), {}, 30000);
	EXPECT_EQ(run.status, 1) << run.output;
	EXPECT_EQ(count(run.output, "Failed to load component definitions"), 1) << run.output;
	EXPECT_NE(run.output.find("data/Components.brd"), std::string::npos) << run.output;
	// The image tables come after the definitions and were never read.
	EXPECT_EQ(run.output.find("Failed to load picture"), std::string::npos) << run.output;
}
