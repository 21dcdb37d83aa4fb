/*
 * Implements Aurelix over SDL_mixer. Samples and tracks live in vectors indexed by handle id:
 * loading appends and freeing nulls a slot, so ids never shift. musicStreams runs alongside musics
 * with one entry per track. fitChannelRecords keeps the channel records at numChannels each time
 * the count is set. closeMixer drops the records but leaves loaded samples and tracks in their
 * tables.
 */
#include "media/audio/AXMixer.h"

#include <cstdio>
#include <string>

#include "media/audio/AXMixerCalls.h"

namespace AX {

Aurelix Aurelix::Instance;

// The test !(volume > 0) also sends NaN and negatives to 0. For example, 0.5 gives 64 of
// MIX_MAX_VOLUME's 128, and 3 is clamped to 128.
int toMixVolume(float volume)
{
	if (!(volume > 0))
		return 0;
	if (volume > 1)
		volume = 1;
	int level = static_cast<int>(volume * MIX_MAX_VOLUME);
	return level > MIX_MAX_VOLUME ? MIX_MAX_VOLUME : level;
}

void Aurelix::ChannelData::removeStandardEffects()
{
	const MixerCalls& mix = mixerCalls();
	int ch = static_cast<int>(channel);
	// hasEffect needs all of its bits, so each flag is tested alone. The values passed (full
	// panning on both sides, position 0, distance 0) return the channel to an unplaced sound.
	if (hasEffect(DISTANCE_VOLUME))
		mix.volume(ch, savedVolume);
	if (hasEffect(PANNING))
		mix.setPanning(ch, 255, 255);
	if (hasEffect(POSITION))
		mix.setPosition(ch, 0, 0);
	if (hasEffect(DISTANCE))
		mix.setDistance(ch, 0);
	effects = 0;
}

bool Aurelix::openMixer()
{
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
		std::fprintf(stderr, "Aurelix: Unable to initialize audio: %s\n", SDL_GetError());
		return false;
	}
	if (Mix_OpenAudio(static_cast<int>(audioRate), audioFormat, static_cast<int>(numOutputs),
			static_cast<int>(bufferSize)) != 0) {
		std::fprintf(stderr, "Aurelix: Unable to open mixer: %s\n", SDL_GetError());
		return false;
	}
	isOpen = true;
	// Passing -1 only asks SDL_mixer how many channels it has, without changing the count.
	numChannels = static_cast<unsigned>(Mix_AllocateChannels(-1));
	fitChannelRecords();
	return true;
}

void Aurelix::closeMixer()
{
	isOpen = false;
	Mix_CloseAudio();
	numChannels = 0;
	channels.clear();
}

void Aurelix::fitChannelRecords()
{
	// ChannelData has no default constructor, so resize needs a filler value, though only
	// shrinking reaches this call. Growing appends records numbered by their index.
	if (channels.size() > numChannels)
		channels.resize(numChannels, ChannelData(0));
	while (channels.size() < numChannels)
		channels.emplace_back(static_cast<unsigned>(channels.size()));
}

int Aurelix::setNumChannels(unsigned n)
{
	int granted = Mix_AllocateChannels(static_cast<int>(n));
	// A negative result from SDL_mixer counts as no channels.
	numChannels = granted > 0 ? static_cast<unsigned>(granted) : 0;
	fitChannelRecords();
	return granted;
}

bool Aurelix::swapStereo()
{
	// The flag is flipped first and its new state sent. MIX_CHANNEL_POST applies it to the final
	// mix.
	stereoSwapped = !stereoSwapped;
	return Mix_SetReverseStereo(MIX_CHANNEL_POST, stereoSwapped ? 1 : 0) != 0;
}

