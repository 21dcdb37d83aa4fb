// The mission screen in the shipped game, on fixture campaigns: the buttons,
// the escape path, and a mission played through (scenes, battle, results,
// the campaign update and the save) for wins, losses and a missing map.
#include "frontend/MissionScreen.h"

#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "frontend/ProfileChooser.h"
#include "frontend/ProfileFile.h"
#include "media/core/FileUtils.h"
#include "media/input/GameButtons.h"
#include "support/MenuScript.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A world with only the player's ship: with "AND" of nothing the battle is
// won at once; a time limit of 0 s loses it at once.
std::string map(const std::string& objective)
{
	return "<BRT_Map><Version value=\"1\"/><Level width=\"3000\" height=\"2000\"><Player id=\"0\" team=\"1\"/>"
		   "<StartingArea team=\"1\" facing=\"0\" area=\"100,100,50,50\"/>" +
		objective + "</Level></BRT_Map>";
}

void writeFile(const std::string& path, const std::string& text)
{
	std::ofstream(path) << text;
}

std::string readFile(const std::string& path)
{
	std::ifstream in(path);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

// One mission at steps 0 to 5, with the given rules; the campaign has step
// scenes at steps 1 and 2.
std::string campaign(const std::string& rules)
{
	return "<BRT_Campaign name=\"Tale\"><Version value=\"1\"/>"
		   "<Dialog file=\"step1.dlg\" at_step=\"1\"/><Dialog file=\"step2.dlg\" at_step=\"2\"/>"
		   "<Level name=\"Only\" id=\"only\" min_step=\"-5\" max_step=\"5\" dialog_before=\"before.dlg\" "
		   "dialog_after=\"after.dlg\" " +
		rules + ">Fly it.</Level></BRT_Campaign>";
}

struct Outcome {
	bool played = false;
	int step = 0;
	bool done = false;
	// The scenes in the order they were begun.
	std::vector<std::string> scenes;
	std::string saved;
	// The pilot's campaigns and current campaign afterwards.
	std::vector<std::string> campaigns;
	std::string current;
	std::string printed;
};

// The scenes named in the printed lines, in order (the fixture scenes do
// not exist, so each prints its name as it is begun).
std::vector<std::string> scenesIn(const std::string& printed)
{
	std::vector<std::string> scenes;
	const std::string mark = "Failed to open Scene file: ";
	for (size_t at = printed.find(mark); at != std::string::npos; at = printed.find(mark, at + 1)) {
		const size_t start = at + mark.size();
		scenes.push_back(printed.substr(start, printed.find('\n', start) - start));
	}
	return scenes;
}

enum Visit { Battle, NoBattle, Escape };

// One visit of the mission screen in a copy of the game folder, with this
// campaign file and battle map (none when empty), the pilot at the step.
struct Visiting {
	std::string campaignText;
	std::string mapText;
	int step = 0;
	Visit visit = Battle;
	// Notices to close: before the screen shows, after the battle (or in
	// place of it), after the results.
	bool noticeFirst = false;
	bool noticeAtBattle = false;
	bool noticeAtSave = false;
	// Done in the game copy before the screen opens.
	std::function<void()> prepare;
};

// The script clicks the first mission's button and closes the results when a
// battle was fought, and each notice the run expects.
Outcome visit(const Visiting& run)
{
	Outcome outcome;
	MenuScript script;
	auto closeNotice = [&] { script.on("popup", 1).press(SDLK_RETURN, 13); };
	if (run.noticeFirst)
		closeNotice();
	if (run.visit == Escape)
		script.on("missions", 2).press(SDLK_LCTRL);
	else
		script.on("missions", 2).click(140 + 500, 110 + 100); // the far corner counts
	if (run.noticeAtBattle)
		closeNotice();
	if (run.visit == Battle)
		script.on("results").within(3000).press(SDLK_RETURN);
	if (run.noticeAtSave)
		closeNotice();
	testing::internal::CaptureStdout();
	const bool ran = script.runInGameCopy([&] {
		writeFile("maps/Campaign1.brc", run.campaignText);
		if (!run.mapText.empty())
			writeFile("maps/fixture.brm", run.mapText);
		if (run.prepare)
			run.prepare();
		EXPECT_EQ(runGameInProcess([&] {
			bindGameButtons();
			// As the single-player flow leaves the battle state.
			env.gameMode = MODE_MAP_TEAMS;
			env.numPlayers = 1;
			HumanPlayer* player = new HumanPlayer("Wren", 1);
			player->currentCampaign = "Tale";
			player->campaigns["Tale"].step = run.step;
			shipSetup(player);
			env.players[0] = player;
			outcome.played = goToMissions();
			outcome.step = player->campaigns["Tale"].step;
			outcome.done = player->campaigns["Tale"].completed.count("only") > 0;
			outcome.saved = readFile(profilePath("Wren"));
			for (const auto& record : player->campaigns)
				outcome.campaigns.push_back(record.first);
			outcome.current = player->currentCampaign;
			delete player;
			env.players[0] = nullptr;
		}),
			0);
	});
	outcome.printed = testing::internal::GetCapturedStdout();
	EXPECT_TRUE(ran) << script.failure() << outcome.printed;
	outcome.scenes = scenesIn(outcome.printed);
	if (getenv("SHOW_PRINTED"))
		std::fprintf(stderr, "%s", outcome.printed.c_str());
	return outcome;
}

Outcome playMission(const std::string& rules, const std::string& mapText, int step, Visit how = Battle)
{
	Visiting run;
	run.campaignText = campaign(rules);
	run.mapText = mapText;
	run.step = step;
	run.visit = how;
	run.noticeAtBattle = how == NoBattle;
	return visit(run);
}

const std::string won = map("<Objective type=\"AND\"/>");
const std::string lost = map("<Objective type=\"TimeBefore\" time=\"0\"/>");

} // namespace

