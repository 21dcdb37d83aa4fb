// The sound effects and music: 16-bit PCM at 44.1 kHz, short effects with
// faded ends, and music that SDL_mixer plays and that loops without a click.
#include "Picture.h"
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

struct Wav {
	int format = 0, channels = 0, rate = 0, bits = 0;
	std::vector<int16_t> samples;
	double seconds() const { return channels && rate ? static_cast<double>(samples.size()) / channels / rate : 0; }
	// The loudest sample of a stretch, 0..1.
	double peak(size_t from, size_t to) const
	{
		int m = 0;
		for (size_t i = from; i < to && i < samples.size(); ++i)
			m = std::max(m, std::abs(static_cast<int>(samples[i])));
		return m / 32768.0;
	}
};

uint32_t le(const std::vector<char>& b, size_t at, int bytes)
{
	uint32_t v = 0;
	for (int i = 0; i < bytes; ++i)
		v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
	return v;
}

// Reads a RIFF WAV's format chunk and its 16-bit data.
Wav readWav(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	Wav w;
	if (b.size() < 12 || std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 8, 4) != "WAVE")
		return w;
	for (size_t at = 12; at + 8 <= b.size();) {
		std::string id(b.data() + at, 4);
		uint32_t size = le(b, at + 4, 4);
		if (id == "fmt ") {
			w.format = le(b, at + 8, 2);
			w.channels = le(b, at + 10, 2);
			w.rate = le(b, at + 12, 4);
			w.bits = le(b, at + 22, 2);
		} else if (id == "data" && w.bits == 16) {
			for (size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2)
				w.samples.push_back(static_cast<int16_t>(le(b, i, 2)));
		}
		at += 8 + size + (size & 1);
	}
	return w;
}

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

} // namespace

TEST_F(Sounds, EffectsAreShortFadedPcm)
{
	ASSERT_TRUE(mixerOpen) << Mix_GetError();
	const struct {
		const char* path;
		double longest;
	} effects[] = {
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
	for (const auto& e : effects) {
		SCOPED_TRACE(e.path);
		Wav w = readWav(gamePath(e.path));
		EXPECT_EQ(w.format, 1) << "plain PCM (SDL_mixer rejects the extensible form)";
		EXPECT_EQ(w.bits, 16);
		EXPECT_EQ(w.rate, 44100);
		EXPECT_GT(w.seconds(), 0.02);
		EXPECT_LT(w.seconds(), e.longest);
		EXPECT_GT(w.peak(0, w.samples.size()), 0.3) << "audible";
		EXPECT_LT(w.peak(w.samples.size() - 20, w.samples.size()), 0.01) << "faded end";
		Mix_Chunk* chunk = Mix_LoadWAV(gamePath(e.path).c_str());
		EXPECT_NE(chunk, nullptr) << Mix_GetError();
		if (chunk)
			Mix_FreeChunk(chunk);
	}
}

// SDL_mixer plays each track looped; decoded back, each starts and ends
// quietly, so the jump from the end to the start makes no click.
TEST_F(Sounds, MusicLoadsAndLoopsQuietly)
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
		std::string wav = dir.file("decoded.wav");
		std::string cmd = "lame --quiet --decode '" + gamePath(track) + "' '" + wav + "'";
		ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
		Wav w = readWav(wav);
		ASSERT_GT(w.rate, 0);
		EXPECT_GT(w.seconds(), 5.0);
		EXPECT_LT(w.seconds(), 30.0) << "short loops keep the build fast";
		size_t edge = static_cast<size_t>(w.rate * w.channels / 100);
		EXPECT_GT(w.peak(0, w.samples.size()), 0.3);
		EXPECT_LT(w.peak(0, edge), 0.05);
		EXPECT_LT(w.peak(w.samples.size() - edge, w.samples.size()), 0.05);
	}
}
