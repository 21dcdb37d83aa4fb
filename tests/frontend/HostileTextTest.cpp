// Texts from files and players that look like printf formats, run long or
// hold control characters: each is kept and shown as it stands.
#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "battle/LoadingScreen.h"
#include "battle/Ship.h"
#include "dialog/Scene.h"
#include "dialog/SceneText.h"
#include "frontend/MissionScreen.h"
#include "frontend/Popup.h"
#include "frontend/ProfileChooser.h"
#include "frontend/ProfileFile.h"
#include "frontend/Results.h"
#include "media/core/FileUtils.h"
#include "media/core/Video.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "media/text/Typerra.h"
#include "support/DummyScreen.h"
#include "support/MenuScript.h"
#include "support/MenuTextFixture.h"
#include "support/TempDir.h"
#include "support/TestFont.h"
#include "support/TextScreenTest.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sys/stat.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Four characters per repeat, so 75 repeats reach exactly 300.
std::string longFormat()
{
	std::string text;
	while (text.size() < 300)
		text += "%s%n";
	return text;
}

// Printable texts: a plain text of the same length takes the same room.
const std::vector<std::string> printable = {"%n%s%x%%", "%999999d%p%c", longFormat()};
// These texts are only laid out or drawn, never measured against a plain text, since their
// characters need not have glyphs.
const std::vector<std::string> controls = {
	std::string("\x01\x07\x1b[2J%n"), "tab\there\rback\b%s", "high \x80\xff\xfe bytes %s"};

class HostileText : public TextScreenTest {};

} // namespace

TEST_F(HostileText, PopupMessagesAndLabelsAreLaidOutAsTheyStand)
{
	for (const std::string& text : printable) {
		const std::string plain(text.size(), 'x');
		// The widths can only match if every character is laid out as itself and no specifier is
		// expanded.
		const PopupLayout hostile = layOutPopup(font, text, {text});
		const PopupLayout same = layOutPopup(font, plain, {plain});
		EXPECT_EQ(hostile.w, same.w) << text;
		ASSERT_EQ(hostile.buttons.size(), 1u);
		EXPECT_EQ(hostile.buttons[0].w, same.buttons[0].w) << text;
	}
	// For control texts the call only has to return.
	for (const std::string& text : controls)
		layOutPopup(font, text, {text, "OK"});
}

TEST_F(HostileText, TheLoadingMessageKeepsItsText)
{
	LoadingScreen loading;
	loading.setScreen(screen);
	loading.setFont(&font);
	for (const std::vector<std::string>* table : {&printable, &controls})
		for (const std::string& text : *table) {
			// The text goes in as the argument of "%s", so the stored message must equal it
			// exactly.
			loading.setMessage("%s", text.c_str());
			EXPECT_EQ(std::string(loading.getMessage()), text);
			loading.draw();
		}
}

TEST_F(HostileText, SceneVariablesAndTextsAreInsertedAsTheyStand)
{
	Dialog::Scene scene;
	for (const std::vector<std::string>* table : {&printable, &controls})
		for (const std::string& text : *table) {
			scene.setVariable("player", text);
			// The @player@ marker is replaced by the variable's value, and escapeText's output is
			// turned back into the text, so both halves must equal the original.
			EXPECT_EQ(Dialog::convertEscapeCharacters(scene, "Hi @player@ " + Dialog::escapeText(text)),
				"Hi " + text + " " + text);
		}
}

namespace {

// What the screen should read of a text: its glyphs without the spaces,
// cut where the screen ends.
::testing::AssertionResult reads(const std::string& seen, const std::string& text)
{
	std::string glyphs = text;
	glyphs.erase(std::remove(glyphs.begin(), glyphs.end(), ' '), glyphs.end());
	// Passing requires a non-empty prefix of the glyphs, because the screen may cut a long text
	// off at its edge.
	if (seen.empty() || glyphs.compare(0, seen.size(), seen) != 0)
		return ::testing::AssertionFailure() << "the screen reads \"" << seen << "\" for \"" << text << "\"";
	return ::testing::AssertionSuccess();
}

// The lines of text that the test glyphs spell from (x, top) down to bottom,
// one per run of rows that read the same.
std::string linesAt(int x, int top, int bottom)
{
	std::string all, previous;
	for (int y = top; y < bottom; ++y) {
		const std::string row = testTextAt(screen, x, y);
		// A text line covers several pixel rows that read the same, so it is added only when the
		// reading changes.
		if (row != previous)
			all += row;
		previous = row;
	}
	return all;
}

// The menu screens draw their texts in the test glyphs on black.
class HostileScreens : public MenuTextTest {};

// A campaign of one mission open at step 0, named and described by the text.
void writeCampaign(const std::string& text)
{
	TiXmlDocument doc;
	// Building the document with TinyXML, rather than pasting the text into markup, lets the
	// library write the text's characters into the attribute and the element.
	TiXmlElement* root = doc.LinkEndChild(new TiXmlElement("BRT_Campaign"))->ToElement();
	root->SetAttribute("name", "Tale");
	TiXmlElement* version = root->LinkEndChild(new TiXmlElement("Version"))->ToElement();
	version->SetAttribute("value", "1");
	TiXmlElement* level = root->LinkEndChild(new TiXmlElement("Level"))->ToElement();
	level->SetAttribute("name", text.c_str());
	level->SetAttribute("file", "maps/none.brm");
	level->SetAttribute("id", "m");
	level->SetAttribute("max_step", 0);
	level->LinkEndChild(new TiXmlText(text.c_str()));
	// The call fails when the folder is already there, which is harmless for the next round.
	mkdir("maps", 0755);
	doc.SaveFile(missionCampaignFile);
}

} // namespace

