// Profile files through loadProfile; a profile that reads is saved, read
// into a new player and saved again, and the two saves must be the same.
#include "FuzzSupport.h"

#include "battle/HumanPlayer.h"
#include "frontend/ProfileFile.h"

#include <stdexcept>

namespace {

const char* const inputName = "Fuzz";
// The saves go under a name of their own, whatever the input calls its pilot.
const char* const copyName = "FuzzCopy";

// The bytes of the player's profile saved under copyName.
std::string saveCopy(HumanPlayer& player)
{
	player.name = copyName;
	std::string bytes;
	if (!saveProfile(&player) || !readWholeFile(profilePath(copyName), bytes))
		fuzzFault("a profile that had been read did not save");
	return bytes;
}

// loadProfile into the player, which it never replaces.
bool readInto(HumanPlayer& player)
{
	HumanPlayer* read = &player;
	return loadProfile(read);
}

void readProfile(const std::string&)
{
	HumanPlayer player(inputName, 0);
	try {
		if (!readInto(player))
			return;
	} catch (const std::runtime_error&) {
		return; // what the reader says of a profile with something missing
	}
	const std::string first = saveCopy(player);
	HumanPlayer again(copyName, 0);
	try {
		if (!readInto(again))
			fuzzFault("a saved profile does not open or parse");
	} catch (const std::runtime_error& error) {
		fuzzFault(std::string("a saved profile does not read: ") + error.what());
	}
	const std::string second = saveCopy(again);
	if (first != second)
		fuzzFault("a profile changed between two saves:\n" + first + "\n---- then ----\n" + second);
}

} // namespace

const FuzzTarget fuzzTarget = {"profiles/Fuzz.brt", readProfile, nullptr};