SoundID Aurelix::loadSound(const char* path)
{
	SDL_RWops* file = path ? SDL_RWFromFile(path, "rb") : nullptr;
	if (file == nullptr)
		return SoundID(-1);
	// A freesrc of 1 hands the file to SDL_mixer to close.
	Mix_Chunk* sample = Mix_LoadWAV_RW(file, 1);
	if (sample == nullptr)
		return SoundID(-1);
	sounds.push_back(sample);
	// The id is the new slot's index: the fourth sample loaded gets 3.
	return SoundID(static_cast<int>(sounds.size()) - 1);
}

MusicID Aurelix::loadMusic(const char* path)
{
	if (path == nullptr)
		return MusicID(-1);
	std::unique_ptr<MusicStream> stream;
	const std::string name = path;
	Mix_Music* music = nullptr;
	// The size test needs a name longer than the suffix, so a bare ".mp3" goes to Mix_LoadMUS.
	if (name.size() > 4 && SDL_strcasecmp(name.c_str() + name.size() - 4, ".mp3") == 0) {
		stream = std::make_unique<MusicStream>(name);
		if (!stream->ok()) {
			SDL_SetError("Couldn't open %s", path);
			return MusicID(-1);
		}
		// A freesrc of 0 leaves the RWops with the stream, which stays stored beside the track
		// until freeTrack frees the track first.
		music = Mix_LoadMUSType_RW(stream->rw(), MUS_MP3, 0);
	} else {
		music = Mix_LoadMUS(path);
	}
	if (music == nullptr)
		return MusicID(-1);
	musics.push_back(music);
	// One push to each table keeps musicStreams aligned by index with musics. Tracks that are not
	// MP3 store a null stream.
	musicStreams.push_back(std::move(stream));
	return MusicID(static_cast<int>(musics.size()) - 1);
}

void Aurelix::free(const SoundID& sound)
{
	if (Mix_Chunk* sample = chunk(sound)) {
		Mix_FreeChunk(sample);
		// Nulling the slot makes chunk() return null for this id, so a second free does nothing.
		sounds[sound.getID()] = nullptr;
	}
}

void Aurelix::free(const MusicID& music)
{
	if (track(music))
		freeTrack(size_t(music.getID()));
}

// The track first: SDL_mixer reads from the stream until then.
void Aurelix::freeTrack(size_t i)
{
	Mix_FreeMusic(musics[i]);
	musics[i] = nullptr;
	musicStreams[i].reset();
}

void Aurelix::freeSounds()
{
	for (Mix_Chunk* sample : sounds)
		if (sample)
			Mix_FreeChunk(sample);
	sounds.clear();
}

void Aurelix::freeMusic()
{
	for (size_t i = 0; i < musics.size(); ++i)
		if (musics[i])
			freeTrack(i);
	// Both tables are cleared together to keep them aligned.
	musics.clear();
	musicStreams.clear();
}

SoundID Aurelix::getSound(unsigned i) const
{
	// A freed slot still yields its index, and chunk() then gives null for it.
	return SoundID(i < sounds.size() ? static_cast<int>(i) : -1);
}

MusicID Aurelix::getMusic(unsigned i) const
{
	return MusicID(i < musics.size() ? static_cast<int>(i) : -1);
}

ChannelID Aurelix::getChannel(unsigned i) const
{
	return ChannelID(i < numChannels ? static_cast<int>(i) : -1);
}

Mix_Chunk* Aurelix::chunk(const SoundID& sound) const
{
	int id = sound.getID();
	return id >= 0 && static_cast<size_t>(id) < sounds.size() ? sounds[id] : nullptr;
}

Mix_Music* Aurelix::track(const MusicID& music) const
{
	int id = music.getID();
	return id >= 0 && static_cast<size_t>(id) < musics.size() ? musics[id] : nullptr;
}

Aurelix::ChannelData* Aurelix::channelData(int channel)
{
	return channel >= 0 && static_cast<size_t>(channel) < channels.size() ? &channels[channel] : nullptr;
}

void Aurelix::stop()
{
	for (unsigned i = 0; i < numChannels; ++i)
		Mix_HaltChannel(static_cast<int>(i));
}

