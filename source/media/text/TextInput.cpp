/*
 * Edits a line of text from SDL key events in two ways. numberInput and textInput apply one event
 * to the caller's text and cursor through a shared editLine, and differ only in which characters
 * they accept. input runs its own loop instead: it freezes a copy of the screen, applies each
 * polled event, redraws the text and a cursor, and flips, until Return or a click. It turns on
 * Unicode translation and key repeat for that loop and turns them off afterwards.
 */
#include "media/text/TextInput.h"

#include "media/input/GameButtons.h"
#include "media/draw/Quillo.h"
#include "media/text/Typerra.h"
#include "media/core/Video.h"

#include <cstdio>
#include <cstdlib>

#include <cstring>

namespace {

// One key event applied to the text; accept says which characters may go in.
template <typename Accept>
int editLine(const SDL_Event& event, int& cursor, int maxLen, std::string& text, Accept accept)
{
	// The caller may pass a cursor from a longer or shorter text; clamping keeps the erase and
	// insert below in range.
	if (cursor > int(text.size()))
		cursor = int(text.size());
	if (cursor < 0)
		cursor = 0;
	if (event.type != SDL_KEYDOWN)
		return 0;
	const SDL_keysym& key = event.key.keysym;
	if (key.sym == SDLK_ESCAPE || key.sym == SDLK_RETURN)
		return -1;
	if (key.sym == SDLK_BACKSPACE) {
		if (cursor == 0)
			return 0;
		// Pre-decrement: the character just left of the cursor goes, and the cursor moves onto its
		// place.
		text.erase(size_t(--cursor), 1);
		return 1;
	}
	// Unicode 0 (keys with no character), non-ASCII values and a full text are ignored; e.g. with
	// maxLen 8 and 8 characters, typing does nothing.
	if (key.unicode == 0 || key.unicode >= 128 || int(text.size()) >= maxLen)
		return 0;
	const char c = char(key.unicode & 0xff);
	if (accept(c))
		text.insert(size_t(cursor++), 1, c);
	return 0;
}

} // namespace

bool refusedInFileName(char c)
{
	// strchr also finds the terminating null, so c == 0 must be ruled out first or it would count
	// as refused.
	return c && strchr("\\/:*?<>|\"", c) != nullptr;
}

int numberInput(const SDL_Event& event, int& cursor, int maxLen, std::string& text)
{
	return editLine(event, cursor, maxLen, text, [](char c) { return c >= '0' && c <= '9'; });
}

int textInput(const SDL_Event& event, int& cursor, int maxLen, std::string& text, bool fileName)
{
	return editLine(event, cursor, maxLen, text, [fileName](char c) { return !fileName || !refusedInFileName(c); });
}

namespace {

// One event of the self-contained editor; false when editing ends.
bool applyInput(const SDL_Event& event, std::string& text, size_t maxLen, bool fileName)
{
	// A quit event ends the whole program, not just the editing.
	if (event.type == SDL_QUIT)
		exit(0);
	if (event.type == SDL_MOUSEBUTTONDOWN)
		return false;
	if (event.type != SDL_KEYDOWN)
		return true;
	if (escapeButton.checkDown(event))
		exit(0);
	const SDL_keysym& key = event.key.keysym;
	if (key.sym == SDLK_RETURN)
		return false;
	if (key.sym == SDLK_BACKSPACE) {
		if (!text.empty())
			text.erase(text.size() - 1);
		return true;
	}
	if (key.unicode < 1 || key.unicode > 127)
		return true;
	const char c = char(key.unicode);
	if (fileName && refusedInFileName(c))
		return true;
	// At the limit the last character is overwritten instead of refused; limit is at least 1, so
	// the text cannot be empty here.
	if (text.size() >= maxLen)
		text[text.size() - 1] = c;
	else
		text += c;
	// Each accepted character is also echoed to standard output.
	putchar(c);
	return true;
}

} // namespace

std::string input(int x, int y, int maxLen, Typerra* font, const std::string& initial, bool fileName)
{
	// E.g. maxLen 0 or -3 gives a limit of 1; the initial text is cut to the limit.
	const size_t limit = size_t(maxLen < 1 ? 1 : maxLen);
	std::string text = initial.substr(0, limit);
	// Snapshot of the screen at entry, in a fixed 800 x 480 24-bit layout, freed once editing
	// ends.
	SDL_Surface* background = SDL_CreateRGBSurface(0, 800, 480, 24, 0x000000FF, 0x0000FF00, 0x00FF0000, 0);
	SDL_BlitSurface(screen, nullptr, background, nullptr);
	SDL_EnableUNICODE(1);
	// Held keys repeat after 500 ms, then every 30 ms.
	SDL_EnableKeyRepeat(500, 30);
	for (bool editing = true; editing;) {
		// Blitting the snapshot back each frame erases the text and cursor drawn in the previous
		// frame.
		DrawIMG(background, 0, 0);
		SDL_Event event;
		// Polling stops at the event that ends editing, so the events after it stay queued for the
		// caller.
		while (editing && SDL_PollEvent(&event))
			editing = applyInput(event, text, limit, fileName);
		if (font) {
			font->draw(x, y, "%s", text.c_str());
			const int cursorX = x + font->textWidth(text.c_str());
			QLO_LineV(screen, Sint16(cursorX), Sint16(y), Sint16(y + font->getHeight(nullptr)), 0xFF0000);
		}
		SDL_Flip(screen);
	}
	SDL_EnableUNICODE(0);
	// A delay of 0 turns key repeat off again.
	SDL_EnableKeyRepeat(0, 30);
	SDL_FreeSurface(background);
	return text;
}
