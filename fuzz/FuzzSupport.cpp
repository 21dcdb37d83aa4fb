#include "FuzzSupport.h"

#include "support/BattleHarness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string scratchFolder;

// The built game folder: BRANTORA_GAME_DIR from the environment, else the
// one this build was configured with.
fs::path gameFolder()
{
	const char* set = std::getenv("BRANTORA_GAME_DIR");
	return fs::absolute(set && *set ? set : BRANTORA_FUZZ_GAME_DIR);
}

void removeScratchFolder()
{
	std::error_code ignored;
	if (!scratchFolder.empty())
		fs::remove_all(scratchFolder, ignored);
}

// Links every entry of from into to.
void linkEntries(const fs::path& from, const fs::path& to)
{
	for (const fs::directory_entry& entry : fs::directory_iterator(from))
		fs::create_symlink(entry.path(), to / entry.path().filename());
}

// A scratch folder that reads as the game folder: every entry linked, data/
// a folder of links (so that inputs can go beside the definition files) and
// profiles/ empty. It becomes the current folder and goes at exit.
void enterScratchFolder(const fs::path& game)
{
	if (!fs::is_directory(game / "data"))
		throw std::runtime_error("no game folder at " + game.string() + " (build the game first)");
	const char* tmp = std::getenv("TMPDIR");
	std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/brantora-fuzz-XXXXXX";
	if (!mkdtemp(&pattern[0]))
		throw std::runtime_error("cannot make a scratch folder from " + pattern);
	scratchFolder = pattern;
	std::atexit(removeScratchFolder);
	const fs::path scratch(scratchFolder);
	for (const fs::directory_entry& entry : fs::directory_iterator(game)) {
		const fs::path name = entry.path().filename();
		if (name == "data") {
			fs::create_directory(scratch / name);
			linkEntries(entry.path(), scratch / name);
		} else if (name != "profiles") {
			fs::create_symlink(entry.path(), scratch / name);
		}
	}
	fs::create_directory(scratch / "profiles");
	fs::current_path(scratch);
}

} // namespace

bool readWholeFile(const std::string& path, std::string& bytes)
{
	std::ifstream in(path, std::ios::binary);
	bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	return !in.bad() && in.is_open();
}

void fuzzFault(const std::string& what)
{
	std::fprintf(stderr, "fuzz target fault: %s\n", what.c_str());
	std::abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	setenv("SDL_VIDEODRIVER", "dummy", 1);
	setenv("SDL_AUDIODRIVER", "dummy", 1);
	try {
		enterScratchFolder(gameFolder());
	} catch (const std::exception& error) {
		std::fprintf(stderr, "fuzz set-up: %s\n", error.what());
		std::exit(1);
	}
	if (!BattleHarness::startGame()) {
		std::fprintf(stderr, "fuzz set-up: the game did not start\n");
		std::exit(1);
	}
	if (fuzzTarget.setUp)
		fuzzTarget.setUp();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	{
		std::ofstream out(fuzzTarget.scratchFile, std::ios::binary | std::ios::trunc);
		out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
		if (!out)
			fuzzFault(std::string("cannot write ") + fuzzTarget.scratchFile);
	}
	std::srand(1);
	fuzzTarget.read(fuzzTarget.scratchFile);
	return 0;
}
