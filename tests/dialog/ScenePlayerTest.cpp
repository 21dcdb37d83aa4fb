/*
 * Drives scenes frame by frame through ScenePlay, whose clock moves only when a frame or a sleep
 * adds time. It checks how statements are left by keys and buttons, that each update finishes one
 * action, and how prompts pick after their input lock. It also covers how Goto, Resume and IfEqual
 * move between sequences, how Enter and Exit change who is on stage, how errors end play with one
 * printed line, and how the frame pause feeds dt. said() gives the current statement's text, "-"
 * for any other action, and "" once play is over.
 */
#include "ScenePlayFixture.h"

#include "dialog/Delay.h"
#include "dialog/Prompt.h"

using Dialog::Scene;

TEST_F(ScenePlay, StatementsMoveOnBySpaceAndMouseButtons)
{
	play("<Sequence id='1'>"
		 "<Statement who='A' what='one'/><Statement who='A' what='two'/><Statement who='A' what='three'/>"
		 "<Statement who='A' what='four'/><Statement who='A' what='five'/></Sequence>");
	EXPECT_EQ("one", said());
	// Return does not move a statement on; only Space and mouse buttons do.
	key(SDLK_RETURN);
	EXPECT_TRUE(frame());
	EXPECT_EQ("one", said());
	key(SDLK_SPACE);
	EXPECT_TRUE(frame());
	EXPECT_EQ("two", said());
	// A right click moves on too, even at (5, 5), far from the text box.
	click(5, 5, SDL_BUTTON_RIGHT);
	EXPECT_TRUE(frame());
	EXPECT_EQ("three", said());
	// A wheel step is a press of button 4 or 5; two presses in one frame move on twice.
	click(5, 5, SDL_BUTTON_WHEELDOWN);
	key(SDLK_SPACE);
	EXPECT_TRUE(frame());
	EXPECT_EQ("five", said());
	// Moving on from the last statement leaves nothing; the next update ends the scene.
	key(SDLK_SPACE);
	// frame returns update's result, which is false from the ending update onward.
	EXPECT_FALSE(frame());
	EXPECT_TRUE(scene->done);
	EXPECT_FALSE(frame());
}

TEST_F(ScenePlay, OneActionFinishesPerFrame)
{
	play("<Sequence id='1'><Set what='n' how='1'/><Set what='n' how='2'/><Set what='n' how='@n@3'/>"
		 "<Statement who='A' what='end'/></Sequence>");
	// No Set has run before the first update, so n is undefined and reading it throws.
	EXPECT_THROW(scene->getVariable("n"), std::runtime_error);
	const char* values[] = {"1", "2", "23"};
	// Each frame finishes one Set: n becomes 1, then 2, then @n@3 expands to 23.
	for (const char* value : values) {
		EXPECT_EQ("-", said());
		EXPECT_TRUE(frame());
		EXPECT_EQ(value, scene->getVariable("n"));
	}
	EXPECT_EQ("end", said());
}