TEST_F(HostileScreens, TheResultsShowThePilotsAndTheFightersNamesAsTheyStand)
{
	for (const std::vector<std::string>* table : {&printable, &controls})
		for (const std::string& text : *table) {
			HumanPlayer pilot(text, 0);
			// The destroyed ship's killer is the pilot's ship, so the tally line has a kill to
			// show under the pilot.
			Ship* ship = new Ship(100, &pilot, text);
			pilot.object = ship;
			Ship destroyed(100, nullptr, text);
			destroyed.killer = ship;
			// Clearing the list keeps each round to its own two fighters.
			env.allFighters->clear();
			env.allFighters->add(ship);
			env.allFighters->add(&destroyed);
			HumanPlayer* players[] = {&pilot};
			std::string name, tally;
			MenuScript script;
			script.on("results", 1).call([&] {
				name = testTextAt(screen, 200, 85);
				tally = testTextAt(screen, 200, 265);
			});
			script.after(1).press(SDLK_RETURN);
			ASSERT_TRUE(script.run([&] { endGame(players, 1); })) << script.failure();
			// Only printable texts are read back; the control texts just have to pass through the
			// screen.
			if (table == &printable) {
				EXPECT_TRUE(reads(name, text + " loses..."));
				EXPECT_TRUE(reads(tally, text));
			}
		}
}

TEST_F(HostileScreens, MissionNamesAndDescriptionsAreShownAndPrintedAsTheyStand)
{
	for (const std::vector<std::string>* table : {&printable, &controls})
		for (const std::string& text : *table) {
			writeCampaign(text);
			HumanPlayer pilot("Pilot", 0);
			pilot.currentCampaign = "Tale";
			// goToMissions works on player 0; the slot is cleared again before the pilot on the
			// stack goes away.
			env.players[0] = &pilot;
			std::string name, description;
			MenuScript script;
			script.on("missions", 1)
				.call([&] {
					name = testTextAt(screen, 140, 115);
					description = linesAt(160, 135, 210);
				})
				.press(SDLK_LCTRL);
			testing::internal::CaptureStdout();
			const bool ran = script.run([] { EXPECT_FALSE(goToMissions()); });
			const std::string printed = testing::internal::GetCapturedStdout();
			env.players[0] = nullptr;
			ASSERT_TRUE(ran) << script.failure();
			// The printed mission line must carry the name unchanged.
			EXPECT_NE(printed.find("Mission: " + text + "\n"), std::string::npos) << printed;
			if (table == &printable) {
				EXPECT_TRUE(reads(name, text));
				EXPECT_TRUE(reads(description, text));
			}
		}
}

TEST_F(HostileScreens, PilotNamesComeBackFromTheirProfilesAsTheyStand)
{
	for (const std::string& text : printable) {
		// Names that cannot serve as profile names are skipped, not saved.
		if (!isUsableProfileName(text))
			continue;
		HumanPlayer* pilot = new HumanPlayer(text, 0);
		// The ship carries the same text, so its name is checked again after loading.
		pilot->object = new Ship(100, pilot, text);
		ASSERT_TRUE(saveProfile(pilot)) << text;
		delete pilot;
		std::list<Profile> cards;
		testing::internal::CaptureStdout();
		loadExistingProfiles(cards);
		const std::string printed = testing::internal::GetCapturedStdout();
		// Exactly one card is expected, because each round deletes its profile at the end.
		ASSERT_EQ(cards.size(), 1u) << printed;
		EXPECT_EQ(cards.front().name, text);
		HumanPlayer* again = new HumanPlayer(text, 0);
		testing::internal::CaptureStdout();
		EXPECT_TRUE(loadProfile(again));
		testing::internal::GetCapturedStdout();
		EXPECT_EQ(again->name, text);
		EXPECT_EQ(again->object->getName(), text);
		delete again;
		ioDelete(profilePath(text));
	}
}