bool Aurelix::stop(const ChannelID& channel)
{
	if (channel.isBad())
		return false;
	Mix_HaltChannel(channel.getID());
	return true;
}

bool Aurelix::pause(const ChannelID& channel)
{
	if (channel.isBad())
		return false;
	Mix_Pause(channel.getID());
	return true;
}

bool Aurelix::resume(const ChannelID& channel)
{
	if (channel.isBad())
		return false;
	Mix_Resume(channel.getID());
	return true;
}

bool Aurelix::isPaused(const ChannelID& channel)
{
	return channel.isGood() && Mix_Paused(channel.getID()) != 0;
}

bool Aurelix::isPlaying()
{
	for (unsigned i = 0; i < numChannels; ++i)
		if (Mix_Playing(static_cast<int>(i)) != 0)
			return true;
	return false;
}

bool Aurelix::isPlaying(const ChannelID& channel)
{
	return channel.isGood() && Mix_Playing(channel.getID()) != 0;
}

bool Aurelix::setVolume(const ChannelID& channel, float volume)
{
	if (channel.isBad())
		return false;
	mixerCalls().volume(channel.getID(), toMixVolume(volume));
	// The volume set here is the one later plays keep.
	if (ChannelData* record = channelData(channel.getID()))
		record->effects &= static_cast<Uint8>(~ChannelData::DISTANCE_VOLUME);
	return true;
}

float Aurelix::getVolume(const ChannelID& channel)
{
	if (channel.isBad())
		return -1;
	// The level read back is scaled to 0..1: 64 gives 0.5.
	return static_cast<float>(mixerCalls().volume(channel.getID(), -1)) / MIX_MAX_VOLUME;
}

bool Aurelix::clearEffects(const ChannelID& channel)
{
	ChannelData* record = channel.isGood() ? channelData(channel.getID()) : nullptr;
	if (record == nullptr)
		return false;
	record->removeStandardEffects();
	return true;
}

void Aurelix::runOn(const MusicID& music, int loops)
{
	// Callers reach here only after track() has found the track, so the index is in range. The
	// flag is set under the audio lock because SDL_mixer reads from the stream. A loops of 0 or
	// more clears the flag, so a later finite play stops running on.
	if (MusicStream* stream = musicStreams[size_t(music.getID())].get()) {
		SDL_LockAudio();
		stream->setRunOn(loops < 0);
		SDL_UnlockAudio();
	}
}

void Aurelix::play(const MusicID& music, int loops)
{
	if (Mix_Music* tune = track(music)) {
		// The run-on flag is set before playback starts, so the first pass already sees it.
		runOn(music, loops);
		Mix_PlayMusic(tune, loops);
	}
}

void Aurelix::stopMusic()
{
	Mix_HaltMusic();
}

void Aurelix::pauseMusic()
{
	Mix_PauseMusic();
}

void Aurelix::resumeMusic()
{
	Mix_ResumeMusic();
}

void Aurelix::rewindMusic()
{
	Mix_RewindMusic();
}

bool Aurelix::isMusicPlaying() const
{
	return Mix_PlayingMusic() != 0;
}

bool Aurelix::isMusicPaused() const
{
	return Mix_PausedMusic() != 0;
}

bool Aurelix::skipMusic(double position)
{
	// Success here is a return of 0, while fadeOutMusic counts 1 as a started fade.
	return Mix_SetMusicPosition(position) == 0;
}

bool Aurelix::fadeInMusic(const MusicID& music, unsigned ms, double position, int loops)
{
	Mix_Music* tune = track(music);
	if (tune == nullptr)
		return false;
	runOn(music, loops);
	return Mix_FadeInMusicPos(tune, loops, static_cast<int>(ms), position) == 0;
}

bool Aurelix::fadeOutMusic(unsigned ms)
{
	return Mix_FadeOutMusic(static_cast<int>(ms)) == 1;
}

}
