/*
 * Shows numbered replies and jumps to the target of the chosen one. In normal play, draw lays out
 * and stores one row per reply. event picks a reply by key or click once the lock has run out, and
 * update holds play until a pick is made. In console play, debug blocks on SDL events until a
 * digit key, Escape or a quit event arrives.
 */
#include "dialog/Prompt.h"

#include "dialog/Scene.h"
#include "dialog/SceneLayout.h"
#include "dialog/SceneText.h"
#include "media/draw/Quillo.h"
#include "media/input/GameButtons.h"

#include <algorithm>

namespace Dialog {

namespace {

// Waits for a console answer: the index of the chosen reply, or -1 to quit.
int waitForAnswer(size_t count)
{
	SDL_Event event;
	while (SDL_WaitEvent(&event)) {
		if (event.type == SDL_QUIT)
			return -1;
		if (event.type != SDL_KEYDOWN)
			continue;
		if (escapeButton.checkDown(event))
			return -1;
		// Key 3 gives index 2; the bound of 9 keeps replies past the ninth out of key reach.
		const int index = event.key.keysym.sym - SDLK_1;
		if (index >= 0 && index < 9 && static_cast<size_t>(index) < count)
			return index;
	}
	// A failing SDL_WaitEvent also ends as a quit.
	return -1;
}

}

// The rectangles stay zeroed until the first draw fills them.
Prompt::Prompt(const std::vector<Choice>& choices)
	: choices(choices), chosen(false), choiceRects(choices.size(), SDL_Rect{0, 0, 0, 0}), lockTime(LockSeconds)
{}

void Prompt::debug(Scene& scene)
{
	printLine("Prompt:");
	for (size_t i = 0; i < choices.size(); ++i)
		printLine(toString(static_cast<int>(i + 1)) + ") " + convertEscapeCharacters(scene, choices[i].what) + " -> " +
			convertEscapeCharacters(scene, choices[i].target));
	const int answer = waitForAnswer(choices.size());
	scene.jumpTo(answer < 0 ? "quit" : convertEscapeCharacters(scene, choices[answer].target), true);
}

void Prompt::event(Scene& scene, const SDL_Event& event)
{
	if (lockTime > 0)
		return;
	if (event.type == SDL_KEYDOWN) {
		const int index = event.key.keysym.sym - SDLK_1;
		if (index >= 0 && index < 9 && static_cast<size_t>(index) < choices.size())
			pick(scene, index);
	} else if (event.type == SDL_MOUSEBUTTONDOWN) {
		// Only rows with a stored rectangle are tested, and the first one containing the click
		// wins.
		const size_t rows = std::min(choices.size(), choiceRects.size());
		for (size_t i = 0; i < rows; ++i) {
			if (inRect(event.button.x, event.button.y, choiceRects[i])) {
				pick(scene, i);
				break;
			}
		}
	}
}

void Prompt::pick(Scene& scene, size_t index)
{
	// Set before the jump, so the next update answers false and play leaves the prompt.
	chosen = true;
	if (scene.currentSequence)
		scene.currentSequence->reset();
	scene.jumpTo(convertEscapeCharacters(scene, choices[index].target), true);
}

void Prompt::draw(Scene& scene, const SDL_Rect& textRect)
{
	const int fontHeight = scene.font.getHeight("%s", "");
	const Uint32 frame = SDL_MapRGB(scene.screen->format, 100, 0, 0);
	choiceRects.resize(choices.size());
	for (size_t i = 0; i < choices.size(); ++i) {
		const SDL_Rect row = choiceRow(textRect, fontHeight, static_cast<int>(i));
		// The rows are rebuilt every frame, so the click tests follow the current layout.
		choiceRects[i] = row;
		if (row.y >= scene.screen->h)
			continue; // below the screen: nothing to draw
		QLO_RectRound(scene.screen, row.x - 5, row.y - 5, row.x + row.w - 5, row.y + row.h - 5, 10.0, frame);
		const std::string text = convertEscapeCharacters(scene, choices[i].what);
		scene.font.drawRect(row, "%d) %s", static_cast<int>(i + 1), text.c_str());
	}
}

bool Prompt::update(Scene& scene)
{
	// The lock counts only update time, so input opens after 0.4 seconds' worth of updates.
	if (lockTime > 0)
		lockTime -= scene.dt;
	return !chosen;
}

void Prompt::start(Scene&)
{
	chosen = false;
	lockTime = LockSeconds;
}

}
