#include "support/XvfbServer.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
bool socketExists(int number)
{
	struct stat info;
	std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
	std::string sock = "/tmp/.X11-unix/X" + std::to_string(number);
	return stat(lock.c_str(), &info) == 0 || stat(sock.c_str(), &info) == 0;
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

XvfbServer::XvfbServer(int width, int height, int depth)
{
	// Spread concurrent test processes over different numbers.
	int number = 100 + static_cast<int>(getpid() % 400);
	for (int tries = 0; tries < 400 && socketExists(number); ++tries)
		number = 100 + (number - 99) % 400;
	name = ":" + std::to_string(number);

	std::string screenSpec = std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
	pid = fork();
	if (pid == 0) {
		int devnull = open("/dev/null", O_WRONLY);
		if (devnull >= 0) {
			dup2(devnull, 1);
			dup2(devnull, 2);
		}
		execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screenSpec.c_str(), "-nolisten", "tcp", "-noreset",
			static_cast<char*>(nullptr));
		_exit(127);
	}
	if (pid < 0)
		return;

	// Wait for the server's socket to appear.
	std::string sock = "/tmp/.X11-unix/X" + std::to_string(number);
	struct stat info;
	for (int i = 0; i < 200 && stat(sock.c_str(), &info) != 0; ++i) {
		int status;
		if (waitpid(pid, &status, WNOHANG) == pid) {
			pid = -1;
			return;
		}
		usleep(25000);
	}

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
