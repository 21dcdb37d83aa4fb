/*
 * No-op defaults; update returning false lets play move on at once.
 */
#include "dialog/Action.h"

namespace Dialog {

void Action::event(Scene&, const SDL_Event&) {}

void Action::draw(Scene&, const SDL_Rect&) {}

bool Action::update(Scene&)
{
	return false;
}

void Action::start(Scene&) {}

}
