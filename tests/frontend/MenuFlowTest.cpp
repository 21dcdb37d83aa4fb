// The whole game in this process on the shipped game folder: the title, a
// new pilot, the introduction, the keyboard help, the first mission won, the
// results, the campaign moved on and the profile saved; and a second run
// that finds the pilot and offers the next missions.
#include "frontend/MenuFlow.h"

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "frontend/MissionScreen.h"
#include "frontend/ProfileChooser.h"
#include "frontend/ProfileFile.h"
#include "media/core/FileUtils.h"
#include "media/input/GameButtons.h"
#include "support/GameCopy.h"
#include "support/MenuScript.h"
#include "support/PopupClicks.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A click in the middle of a field or button.
MenuScript& clickOn(MenuScript& script, const SDL_Rect& r)
{
	return script.click(r.x + r.w / 2, r.y + r.h / 2);
}

// Every computer fighter destroyed, credited to the player's ship.
void destroyTheEnemies()
{
	FightingObject* ship = env.playerShips[0];
	for (int i = 0; env.cpuFighters && i < env.cpuFighters->size(); ++i) {
		FightingObject* enemy = (*env.cpuFighters)[i];
		enemy->killer = ship;
		enemy->damage(1000000, true);
	}
}

void leaveThroughTheChooser(MenuScript& script)
{
	clickOn(script.on("chooser"), chooserLayout::exitButton);
	clickPopup(script, "Quit Brantora?", {"Yes", "No"}, 0);
}

// From the title to the results of the first mission won by a new pilot
// "Wren": the title's pages, the name typed over the offered one, the gender
// changed when asked, the introduction and the keyboard help passed.
void newPilotWinsTheFirstBattle(MenuScript& script, bool changeGender)
{
	script.on("title", 0).press(SDLK_RETURN);
	script.on("title", 1).press(SDLK_RETURN);
	script.on("title", 2).press(SDLK_RETURN);
	clickOn(script.on("chooser"), chooserLayout::nameField);
	script.after(1);
	for (int i = 0; i < 11; ++i)
		script.press(SDLK_RIGHT);
	for (int i = 0; i < 11; ++i)
		script.press(SDLK_BACKSPACE, 8);
	script.after(1).type("Wren");
	script.after(1).press(SDLK_RETURN, 13);
	if (changeGender)
		clickOn(script.after(1), chooserLayout::genderField);
	clickOn(script.after(1), chooserLayout::acceptButton);
	script.on("dialog", 2).press(SDLK_LCTRL); // the introduction
	script.on("keyboard help").press(SDLK_SPACE);
	clickOn(script.on("missions", 2), missionButtonRect(0));
	script.on("battle", 5).within(1000).call(destroyTheEnemies);
}

struct Saved {
	std::vector<std::string> profiles;
	std::string gender;
	int wins = -1;
	int step = -99;
	std::vector<std::string> completed;
};

Saved readSaved()
{
	Saved saved;
	for (const std::string& entry : ioList("profiles", false, true))
		saved.profiles.push_back(entry);
	TiXmlDocument doc;
	if (!doc.LoadFile(profilePath("Wren").c_str()))
		return saved;
	TiXmlElement* player = doc.RootElement()->FirstChildElement("Player");
	saved.gender = player->Attribute("gender");
	player->QueryIntAttribute("wins", &saved.wins);
	for (TiXmlElement* c = player->FirstChildElement("Campaign"); c; c = c->NextSiblingElement("Campaign")) {
		c->QueryIntAttribute("step", &saved.step);
		for (TiXmlElement* m = c->FirstChildElement("Mission"); m; m = m->NextSiblingElement("Mission"))
			saved.completed.push_back(m->Attribute("id"));
	}
	return saved;
}

// Runs the game's menus under the script; what the profiles folder held at
// the end, and the printed lines.
bool playGame(MenuScript& script, const std::function<void()>& between, Saved& saved, std::string& printed)
{
	testing::internal::CaptureStdout();
	const bool ran = script.run([&] {
		EXPECT_EQ(runGameInProcess([&] {
			bindGameButtons();
			redirectMenu();
		}),
			0);
		saved = readSaved();
		if (between)
			between();
	});
	printed = testing::internal::GetCapturedStdout();
	return ran;
}

} // namespace

