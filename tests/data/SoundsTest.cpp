// The sound effects and music: 16-bit PCM at 44.1 kHz, short effects with
// faded ends levelled to one loudness, and music that SDL_mixer plays and
// that loops without a gap, a dip or a click.
#include "Audio.h"
#include "Picture.h"
#include "media/audio/GameSound.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

class Sounds : public ::testing::Test {
protected:
	static void SetUpTestSuite()
	{
		SDL_Init(SDL_INIT_AUDIO);
		mixerOpen = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512) == 0;
	}
	static void TearDownTestSuite()
	{
		if (mixerOpen)
			Mix_CloseAudio();
		SDL_Quit();
	}
	static bool mixerOpen;
};
bool Sounds::mixerOpen = false;

struct Effect {
	const char* path;
	double longest;
};

const Effect effects[] = {
	{"data/sound/hits/blast_object.wav", 0.4},
	{"data/sound/hits/crash.wav", 0.4},
	{"data/sound/hits/plasma.wav", 0.4},
	{"data/sound/hits/blast_opponent.wav", 0.4},
	{"data/sound/shots/cannon.wav", 0.4},
	{"data/sound/shots/gun_shot.wav", 0.4},
	{"data/sound/shots/lazer1.wav", 0.4},
	{"data/sound/shots/lazer2.wav", 0.4},
	{"data/sound/shots/missile_launch.wav", 0.4},
	{"data/sound/shots/gatling.wav", 0.1},
};

} // namespace

TEST_F(Sounds, EffectsAreShortFadedPcm)
{
	ASSERT_TRUE(mixerOpen) << Mix_GetError();
	for (const Effect& e : effects) {
		SCOPED_TRACE(e.path);
		Wav w = readWav(gamePath(e.path));
		EXPECT_EQ(w.format, 1) << "plain PCM (SDL_mixer rejects the extensible form)";
		EXPECT_EQ(w.bits, 16);
		EXPECT_EQ(w.rate, 44100);
		EXPECT_GT(w.seconds(), 0.02);
		EXPECT_LT(w.seconds(), e.longest);
		EXPECT_GT(w.peak(0, w.samples.size()), 0.1) << "audible";
		EXPECT_LT(w.peak(w.samples.size() - 20, w.samples.size()), 0.01) << "faded end";
		Mix_Chunk* chunk = Mix_LoadWAV(gamePath(e.path).c_str());
		EXPECT_NE(chunk, nullptr) << Mix_GetError();
		if (chunk)
			Mix_FreeChunk(chunk);
	}
}

// Every effect has the same RMS within 3 dB (the generator aims at
// effectRmsDb of media/audio/MixLevels.h), so that no kind of shot drowns
// the others.
TEST_F(Sounds, EffectsShareOneLoudness)
{
	double loudest = -1e9, quietest = 1e9;
	std::string levels;
	for (const Effect& e : effects) {
		double db = readWav(gamePath(e.path)).rmsDb();
		loudest = std::max(loudest, db);
		quietest = std::min(quietest, db);
		levels += std::string(" ") + e.path + " " + std::to_string(db);
	}
	EXPECT_LE(loudest - quietest, 3.0) << "RMS in dB:" << levels;
}

// SDL_mixer adds the channels up without a limiter, and the game plays at
// most six battle sounds at once over the music, which the battle ducks:
// six of the loudest effect at its peak and the music decoded at its peak,
// at the volume that the battle plays it, stay below full scale.
TEST_F(Sounds, TheBattleMixHasRoomForSixEffectsOverTheMusic)
{
	double effect = 0, tune = 0;
	for (const Effect& e : effects) {
		const Wav w = readWav(gamePath(e.path));
		effect = std::max(effect, w.peak(0, w.samples.size()));
	}
	TempDir dir;
	for (const char* track :
		{"data/music/dialogs.mp3", "data/music/brantora_theme.mp3", "data/music/gameover_continue.mp3"}) {
		const Wav w = decodedMp3(gamePath(track), 1, dir.path());
		ASSERT_FALSE(w.samples.empty()) << track;
		tune = std::max(tune, w.peak(0, w.samples.size()));
	}
	setMusicDucked(true);
	const double underBattle = tune * Mix_VolumeMusic(-1) / MIX_MAX_VOLUME;
	setMusicDucked(false);
	EXPECT_LT(6 * effect + underBattle, 0.95)
		<< "effects peak at " << effect << ", the music at " << tune << " and " << underBattle << " in battle";
}

// The two blasts are told apart by ear: a bright crack on an object, a deep
// boom when an opponent blows up.
TEST_F(Sounds, TheTwoBlastsSoundDifferent)
{
	double object = readWav(gamePath("data/sound/hits/blast_object.wav")).rmsFrequency();
	double opponent = readWav(gamePath("data/sound/hits/blast_opponent.wav")).rmsFrequency();
	EXPECT_GT(object, 2 * opponent) << "RMS frequencies " << object << " and " << opponent << " Hz";
}

// SDL_mixer loads each track. Decoded back, a track plays at its running
// level from its first milliseconds, and decoded twice in a row it goes on
// across the join with neither a silent or faded stretch nor a click. (How
// the game's mixer plays it twenty times over: MusicLoopTest.)
TEST_F(Sounds, MusicLoopsJoinWithoutGapOrDip)
{
	ASSERT_TRUE(mixerOpen) << Mix_GetError();
	TempDir dir;
	for (const char* track :
		{"data/music/dialogs.mp3", "data/music/brantora_theme.mp3", "data/music/gameover_continue.mp3"}) {
		SCOPED_TRACE(track);
		Mix_Music* m = Mix_LoadMUS(gamePath(track).c_str());
		EXPECT_NE(m, nullptr) << Mix_GetError();
		if (m)
			Mix_FreeMusic(m);
		bool tagged = true;
		int frames = mp3FrameCount(gamePath(track), tagged);
		EXPECT_GT(frames, 0) << "not a plain MPEG-1 Layer III stream";
		EXPECT_FALSE(tagged) << "the tag frame plays as silence at every turn";

		Wav once = decodedMp3(gamePath(track), 1, dir.path()), both = decodedMp3(gamePath(track), 2, dir.path());
		ASSERT_EQ(once.channels, 1);
		EXPECT_GT(once.seconds(), 5.0);
		EXPECT_LT(once.seconds(), 30.0) << "short loops keep the build fast";
		EXPECT_GT(once.peak(0, once.samples.size()), 0.1);

		// The running level: the median RMS of 10 ms windows.
		const size_t window = 441, join = once.samples.size();
		std::vector<double> levels;
		int steepest = 0;
		for (size_t at = 0; at + window <= join; at += window)
			levels.push_back(once.rms(at, at + window));
		for (size_t i = 1; i < join; ++i)
			steepest = std::max(steepest, std::abs(once.samples[i] - once.samples[i - 1]));
		std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
		double level = levels[levels.size() / 2];
		EXPECT_GT(once.rms(0, window), 0.3 * level) << "silent or faded start";
		ASSERT_GT(both.samples.size(), join + window);
		for (size_t at : {join - window, join - window / 2, join})
			EXPECT_GT(both.rms(at, at + window), 0.3 * level) << "dip at the join, window from " << at;
		EXPECT_LE(std::abs(both.samples[join] - both.samples[join - 1]), steepest) << "click at the join";
	}
}