TEST(MissionScreen, AWinMovesTheStepRecordsTheMissionAndPlaysTheStepScene)
{
	const Outcome o = playMission("file=\"maps/fixture.brm\"", won, 0);
	EXPECT_TRUE(o.played);
	EXPECT_EQ(o.step, 1);
	EXPECT_TRUE(o.done);
	EXPECT_EQ(o.scenes, (std::vector<std::string>{"before.dlg", "after.dlg", "step1.dlg"}));
	EXPECT_NE(o.saved.find("<Mission id=\"only\""), std::string::npos) << o.saved;
}

TEST(MissionScreen, UpdateRulesOfWinsAndLosses)
{
	struct Case {
		const char* name;
		std::string rules;
		const std::string* mapText;
		int step;
		int stepAfter;
		bool done;
		std::vector<std::string> scenes;
	} cases[] = {
		{"no increase", "step_increase=\"0\"", &won, 0, 0, true, {"before.dlg", "after.dlg"}},
		{"loss", "step_decrease=\"1\"", &lost, 0, -1, false, {"before.dlg", "after.dlg"}},
		{"hidden loss", "hide_on_failure=\"true\"", &lost, 1, 1, true, {"before.dlg", "after.dlg"}},
	};
	for (const Case& c : cases) {
		const Outcome o = playMission("file=\"maps/fixture.brm\" " + c.rules, *c.mapText, c.step);
		EXPECT_TRUE(o.played) << c.name;
		EXPECT_EQ(o.step, c.stepAfter) << c.name;
		EXPECT_EQ(o.done, c.done) << c.name;
		EXPECT_EQ(o.scenes, c.scenes) << c.name;
		EXPECT_NE(o.saved.find("step=\"" + std::to_string(c.stepAfter) + "\""), std::string::npos) << c.name;
	}
}

TEST(MissionScreen, AMissingMapIsALossThatIsSavedAndTold)
{
	const Outcome o = playMission("file=\"maps/nowhere.brm\" step_decrease=\"2\"", "", 3, NoBattle);
	EXPECT_TRUE(o.played);
	EXPECT_EQ(o.step, 1);
	EXPECT_FALSE(o.done);
	EXPECT_NE(o.saved.find("step=\"1\""), std::string::npos);
	EXPECT_NE(o.printed.find("The battle map maps/nowhere.brm could not be loaded: Failed to load map: Couldn't open "
							 "maps/nowhere.brm. No such file or directory The mission counts as lost.\n"),
		std::string::npos)
		<< o.printed;
}

TEST(MissionScreen, ADamagedCampaignIsToldAndOffersNothingLeavingThePilotAsItWas)
{
	const std::pair<const char*, std::string> cases[] = {
		{"no name", "<BRT_Campaign><Version value=\"1\"/></BRT_Campaign>"},
		{"no Version", "<BRT_Campaign name=\"Other\"/>"},
		{"a Dialog without at_step",
			"<BRT_Campaign name=\"Other\"><Version value=\"1\"/><Dialog file=\"x.dlg\"/>"
			"<Level name=\"Only\" id=\"only\" file=\"maps/fixture.brm\" max_step=\"5\">Fly it.</Level>"
			"</BRT_Campaign>"},
		{"not XML", "<BRT_Campaign name=\"Other\">"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.first);
		Visiting run;
		run.campaignText = c.second;
		run.visit = Escape;
		run.noticeFirst = true;
		const Outcome o = visit(run);
		EXPECT_FALSE(o.played);
		EXPECT_EQ(o.campaigns, std::vector<std::string>{"Tale"});
		EXPECT_EQ(o.current, "Tale");
		EXPECT_NE(o.printed.find("Failed to load campaign: "), std::string::npos) << o.printed;
		EXPECT_NE(o.printed.find("maps/Campaign1.brc"), std::string::npos) << o.printed;
		EXPECT_NE(o.printed.find(" No missions can be offered.\n"), std::string::npos) << o.printed;
	}
}

TEST(MissionScreen, AFailedSaveAfterTheBattleIsTold)
{
	// A file where the profile folder should be: nothing can be saved.
	Visiting run;
	run.campaignText = campaign("file=\"maps/fixture.brm\"");
	run.mapText = won;
	run.noticeAtSave = true;
	run.prepare = [] {
		for (const std::string& entry : ioList("profiles", false, true))
			ioDelete("profiles/" + entry);
		ASSERT_EQ(rmdir("profiles"), 0);
		std::ofstream("profiles") << "not a folder";
	};
	const Outcome o = visit(run);
	EXPECT_TRUE(o.played);
	EXPECT_EQ(o.step, 1);
	EXPECT_NE(o.printed.find("Your progress could not be saved to profiles/Wren.brt: Not a directory. The file keeps "
							 "what it held before.\n"),
		std::string::npos)
		<< o.printed;
}

TEST(MissionScreen, EscapeLeavesWithoutPlaying)
{
	const Outcome o = playMission("file=\"maps/fixture.brm\"", won, 0, Escape);
	EXPECT_FALSE(o.played);
	EXPECT_EQ(o.step, 0);
	EXPECT_TRUE(o.scenes.empty());
	EXPECT_TRUE(o.saved.empty());
}