TEST(MenuFlow, ANewPilotWinsTheFirstMissionAndComesBackToTheNextOnes)
{
	MenuScript script;
	std::vector<std::string> firstOffer, secondOffer;
	bool ran = false;
	Saved first, second;
	std::string printedFirst, printedSecond;
	// Both runs share one copy of the game folder.
	GameCopy copy;
	ASSERT_TRUE(copy.ok());
	{
		for (const std::string& entry : ioList("profiles", false, true))
			ioDelete("profiles/" + entry);

		newPilotWinsTheFirstBattle(script, true);
		script.on("results").within(2000).press(SDLK_RETURN);
		script.on("dialog", 2).press(SDLK_LCTRL); // the scene of step 1
		script.on("missions", 2).press(SDLK_LCTRL);
		leaveThroughTheChooser(script);
		ran = playGame(script, nullptr, first, printedFirst);
		EXPECT_TRUE(ran) << script.failure() << printedFirst;

		// The pilot's card comes first; no introduction this time.
		MenuScript again;
		again.on("title", 0).press(SDLK_RETURN);
		again.on("title", 1).press(SDLK_RETURN);
		again.on("title", 2).press(SDLK_RETURN);
		clickOn(again.on("chooser", 2), chooserLayout::acceptButton);
		again.on("keyboard help").press(SDLK_SPACE);
		again.on("missions", 2).press(SDLK_LCTRL);
		leaveThroughTheChooser(again);
		EXPECT_TRUE(playGame(again, nullptr, second, printedSecond)) << again.failure() << printedSecond;
	}

	EXPECT_EQ(first.profiles, std::vector<std::string>{"Wren.brt"});
	EXPECT_EQ(first.gender, "female");
	EXPECT_EQ(first.wins, 1);
	EXPECT_EQ(first.step, 1);
	EXPECT_EQ(first.completed, std::vector<std::string>{"patrol"});
	EXPECT_NE(printedFirst.find("Mission: First Light Patrol\n"), std::string::npos) << printedFirst;

	EXPECT_EQ(printedSecond.find("Mission: First Light Patrol\n"), std::string::npos) << printedSecond;
	EXPECT_NE(printedSecond.find("Step: 1\n"), std::string::npos) << printedSecond;
	EXPECT_EQ(second.wins, 1);
}

TEST(MenuFlow, ASaveThatFailsAfterAMissionIsToldOnce)
{
	// The mission screen saves after the battle and the menus save again on
	// the way out; the pilot hears of the failure once. A second popup would
	// stand where the script waits for the chooser.
	MenuScript script;
	GameCopy copy;
	ASSERT_TRUE(copy.ok());
	for (const std::string& entry : ioList("profiles", false, true))
		ioDelete("profiles/" + entry);
	newPilotWinsTheFirstBattle(script, false);
	// A file where the profile folder stood: nothing can be saved now.
	script.on("results").within(2000).call([] {
		for (const std::string& entry : ioList("profiles", false, true))
			ioDelete("profiles/" + entry);
		rmdir("profiles");
		std::FILE* blocker = std::fopen("profiles", "w");
		std::fputs("not a folder", blocker);
		std::fclose(blocker);
	});
	script.after(1).press(SDLK_RETURN);
	script.on("popup", 1).press(SDLK_RETURN, 13);
	script.on("dialog", 2).press(SDLK_LCTRL);
	script.on("missions", 2).press(SDLK_LCTRL);
	leaveThroughTheChooser(script);
	Saved saved;
	std::string printed;
	EXPECT_TRUE(playGame(script, nullptr, saved, printed)) << script.failure() << printed;
	const std::string told = "Your progress could not be saved to profiles/Wren.brt: Not a directory.";
	// Every save was tried and printed: after the battle, then twice by the menus.
	size_t lines = 0;
	for (size_t at = printed.find(told); at != std::string::npos; at = printed.find(told, at + 1))
		++lines;
	EXPECT_EQ(lines, 3u) << printed;
}
