// Dialog scenes through Dialog::Scene::load, then 200 frames of play on the
// fake clock with a fixed script of key presses and clicks.
#include "FuzzSupport.h"

#include "battle/HumanPlayer.h"
#include "dialog/Scene.h"
#include "frontend/DialogRun.h"
#include "media/core/Video.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "support/FakeTicks.h"

#include <SDL.h>

#include <iterator>

namespace {

const int frames = 200;
const Uint32 frameMs = 20;

// One scripted input: a key press, a click at (x, y), or the skip key.
struct Press {
	enum Kind { Key, Click, Skip };
	int frame;
	Kind kind;
	SDLKey key;
	Uint16 x, y;
};

// Statements go on with space or a click, prompts take a number key or a
// click on a choice, and the skip key ends the scene near the end.
const Press script[] = {
	{5, Press::Key, SDLK_SPACE, 0, 0},
	{20, Press::Key, SDLK_1, 0, 0},
	{35, Press::Click, SDLK_UNKNOWN, 400, 400},
	{50, Press::Key, SDLK_SPACE, 0, 0},
	{65, Press::Key, SDLK_2, 0, 0},
	{80, Press::Click, SDLK_UNKNOWN, 200, 430},
	{95, Press::Key, SDLK_RETURN, 0, 0},
	{110, Press::Key, SDLK_3, 0, 0},
	{125, Press::Key, SDLK_SPACE, 0, 0},
	{140, Press::Click, SDLK_UNKNOWN, 600, 380},
	{155, Press::Key, SDLK_1, 0, 0},
	{170, Press::Key, SDLK_SPACE, 0, 0},
	{190, Press::Skip, SDLK_UNKNOWN, 0, 0},
};

SDL_Event eventOf(const Press& press)
{
	SDL_Event event = {};
	if (press.kind == Press::Click) {
		event.type = SDL_MOUSEBUTTONDOWN;
		event.button.button = SDL_BUTTON_LEFT;
		event.button.state = SDL_PRESSED;
		event.button.x = press.x;
		event.button.y = press.y;
	} else {
		event.type = SDL_KEYDOWN;
		event.key.state = SDL_PRESSED;
		event.key.keysym.sym = press.kind == Press::Skip ? SDLKey(escapeButton.key) : press.key;
	}
	return event;
}

void playScene(const std::string& path)
{
	static const HumanPlayer pilot("Pilot", 0);
	FakeTicks ticks(1000);
	Dialog::Scene scene;
	setSceneVariables(scene, pilot, true);
	if (!scene.load(path))
		return;
	scene.screen = screen;
	scene.font = BC14Font;
	scene.begin();
	const Press* next = script;
	for (int frame = 0; frame < frames; ++frame) {
		ticks.advance(frameMs);
		for (; next != std::end(script) && next->frame == frame; ++next)
			scene.event(eventOf(*next));
		if (!scene.update())
			break;
		scene.draw();
	}
	scene.end();
}

} // namespace

const FuzzTarget fuzzTarget = {"data/fuzz-input.dlg", playScene, nullptr};
