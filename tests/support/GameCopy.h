#ifndef BRANTORA_TESTS_GAMECOPY_H
#define BRANTORA_TESTS_GAMECOPY_H

#include "support/TempDir.h"

#include <string>

// A fresh copy of the shipped game folder (data, pictures, sounds, maps and
// its "profiles/") for one test, which runs inside it; the copy goes and the
// previous working directory comes back when the object goes.
class GameCopy {
public:
	GameCopy();
	GameCopy(const GameCopy&) = delete;
	GameCopy& operator=(const GameCopy&) = delete;

	// False when the game folder is missing or could not be copied.
	bool ok() const { return copied; }
	const std::string& path() const { return dir.path(); }

private:
	TempDir dir;
	bool copied = false;
};

#endif