TEST_F(ScenePlay, PromptPicksByDigitOrClickAfterItsLock)
{
	std::string choices, targets;
	for (int i = 1; i <= 10; ++i) {
		const std::string n = std::to_string(i);
		choices += "<Choice what='reply " + n + "' goto='s" + n + "'/>";
		targets += "<Sequence id='s" + n + "'><Statement who='A' what='picked " + n + "'/></Sequence>";
	}
	const std::string body = "<Sequence id='1'><Prompt>" + choices + "</Prompt></Sequence>" + targets;

	const struct {
		const char* name;
		Uint32 waitMs; // time of updates before the input
		int digit; // a digit key, or 0 for a click
		int rowForClick;
		bool bottomRightCorner;
		const char* expected;
	} cases[] = {
		{"key 1", 420, 1, 0, false, "picked 1"},
		{"key 9", 420, 9, 0, false, "picked 9"},
		{"key 0 picks nothing", 420, -1, 0, false, "-"},
		{"click on row 1", 420, 0, 0, false, "picked 1"},
		{"click on row 10, below the screen", 420, 0, 9, false, "picked 10"},
		{"bottom-right edge of row 2", 420, 0, 1, true, "picked 2"},
		{"key during the lock", 380, 3, 0, false, "-"},
		{"click during the lock", 380, 0, 4, false, "-"},
	};
	for (const auto& c : cases) {
		fresh();
		play(body);
		ASSERT_TRUE(frame(0)); // drawn once, as when it became current
		// The waits add up in 20 ms frames: 420 ms passes the prompt's input lock and 380 ms does
		// not, so the lock ends after 380 and by 420.
		for (Uint32 waited = 0; waited < c.waitMs; waited += 20)
			frame(20);
		auto* prompt = dynamic_cast<Dialog::Prompt*>(scene->currentAction);
		ASSERT_NE(nullptr, prompt) << c.name;
		// A digit picks the choice with that number; key 0, marked by digit -1, matches none.
		if (c.digit > 0)
			key(static_cast<SDLKey>(SDLK_0 + c.digit));
		else if (c.digit < 0)
			key(SDLK_0);
		else {
			// Clicks aim at the rectangle the prompt stored for the row. Row 10 lies below the
			// screen yet still counts, and the far corner at x + w, y + h counts as inside.
			const SDL_Rect row = prompt->choiceRects.at(c.rowForClick);
			click(c.bottomRightCorner ? row.x + row.w : row.x + 3, c.bottomRightCorner ? row.y + row.h : row.y + 3);
		}
		frame(0); // the pick, and the update passing the prompt to the target's first action
		EXPECT_EQ(c.expected, said()) << c.name;
	}
}

TEST_F(ScenePlay, PromptRowsFollowTheFontHeight)
{
	play("<Sequence id='1'><Prompt><Choice what='a' goto='quit'/><Choice what='b' goto='quit'/>"
		 "<Choice what='c' goto='quit'/></Prompt></Sequence>");
	frame(0);
	auto* prompt = dynamic_cast<Dialog::Prompt*>(scene->currentAction);
	ASSERT_NE(nullptr, prompt);
	const int height = scene->font.getHeight("%s", "");
	ASSERT_GT(height, 0);
	ASSERT_EQ(3u, prompt->choiceRects.size());
	for (int i = 0; i < 3; ++i) {
		const SDL_Rect& row = prompt->choiceRects[i];
		EXPECT_EQ(20, row.x);
		// A row's top is 356 plus i * height * 1.75 truncated as a whole, so the gaps between rows
		// can differ by a pixel.
		EXPECT_EQ(356 + static_cast<int>(height * i * 1.75), row.y) << i;
		EXPECT_EQ(static_cast<int>(height * 1.75), row.h);
		EXPECT_EQ(760, row.w);
	}
}

TEST_F(ScenePlay, ChoiceOfQuitAndTheSkipKeyEndTheScene)
{
	const std::string body = "<Sequence id='1'><Prompt><Choice what='leave' goto='quit'/></Prompt></Sequence>";
	play(body);
	// The 500 ms frame outlasts the input lock, so the digit pressed next is taken and its quit
	// choice ends play.
	frame(500);
	frame(0);
	key(SDLK_1);
	EXPECT_FALSE(frame(0));

	// The skip key while the prompt waits: no choice is made.
	fresh();
	play(body);
	frame(500);
	key(SDLK_LCTRL);
	EXPECT_FALSE(frame(0));
	// currentAction still points at the prompt after the scene ends, and no choice is recorded on
	// it.
	EXPECT_FALSE(dynamic_cast<Dialog::Prompt&>(*scene->currentAction).chosen);

	// A prompt without choices waits for the skip key; without a skip key
	// there is no way out.
	fresh();
	play("<Sequence id='1'><Prompt/></Sequence>");
	// The skip key is cleared after begin. After 50 frames of 100 ms, well past the lock, neither
	// Ctrl nor 1 ends a prompt that has no choices.
	scene->skipKey = SDLKey(0);
	for (int i = 0; i < 50; ++i)
		ASSERT_TRUE(frame(100));
	key(SDLK_LCTRL);
	key(SDLK_1);
	EXPECT_TRUE(frame(100));
}

