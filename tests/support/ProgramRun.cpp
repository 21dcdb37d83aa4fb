/*
 * Runs a program in a forked child whose standard output and error go to one temporary file. The
 * parent polls every 10 ms and kills the child on timeout or when the caller's check says stop.
 * runProgram wraps a plain callback into a check that always goes on. The result carries the exit
 * status, elapsed time and the captured text, read back before the file is removed.
 */
#include "support/ProgramRun.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

ProgramResult runProgram(const std::vector<std::string>& argv, const std::string& dir,
	const std::vector<std::pair<std::string, std::string>>& env, int timeoutMs,
	const std::function<void()>& whileRunning)
{
	// Returning true means only the timeout can end the program early.
	return runProgramWhile(argv, dir, env, timeoutMs, [&] {
		if (whileRunning)
			whileRunning();
		return true;
	});
}

ProgramResult runProgramWhile(const std::vector<std::string>& argv, const std::string& dir,
	const std::vector<std::pair<std::string, std::string>>& env, int timeoutMs, const std::function<bool()>& keepGoing)
{
	ProgramResult result;
	char outPath[] = "/tmp/brantora-run-XXXXXX";
	int out = mkstemp(outPath);
	// Without a temporary file the result stays at its defaults: status -1, no output, 0 seconds.
	if (out < 0)
		return result;
	auto start = std::chrono::steady_clock::now();
	pid_t pid = fork();
	if (pid == 0) {
		// Both streams share one descriptor, so their text interleaves in write order.
		dup2(out, 1);
		dup2(out, 2);
		if (chdir(dir.c_str()) != 0)
			_exit(126);
		for (const auto& v : env)
			setenv(v.first.c_str(), v.second.c_str(), 1);
		std::vector<char*> args;
		for (const std::string& a : argv)
			args.push_back(const_cast<char*>(a.c_str()));
		args.push_back(nullptr);
		execv(args[0], args.data());
		_exit(127);
	}
	close(out);
	if (pid > 0) {
		int status = 0;
		int waited = 0;
		int tick = 0;
		while (waitpid(pid, &status, WNOHANG) == 0) {
			// keepGoing runs on every tenth poll, about every 100 ms.
			const bool stopped = ++tick % 10 == 0 && !keepGoing();
			if (stopped || waited >= timeoutMs) {
				kill(pid, SIGKILL);
				waitpid(pid, &status, 0);
				// timedOut is set only when the timeout killed the program; a stop by keepGoing
				// leaves it false, and status stays -1 since a killed child did not exit.
				result.timedOut = !stopped;
				break;
			}
			usleep(10000);
			waited += 10;
		}
		if (!result.timedOut && WIFEXITED(status))
			result.status = WEXITSTATUS(status);
	}
	result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	std::ifstream in(outPath);
	std::stringstream text;
	text << in.rdbuf();
	result.output = text.str();
	std::remove(outPath);
	return result;
}

std::string brantoraProgram()
{
	return BRANTORA_PROGRAM;
}
