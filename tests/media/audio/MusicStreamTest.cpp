// A music file read through its stream: once through, or on and on from its
// first byte when it runs on, which only a file of whole MPEG audio frames
// may do; and through the mixer, a looping track of anything else ends each
// turn as SDL_mixer ends it instead of keeping the decoder searching.
#include "AudioFixture.h"
#include "media/audio/MusicStream.h"
#include "support/TempDir.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string bytesOf(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string readAll(SDL_RWops* rw, size_t n)
{
	std::string got(n, '\0');
	got.resize(size_t(SDL_RWread(rw, &got[0], 1, int(n))));
	return got;
}

} // namespace

TEST(MusicStream, RunsOnFromItsFirstByteOnlyWhenItIsWholeFrames)
{
	TempDir dir;
	const std::string mp3 = sound_files::writeMp3(dir.file("tone.mp3"), 400);
	const std::string file = bytesOf(mp3);
	ASSERT_GT(file.size(), 1000u);
	std::ofstream(dir.file("tail.mp3"), std::ios::binary) << file << 'x';

	AX::MusicStream whole(mp3);
	ASSERT_TRUE(whole.ok());
	SDL_RWops* rw = whole.rw();
	EXPECT_EQ(readAll(rw, file.size() + 10), file) << "once through, it ends at the end";
	EXPECT_EQ(SDL_RWseek(rw, 0, RW_SEEK_END), int(file.size()));
	whole.setRunOn(true);
	EXPECT_TRUE(whole.runsOn());
	EXPECT_EQ(SDL_RWseek(rw, 0, RW_SEEK_SET), 0);
	EXPECT_EQ(readAll(rw, 2 * file.size() + 10), file + file + file.substr(0, 10));
	EXPECT_EQ(SDL_RWtell(rw), int(2 * file.size() + 10)) << "positions count on through the passes";
	EXPECT_EQ(SDL_RWseek(rw, int(file.size()) + 4, RW_SEEK_SET), int(file.size()) + 4);
	EXPECT_EQ(readAll(rw, 4), file.substr(4, 4));
	EXPECT_EQ(SDL_RWwrite(rw, "x", 1, 1), -1);

	AX::MusicStream tail(dir.file("tail.mp3"));
	ASSERT_TRUE(tail.ok());
	tail.setRunOn(true);
	EXPECT_FALSE(tail.runsOn()) << "a byte after the last frame";
	EXPECT_EQ(readAll(tail.rw(), 3 * file.size()).size(), file.size() + 1);

	EXPECT_FALSE(AX::MusicStream(dir.file("none.mp3")).ok());
}

TEST_F(OpenMixer, AnMp3OfNoFramesPlayedForeverLeavesTheMixerFree)
{
	TempDir dir;
	std::ofstream(dir.file("noise.mp3"), std::ios::binary) << std::string(5000, '\x5a');
	AX::MusicID track = mixer.loadMusic(dir.file("noise.mp3").c_str());
	if (!track.isGood())
		GTEST_SKIP() << "SDL_mixer refuses the file: " << Mix_GetError();
	static std::atomic<int> mixes(0);
	Mix_SetPostMix([](void*, Uint8*, int) { ++mixes; }, nullptr);
	track.play(-1);
	const int before = mixes;
	for (int ms = 0; ms < 3000 && mixes < before + 5; ms += 10)
		SDL_Delay(10);
	if (mixes < before + 5) {
		// A decoder searching for good holds the audio lock: nothing can halt it.
		ADD_FAILURE() << "the mixer mixes no more";
		std::fflush(stdout);
		std::_Exit(1);
	}
	Mix_SetPostMix(nullptr, nullptr);
	mixer.stopMusic();
	EXPECT_FALSE(mixer.isMusicPlaying());
	mixer.free(track);
}
