#ifndef BRANTORA_TESTS_DISKRECORDING_H
#define BRANTORA_TESTS_DISKRECORDING_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/TempDir.h"

// What the mixer mixes, recorded by SDL's disk audio driver into a file of a
// scratch folder: made before SDL's audio opens, it chooses the driver, the
// file and the milliseconds the driver waits after each buffer (0: as fast
// as the mixer mixes). The game opens 44100 Hz, signed 16-bit, stereo.
class DiskRecording {
public:
	explicit DiskRecording(int delayMs = 0);
	// Puts the three variables back as they were.
	~DiskRecording();
	DiskRecording(const DiskRecording&) = delete;
	DiskRecording& operator=(const DiskRecording&) = delete;

	const std::string& file() const { return path; }
	// Stereo frames written so far.
	size_t frames() const;
	// Waits until n frames are written; false when that takes longer than ms.
	bool waitFor(size_t n, int ms) const;
	// The samples written, left and right in turn (read once SDL's audio is
	// closed, so that the last buffer is in).
	std::vector<int16_t> samples() const;

private:
	TempDir dir;
	std::string path;
	struct Saved {
		const char* name;
		std::string value;
		bool had;
	};
	std::vector<Saved> saved;
};

#endif
