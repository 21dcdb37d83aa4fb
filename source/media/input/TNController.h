#ifndef BRANTORA_MEDIA_TNCONTROLLER_H
#define BRANTORA_MEDIA_TNCONTROLLER_H

#include <vector>

#include "media/input/TNButton.h"

namespace TN {

// An indexed set of bindings; the index of a binding is its position.
class Controller {
public:
	std::vector<Button> buttons;

	Controller() = default;
	explicit Controller(unsigned /*count, unused*/) {}

	// Appends a binding; returns its index.
	int addButton(const Button& button);
	// Puts a binding at index i, padding with empty bindings up to it.
	void setButton(unsigned i, const Button& button);
	// Throws std::logic_error when i is out of range.
	Button* getButton(unsigned i);
	bool checkHold(unsigned i);
	void deleteButtons();
	// Index of the first binding that the event presses (down) or releases
	// (not down), or -1.
	int checkInput(SDL_Event& event, bool down);
};

}

#endif
