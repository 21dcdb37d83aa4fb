/*
 * Plays the shipped intro scene once for each of the three prompt answers, pressing the answer's
 * digit at any prompt and Space at every other action, one frame per 100 ms. Each run must end
 * within 2000 frames, print nothing while playing, and leave Juno on stage and Varo off it.
 * loadIntro sets the pronoun, player and victory variables the scene expects before loading.
 */
#include "ScenePlayFixture.h"

#include "dialog/Prompt.h"

#include <unistd.h>

namespace {

const std::string introPath = std::string(BRANTORA_SOURCE_DIR) + "/data/intro_scene.dlg";

}

class IntroScene : public ScenePlay {
protected:
	// Loads the shipped scene with the variables the front end sets, from the
	// game folder when its pictures have been made there.
	bool loadIntro()
	{
		const std::string gamePictures = std::string(BRANTORA_GAME_DIR) + "/pics/characters";
		// The && short-circuits, so chdir is tried only when the character pictures exist, and a
		// successful load is required only once play runs from the game folder.
		const bool inGameDir = access(gamePictures.c_str(), F_OK) == 0 && chdir(BRANTORA_GAME_DIR) == 0;
		const char* pronouns[][2] = {
			{"He", "She"}, {"he", "she"}, {"Him", "Her"}, {"him", "her"}, {"His", "Her"}, {"his", "her"}};
		for (const auto& p : pronouns)
			scene->setVariable(p[0], p[1]);
		scene->setVariable("player", "Ann Keel");
		scene->setVariable("victory", "false");
		testing::internal::CaptureStdout();
		const bool ok = scene->load(introPath);
		const std::string output = testing::internal::GetCapturedStdout();
		EXPECT_EQ(std::string::npos, output.find("Failed to open")) << output;
		if (inGameDir) {
			EXPECT_TRUE(ok) << output;
		}
		return ok;
	}
};

TEST_F(IntroScene, EveryAnswerPlaysToTheEnd)
{
	for (SDLKey answer : {SDLK_1, SDLK_2, SDLK_3}) {
		fresh();
		loadIntro();
		scene->begin();
		testing::internal::CaptureStdout();
		int frames = 0;
		// The 2000-frame cap stops a scene that never ends; reaching it fails the frames check
		// below instead of hanging the test.
		for (bool going = true; going && frames < 2000; ++frames) {
			if (dynamic_cast<Dialog::Prompt*>(scene->currentAction))
				key(answer);
			else
				key(SDLK_SPACE);
			going = frame(100);
		}
		// Output is captured only after begin, so any text here came from playing the scene, not
		// from loading it.
		EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "answer " << answer - SDLK_0;
		EXPECT_LT(frames, 2000) << "answer " << answer - SDLK_0;
		EXPECT_TRUE(scene->onStage.count("Juno"));
		EXPECT_FALSE(scene->onStage.count("Varo"));
	}
}
