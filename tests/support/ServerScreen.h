#ifndef BRANTORA_TESTS_SERVERSCREEN_H
#define BRANTORA_TESTS_SERVERSCREEN_H

#include <SDL.h>

#include <string>

// What an Xvfb server's screen shows, read back from the XWD file that the
// server keeps up to date in its framebuffer folder (see XvfbServer). Each
// grab copies the whole screen into a 32-bit surface of this process.
class ServerScreen {
public:
	explicit ServerScreen(const std::string& xwdFile);
	~ServerScreen();
	ServerScreen(const ServerScreen&) = delete;
	ServerScreen& operator=(const ServerScreen&) = delete;

	// Copies the screen as it is now; false when the file is missing or is
	// no 32-bit XWD picture.
	bool grab();
	// The last grab; null before the first good one.
	SDL_Surface* surface() const { return shot; }
	// Writes the last grab as a PNG file; false when there is none or the
	// file cannot be written.
	bool save(const std::string& path) const;

private:
	std::string file;
	SDL_Surface* shot = nullptr;
};

#endif
