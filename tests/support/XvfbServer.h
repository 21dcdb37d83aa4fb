#ifndef BRANTORA_TESTS_XVFBSERVER_H
#define BRANTORA_TESTS_XVFBSERVER_H

#include <string>
#include <sys/types.h>

// A private X server (Xvfb) for tests that need a real window. It picks a
// display number that no other server holds, points DISPLAY at it, clears
// SDL_VIDEODRIVER so that SDL takes its X11 driver, and stops the server
// when the test ends.
class XvfbServer {
public:
	XvfbServer(int width = 800, int height = 480, int depth = 24);
	~XvfbServer();
	XvfbServer(const XvfbServer&) = delete;
	XvfbServer& operator=(const XvfbServer&) = delete;

	bool running() const { return pid > 0; }
	// ":N", the value put into DISPLAY.
	const std::string& display() const { return name; }

private:
	pid_t pid = -1;
	std::string name;
	std::string oldDisplay;
	std::string oldDriver;
	bool hadDisplay = false;
	bool hadDriver = false;
};

#endif
