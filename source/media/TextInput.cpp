/*
 * Both editors share editLine, which clamps the cursor, handles the ending keys and Backspace, and
 * inserts a typed ASCII character only when the caller's accept test allows it.
 */
#include "media/TextInput.h"

#include <cstring>

namespace {

// One key event applied to the text; accept says which characters may go in.
template <typename Accept>
int editLine(const SDL_Event& event, int& cursor, int maxLen, std::string& text, Accept accept)
{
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
		text.erase(size_t(--cursor), 1);
		return 1;
	}
	// The length limit is checked before accept. For example, text "ab" with cursor 1 and 'x'
	// typed becomes "axb" with cursor 2.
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
	// The c test is needed because strchr on '\0' would match the string's terminator.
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
