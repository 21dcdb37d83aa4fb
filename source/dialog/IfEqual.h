#ifndef BRANTORA_DIALOG_IFEQUAL_H
#define BRANTORA_DIALOG_IFEQUAL_H

#include "dialog/Action.h"

#include <string>

namespace Dialog {

// A condition: when every comma-separated value of the converted text equals
// the first, play turns into the Then branch sequence, otherwise into the Else
// one; an absent branch goes on with the next action.
class IfEqual : public Action {
public:
	IfEqual(const std::string& what, const std::string& thenId, const std::string& elseId);

	void debug(Scene& scene) override;
	bool update(Scene& scene) override;
	// Throws std::runtime_error when the text holds fewer than two values.
	virtual bool test(Scene& scene);

	std::string what;
	std::string thenId;
	std::string elseId;

private:
	void branch(Scene& scene, bool result) const;
};

}

#endif
