#ifndef BRANTORA_DIALOG_PROMPT_H
#define BRANTORA_DIALOG_PROMPT_H

#include "dialog/Action.h"
#include "dialog/Choice.h"

#include <vector>

namespace Dialog {

// Numbered replies for the player to pick, by the keys 1 to 9 or a click on a
// row, once a short lock after the prompt appeared has run out.
class Prompt : public Action {
public:
	// Seconds of updates during which a fresh prompt ignores input.
	static constexpr float LockSeconds = 0.4f;

	explicit Prompt(const std::vector<Choice>& choices);

	void debug(Scene& scene) override;
	void event(Scene& scene, const SDL_Event& event) override;
	void draw(Scene& scene, const SDL_Rect& textRect) override;
	bool update(Scene& scene) override;
	void start(Scene& scene) override;

	// Picks the choice: play goes to its target at the next update.
	void pick(Scene& scene, size_t index);

	std::vector<Choice> choices;
	bool chosen;
	std::vector<SDL_Rect> choiceRects;
	float lockTime;
};

}

#endif
