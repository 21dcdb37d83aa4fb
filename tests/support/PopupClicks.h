#ifndef BRANTORA_TESTS_POPUPCLICKS_H
#define BRANTORA_TESTS_POPUPCLICKS_H

#include <SDL.h>

#include <string>
#include <vector>

class MenuScript;

// The centre of button i of the popup showing the message over the labels,
// in the menu font.
SDL_Rect popupButton(const std::string& message, const std::vector<std::string>& labels, int i);

// A script step: a click where a popup's button stands, worked out once the
// fonts are loaded.
void clickPopup(MenuScript& script, const std::string& message, const std::vector<std::string>& labels, int i);

#endif
