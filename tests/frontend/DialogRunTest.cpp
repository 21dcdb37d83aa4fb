/*
 * Tests the dialog front end: the pronoun, player and victory variables that setSceneVariables
 * puts into a scene from the pilot, and doDialogScene meeting an empty name or a missing scene
 * file on the dummy screen.
 */
#include "frontend/DialogRun.h"

#include "battle/HumanPlayer.h"
#include "dialog/Scene.h"
#include "support/DummyScreen.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

TEST(DialogRunVariables, PronounsFollowThePilotsGender)
{
	struct Case {
		int gender;
		const char* forms; // He he Him him His his
	} cases[] = {{0, "He he Him him His his"}, {1, "She she Her her Her her"}, {7, "She she Her her Her her"}};
	for (const Case& c : cases) {
		HumanPlayer pilot("Ria", 1);
		pilot.gender = c.gender;
		Dialog::Scene scene;
		// The third argument alone decides "victory"; here it is tied to the gender only to vary
		// it.
		setSceneVariables(scene, pilot, c.gender == 0);
		std::string forms;
		for (const char* name : {"He", "he", "Him", "him", "His", "his"})
			forms += (forms.empty() ? "" : " ") + scene.getVariable(name);
		EXPECT_EQ(forms, c.forms);
		EXPECT_EQ(scene.getVariable("player"), "Ria");
		EXPECT_EQ(scene.getVariable("victory"), c.gender == 0 ? "true" : "false");
	}
}

class DialogRunScreen : public DummyScreenTest {};

TEST_F(DialogRunScreen, EmptyAndUnreadableScenesEndCleanly)
{
	TempDir dir(true);
	doDialogScene("", true);
	testing::internal::CaptureStdout();
	doDialogScene("no_such_scene.dlg", false);
	testing::internal::GetCapturedStdout();
	// A campaign name with no record behind it gets the default introduction scene.
	EXPECT_EQ(getCampaignIntro("Any"), "data/intro_scene.dlg");
}
