#ifndef BRANTORA_MEDIA_AXMIXER_H
#define BRANTORA_MEDIA_AXMIXER_H

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <vector>

#include "media/audio/AXChannelID.h"
#include "media/audio/AXMusicID.h"
#include "media/audio/AXSoundID.h"
#include "media/audio/MusicStream.h"

namespace AX {

// Aurelix, the program's audio mixer over SDL_mixer: opens and closes the
// audio device, owns the loaded samples and music tracks (named by the handles
// SoundID and MusicID, whose ids stay stable: loading appends, freeing one
// only empties its slot) and keeps a record per mixing channel of the effects
// that placed plays put there, so that every play starts clean. There is one
// instance, instance(). Failures of the device are reported on standard error
// with the prefix "Aurelix: "; bad handles are ignored everywhere.
class Aurelix {
public:
	// What the mixer put on one channel, to be undone before the next play.
	class ChannelData {
	public:
		enum Effect : Uint8 {
			DISTANCE_VOLUME = 1, // the volume was changed; savedVolume holds the old one
			PANNING = 2, // Mix_SetPanning
			POSITION = 4, // Mix_SetPosition
			DISTANCE = 8 // Mix_SetDistance
		};

		Uint8 savedVolume = MIX_MAX_VOLUME;
		Uint8 effects = 0;
		unsigned int channel;

		explicit ChannelData(unsigned int channel) : channel(channel) {}
		bool hasEffect(Uint8 bits) const { return (effects & bits) == bits; }
		void addEffect(Uint8 bits) { effects |= bits; }
		// Undoes every effect marked and clears the marks.
		void removeStandardEffects();
	};

	static Aurelix Instance;
	static Aurelix& instance() { return Instance; }

	Aurelix() = default;
	Aurelix(const Aurelix&) = delete;
	Aurelix& operator=(const Aurelix&) = delete;

	// Settings for the next openMixer.
	void setAudioFormat(Uint16 format) { audioFormat = format; }
	Uint16 getAudioFormat() const { return audioFormat; }
	void setAudioRate(unsigned rate) { audioRate = rate; }
	unsigned getAudioRate() const { return audioRate; }
	void setNumOutputs(unsigned outputs) { numOutputs = outputs; }
	unsigned getNumOutputs() const { return numOutputs; }
	void setBufferSize(unsigned frames) { bufferSize = frames; }
	unsigned getBufferSize() const { return bufferSize; }

	unsigned getNumChannels() const { return numChannels; }
	bool isStereoSwapped() const { return stereoSwapped; }
	bool isMixerOpen() const { return isOpen; }
	// Table sizes, freed slots included.
	unsigned getNumSounds() const { return static_cast<unsigned>(sounds.size()); }
	unsigned getNumMusic() const { return static_cast<unsigned>(musics.size()); }

	bool openMixer();
	void closeMixer();
	// Asks SDL_mixer for n channels; returns the count granted.
	int setNumChannels(unsigned n);
	bool swapStereo();

	// Loads a sample or track; a bad id (-1) when it cannot be loaded. An
	// MP3 track is read from a MusicStream, so that a track played forever
	// runs on across its end without a gap.
	SoundID loadSound(const char* path);
	MusicID loadMusic(const char* path);
	void free(const SoundID& sound);
	void free(const MusicID& track);
	// Empty a whole table: every old id of it becomes bad.
	void freeSounds();
	void freeMusic();

	SoundID getSound(unsigned i) const;
	MusicID getMusic(unsigned i) const;
	ChannelID getChannel(unsigned i) const;
	// The loaded sample or track of a handle, null for a bad one.
	Mix_Chunk* chunk(const SoundID& sound) const;
	Mix_Music* track(const MusicID& music) const;
	// The record of a channel number, null when out of range.
	ChannelData* channelData(int channel);

	// Channel control; false (or -1) for a bad channel.
	void stop();
	bool stop(const ChannelID& channel);
	bool pause(const ChannelID& channel);
	bool resume(const ChannelID& channel);
	bool isPaused(const ChannelID& channel);
	bool isPlaying();
	bool isPlaying(const ChannelID& channel);
	bool setVolume(const ChannelID& channel, float volume);
	float getVolume(const ChannelID& channel);
	bool clearEffects(const ChannelID& channel);

	// The one music stream. loops -1 plays forever; other counts are
	// SDL_mixer's own.
	void play(const MusicID& track, int loops);
	void stopMusic();
	void pauseMusic();
	void resumeMusic();
	void rewindMusic();
	bool isMusicPlaying() const;
	bool isMusicPaused() const;
	bool skipMusic(double position);
	bool fadeInMusic(const MusicID& track, unsigned ms, double position, int loops);
	bool fadeOutMusic(unsigned ms);

	// Sample playback. loops counts extra repetitions (0 once, -1 forever).
	ChannelID play(const SoundID& sound, int loops);
	void play(const SoundID& sound, const ChannelID& channel, int loops);
	// Placed plays: (x, y[, z]) is the source's offset from the listener and
	// maxDistance where it falls silent (see SoundID).
	ChannelID playVolume2D(const SoundID& sound, float x, float y, float maxDistance, int loops);
	ChannelID playVolume3D(const SoundID& sound, float x, float y, float z, float maxDistance, int loops);
	ChannelID playPan2D(const SoundID& sound, float x, float y, float maxDistance, int loops);
	ChannelID playPan3D(const SoundID& sound, float x, float y, float z, float maxDistance, int loops);
	void playVolume2D(const SoundID& sound, const ChannelID& channel, float x, float y, float maxDistance, int loops);
	void playVolume3D(
		const SoundID& sound, const ChannelID& channel, float x, float y, float z, float maxDistance, int loops);
	void playPan2D(const SoundID& sound, const ChannelID& channel, float x, float y, float maxDistance, int loops);
	void playPan3D(
		const SoundID& sound, const ChannelID& channel, float x, float y, float z, float maxDistance, int loops);

private:
	bool isOpen = false;
	unsigned int audioRate = 22050;
	Uint16 audioFormat = AUDIO_S16LSB;
	unsigned int numOutputs = 2;
	unsigned int bufferSize = 4096;
	unsigned int numChannels = 0;
	bool stereoSwapped = false;
	std::vector<Mix_Chunk*> sounds;
	std::vector<Mix_Music*> musics;
	// The stream each track is read from, null for a track SDL_mixer reads
	// from its file.
	std::vector<std::unique_ptr<MusicStream>> musicStreams;
	std::vector<ChannelData> channels;

	void fitChannelRecords();
	// Lets the track's stream run on for a play forever, under the audio lock.
	void runOn(const MusicID& music, int loops);
	void freeTrack(size_t i);
	// Plays a sample on a channel (-1: first free) and clears what earlier
	// placed plays left there; the channel that played or -1.
	int playClean(Mix_Chunk* sample, int channel, int loops);
	// The three placed primitives: distance d of maxDistance m; nothing plays
	// (and the given channel comes back) when m - d <= 0.
	int playDistance(Mix_Chunk* sample, int channel, float d, float m, int loops);
	int playPanDistance(Mix_Chunk* sample, int channel, float d, float m, float angle, int loops);
	int playPan2dDistance(Mix_Chunk* sample, int channel, float d, float m, float pan, int loops);
	// The sample of a placed play and its channel, or null when the play must
	// not happen (bad sound, bad channel, maxDistance <= 0).
	Mix_Chunk* placedSample(const SoundID& sound, const ChannelID* channel, float maxDistance) const;
};

// A volume 0..1 (clamped) as an SDL_mixer volume 0..128.
int toMixVolume(float volume);

}

#endif
