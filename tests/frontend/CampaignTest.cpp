/*
 * Tests the campaign reader on campaign XML written to a temporary folder. It checks which
 * missions are offered to a pilot at each step, the fields read from each Level, and how a Group's
 * cpuTier replaces a level's own. It also checks the messages given when a file cannot be opened
 * or parsed, or lacks a required part. The helper namesAt sets the pilot's step before each read,
 * and failureOf catches the runtime_error and checks the pilot gained no campaign record. Standard
 * output is captured so that the printed lines can be checked or kept off the console.
 */
#include "frontend/Campaign.h"

#include "battle/HumanPlayer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Worked through the steps: Opening (max_step 0) is open only at step 0. Middle (2 to 3), Grouped
// (2 to 2) and Twin (2 to 2) are open at step 2. "No max" is never offered. "No text" has no text,
// so it is refused with "Failed to load mission" and is absent even at steps up to 9.
const char* const tale = R"(<?xml version="1.0"?>
<BRT_Campaign name="Tale" intro="data/tale_intro.dlg">
	<Version value="9.9"/>
	<Dialog file="first.dlg" at_step="1"/>
	<Dialog file="second.dlg" at_step="1"/>
	<Dialog file="later.dlg" at_step="4"/>
	<Level name="Opening" file="maps/a.brm" id="a" max_step="0" free_repair="true" hide_on_failure="0">Go.</Level>
	<Level name="Middle" file="maps/b.brm" id="b" min_step="2" max_step="3" cpuTier="5" step_decrease="1">Hold.</Level>
	<Level name="No max" file="maps/c.brm" id="c">Never.</Level>
	<Level name="No text" file="maps/d.brm" id="d" max_step="9"/>
	<Group cpuTier="2">
		<Level name="Grouped" file="maps/e.brm" id="e" min_step="2" max_step="2" cpuTier="5" droneTier="3">Fly.</Level>
		<Note/>
	</Group>
	<Level name="Twin" file="maps/f.brm" id="b" min_step="2" max_step="2">Same id as Middle.</Level>
</BRT_Campaign>
)";

// The Tale record is created on first use by operator[]. The names come back in the order the
// reader offers them, which the tests expect to follow the file.
std::vector<std::string> namesAt(int step, HumanPlayer& player, const std::string& file)
{
	player.campaigns["Tale"].step = step;
	std::vector<std::string> names;
	for (const Mission& mission : getAvailableMissions(file, player))
		names.push_back(mission.name);
	return names;
}

// The reader's refusal of the file; the pilot it was read for must come out
// of it as it went in.
std::string failureOf(const std::string& text)
{
	TempDir dir;
	HumanPlayer player("Ana", 1);
	try {
		// Only a throw counts as a refusal; if the call returns normally, the function reports
		// "none".
		getAvailableMissions(dir.write("c.brc", text), player);
	} catch (const std::runtime_error& e) {
		// Even when the refusal comes after the campaign's name has been read, the pilot must not
		// gain a record.
		EXPECT_TRUE(player.campaigns.empty()) << text;
		return e.what();
	}
	return "none";
}

// A campaign named T with count missions.
std::string withMissions(int count)
{
	// Each mission gets a distinct id (m0, m1, ...) and is open at step 0, so only the count can
	// make the reader refuse the file.
	std::string text = "<BRT_Campaign name='T'><Version value='1'/>";
	for (int i = 0; i < count; ++i)
		text += "<Level name='M' file='m.brm' id='m" + std::to_string(i) + "' max_step='0'>Go.</Level>";
	return text + "</BRT_Campaign>";
}

} // namespace

