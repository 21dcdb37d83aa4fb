// Texts from files and players that look like printf formats, run long or
// hold control characters: each is kept and shown as it stands.
#include "battle/LoadingScreen.h"
#include "dialog/Scene.h"
#include "dialog/SceneText.h"
#include "frontend/Popup.h"
#include "media/core/Video.h"
#include "media/text/Typerra.h"
#include "support/DummyScreen.h"
#include "support/TestFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string longFormat()
{
	std::string text;
	while (text.size() < 300)
		text += "%s%n";
	return text;
}

// Printable texts: a plain text of the same length takes the same room.
const std::vector<std::string> printable = {"%n%s%x%%", "%999999d%p%c", longFormat()};
const std::vector<std::string> controls = {std::string("\x01\x07\x1b[2J%n"), "tab\there\rback\b%s"};

class HostileText : public DummyScreenTest {
protected:
	SDL_Surface* sheet = makeTestSheet(5, 3);
	Typerra font{sheet};

	void SetUp() override
	{
		DummyScreenTest::SetUp();
		font.setDest(screen);
	}
	~HostileText() override { SDL_FreeSurface(sheet); }
};

} // namespace

TEST_F(HostileText, PopupMessagesAndLabelsAreLaidOutAsTheyStand)
{
	for (const std::string& text : printable) {
		const std::string plain(text.size(), 'x');
		const PopupLayout hostile = layOutPopup(font, text, {text});
		const PopupLayout same = layOutPopup(font, plain, {plain});
		EXPECT_EQ(hostile.w, same.w) << text;
		ASSERT_EQ(hostile.buttons.size(), 1u);
		EXPECT_EQ(hostile.buttons[0].w, same.buttons[0].w) << text;
	}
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
			EXPECT_EQ(Dialog::convertEscapeCharacters(scene, "Hi @player@ " + Dialog::escapeText(text)),
				"Hi " + text + " " + text);
		}
}
