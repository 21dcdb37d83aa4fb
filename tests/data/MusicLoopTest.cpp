// Each music track played twenty times through, by SDL_mixer as the game
// opens and loops it, and recorded by SDL's disk audio driver: no run of
// digital silence inside the music, and around every join of one turn to
// the next the same level as a decoder that reads the track twice in a row
// without stopping (lame) gives there, within 6 dB.
#include "Audio.h"
#include "Picture.h"
#include "battle/Startup.h"
#include "media/audio/AXMixer.h"
#include "media/audio/GameSound.h"
#include "support/DiskRecording.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Track {
	int index; // in the music table
	const char* path;
};

const Track tracks[] = {
	{0, "data/music/dialogs.mp3"}, {1, "data/music/brantora_theme.mp3"}, {2, "data/music/gameover_continue.mp3"}};

const int turns = 20;
// Frames of 5 ms, and the longest run of exact zeros that music may hold.
const size_t window = 220, longestQuiet = 32;

// The offset of the reference at which it matches the recording (left
// channel from `start`) best, sample for sample, in the middle of a turn.
long bestOffset(const std::vector<int16_t>& recorded, size_t start, const std::vector<int16_t>& reference, size_t at)
{
	long best = 0;
	double least = -1;
	for (long o = -4000; o <= 4000; ++o) {
		double sum = 0;
		for (size_t t = 0; t < 1024; t += 2) {
			const double d = recorded[2 * (start + at + t)] - double(reference[size_t(long(at + t) + o)]);
			sum += d * d;
		}
		if (least < 0 || sum < least) {
			least = sum;
			best = o;
		}
	}
	return best;
}

void PrintTo(const Track& track, std::ostream* out)
{
	*out << track.path;
}

class MusicLoop : public ::testing::TestWithParam<Track> {};

} // namespace

TEST_P(MusicLoop, TwentyTurnsWithoutADropoutOrADip)
{
	const Track& track = GetParam();
	bool tagged = false;
	const int frames = mp3FrameCount(gamePath(track.path), tagged);
	ASSERT_GT(frames, 0) << track.path;
	const size_t turn = size_t(frames) * 1152;

	DiskRecording recording;
	char cwd[4096];
	ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
	ASSERT_EQ(chdir(BRANTORA_GAME_DIR), 0);
	openAudio();
	ASSERT_EQ(chdir(cwd), 0);
	AX::Aurelix& mixer = AX::Aurelix::instance();
	ASSERT_TRUE(mixer.isMixerOpen());
	ASSERT_TRUE(music.at(size_t(track.index)).isGood());
	const Uint32 started = SDL_GetTicks();
	// The driver writes silence from the opening of the mixer on; the music
	// starts within a few buffers of what is written by now.
	const size_t before = recording.frames();
	mixer.stopMusic();
	playMusic(music[size_t(track.index)]);
	const bool recorded = recording.waitFor(before + (turns + 1) * turn, 120000);
	const Uint32 took = SDL_GetTicks() - started;
	mixer.stopMusic();
	mixer.freeMusic();
	mixer.freeSounds();
	mixer.closeMixer();
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
	music.clear();
	hit.clear();
	shot.clear();
	ASSERT_TRUE(recorded) << "the disk driver fell behind";
	std::printf(
		"%d turns of %s (%.1f s of music) recorded in %u ms\n", turns, track.path, turns * double(turn) / 44100, took);

	const std::vector<int16_t> s = recording.samples();
	size_t start = 0;
	while (start * 2 < s.size() && s[2 * start] == 0)
		++start;
	ASSERT_LE((start + turns * turn) * 2, s.size());
	size_t quiet = 0, longest = 0, at = 0;
	for (size_t i = start; i < start + turns * turn; ++i) {
		quiet = s[2 * i] == 0 && s[2 * i + 1] == 0 ? quiet + 1 : 0;
		if (quiet > longest) {
			longest = quiet;
			at = i;
		}
	}
	EXPECT_LT(longest, longestQuiet) << "digital silence of " << longest << " samples ending " << (at - start) / 44100.0
									 << " s into the music";

	TempDir dir;
	const std::vector<int16_t> reference = decodedMp3(gamePath(track.path), 2, dir.path()).samples;
	ASSERT_GT(reference.size(), turn + 8000);
	const long offset = bestOffset(s, start, reference, turn / 2);
	for (long k = 1; k < turns; ++k)
		for (long w = -2 * long(window); w <= long(window); w += long(window) / 2) {
			const size_t here = size_t(long(start) + k * long(turn) + w), there = size_t(long(turn) + offset + w);
			const double played = rmsOf(s, 2 * here, 2 * (here + window), 2);
			const double expected = rmsOf(reference, there, there + window);
			EXPECT_GT(20 * std::log10((played + 1e-6) / (expected + 1e-6)), -6.0)
				<< "dip at the join of turns " << k << " and " << k + 1 << ", " << w / 44.1 << " ms from it";
		}
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, MusicLoop, ::testing::ValuesIn(tracks),
	[](const ::testing::TestParamInfo<Track>& info) { return std::to_string(info.param.index); });
