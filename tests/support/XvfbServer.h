#ifndef BRANTORA_TESTS_XVFBSERVER_H
#define BRANTORA_TESTS_XVFBSERVER_H

#include <string>
#include <sys/types.h>

// A private X server (Xvfb) for tests that need a real window. The server
// takes a display number that no other server holds; DISPLAY is pointed at
// it and SDL_VIDEODRIVER cleared (so that SDL takes its X11 driver) until
// the test ends and the server is stopped. Given a folder, the server keeps
// its screen there as an XWD file (see framebufferFile), always up to date.
class XvfbServer {
public:
	XvfbServer(int width = 800, int height = 480, int depth = 24, const std::string& fbDir = "");
	~XvfbServer();
	XvfbServer(const XvfbServer&) = delete;
	XvfbServer& operator=(const XvfbServer&) = delete;

	bool running() const { return pid > 0; }
	// ":N", the value put into DISPLAY.
	const std::string& display() const { return name; }
	// The XWD file of the screen in the folder given at the start.
	std::string framebufferFile() const { return framebufferDir + "/Xvfb_screen0"; }

private:
	pid_t pid = -1;
	std::string name;
	std::string framebufferDir;
	std::string oldDisplay;
	std::string oldDriver;
	bool hadDisplay = false;
	bool hadDriver = false;
};

#endif
