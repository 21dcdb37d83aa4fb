#ifndef BRANTORA_DIALOG_STATEMENT_H
#define BRANTORA_DIALOG_STATEMENT_H

#include "dialog/Action.h"

#include <string>
#include <vector>

namespace Dialog {

// A line spoken by one or more characters; shown in the text box until Space
// or a mouse button moves play on.
class Statement : public Action {
public:
	Statement(const std::vector<std::string>& who, const std::string& what, const std::string& how);

	void debug(Scene& scene) override;
	void event(Scene& scene, const SDL_Event& event) override;
	void draw(Scene& scene, const SDL_Rect& textRect) override;
	bool update(Scene& scene) override;

	std::vector<std::string> who;
	std::string what;
	std::string how;
};

}

#endif
