/*
 * Records a script's steps and plays them back from the program's frame hook. run installs a
 * static hook that forwards to the running script and puts a fresh fake clock in place. Each hook
 * moves that clock on one TickStep, then onFrame checks the next step's wait and performs its
 * actions, or throws ScriptStop once its budget is spent. The throw unwinds the screens back to
 * run, which keeps the reason. After the frame rate is restored and the clock dropped, a run that
 * returned with steps left also fails.
 */
#include "support/MenuScript.h"

#include "support/DummyScreen.h"
#include "support/FakeTicks.h"
#include "support/GameCopy.h"
#include "support/InputEvents.h"

#include "battle/Environment.h"
#include "battle/Startup.h"
#include "frontend/MenuFlow.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

// Thrown from the hook to end a run that cannot go on: it unwinds the
// screens' loops back to run(). Not a std::exception, so that no game code
// takes it for one of its own errors.
struct ScriptStop {
	// The text that run keeps and failure() returns.
	std::string why;
};

// The script whose run is under way, reached by the static hook; null outside run.
MenuScript* running = nullptr;

void push(SDL_Event event)
{
	// A push SDL refuses ends the run rather than losing input unnoticed.
	if (SDL_PushEvent(&event) != 0)
		throw ScriptStop{"SDL's event queue is full"};
}

SDL_Event keyPress(SDLKey key, Uint16 unicode)
{
	SDL_Event e = input_events::key(SDL_KEYDOWN, key);
	e.key.keysym.unicode = unicode;
	return e;
}

SDL_Event mouseButton(Uint8 type, Uint8 button, int x, int y)
{
	SDL_Event e = input_events::mouse(type, button);
	e.button.x = Uint16(x);
	e.button.y = Uint16(y);
	return e;
}

// Puts the hook and the current script in place for one run.
class Installed {
public:
	// The destructor takes the hook away at the end of run's scope, and also when body leaves
	// through some other exception.
	explicit Installed(MenuScript* script, void (*hook)(const char*, int))
	{
		running = script;
		setFrameHook(hook);
	}
	~Installed()
	{
		setFrameHook(nullptr);
		running = nullptr;
	}
};

} // namespace

struct MenuScript::Step {
	// Wait for this screen at this frame or later; an empty name waits for
	// `frames` hooks after the previous step instead.
	std::string screen;
	int frame = 0;
	int frames = 0;
	// Each step gets DefaultBudget until within() changes it.
	int budget = DefaultBudget;
	std::vector<std::function<void()>> actions;
};

MenuScript::MenuScript() = default;
MenuScript::~MenuScript() = default;

MenuScript::Step& MenuScript::current()
{
	// Actions added before any on() or after() have no step to join.
	if (steps.empty())
		throw std::logic_error("a MenuScript action needs a step: start one with on() or after()");
	return steps.back();
}

MenuScript& MenuScript::on(const std::string& screen, int frame)
{
	Step step;
	step.screen = screen;
	step.frame = frame;
	steps.push_back(std::move(step));
	return *this;
}

MenuScript& MenuScript::after(int frames)
{
	Step step;
	// after(0) or a negative count still waits one hook, so no step acts in the frame of the one
	// before.
	step.frames = frames < 1 ? 1 : frames;
	steps.push_back(std::move(step));
	return *this;
}

MenuScript& MenuScript::within(int frames)
{
	current().budget = frames;
	return *this;
}

MenuScript& MenuScript::press(SDLKey key, Uint16 unicode)
{
	current().actions.push_back([key, unicode] {
		push(keyPress(key, unicode));
		push(input_events::key(SDL_KEYUP, key));
	});
	return *this;
}

MenuScript& MenuScript::type(const std::string& text)
{
	for (char c : text) {
		// 'A' gives key 'a' with Unicode 65; '\n' becomes '\r', whose code is also Return's key.
		const unsigned char u = static_cast<unsigned char>(c == '\n' ? '\r' : c);
		press(SDLKey(std::tolower(u)), Uint16(u));
	}
	return *this;
}

MenuScript& MenuScript::click(int x, int y, Uint8 button)
{
	current().actions.push_back([x, y, button] {
		// The warp comes first so screens reading the mouse state see the position of the click.
		SDL_WarpMouse(Uint16(x), Uint16(y));
		push(mouseButton(SDL_MOUSEBUTTONDOWN, button, x, y));
		push(mouseButton(SDL_MOUSEBUTTONUP, button, x, y));
	});
	return *this;
}

