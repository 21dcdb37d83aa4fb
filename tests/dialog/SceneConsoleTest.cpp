/*
 * Checks the transcript that Scene::debug prints when a scene plays without a screen. run loads a
 * small scene with player, side and next set, queues its keys as SDL events before debug starts,
 * and returns what debug printed. The tests compare that text with the expected run through every
 * action kind, with a stop at a prompt on the escape button, and with a self-looping scene cut off
 * at the step limit.
 */
#include "SceneFixture.h"

#include "media/input/GameButtons.h"
#include "support/DummyScreen.h"
#include "support/XmlInputs.h"

namespace {

void pushKey(SDLKey sym)
{
	SDL_Event event = {};
	event.type = SDL_KEYDOWN;
	event.key.type = SDL_KEYDOWN;
	event.key.keysym.sym = sym;
	SDL_PushEvent(&event);
}

const char* const consoleScene =
	"<Character name='Vel'/>"
	"<Sequence id='1'>"
	"  <Enter who='Vel,@player@' where='@side@' how='briskly'/>"
	"  <Statement who='Vel' how='grim' what='Hello @player@'/>"
	"  <Delay how='1.5'/>"
	"  <Set what='mood' how='@player@!'/>"
	"  <IfEqual what='@mood@,Ann!'><Then><Statement who='Vel' what='inside'/></Then></IfEqual>"
	"  <Prompt><Choice what='Stay' goto='1'/><Choice what='Go on, @player@' goto='@next@'/></Prompt>"
	"</Sequence>"
	"<Sequence id='2'><Exit who='Vel' where='right'/><Goto where='quit'/><Statement who='Vel' "
	"what='never'/></Sequence>";

class SceneConsole : public DummyScreenTest {
protected:
	std::string run(const std::vector<SDLKey>& keys)
	{
		// Left Ctrl becomes the escape button, so pressing it at a prompt ends the run.
		escapeButton = TN::Button(SDLK_LCTRL);
		TempDir dir;
		Dialog::Scene scene;
		scene.setVariable("player", "Ann");
		scene.setVariable("side", "left");
		scene.setVariable("next", "2");
		EXPECT_TRUE(loadSceneText(scene, dir, sceneXml(consoleScene)).ok);
		// All keys are queued before debug runs, so debug reads them in this order as it asks for
		// input.
		for (SDLKey key : keys)
			pushKey(key);
		testing::internal::CaptureStdout();
		scene.debug();
		return testing::internal::GetCapturedStdout();
	}
};

// The shared start of both runs: the Statement shows @player@ unexpanded, while Enter, Set,
// IfEqual and the Choice text show it replaced. The IfEqual's Then plays as its own sequence and
// then resumes sequence 1.
const char* const consoleStart = "!!! Scene.screen is NULL\n"
								 "*** Beginning sequence 1\n"
								 "Vel & Ann briskly enters from the left\n"
								 "Vel: <grim> Hello @player@\n"
								 "Delay for 1.5 seconds\n"
								 "Set: mood = Ann!\n"
								 "IfEqual: Ann!,Ann! -> 1\n"
								 "*** Beginning sequence IfEqualThen0\n"
								 "Vel: inside\n"
								 "Resume: 1\n"
								 "*** Resuming sequence 1\n"
								 "Prompt:\n"
								 "1) Stay -> 1\n"
								 "2) Go on, Ann -> 2\n";

}

TEST_F(SceneConsole, PlaysEveryActionKindOnTheConsole)
{
	// Keys that answer nothing (a letter, a digit past the choices) are passed over.
	EXPECT_EQ(std::string(consoleStart) +
			"*** Beginning sequence 2\n"
			"Vel exits to the right\n"
			"Goto: quit\n",
		run({SDLK_x, SDLK_3, SDLK_2}));
}

TEST_F(SceneConsole, EscapeButtonQuitsAtAPrompt)
{
	// Left Ctrl at the prompt ends the run, so nothing follows the listed choices.
	EXPECT_EQ(consoleStart, run({SDLK_LCTRL}));
}

TEST_F(SceneConsole, ASceneThatLoopsIsStopped)
{
	Dialog::Scene scene;
	testing::internal::CaptureStdout();
	ASSERT_TRUE(scene.load(xmlFinding("goto-self-console-player-hang.dlg")));
	testing::internal::GetCapturedStdout();
	testing::internal::CaptureStdout();
	scene.debug();
	std::string expected = "!!! Scene.screen is NULL\n";
	// The found scene's sequence 1 is a Goto to itself, so each step prints a sequence start and
	// its Goto, DebugStepLimit times, before one stop line.
	for (int i = 0; i < Dialog::Scene::DebugStepLimit; ++i)
		expected += "*** Beginning sequence 1\nGoto: 1\n";
	expected += "*** Stopped after 10000 actions: the scene loops\n";
	EXPECT_EQ(expected, testing::internal::GetCapturedStdout());
}
