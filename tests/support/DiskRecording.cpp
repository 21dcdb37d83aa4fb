/*
 * Points SDL's disk audio driver at a file in a scratch folder through three environment
 * variables, saving each old value so the destructor can restore it or unset it. The length and
 * content of the file are then read back.
 */
#include "support/DiskRecording.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

DiskRecording::DiskRecording(int delayMs) : path(dir.file("mixed.raw"))
{
	const std::pair<const char*, std::string> wanted[] = {
		{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", path}, {"SDL_DISKAUDIODELAY", std::to_string(delayMs)}};
	for (const auto& w : wanted) {
		const char* old = std::getenv(w.first);
		// Whether the variable existed is kept apart from its value, so one that was never set is
		// unset again rather than set to empty.
		saved.push_back({w.first, old ? old : "", old != nullptr});
		setenv(w.first, w.second.c_str(), 1);
	}
}

DiskRecording::~DiskRecording()
{
	for (const Saved& s : saved)
		if (s.had)
			setenv(s.name, s.value.c_str(), 1);
		else
			unsetenv(s.name);
}

size_t DiskRecording::frames() const
{
	struct stat st;
	// Each stereo frame is 4 bytes, two 16-bit samples; no file yet means 0 frames.
	return stat(path.c_str(), &st) == 0 ? size_t(st.st_size) / 4 : 0;
}

bool DiskRecording::waitFor(size_t n, int ms) const
{
	const Uint32 start = SDL_GetTicks();
	while (frames() < n) {
		if (int(SDL_GetTicks() - start) > ms)
			return false;
		SDL_Delay(2);
	}
	return true;
}

std::vector<int16_t> DiskRecording::samples() const
{
	std::ifstream in(path, std::ios::binary);
	std::vector<int16_t> out(frames() * 2);
	in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size() * sizeof(int16_t)));
	// Cut to what was actually read, in case the file changed between stat and read.
	out.resize(size_t(in.gcount()) / sizeof(int16_t));
	return out;
}
