/*
 * Keeps the actions as raw pointers in order, with a position that starts at -1, so the first
 * doNextAction gives index 0 and reset returns there; running out leaves the position on the last
 * action.
 */
#include "dialog/Sequence.h"

#include "dialog/Action.h"

#include <stdexcept>

namespace Dialog {

Sequence::Sequence(const std::string& id) : id(id), position(-1)
{
	if (id == "quit")
		throw std::runtime_error("'quit' is an invalid Sequence id.");
}

void Sequence::add(Action* action)
{
	actions.push_back(action);
}

Action* Sequence::doNextAction()
{
	if (position + 1 >= static_cast<int>(actions.size()))
		return nullptr;
	return actions[++position];
}

void Sequence::reset()
{
	position = -1;
}

void Sequence::deleteActions()
{
	for (Action* action : actions)
		delete action;
	actions.clear();
}

}
