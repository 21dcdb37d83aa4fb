#ifndef BRANTORA_TESTS_XVFBSERVER_H
#define BRANTORA_TESTS_XVFBSERVER_H

#include <string>
#include <sys/types.h>

// A private X server (Xvfb) for tests that need a real window. The server
// takes a display number that no other server holds; DISPLAY is pointed at
// it and SDL_VIDEODRIVER cleared (so that SDL takes its X11 driver) until
// the test ends and the server is stopped.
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
