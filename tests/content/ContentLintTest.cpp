/*
 * Checks the content lint from both sides. The shipped game folder must give no problem from any
 * of the three checks. A copy spoiled by one text substitution or one deleted file must make the
 * chosen check report a line that contains the expected words. spoil rewrites a file in place,
 * mentions looks for a substring among the reported lines, and lines joins them, so that an empty
 * report compares equal to "" and a failing one prints every problem. Each spoiling case runs
 * between useCopy and copy.reset from the fixture.
 */
#include "ContentFixture.h"
#include "ContentLint.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Problems = std::vector<std::string>;

std::string readFile(const std::string& path)
{
	// A file that cannot be opened reads no characters, so the result is then an empty string.
	std::ifstream in(path);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

// Replaces every occurrence of from in the file; false when there is none.
bool spoil(const std::string& path, const std::string& from, const std::string& to)
{
	std::string text = readFile(path);
	bool found = false;
	// The next search starts after the inserted text, so a replacement that contains from is not
	// replaced again. For example, from "a" to "aa" turns "a" into "aa" and then stops instead of
	// looping.
	for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
		text.replace(at, from.size(), to);
		found = true;
	}
	// The file is written back even when nothing matched, in which case its text is unchanged.
	std::ofstream(path) << text;
	return found;
}

bool mentions(const Problems& problems, const std::string& part)
{
	for (const auto& p : problems)
		if (p.find(part) != std::string::npos)
			return true;
	return false;
}

std::string lines(const Problems& problems)
{
	std::string out;
	for (const auto& p : problems)
		out += p + "\n";
	return out;
}

}

TEST_F(ContentTest, ShippedContentKeepsEveryRule)
{
	// Comparing the joined lines with "" rather than testing for emptiness makes a failure print
	// every problem found.
	EXPECT_EQ(lines(ContentLint::checkMaps()), "");
	EXPECT_EQ(lines(ContentLint::checkCampaign()), "");
	EXPECT_EQ(lines(ContentLint::checkScenePictureList()), "");
}

