#ifndef BRANTORA_DIALOG_SEQUENCE_H
#define BRANTORA_DIALOG_SEQUENCE_H

#include <string>
#include <vector>

namespace Dialog {

class Action;

// A named run of actions played in order. A copy shares the action pointers;
// the scene that holds the sequence owns its actions.
class Sequence {
public:
	// Throws std::runtime_error for the reserved id "quit".
	explicit Sequence(const std::string& id);

	void add(Action* action);
	// The next action, or null (position unchanged) when the sequence is over.
	Action* doNextAction();
	// Back to before the first action.
	void reset();
	// Deletes the actions; for the one copy that owns them.
	void deleteActions();

	std::string id;
	std::vector<Action*> actions;
	int position;
};

}

#endif