TEST_F(ScenePlay, DelayWaitsItsTimeEachTimePlayComesBack)
{
	play("<Sequence id='1'><Delay how='1.5'/><Statement who='A' what='again?'/><Delay how='0'/>"
		 "<Statement who='A' what='zero passed'/><Goto where='1'/></Sequence>");
	for (int round = 0; round < 2; ++round) {
		// In each round the 1.5 s delay holds through two 500 ms frames and passes on the third,
		// which reaches the statement.
		for (int i = 0; i < 2; ++i) {
			EXPECT_TRUE(frame(500));
			EXPECT_EQ("-", said()) << "round " << round << " frame " << i;
		}
		EXPECT_TRUE(frame(500));
		EXPECT_EQ("again?", said()) << round;
		// The zero delay passes at its first update, in the frame that reached it.
		key(SDLK_SPACE);
		EXPECT_TRUE(frame(0));
		EXPECT_EQ("zero passed", said());
		// The Goto brings play back to the long delay, which waits again.
		key(SDLK_SPACE);
		EXPECT_TRUE(frame(0));
		EXPECT_EQ("-", said());
	}
}

TEST_F(ScenePlay, PromptReachedAgainAsksAgain)
{
	play("<Sequence id='1'><Statement who='A' what='question'/>"
		 "<Prompt><Choice what='again' goto='1'/><Choice what='done' goto='2'/></Prompt></Sequence>"
		 "<Sequence id='2'><Statement who='A' what='finished'/></Sequence>");
	for (int round = 0; round < 2; ++round) {
		EXPECT_EQ("question", said());
		key(SDLK_SPACE);
		frame(0);
		// 25 frames of 20 ms pass the lock. Answer 1 leads back to this sequence, so the prompt
		// must wait again rather than keep its earlier pick.
		for (int i = 0; i < 25; ++i)
			frame(20);
		EXPECT_EQ("-", said()) << "the prompt waits in round " << round;
		key(SDLK_1);
		// Two frames: one for the pick and one for the update that moves to the target's first
		// statement.
		frame(0);
		frame(0);
	}
	EXPECT_EQ("question", said());
	key(SDLK_SPACE);
	frame(500);
	frame(0);
	key(SDLK_2);
	frame(0);
	frame(0);
	EXPECT_EQ("finished", said());
}

