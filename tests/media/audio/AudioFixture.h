#ifndef BRANTORA_TESTS_MEDIA_AUDIOFIXTURE_H
#define BRANTORA_TESTS_MEDIA_AUDIOFIXTURE_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "media/audio/AXMixer.h"
#include "media/audio/AXMixerCalls.h"
#include "media/audio/GameSound.h"

// Small sound files made on the spot: 16-bit signed PCM WAV, and MP3 from it
// through lame.
namespace sound_files {

inline void put16(std::string& out, unsigned v)
{
	out += static_cast<char>(v & 0xff);
	out += static_cast<char>((v >> 8) & 0xff);
}

inline void put32(std::string& out, unsigned v)
{
	put16(out, v & 0xffff);
	put16(out, v >> 16);
}

// A mono tone of `ms` milliseconds at 22050 Hz; returns the path.
inline std::string writeWav(const std::string& path, unsigned ms = 100, double hz = 440)
{
	const unsigned rate = 22050, frames = rate * ms / 1000;
	std::string data;
	for (unsigned i = 0; i < frames; ++i)
		put16(data, static_cast<unsigned>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * i / rate))) & 0xffff);
	std::string file = "RIFF";
	put32(file, 36 + static_cast<unsigned>(data.size()));
	file += "WAVEfmt ";
	put32(file, 16);
	put16(file, 1); // PCM
	put16(file, 1); // mono
	put32(file, rate);
	put32(file, rate * 2); // bytes per second
	put16(file, 2); // block align
	put16(file, 16); // bits per sample
	file += "data";
	put32(file, static_cast<unsigned>(data.size()));
	file += data;
	FILE* f = std::fopen(path.c_str(), "wb");
	EXPECT_NE(f, nullptr) << path;
	if (f) {
		std::fwrite(file.data(), 1, file.size(), f);
		std::fclose(f);
	}
	return path;
}

// An MP3 of a short tone; returns the path.
inline std::string writeMp3(const std::string& path, unsigned ms = 300)
{
	std::string wav = writeWav(path + ".wav", ms);
	std::string command = "lame --quiet --cbr -b 128 -t '" + wav + "' '" + path + "'";
	EXPECT_EQ(std::system(command.c_str()), 0) << command;
	std::remove(wav.c_str());
	return path;
}

}

// Every placing call that the mixer makes, forwarded to SDL_mixer.
struct MixerRecord {
	enum Kind { Play, Volume, Panning, Position, Distance } kind;
	int channel, a, b;
	bool operator==(const MixerRecord& o) const
	{
		return kind == o.kind && channel == o.channel && a == o.a && b == o.b;
	}
};

inline std::ostream& operator<<(std::ostream& out, const MixerRecord& r)
{
	static const char* const names[] = {"play", "volume", "panning", "position", "distance"};
	return out << names[r.kind] << "(" << r.channel << ", " << r.a << ", " << r.b << ")";
}

inline std::vector<MixerRecord>& mixerLog()
{
	static std::vector<MixerRecord> log;
	return log;
}

inline const AX::MixerCalls& recordingCalls()
{
	static const AX::MixerCalls calls = {
		[](int ch, Mix_Chunk* chunk, int loops, int ticks) {
			int played = AX::sdlMixerCalls().playChannelTimed(ch, chunk, loops, ticks);
			mixerLog().push_back({MixerRecord::Play, ch, loops, played});
			return played;
		},
		[](int ch, int volume) {
			if (volume >= 0)
				mixerLog().push_back({MixerRecord::Volume, ch, volume, 0});
			return AX::sdlMixerCalls().volume(ch, volume);
		},
		[](int ch, Uint8 left, Uint8 right) {
			mixerLog().push_back({MixerRecord::Panning, ch, left, right});
			return AX::sdlMixerCalls().setPanning(ch, left, right);
		},
		[](int ch, Sint16 angle, Uint8 distance) {
			mixerLog().push_back({MixerRecord::Position, ch, angle, distance});
			return AX::sdlMixerCalls().setPosition(ch, angle, distance);
		},
		[](int ch, Uint8 distance) {
			mixerLog().push_back({MixerRecord::Distance, ch, distance, 0});
			return AX::sdlMixerCalls().setDistance(ch, distance);
		},
	};
	return calls;
}

// The mixer opened as the game opens it (44100 Hz, buffer 512, 16 channels)
// on SDL's dummy audio driver, with its placing calls recorded.
class OpenMixer : public ::testing::Test {
protected:
	AX::Aurelix& mixer = AX::Aurelix::instance();

	void SetUp() override
	{
		mixer.setBufferSize(512);
		mixer.setAudioRate(44100);
		ASSERT_TRUE(mixer.openMixer());
		ASSERT_EQ(mixer.setNumChannels(16), 16);
		waitForTheFirstTick();
		mixerLog().clear();
		AX::setMixerCalls(&recordingCalls());
	}

	void TearDown() override
	{
		AX::setMixerCalls(nullptr);
		mixer.stop();
		mixer.stopMusic();
		mixer.freeSounds();
		mixer.freeMusic();
		mixer.closeMixer();
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
	}

	// SDL_mixer 1.2 keeps the SDL_GetTicks() of a channel's pause as its
	// paused flag, so a pause while the tick count is still 0 (the first
	// millisecond after SDL starts it, here when the audio opens) does not
	// take. The game opens the mixer seconds after start-up and pauses no
	// channel; a test that opens it at once starts after the first tick.
	static void waitForTheFirstTick()
	{
		while (SDL_GetTicks() == 0)
			SDL_Delay(1);
	}

	// The calls recorded since the last look.
	std::vector<MixerRecord> takeLog()
	{
		std::vector<MixerRecord> log;
		log.swap(mixerLog());
		return log;
	}

	// The panning that a battle sound at (x, y) was given, as "left/right",
	// or "not played".
	std::string panningOf(AX::SoundID sound, float x, float y)
	{
		mixer.stop();
		takeLog();
		playBattleSound(sound, x, y);
		std::string result = "not played";
		for (const MixerRecord& r : takeLog())
			if (r.kind == MixerRecord::Panning)
				result = std::to_string(r.a) + "/" + std::to_string(r.b);
		return result;
	}
};

#endif
