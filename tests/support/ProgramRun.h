#ifndef BRANTORA_TESTS_PROGRAMRUN_H
#define BRANTORA_TESTS_PROGRAMRUN_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

// What became of one run of a program.
struct ProgramResult {
	// The exit status; -1 when it was killed or ended by a signal.
	int status = -1;
	bool timedOut = false;
	// Standard output and standard error, interleaved.
	std::string output;
	double seconds = 0;
};

// Runs a program (argv[0] its path) in a working folder with some extra
// environment variables, waiting at most timeoutMs before killing it.
// whileRunning, when given, is called about every 100 ms while it runs.
ProgramResult runProgram(const std::vector<std::string>& argv, const std::string& dir,
	const std::vector<std::pair<std::string, std::string>>& env, int timeoutMs,
	const std::function<void()>& whileRunning = nullptr);

// As runProgram, but keepGoing is called about every 100 ms while the
// program runs, and the program is killed as soon as it returns false.
ProgramResult runProgramWhile(const std::vector<std::string>& argv, const std::string& dir,
	const std::vector<std::pair<std::string, std::string>>& env, int timeoutMs, const std::function<bool()>& keepGoing);

// The game's own executable.
std::string brantoraProgram();

#endif