// Copies of the game folder that break one rule each: the lint names it.
TEST_F(ContentTest, EachBrokenRuleIsFound)
{
	// The checks are held as std::function values so that each case can name the one that must
	// report its breach.
	const std::function<Problems()> maps = ContentLint::checkMaps, campaign = ContentLint::checkCampaign,
									pictureList = ContentLint::checkScenePictureList;
	const struct {
		const char* what;
		const char* file;
		const char* from;
		const char* to;
		std::function<Problems()> lint;
		// A substring that at least one reported problem must contain, not the whole line.
		const char* expected;
	} cases[] = {
		{"narrow world", "maps/detour.brm", "width=\"2500\"", "width=\"1400\"", maps, "width 1400"},
		{"odd height", "maps/detour.brm", "height=\"1500\"", "height=\"1600\"", maps, "height 1600"},
		{"no player", "maps/patrol.brm", "<Player id=\"0\" team=\"1\"/>", "", maps, "no <Player"},
		{"start area without size", "maps/patrol.brm", "area=\"850,1500,300,200\"", "area=\"850,1500,0,200\"", maps,
			"StartingArea"},
		{"team gap", "maps/exodus.brm", "team=\"3\"", "team=\"4\"", maps, "without gaps"},
		{"small id", "maps/patrol.brm", "id=\"11\"", "id=\"9\"", maps, "below 10"},
		{"twice the same id", "maps/patrol.brm", "id=\"11\"", "id=\"10\"", maps, "more than once"},
		{"opponent out of the arrows' reach", "maps/hauler.brm", "x=\"800\" y=\"1150\"", "x=\"1500\" y=\"1150\"", maps,
			"the drone at 1500,1150 lies beyond"},
		{"lost target", "maps/hauler.brm", "targetID=\"20\"", "targetID=\"21\"", maps, "targetID 21"},
		{"unknown objective", "maps/ambush.brm", "\"DestroyAllEnemies\"", "\"DestroyAllFoes\"", maps, "DestroyAllFoes"},
		{"stuck tree", "maps/beacon.brm", "<Objective type=\"TimeBefore\" time=\"180\"/>", "", maps,
			"can stay running"},
		{"missing wall picture", "pics/walls/drift_rock.png", "", "", maps, "drift_rock.png"},
		{"no sniper", "maps/*", "job=\"sniper\"", "job=\"brute\"", maps, "job sniper"},
		{"no NOT spelling", "maps/beacon.brm", "type=\"NOT\"", "type=\"OperatorNOT\"", maps, "spelling NOT"},
		{"map without Level", "maps/Campaign1.brc", "file=\"maps/detour.brm\"", "file=\"maps/shoals.brm\"", maps,
			"maps/shoals.brm"},
		{"dead end", "maps/Campaign1.brc", "step_decrease=\"1\"", "step_decrease=\"3\"", campaign,
			"0 missions offered"},
		{"too many open", "maps/Campaign1.brc", "min_step=\"2\" max_step=\"2\"", "min_step=\"1\" max_step=\"2\"",
			campaign, "4 missions offered"},
		{"missing tier", "maps/Campaign1.brc", "droneTier=\"1\">Spring", "droneTier=\"7\">Spring", campaign, "tier 7"},
		{"long name", "maps/Campaign1.brc", "name=\"Breakout\"",
			"name=\"Breakout Through The Ashcoat Blockade Ring Around Orrin Deep\"", campaign, "wider"},
		{"other campaign", "maps/Campaign1.brc", "name=\"The Greater Honor\"", "name=\"Another\"", campaign,
			"named \"Another\""},
		{"first mission with objective", "maps/patrol.brm", "</Level>",
			"<Objective type=\"DestroyAllEnemies\"/></Level>", campaign, "default objective"},
		{"no step-one scene", "maps/Campaign1.brc", "at_step=\"1\"", "at_step=\"2\"", campaign, "step 1"},
		{"scene outside data", "maps/Campaign1.brc", "data/hold_before.dlg", "maps/../data/hold_before.dlg", campaign,
			"not under data/"},
		{"after scene blind to the outcome", "data/hauler_after.dlg", "@victory@,true", "@player@,true", campaign,
			"never tests @victory@"},
		{"no sequence 1", "data/hauler_after.dlg", "id=\"1\"", "id=\"start\"", campaign, "no sequence \"1\""},
		{"lost goto", "data/battery_after.dlg", "where=\"won\"", "where=\"wonn\"", campaign, "\"wonn\""},
		{"lost choice", "data/hold_before.dlg", "goto=\"tease\"", "goto=\"teasing\"", campaign, "\"teasing\""},
		{"stranger enters", "data/hauler_after.dlg", "<Enter who=\"Pell\"", "<Enter who=\"Nobody\"", campaign,
			"\"Nobody\""},
		{"blank after comma", "data/beacon_after.dlg", "who=\"Juno,Varo\"", "who=\"Juno, Varo\"", campaign,
			"blank after a comma"},
		{"missing character picture", "pics/characters/oryx_left.png", "", "", campaign, "Oryx has no left"},
		{"variable without default", "data/ending_scene.dlg", "<Set what=\"answer\" how=\"none\"/>", "", campaign,
			"@answer@"},
		{"five choices", "data/beacon_before.dlg", "<Choice what=\"Understood. Launching.\" goto=\"go\"/>",
			"<Choice what=\"A\" goto=\"go\"/><Choice what=\"B\" goto=\"go\"/><Choice what=\"C\" goto=\"go\"/>",
			campaign, "5 choices"},
		{"two-row choice", "data/step1_scene.dlg", "Then let them come, Commander.",
			"Then let them come, Commander, every last one of them, the whole raider fleet from the ninth moon "
			"outward, and we will see who runs first.",
			campaign, "more than one row"},
		{"long statement", "data/exodus_after.dlg", "My crew owes you their lives, @player@.",
			"My crew owes you their lives, @player@. Every one of them, from the engine deck to the bridge, will "
			"tell the story of the breakout to their children and to anyone else who stands still long enough, "
			"and the story will grow with each telling, and by the end of the year you will have flown through the "
			"ring backwards with your eyes closed, firing with one hand and pouring coffee with the other. Then the "
			"station will name a corridor after you, "
			"then a docking bay, then the coffee machine, and Pell will never let you hear the end of any of it, not "
			"for a week, not for a year, not for as long as the Lantern Wing has fighters left to fly and pilots "
			"left to fly them, which, after today, looks to be a very long time indeed. And when the war is over "
			"and the fighters are hung up in the museum on Orrin Deep, the children of those children will stand "
			"under your ship and ask which one was yours, and the guide will point and tell them again, louder "
			"each time, until the whole station knows it by heart and sings it at the festival of the long night.",
			campaign, "does not fit"},
		{"endless loop", "data/beacon_before.dlg", "<Choice what=\"Understood. Launching.\" goto=\"go\"/>",
			"<Choice what=\"Understood. Launching.\" goto=\"ask\"/>", campaign, "no end can be reached"},
		{"picture list short", "data/scene-pictures.txt", "pics/characters/tamsin_left.png\n", "", pictureList,
			"scene-pictures.txt"},
	};
	for (const auto& c : cases) {
		useCopy();
		const std::string file = c.file;
		if (file == "maps/*") {
			for (const auto& map : ContentLint::mapFiles())
				spoil(map, c.from, c.to);
		} else if (*c.from) {
			// A case whose from text is missing from the file would test nothing, so the case
			// stops here with its name.
			ASSERT_TRUE(spoil(file, c.from, c.to)) << c.what << ": " << c.from << " not in " << file;
		} else {
			// An empty from means the file is deleted instead of edited. std::remove returns 0 on
			// success.
			ASSERT_EQ(std::remove(file.c_str()), 0) << c.what;
		}
		const Problems found = c.lint();
		// On failure, the message gives the case's name and every problem the check did report.
		EXPECT_TRUE(mentions(found, c.expected)) << c.what << ":\n" << lines(found);
		// The copy is dropped before the next case calls useCopy again.
		copy.reset();
	}
}

// A map with a missing attribute loads, but the loader's complaint is caught.
TEST_F(ContentTest, AMissingAttributeIsFound)
{
	useCopy();
	// Removes the hp attribute together with its trailing blank, so the element's other attributes
	// stay well formed.
	ASSERT_TRUE(spoil("maps/patrol.brm", "hp=\"60\" ", ""));
	// checkMapLoad passes on the loader's own message, so the expected text must match its exact
	// wording.
	const Problems found = ContentLint::checkMapLoad("maps/patrol.brm");
	EXPECT_TRUE(mentions(found, "Failed to load attribute 'hp' from 'Junk' element.")) << lines(found);
}