TEST_F(ScenePlay, GotoResumeAndBranchesLeadWhereTheyShould)
{
	const struct {
		const char* name;
		const char* body;
		std::vector<std::string> path; // statements met, each left by Space
	} cases[] = {
		{"goto own sequence replays it", "<Sequence id='1'><Statement who='A' what='a'/><Goto where='1'/></Sequence>",
			{"a", "a", "a"}},
		{"goto quit ends",
			"<Sequence id='1'><Statement who='A' what='a'/><Goto where='quit'/><Statement who='A' "
			"what='never'/></Sequence>",
			{"a", ""}},
		{"resume goes on where the sequence was left",
			"<Sequence id='1'><Goto where='2'/><Statement who='A' what='never'/></Sequence>"
			"<Sequence id='2'><Statement who='A' what='b1'/><Goto where='3'/><Statement who='A' what='b2'/></Sequence>"
			"<Sequence id='3'><Resume where='2'/></Sequence>",
			{"b1", "b2", ""}},
		{"resume of a sequence never started begins it",
			"<Sequence id='1'><Resume where='2'/></Sequence><Sequence id='2'><Statement who='A' what='b1'/></Sequence>",
			{"b1", ""}},
		{"resume of a finished sequence ends the scene",
			"<Sequence id='1'><Goto where='2'/></Sequence><Sequence id='2'><Resume where='1'/></Sequence>", {""}},
		{"equal values take Then, then come back",
			"<Sequence id='1'><IfEqual what='x,x,x'><Then><Statement who='A' what='then'/></Then>"
			"<Else><Statement who='A' what='else'/></Else></IfEqual><Statement who='A' what='after'/></Sequence>",
			{"then", "after", ""}},
		{"a space belongs to the value",
			"<Sequence id='1'><IfEqual what='x, x'><Then><Statement who='A' what='then'/></Then>"
			"<Else><Statement who='A' what='else'/></Else></IfEqual><Statement who='A' what='after'/></Sequence>",
			{"else", "after", ""}},
		{"variables are compared after conversion",
			"<Sequence id='1'><IfEqual what='@victory@,true'><Then><Statement who='A' what='won'/></Then>"
			"<Else><Statement who='A' what='lost'/></Else></IfEqual></Sequence>",
			{"won", ""}},
		{"no Then branch goes on",
			"<Sequence id='1'><IfEqual what='y,y'><Else><Statement who='A' what='else'/></Else></IfEqual>"
			"<Statement who='A' what='after'/></Sequence>",
			{"after", ""}},
		{"nested branches come back out",
			"<Sequence id='1'><IfEqual what='a,a'><Then><IfEqual what='b,b'><Then><Statement who='A' what='inner'/>"
			"</Then></IfEqual><Statement who='A' what='outer'/></Then></IfEqual><Statement who='A' "
			"what='end'/></Sequence>",
			{"inner", "outer", "end", ""}},
		{"a branch met again runs again from its start",
			"<Sequence id='1'><Set what='n' how='@n@.'/><IfEqual what='x,x'><Then><Statement who='A' what='t1'/>"
			"<Statement who='A' what='t2'/></Then></IfEqual><IfEqual what='@n@,.'><Then><Goto where='1'/></Then>"
			"</IfEqual><Statement who='A' what='end'/></Sequence>",
			{"t1", "t2", "t1", "t2", "end", ""}},
	};
	for (const auto& c : cases) {
		fresh();
		// Every case starts from the same variables. victory is "true", so @victory@,true matches.
		// n starts empty, so in the last case the first Set makes it "." and the Goto is taken,
		// while the second makes it ".." and play reaches end.
		scene->setVariable("victory", "true");
		scene->setVariable("player", "Ann");
		scene->setVariable("n", "");
		play(c.body);
		for (const std::string& expected : c.path) {
			// Other actions finish one per frame, so up to ten empty frames pass them. The loop
			// also stops on "", since a finished scene reports that.
			for (int i = 0; i < 10 && said() == "-"; ++i)
				frame(0);
			EXPECT_EQ(expected, said()) << c.name;
			key(SDLK_SPACE);
			frame(0);
		}
	}
}

TEST_F(ScenePlay, EnterAndExitMoveCharactersOnStage)
{
	play("<Character name='Ann'/><Character name='Bo'/><Character name='Cy'/>"
		 "<Sequence id='1'><Enter who='Ann' where='left'/><Enter who='Bo,@third@' where='right'/>"
		 "<Statement who='Ann' what='all here'/>"
		 "<Enter who='Ann' where='right'/><Exit who='Bo,Nobody' where='left'/><Statement who='Ann' what='moved'/>"
		 "</Sequence>");
	// third is set after begin, yet Cy still enters, because @third@ is expanded when that Enter
	// plays, not at load.
	scene->setVariable("third", "Cy");
	frame();
	frame();
	frame();
	EXPECT_EQ("all here", said());
	EXPECT_EQ((std::set<std::string>{"Ann", "Bo", "Cy"}), scene->onStage);
	EXPECT_EQ("left", scene->characters.at("Ann").side);
	EXPECT_EQ("right", scene->characters.at("Cy").side);
	// Ann entering again on the right moves her there. Exit passes over Nobody, who is not
	// declared, whereas Enter of an undeclared name stops play.
	key(SDLK_SPACE);
	frame();
	frame();
	frame();
	EXPECT_EQ("moved", said());
	EXPECT_EQ((std::set<std::string>{"Ann", "Cy"}), scene->onStage);
	EXPECT_EQ("right", scene->characters.at("Ann").side);
}

