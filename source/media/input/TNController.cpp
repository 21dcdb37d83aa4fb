/*
 * Keeps an ordered list of bindings in which a binding's index is its position. checkInput asks
 * each binding in turn and returns the first that matches, so earlier bindings win when two match
 * the same event.
 */
#include "media/input/TNController.h"

#include <stdexcept>

namespace TN {

int Controller::addButton(const Button& button)
{
	buttons.push_back(button);
	return static_cast<int>(buttons.size()) - 1;
}

void Controller::setButton(unsigned i, const Button& button)
{
	// Indices that are skipped are filled with empty key bindings, so later indices stay in place.
	if (buttons.size() <= i)
		buttons.resize(i + 1, Button());
	buttons[i] = button;
}

Button* Controller::getButton(unsigned i)
{
	if (i >= buttons.size())
		throw std::logic_error("Tried to getButton() out of range.");
	// The pointer stays valid only until the vector reallocates, for example after addButton or
	// setButton grows it.
	return &buttons[i];
}

bool Controller::checkHold(unsigned i)
{
	if (i >= buttons.size())
		throw std::logic_error("Tried to checkHold() out of range.");
	return buttons[i].checkHold();
}

void Controller::deleteButtons()
{
	buttons.clear();
}

int Controller::checkInput(SDL_Event& event, bool down)
{
	for (size_t i = 0; i < buttons.size(); ++i)
		if (down ? buttons[i].checkDown(event) : buttons[i].checkUp(event))
			return static_cast<int>(i);
	return -1;
}

}
