#ifndef BRANTORA_TESTS_DIALOG_SCENEPLAYFIXTURE_H
#define BRANTORA_TESTS_DIALOG_SCENEPLAYFIXTURE_H

#include "SceneFixture.h"

#include "dialog/Statement.h"
#include "media/core/Ticks.h"
#include "support/DummyScreen.h"

#include <memory>

// A scene playing on the dummy screen as the front end drives it, with a
// hand-stepped clock (which sleeps move on), a TrueType font and synthetic input events.
class ScenePlay : public DummyScreenTest {
protected:
	static Uint32 now;
	static Uint32 clock() { return now; }
	// Sleeping takes no real time; it moves the clock on.
	static void sleep(Uint32 ms) { now += ms; }

	void SetUp() override
	{
		DummyScreenTest::SetUp();
		now = 1000;
		setTickSource(clock);
		setDelayFunction(sleep);
		fresh();
	}

	void TearDown() override
	{
		drop();
		setTickSource(nullptr);
		setDelayFunction(nullptr);
	}

	// A new scene with the skip key of the game (left Ctrl), ready to load.
	void fresh()
	{
		drop();
		scene.reset(new Dialog::Scene);
		scene->skipKey = SDLK_LCTRL;
		scene->framePause = 0;
		scene->screen = SDL_GetVideoSurface();
		SDL_Color white = {255, 255, 255, 0};
		ASSERT_TRUE(scene->font.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 14, white, 0));
		scene->font.setDest(scene->screen);
	}

	void drop()
	{
		if (scene)
			scene->font.freeSurface();
		scene.reset();
	}

	// Loads the scene body (the caller has set any variables) and begins play.
	void play(const std::string& body)
	{
		const LoadOutcome outcome = loadSceneText(*scene, dir, sceneXml(body));
		ASSERT_TRUE(outcome.ok) << outcome.output;
		scene->begin();
	}

	// One frame of the driver's loop, ms after the last: pending events, update, draw.
	bool frame(Uint32 ms = 20)
	{
		now += ms;
		SDL_Event event;
		while (SDL_PollEvent(&event))
			scene->event(event);
		const bool going = scene->update();
		SDL_FillRect(scene->screen, nullptr, SDL_MapRGB(scene->screen->format, 0, 0, 255));
		scene->draw();
		return going;
	}

	void key(SDLKey sym)
	{
		SDL_Event event = {};
		event.type = SDL_KEYDOWN;
		event.key.type = SDL_KEYDOWN;
		event.key.state = SDL_PRESSED;
		event.key.keysym.sym = sym;
		event.key.keysym.unicode = sym < 128 ? sym : 0;
		SDL_PushEvent(&event);
	}

	void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT)
	{
		SDL_Event event = {};
		event.type = SDL_MOUSEBUTTONDOWN;
		event.button.type = SDL_MOUSEBUTTONDOWN;
		event.button.state = SDL_PRESSED;
		event.button.button = button;
		event.button.x = static_cast<Uint16>(x);
		event.button.y = static_cast<Uint16>(y);
		SDL_PushEvent(&event);
	}

	// The text of the current statement as written, "-" for another kind of
	// action, "" when the scene is over.
	std::string said() const
	{
		if (scene->done || !scene->currentAction)
			return "";
		const auto* statement = dynamic_cast<const Dialog::Statement*>(scene->currentAction);
		return statement ? statement->what : "-";
	}

	Uint32 pixel(int x, int y) const
	{
		SDL_Surface* s = scene->screen;
		return static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
	}

	Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) const { return SDL_MapRGB(scene->screen->format, r, g, b); }

	TempDir dir;
	std::unique_ptr<Dialog::Scene> scene;
};

inline Uint32 ScenePlay::now = 0;

#endif
