/*
 * Copies the whole game folder into the temporary folder, reporting a test failure and leaving
 * ok() false when its data folder is missing or copying fails.
 */
#include "support/GameCopy.h"

#include <gtest/gtest.h>

#include <filesystem>

GameCopy::GameCopy() : dir(true)
{
	namespace fs = std::filesystem;
	std::error_code error;
	if (!fs::is_directory(BRANTORA_GAME_DIR "/data", error)) {
		ADD_FAILURE() << "no game folder at " BRANTORA_GAME_DIR;
		return;
	}
	fs::copy(BRANTORA_GAME_DIR, dir.path(), fs::copy_options::recursive, error);
	if (error)
		ADD_FAILURE() << "copying " BRANTORA_GAME_DIR ": " << error.message();
	copied = !error;
}
