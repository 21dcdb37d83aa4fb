#include "ScenePlayFixture.h"

#include "dialog/Enter.h"
#include "dialog/Goto.h"
#include "dialog/Prompt.h"
#include "dialog/Resume.h"

#include <fstream>
#include <unistd.h>

namespace {

const std::string introPath = std::string(BRANTORA_SOURCE_DIR) + "/data/intro_scene.dlg";

std::set<std::string> listedPictures()
{
	std::ifstream list(std::string(BRANTORA_SOURCE_DIR) + "/data/scene-pictures.txt");
	std::set<std::string> paths;
	for (std::string line; std::getline(list, line);)
		if (!line.empty())
			paths.insert(line);
	return paths;
}

}

class IntroScene : public ScenePlay {
protected:
	// Loads the shipped scene with the variables the front end sets, from the
	// game folder when its pictures have been made there.
	bool loadIntro()
	{
		const std::string gamePictures = std::string(BRANTORA_GAME_DIR) + "/pics/characters";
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

TEST_F(IntroScene, NamesOnlyWhatItHolds)
{
	loadIntro();
	ASSERT_EQ(1u, scene->sequences.count("1"));
	std::set<std::string> pictures;
	for (const auto& character : scene->characters) {
		EXPECT_EQ(1u, character.second.imageFiles.count("left")) << character.first;
		EXPECT_EQ(1u, character.second.imageFiles.count("right")) << character.first;
		for (const auto& image : character.second.imageFiles)
			pictures.insert(image.second);
	}
	EXPECT_EQ(listedPictures(), pictures);

	const auto known = [&](const std::string& target) { return target == "quit" || scene->sequences.count(target); };
	for (const auto& entry : scene->sequences) {
		for (Dialog::Action* action : entry.second.actions) {
			std::vector<std::string> targets;
			if (auto* go = dynamic_cast<Dialog::Goto*>(action))
				targets.push_back(go->where);
			if (auto* back = dynamic_cast<Dialog::Resume*>(action))
				targets.push_back(back->where);
			if (auto* prompt = dynamic_cast<Dialog::Prompt*>(action))
				for (const auto& choice : prompt->choices)
					targets.push_back(choice.target);
			for (const std::string& target : targets) {
				EXPECT_TRUE(known(target)) << target;
			}
			if (auto* enter = dynamic_cast<Dialog::Enter*>(action)) {
				for (const auto& name : enter->who) {
					EXPECT_EQ(1u, scene->characters.count(name)) << name;
				}
			}
		}
	}
}

TEST_F(IntroScene, EveryAnswerPlaysToTheEnd)
{
	for (SDLKey answer : {SDLK_1, SDLK_2, SDLK_3}) {
		fresh();
		loadIntro();
		scene->begin();
		testing::internal::CaptureStdout();
		int frames = 0;
		for (bool going = true; going && frames < 2000; ++frames) {
			if (dynamic_cast<Dialog::Prompt*>(scene->currentAction))
				key(answer);
			else
				key(SDLK_SPACE);
			going = frame(100);
		}
		EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "answer " << answer - SDLK_0;
		EXPECT_LT(frames, 2000) << "answer " << answer - SDLK_0;
		EXPECT_TRUE(scene->onStage.count("Juno"));
		EXPECT_FALSE(scene->onStage.count("Varo"));
	}
}
