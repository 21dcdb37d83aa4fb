#include "support/PopupClicks.h"

#include "frontend/Popup.h"
#include "media/text/Fonts.h"
#include "support/InputEvents.h"
#include "support/MenuScript.h"

// The centre of button i of the popup showing the message over the labels.
SDL_Rect popupButton(const std::string& message, const std::vector<std::string>& labels, int i)
{
	const PopupLayout box = layOutPopup(RS20Font, message, labels);
	const SDL_Rect& b = box.buttons[size_t(i)];
	return {Sint16(box.x0 + b.x + b.w / 2), Sint16(box.y0 + b.y + b.h / 2), 0, 0};
}

// A click where a popup's button stands, worked out once the fonts are loaded.
void clickPopup(MenuScript& script, const std::string& message, const std::vector<std::string>& labels, int i)
{
	script.on("popup", 1).call([=] {
		const SDL_Rect at = popupButton(message, labels, i);
		SDL_WarpMouse(Uint16(at.x), Uint16(at.y));
		for (Uint8 type : {Uint8(SDL_MOUSEBUTTONDOWN), Uint8(SDL_MOUSEBUTTONUP)}) {
			SDL_Event e = input_events::mouse(type, SDL_BUTTON_LEFT);
			e.button.x = Uint16(at.x);
			e.button.y = Uint16(at.y);
			SDL_PushEvent(&e);
		}
	});
}
