#include "ContentFixture.h"
#include "ContentLint.h"

#include "battle/Environment.h"

#include <dirent.h>


#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// The maps of the source tree, which the build copies into the game folder.
std::vector<std::string> shippedMaps()
{
	std::vector<std::string> maps;
	if (DIR* d = opendir(BRANTORA_SOURCE_DIR "/maps")) {
		while (dirent* e = readdir(d)) {
			const std::string n = e->d_name;
			if (n[0] != '.' && n != "Campaign1.brc")
				maps.push_back("maps/" + n);
		}
		closedir(d);
	}
	std::sort(maps.begin(), maps.end());
	return maps;
}

class ShippedMap : public ContentTest, public ::testing::WithParamInterface<std::string> {};

std::string testName(const ::testing::TestParamInfo<std::string>& info)
{
	std::string name = info.param.substr(5);
	name = name.substr(0, name.find('.'));
	std::replace_if(
		name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
	return name;
}

}

TEST_P(ShippedMap, LoadsCleanly)
{
	EXPECT_EQ(ContentLint::checkMapLoad(GetParam()), std::vector<std::string>());
}

// A long battle with the human ship left alone: the computer pilots, the
// objective tree and the map's walls and junk run on without a fault.
TEST_P(ShippedMap, RunsFifteenHundredFrames)
{
	BattleHarness battle(23);
	testing::internal::CaptureStdout();
	const bool loaded = battle.loadMap(GetParam(), 1, 0);
	testing::internal::GetCapturedStdout();
	ASSERT_TRUE(loaded);
	ASSERT_GT(env.cpuFighters->size(), 0);
	// Frame by frame, on past the end of the battle should it come first.
	for (int i = 0; i < 1500; ++i)
		battle.frame(false);
	EXPECT_EQ(battle.frames(), 1500);
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedMap, ::testing::ValuesIn(shippedMaps()), testName);
