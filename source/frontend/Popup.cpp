/*
 * Draws a modal box of a message over a row of buttons and waits for a choice. genPop gathers its
 * variadic labels, layOutPopup sizes and centres the box from the font's measures, and runPopup
 * saves the screen under the box and redraws the box each paced frame until readChoice reports a
 * button. The stored mouse position mx, my is shared with the rest of the front end and is
 * refreshed here on every click.
 */
#include "frontend/Popup.h"

#include "battle/Startup.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/Video.h"
#include "media/draw/Quillo.h"
#include "media/input/GameButtons.h"
#include "media/text/TextUtils.h"
#include "media/text/Typerra.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <list>

namespace {

// The box is centred on the middle of the 800x480 screen.
const int centreX = 400;
const int centreY = 240;

const Uint32 boxColour = 0x555577;
const Uint32 boxOutline = 0x885577;
const Uint32 buttonColour = 0x778877;
const Uint32 buttonOutline = 0x112211;

// Button spacing in the row and the margins around texts.
const int buttonGap = 4;
const int labelPadding = 6;
const int textTop = 10;

int lineHeight(const Typerra& font)
{
	// The font's height for an empty string serves as the height of every line.
	return font.textHeight("");
}

// A copy of the screen area that the box covers, put back when it goes.
class SavedArea {
public:
	SavedArea(int x, int y, int w, int h) : at{Sint16(x), Sint16(y), Uint16(w), Uint16(h)}
	{
		const SDL_PixelFormat* f = screen->format;
		copy = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, f->Rmask, f->Gmask, f->Bmask, f->Amask);
		// A failed allocation leaves copy null, and then nothing is saved or put back.
		if (!copy)
			return;
		SDL_Rect from = at;
		SDL_BlitSurface(screen, &from, copy, nullptr);
	}
	~SavedArea()
	{
		if (!copy)
			return;
		SDL_Rect to = at;
		SDL_BlitSurface(copy, nullptr, screen, &to);
		SDL_FreeSurface(copy);
	}
	SavedArea(const SavedArea&) = delete;
	SavedArea& operator=(const SavedArea&) = delete;

private:
	SDL_Rect at;
	SDL_Surface* copy = nullptr;
};

void drawPopup(
	const Typerra& font, const std::string& message, const std::vector<std::string>& labels, const PopupLayout& box)
{
	QLO_RectFilled(screen, Sint16(box.x0), Sint16(box.y0), Sint16(box.x0 + box.w), Sint16(box.y0 + box.h), boxColour);
	QLO_Rect(screen, Sint16(box.x0), Sint16(box.y0), Sint16(box.x0 + box.w), Sint16(box.y0 + box.h), boxOutline);
	drawCentredLines(font, box.x0 + box.w / 2, box.y0 + textTop, message);
	for (size_t i = 0; i < labels.size(); ++i) {
		const SDL_Rect& b = box.buttons[i];
		const int x1 = box.x0 + b.x, y1 = box.y0 + b.y;
		const int x2 = x1 + b.w, y2 = y1 + b.h;
		QLO_RectFilled(screen, Sint16(x1), Sint16(y1), Sint16(x2), Sint16(y2), buttonColour);
		QLO_Rect(screen, Sint16(x1), Sint16(y1), Sint16(x2), Sint16(y2), buttonOutline);
		drawCentredLines(font, x1 + b.w / 2, y1 + textTop, labels[i]);
	}
}

// The first button under the stored mouse position, or -1.
int buttonUnderMouse(const PopupLayout& box)
{
	for (size_t i = 0; i < box.buttons.size(); ++i) {
		const SDL_Rect& b = box.buttons[i];
		const int x1 = box.x0 + b.x, y1 = box.y0 + b.y;
		if (mouseAt(x1, y1, x1 + b.w, y1 + b.h))
			return int(i);
	}
	return -1;
}

// Reads every pending event; the index chosen by the last of them, or -1.
int readChoice(const PopupLayout& box)
{
	int chosen = -1;
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
		if (event.type == SDL_QUIT)
			std::exit(0);
		// With several buttons, only a click chooses.
		if (event.type == SDL_KEYDOWN && box.buttons.size() == 1 &&
			(escapeButton.checkDown(event) || event.key.keysym.sym == SDLK_RETURN))
			chosen = 0;
		if (event.type == SDL_MOUSEBUTTONDOWN) {
			SDL_GetMouseState(&mx, &my);
			const int hit = buttonUnderMouse(box);
			if (hit >= 0)
				chosen = hit;
		}
	}
	return chosen;
}

int runPopup(Typerra& font, const std::string& message, const std::vector<std::string>& labels)
{
	const PopupLayout box = layOutPopup(font, message, labels);
	// The area is one pixel larger each way, as the outline is drawn out to x0 + w and y0 + h. The
	// destructor puts the area back when the function returns.
	SavedArea saved(box.x0, box.y0, box.w + 1, box.h + 1);
	int chosen = -1;
	for (int frame = 0; chosen < 0; ++frame) {
		timer.start();
		frameHook("popup", frame);
		chosen = readChoice(box);
		drawPopup(font, message, labels, box);
		SDL_Flip(screen);
		timer.stop();
		timer.delay();
	}
	return chosen;
}

} // namespace

PopupLayout layOutPopup(const Typerra& font, const std::string& message, const std::vector<std::string>& labels)
{
	const int fh = lineHeight(font);
	const std::list<std::string> lines = explode(message, '\n');
	const int rows = int(lines.size());
	int textWidth = 0;
	for (const std::string& line : lines)
		textWidth = std::max(textWidth, font.textWidth(line.c_str()));

	PopupLayout box;
	// With a 20-pixel line height and a two-line message, the box is 20*2 + 20 + 50 = 110 high;
	// the buttons start at 60 and are 40 high, ending 10 above the bottom.
	box.h = fh * rows + fh + 50;
	int total = 0;
	for (const std::string& label : labels) {
		SDL_Rect b = {0, Sint16(fh * rows + 20), Uint16(font.textWidth(label.c_str()) + labelPadding), Uint16(fh + 20)};
		box.buttons.push_back(b);
		// total counts a gap after every button, the last included: labels 40 and 50 wide give
		// widths 46 and 56 and a total of 110.
		total += b.w + buttonGap;
	}
	box.w = std::max(total + 4, textWidth + 10);
	// The value rounds to nearest: a 210-wide box with a total of 110 puts the first button at 50
	// and the second at 100.
	int x = (int)(box.w / 2.0 - total / 2.0 + 0.5);
	for (SDL_Rect& b : box.buttons) {
		b.x = Sint16(x);
		x += b.w + buttonGap;
	}
	// A box 210 by 110 lands at x0 295 and y0 185.
	box.x0 = centreX - box.w / 2;
	box.y0 = centreY - box.h / 2;
	return box;
}

int genPop(Typerra& font, const char* message, int count, const char* label0, ...)
{
	// A null label or message becomes an empty string.
	std::vector<std::string> labels = {label0 ? label0 : ""};
	va_list args;
	va_start(args, label0);
	// A count of 0 or less reads no further arguments, leaving only label0.
	for (int i = 1; i < count; ++i) {
		const char* label = va_arg(args, const char*);
		labels.push_back(label ? label : "");
	}
	va_end(args);
	return runPopup(font, message ? message : "", labels);
}

bool mouseAt(int x1, int y1, int x2, int y2)
{
	return x1 <= mx && mx <= x2 && y1 <= my && my <= y2;
}
