#include "support/XvfbServer.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The digits that the server writes to the pipe when it is ready; empty when
// it ends (or says nothing for a minute) first.
std::string readDisplayNumber(int fd)
{
	std::string digits;
	for (;;) {
		struct pollfd wait = {fd, POLLIN, 0};
		if (poll(&wait, 1, 60000) <= 0)
			return "";
		char c;
		if (read(fd, &c, 1) != 1)
			return "";
		if (c == '\n')
			return digits;
		if (c < '0' || c > '9')
			return "";
		digits += c;
	}
}

void remember(const char* variable, std::string& value, bool& had)
{
	const char* old = std::getenv(variable);
	had = old != nullptr;
	if (old)
		value = old;
}

void restore(const char* variable, const std::string& value, bool had)
{
	if (had)
		setenv(variable, value.c_str(), 1);
	else
		unsetenv(variable);
}
}

XvfbServer::XvfbServer(int width, int height, int depth, const std::string& fbDir) : framebufferDir(fbDir)
{
	// The server chooses a free display number itself (taking its lock
	// atomically, so concurrent test processes never share one) and writes
	// it to the pipe once it accepts connections.
	int ready[2];
	if (pipe(ready) != 0)
		return;
	std::string screenSpec = std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
	std::string fd = std::to_string(ready[1]);
	std::vector<const char*> args = {
		"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screenSpec.c_str(), "-nolisten", "tcp", "-noreset"};
	if (!framebufferDir.empty()) {
		args.push_back("-fbdir");
		args.push_back(framebufferDir.c_str());
	}
	args.push_back(nullptr);
	pid = fork();
	if (pid == 0) {
		close(ready[0]);
		int devnull = open("/dev/null", O_WRONLY);
		if (devnull >= 0) {
			dup2(devnull, 1);
			dup2(devnull, 2);
		}
		execvp("Xvfb", const_cast<char* const*>(args.data()));
		_exit(127);
	}
	close(ready[1]);
	std::string number;
	if (pid > 0)
		number = readDisplayNumber(ready[0]);
	close(ready[0]);
	if (pid < 0)
		return;
	if (number.empty()) {
		kill(pid, SIGTERM);
		waitpid(pid, nullptr, 0);
		pid = -1;
		return;
	}
	name = ":" + number;

	remember("DISPLAY", oldDisplay, hadDisplay);
	remember("SDL_VIDEODRIVER", oldDriver, hadDriver);
	setenv("DISPLAY", name.c_str(), 1);
	unsetenv("SDL_VIDEODRIVER");
}

XvfbServer::~XvfbServer()
{
	if (pid <= 0)
		return;
	kill(pid, SIGTERM);
	int status;
	waitpid(pid, &status, 0);
	restore("DISPLAY", oldDisplay, hadDisplay);
	restore("SDL_VIDEODRIVER", oldDriver, hadDriver);
}