TEST(CampaignReader, OffersMissionsOpenAtTheStepAndNotDone)
{
	TempDir dir;
	const std::string file = dir.write("Campaign1.brc", tale);
	HumanPlayer player("Ana", 1);
	testing::internal::CaptureStdout();
	EXPECT_EQ(namesAt(0, player, file), std::vector<std::string>{"Opening"});
	// At step 1 nothing is open: Opening closed after step 0, the others open from step 2, and the
	// step-1 Dialogs are not missions.
	EXPECT_EQ(namesAt(1, player, file), std::vector<std::string>{});
	EXPECT_EQ(namesAt(2, player, file), (std::vector<std::string>{"Middle", "Grouped", "Twin"}));
	EXPECT_EQ(namesAt(3, player, file), std::vector<std::string>{"Middle"});
	EXPECT_EQ(namesAt(4, player, file), std::vector<std::string>{});

	// Completion is kept by id, so marking "b" hides both Middle and Twin, which share that id.
	player.campaigns["Tale"].completed.insert("b");
	EXPECT_EQ(namesAt(2, player, file), std::vector<std::string>{"Grouped"});
	const std::string printed = testing::internal::GetCapturedStdout();
	EXPECT_NE(printed.find("Loading campaign from 9.9\n"), std::string::npos);
	EXPECT_NE(printed.find("Failed to load mission\n"), std::string::npos);

	const HumanPlayer::Campaign& record = player.campaigns["Tale"];
	EXPECT_EQ(record.intro, "data/tale_intro.dlg");
	// Two Dialogs share step 1 and the first one, first.dlg, is the one kept.
	EXPECT_EQ(record.dialogs.at(1), "first.dlg");
	EXPECT_EQ(record.dialogs.at(4), "later.dlg");
}

TEST(CampaignReader, MissionFieldsAndGroupTiers)
{
	TempDir dir;
	const std::string file = dir.write("Campaign1.brc", tale);
	HumanPlayer player("Ana", 1);
	testing::internal::CaptureStdout();
	// With no Tale record yet, the first mission offered is Opening.
	const Mission opening = getAvailableMissions(file, player).front();
	player.campaigns["Tale"].step = 2;
	const std::list<Mission> open = getAvailableMissions(file, player);
	testing::internal::GetCapturedStdout();

	EXPECT_EQ(opening.campaign, "Tale");
	EXPECT_EQ(opening.file, "maps/a.brm");
	EXPECT_EQ(opening.description, "Go.");
	EXPECT_TRUE(opening.free_repair);
	EXPECT_FALSE(opening.hide_on_failure);
	// The file gives no step_increase, so 1 is the default read.
	EXPECT_EQ(opening.step_increase, 1);
	// The front at step 2 is Middle, whose own cpuTier of 5 is kept.
	EXPECT_EQ(open.front().cpuTier, 5);
	EXPECT_EQ(open.front().step_decrease, 1);
	const Mission& grouped = *std::next(open.begin());
	// Grouped declares cpuTier 5 and droneTier 3, but inside a Group with cpuTier 2 it comes out
	// with 2 and 0.
	EXPECT_EQ(grouped.cpuTier, 2);
	EXPECT_EQ(grouped.droneTier, 0);
}

TEST(CampaignReader, UnreadableFilesGiveNoMissions)
{
	TempDir dir;
	HumanPlayer player("Ana", 1);
	// A missing file fails at opening; an empty file and an unclosed root both fail at parsing.
	const std::pair<std::string, const char*> cases[] = {
		{dir.file("missing.brc"), "Couldn't open "},
		{dir.write("empty.brc", ""), "Couldn't parse "},
		{dir.write("broken.brc", "<BRT_Campaign name='T'>"), "Couldn't parse "},
	};
	for (const auto& c : cases) {
		testing::internal::CaptureStdout();
		CampaignReading reading;
		// The optional CampaignReading receives the problem text and the campaign name; on failure
		// the name stays empty.
		EXPECT_TRUE(getAvailableMissions(c.first, player, &reading).empty());
		const std::string printed = testing::internal::GetCapturedStdout();
		const std::string first = "Failed to load campaign: " + std::string(c.second) + c.first + ".";
		EXPECT_EQ(printed.find(first + "\n"), 0u) << printed;
		// The problem starts with the same sentence as the printed line, followed by a space and
		// more detail.
		EXPECT_EQ(reading.problem.find(first + " "), 0u) << reading.problem;
		EXPECT_EQ(reading.name, "");
	}
	EXPECT_TRUE(player.campaigns.empty());
}