MenuScript& MenuScript::call(std::function<void()> action)
{
	current().actions.push_back(std::move(action));
	return *this;
}

Uint32 MenuScript::now() const
{
	// ticks exists only during run, so this is 0 at any other time.
	return ticks ? ticks->get() : 0;
}

void MenuScript::hook(const char* screen, int frame)
{
	if (running)
		running->onFrame(screen, frame);
}

bool MenuScript::ready(const Step& step, const std::string& screen, int frame) const
{
	// Example: after(3) following a step that acted at hook 10 is ready at hook 13.
	if (step.screen.empty())
		return frameCount - lastActed >= step.frames;
	// A later frame also matches, so a step whose exact frame was skipped still acts.
	return screen == step.screen && frame >= step.frame;
}

void MenuScript::perform(const Step& step)
{
	for (const std::function<void()>& action : step.actions)
		action();
}

std::string MenuScript::describe(size_t index) const
{
	std::ostringstream out;
	const Step& step = steps[index];
	out << "step " << index + 1 << " (";
	if (step.screen.empty())
		out << step.frames << " frames after the previous step";
	else
		out << "screen \"" << step.screen << "\" frame " << step.frame;
	out << ")";
	return out.str();
}

std::string MenuScript::whereNow() const
{
	if (frameSeen < 0)
		return "no screen was reached";
	std::ostringstream out;
	out << "last screen \"" << screenSeen << "\" frame " << frameSeen;
	return out.str();
}

void MenuScript::onFrame(const char* screen, int frame)
{
	// The clock moves before the step check, so the first hook already sees 1020 ms.
	ticks->advance(TickStep);
	++frameCount;
	screenSeen = screen ? screen : "";
	frameSeen = frame;
	const int waited = frameCount - lastActed;
	// Once every step has acted, the body gets DefaultBudget more frames to return.
	if (next == steps.size()) {
		if (waited > DefaultBudget)
			throw ScriptStop{"the run did not end within " + std::to_string(DefaultBudget) +
				" frames after the last step; " + whereNow()};
		return;
	}
	const Step& step = steps[next];
	if (ready(step, screenSeen, frame)) {
		// next and lastActed move before the actions run, so the following step's wait and budget
		// count from this frame.
		++next;
		lastActed = frameCount;
		perform(step);
	} else if (waited > step.budget) {
		throw ScriptStop{
			describe(next) + " not reached within " + std::to_string(step.budget) + " frames; " + whereNow()};
	}
}

bool MenuScript::run(const std::function<void()>& body)
{
	next = 0;
	frameCount = 0;
	lastActed = 0;
	screenSeen.clear();
	frameSeen = -1;
	problem.clear();
	ticks = std::make_unique<FakeTicks>(FirstTick);
	// The game's frame rate: one frame period is one step of the fake clock.
	const float fps = timer.fps;
	// 1000 / 20 gives 50 fps, so one frame period equals one step of the fake clock.
	timer.setFps(1000.0f / TickStep);
	{
		Installed installed(this, hook);
		try {
			body();
		} catch (const ScriptStop& stop) {
			problem = stop.why;
		}
	}
	timer.setFps(fps);
	ticks.reset();
	// The body returned on its own while steps were still waiting.
	if (problem.empty() && next < steps.size())
		problem = "the run ended before " + describe(next) + "; " + whereNow();
	return problem.empty();
}

bool MenuScript::runInGameCopy(const std::function<void()>& body)
{
	// The copy lives only for this run and is removed when this returns.
	GameCopy copy;
	if (!copy.ok()) {
		problem = "no copy of the game folder";
		return false;
	}
	return run(body);
}

int runGameInProcess(const std::function<void()>& menus)
{
	DummyScreen display(800, 480, SDL_FULLSCREEN);
	// Without the dummy display nothing starts, and nothing needs shutting down.
	if (!display.ok())
		return 1;
	installFrontEnd();
	loadFonts();
	const bool started = startUpAfterLogo();
	// Given screens run in place of the menu flow; without them the menu flow runs.
	if (started && menus)
		menus();
	else if (started)
		redirectMenu();
	// Shutdown runs whether or not start-up got through.
	shutDown();
	// Start-up fills these for the whole run of a program; a later run in
	// the same process starts from empty ones.
	releaseBattleState();
	env.shipFactory = ComponentFactory();
	env.droneFactory = ComponentFactory();
	return started ? 0 : 1;
}
