#ifndef BRANTORA_TESTS_MENUSCRIPT_H
#define BRANTORA_TESTS_MENUSCRIPT_H

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FakeTicks;

// Drives the game's screens through the program's frame hook. A script is a
// list of steps; each waits for something (a screen, a frame of it, or some
// frames after the previous step), then acts: key presses with their Unicode
// value, typed text, mouse clicks or any function. At most one step acts per
// frame, at the hook, so the screen reads what the step pushed in that same
// frame; a function called there sees the screen as the previous frame left
// it.
//
// While a script runs, the ticks come from a fake clock that starts at 1 s
// and moves 20 ms at every hook: each frame's work takes one whole frame
// period, the frame timer never sleeps, and a run is repeatable.
//
// A step whose wait is not met within its budget of frames (counted from the
// previous step) stops the run with a failure naming the last screen seen;
// so does a body still running that many frames after the last step. The
// script has no quit action: quitting ends the program, so those paths are
// death tests.
//
//   MenuScript script;
//   script.on("popup").click(400, 262);
//   EXPECT_TRUE(script.run([&] { chosen = genPop(RS20Font, "Quit Brantora?", 2, "Yes", "No"); }))
//       << script.failure();
class MenuScript {
public:
	enum { DefaultBudget = 3000, TickStep = 20, FirstTick = 1000 };

	MenuScript();
	~MenuScript();
	MenuScript(const MenuScript&) = delete;
	MenuScript& operator=(const MenuScript&) = delete;

	// Starts a step that waits for the named screen at the given frame of its
	// showing, or a later one.
	MenuScript& on(const std::string& screen, int frame = 0);
	// Starts a step that waits the given number of frames (at least 1) after
	// the previous step, whatever the screen.
	MenuScript& after(int frames);
	// The current step's budget in frames (DefaultBudget unless set).
	MenuScript& within(int frames);

	// Actions of the current step, done in order when its wait is met.
	// A key press and its release; the press carries the Unicode value.
	MenuScript& press(SDLKey key, Uint16 unicode = 0);
	// One press per character, with the character as its Unicode value and
	// its lower case as the key; '\n' is Return.
	MenuScript& type(const std::string& text);
	// Moves the mouse there (SDL_WarpMouse, which screens reading the mouse
	// state see), then presses and releases the button.
	MenuScript& click(int x, int y, Uint8 button = SDL_BUTTON_LEFT);
	MenuScript& call(std::function<void()> action);

	// Runs body in the current folder with the hook and the fake clock in
	// place; true when it returned after every step acted.
	bool run(const std::function<void()>& body);
	// As run, inside a fresh copy of the shipped game folder (removed after).
	bool runInGameCopy(const std::function<void()>& body);

	// Why the last run failed; empty after a run that passed.
	const std::string& failure() const { return problem; }
	// The last screen the hook reported, and its frame.
	const std::string& lastScreen() const { return screenSeen; }
	int lastFrame() const { return frameSeen; }
	// Hooks seen in the last run.
	int frames() const { return frameCount; }
	// The fake clock's time in ms while a run goes on.
	Uint32 now() const;

private:
	struct Step;
	static void hook(const char* screen, int frame);
	void onFrame(const char* screen, int frame);
	bool ready(const Step& step, const std::string& screen, int frame) const;
	void perform(const Step& step);
	std::string describe(size_t index) const;
	std::string whereNow() const;
	Step& current();

	std::vector<Step> steps;
	std::unique_ptr<FakeTicks> ticks;
	size_t next = 0;
	int frameCount = 0;
	int lastActed = 0;
	std::string screenSeen;
	int frameSeen = -1;
	std::string problem;
};

// The program in this process as it runs after its splashes and logo, on a
// dummy 800x480 screen in the current folder: fonts, the rest of start-up,
// the menu flow (or, when given, the screens to run in its place), shutdown.
// 0 at a normal end, 1 when start-up stopped. The battle state and the
// component factories are emptied afterwards, so the game can run again.
int runGameInProcess(const std::function<void()>& menus = nullptr);

#endif