TEST(CampaignReader, MalformedHeadersAbandonTheReading)
{
	// A single bad Dialog abandons the whole file, even after a valid one, as the last case shows.
	const std::pair<const char*, const char*> cases[] = {
		{"<Other/>", "BRT_Campaign not found."},
		{"<BRT_Campaign><Version value='1'/></BRT_Campaign>", "BRT_Campaign.name not found."},
		{"<BRT_Campaign name='T'/>", "Campaign Version not found."},
		{"<BRT_Campaign name='T'><Version/></BRT_Campaign>", "Version.value not found."},
		{"<BRT_Campaign name='T'><Version value='1'/><Dialog at_step='1'/></BRT_Campaign>", "Dialog.file not found."},
		{"<BRT_Campaign name='T'><Version value='1'/><Dialog file='x'/></BRT_Campaign>", "Dialog.at_step not found."},
		{"<BRT_Campaign name='T'><Version value='1'/><Dialog file='x' at_step='1'/><Dialog file='y'/></BRT_Campaign>",
			"Dialog.at_step not found."},
	};
	testing::internal::CaptureStdout();
	for (const auto& c : cases)
		EXPECT_EQ(failureOf(c.first), c.second) << c.first;
	// MaxCampaignMissions missions are accepted; one more is refused, with the count in the
	// message.
	EXPECT_EQ(failureOf(withMissions(MaxCampaignMissions)), "none");
	EXPECT_EQ(failureOf(withMissions(MaxCampaignMissions + 1)),
		"the file holds 501 missions; a campaign may hold 500 at most.");
	testing::internal::GetCapturedStdout();
}

TEST(CampaignRecord, CompletedMissionCreatesTheRecord)
{
	HumanPlayer player("Ana", 1);
	Mission mission;
	mission.campaign = "Fresh";
	mission.id = "m1";
	EXPECT_FALSE(playerHasDoneMission(player, mission));
	completedMission(player, mission);
	EXPECT_TRUE(playerHasDoneMission(player, mission));
	// Completing a mission in a campaign with no record creates the record at step 0; the step is
	// not moved.
	EXPECT_EQ(player.campaigns["Fresh"].step, 0);
}

TEST(CampaignReader, EachRequiredPartOfAMission)
{
	// Each Level lacks exactly one required part, in this order: name, file, id, text, max_step.
	const char* const levels[] = {
		"<Level file='f' id='i' max_step='1'>t</Level>",
		"<Level name='n' id='i' max_step='1'>t</Level>",
		"<Level name='n' file='f' max_step='1'>t</Level>",
		"<Level name='n' file='f' id='i' max_step='1'/>",
		"<Level name='n' file='f' id='i'>t</Level>",
	};
	for (const char* text : levels) {
		TiXmlDocument document;
		document.Parse(text);
		try {
			loadMissionFromElement(document.RootElement());
			ADD_FAILURE() << "loaded " << text;
		} catch (const std::runtime_error& e) {
			EXPECT_STREQ(e.what(), "Failed to load mission") << text;
		}
	}
	TiXmlDocument document;
	// Booleans are read in both forms: "false" and "1" here, "true" and "0" in Opening.
	document.Parse("<Level name='n' file='f' id='i' max_step='1' free_repair='false' hide_on_failure='1'>t</Level>");
	const Mission mission = loadMissionFromElement(document.RootElement());
	EXPECT_FALSE(mission.free_repair);
	EXPECT_TRUE(mission.hide_on_failure);
}
