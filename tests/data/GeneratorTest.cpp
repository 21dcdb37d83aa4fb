// The data set is reproducible: a fresh run of the generator gives the very
// bytes that the build put into the game folder (no time stamps, no
// unseeded randomness, no stray memory in the files).
#include "Picture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string contents(const std::filesystem::path& p)
{
	std::ifstream in(p, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

TEST(Generator, FreshRunGivesByteIdenticalFiles)
{
	namespace fs = std::filesystem;
	TempDir dir;
	fs::path tool = fs::path(BRANTORA_GAME_DIR).parent_path() / "tools" / "datagen" / "brantora-datagen";
	ASSERT_TRUE(fs::exists(tool)) << tool;
	std::string cmd = tool.string() + " '" + BRANTORA_SOURCE_DIR + "' '" + dir.file("game") + "' '" + dir.file("work") +
		"' > /dev/null";
	ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
	int compared = 0;
	for (const auto& e : fs::recursive_directory_iterator(dir.file("game"))) {
		if (!e.is_regular_file())
			continue;
		std::string rel = fs::relative(e.path(), dir.file("game")).string();
		SCOPED_TRACE(rel);
		ASSERT_TRUE(fileExists(rel)) << "the build's game folder lacks it";
		EXPECT_TRUE(contents(e.path()) == contents(gamePath(rel))) << "differs from the build's copy";
		++compared;
	}
	EXPECT_GT(compared, 200);
}

TEST(Generator, TheGameFolderTargetMakesTheDataSetFirst)
{
	// Built alone, brantora_gamedir must still give a folder the game starts
	// in: the generated pictures, fonts and sounds come with it.
	namespace fs = std::filesystem;
	const fs::path makefile = fs::path(BRANTORA_GAME_DIR).parent_path() / "CMakeFiles" / "Makefile2";
	if (!fs::exists(makefile))
		GTEST_SKIP() << "not a Makefile build";
	const std::string rule =
		"tools/datagen/CMakeFiles/brantora_gamedir.dir/all: tools/datagen/CMakeFiles/brantora_data.dir/all\n";
	EXPECT_NE(contents(makefile).find(rule), std::string::npos) << makefile;
}