TEST_F(ScenePlay, ErrorsDuringPlayEndTheSceneWithOneLine)
{
	const struct {
		const char* body;
		const char* line;
	} cases[] = {
		{"<Sequence id='1'><Statement who='A' what='Hello @ghost@'/></Sequence>",
			"Dialog scene stopped: Variable ghost not defined in scene.\n"},
		{"<Sequence id='1'><Prompt><Choice what='@ghost@' goto='quit'/></Prompt></Sequence>",
			"Dialog scene stopped: Variable ghost not defined in scene.\n"},
		{"<Sequence id='1'><Goto where='nowhere'/></Sequence>",
			"Dialog scene stopped: Sequence nowhere not found in scene.\n"},
		{"<Sequence id='1'><Enter who='Stranger' where='left'/></Sequence>",
			"Dialog scene stopped: Character Stranger not found in scene.\n"},
		{"<Sequence id='1'><IfEqual what='alone'/></Sequence>",
			"Dialog scene stopped: IfEqual.what does not have at least 2 arguments\n"},
		{"<Sequence id='1'><Resume where='quit'/></Sequence>",
			"Dialog scene stopped: Resume cannot 'quit'.  Use Goto.\n"},
		{"<Sequence id='1'><Set what='x' how='@ghost@'/></Sequence>",
			"Dialog scene stopped: Variable ghost not defined in scene.\n"},
	};
	for (const auto& c : cases) {
		fresh();
		play(c.body);
		// Capture starts after play, so the single line comes from the frames that reach the
		// failing action.
		testing::internal::CaptureStdout();
		bool going = true;
		for (int i = 0; i < 3 && going; ++i)
			going = frame(0);
		// After the error, the next frame still returns false, and only one line was printed in
		// all.
		EXPECT_FALSE(frame(0));
		EXPECT_EQ(c.line, testing::internal::GetCapturedStdout()) << c.body;
		EXPECT_TRUE(scene->done);
	}

	// A choice whose target is unknown ends the scene when it is picked.
	fresh();
	play("<Sequence id='1'><Prompt><Choice what='go' goto='nowhere'/></Prompt></Sequence>");
	frame(500);
	frame(0);
	testing::internal::CaptureStdout();
	key(SDLK_1);
	EXPECT_FALSE(frame(0));
	EXPECT_EQ("Dialog scene stopped: Sequence nowhere not found in scene.\n", testing::internal::GetCapturedStdout());
}

TEST_F(ScenePlay, SceneWithNothingToPlayEndsAtItsFirstUpdate)
{
	const char* texts[] = {
		"<DialogScene><Version value='1'/><Sequence id='2'/></DialogScene>", "<DialogScene/>", "not xml at all <"};
	// A scene with no sequence 1, an empty root and text that does not parse all leave nothing to
	// play.
	for (const char* text : texts) {
		fresh();
		testing::internal::CaptureStdout();
		scene->load(dir.write("nothing.dlg", text));
		scene->begin();
		testing::internal::GetCapturedStdout();
		// begin alone does not mark the scene done; the first update does, so frame returns false.
		EXPECT_FALSE(scene->done) << text;
		EXPECT_FALSE(frame()) << text;
	}
	// Without a screen the scene does not begin at all.
	Scene unseen;
	unseen.begin();
	EXPECT_TRUE(unseen.done);
	EXPECT_EQ(nullptr, unseen.currentAction);
}

TEST_F(ScenePlay, PlayPausesEachFrame)
{
	play("<Sequence id='1'><Statement who='A' what='x'/></Sequence>");
	// The default Scene's pause replaces the fixture's 0. Each update sleeps that long through the
	// fixture's sleep, which moves now on, and dt is the pause in seconds.
	scene->framePause = Scene().framePause;
	ASSERT_GT(scene->framePause, 0u);
	const Uint32 start = now;
	for (int i = 0; i < 10; ++i) {
		scene->update();
		EXPECT_FLOAT_EQ(scene->dt, scene->framePause / 1000.0f);
	}
	// Ten updates move the stepped clock by exactly ten pauses.
	EXPECT_EQ(now - start, 10 * scene->framePause);
}
