// Sample playback of the mixer: plain plays and plays placed by distance,
// panning or position, each starting from a channel without earlier effects.
#include "media/audio/AXMixer.h"

#include <cmath>

#include "media/audio/AXMixerCalls.h"

namespace AX {

namespace {

const float pi = 3.14159265358979f;
const int loudestPan = 254;

// The level 0..full of a source at distance d that falls silent at m
// (m - d > 0): (m - d) / m of full, truncated.
int levelAt(float d, float m, int full)
{
	// Example: d 300, m 1200, full 255 gives 900 / 1200 * 255 = 191.25, truncated to 191. A
	// negative d would push the ratio past 1, so the result is capped at full.
	float level = (m - d) / m * full;
	return level > full ? full : static_cast<int>(level);
}

int clampPan(int level)
{
	// Pan levels are kept in 0..loudestPan before the Uint8 cast, so level 255 is passed as 254.
	return level < 0 ? 0 : (level > loudestPan ? loudestPan : level);
}

float clampUnit(float value)
{
	return value < -1 ? -1 : (value > 1 ? 1 : value);
}

float length(float x, float y, float z = 0)
{
	return std::sqrt(x * x + y * y + z * z);
}

}

// Plays with no time limit (-1 ticks) on the given channel, or on the first free one for -1. It
// strips the standard effects left on that channel, so every placed play starts from a plain
// channel. It returns the channel reported by playChannelTimed.
int Aurelix::playClean(Mix_Chunk* sample, int channel, int loops)
{
	int played = mixerCalls().playChannelTimed(channel, sample, loops, -1);
	if (ChannelData* record = channelData(played))
		record->removeStandardEffects();
	return played;
}

ChannelID Aurelix::play(const SoundID& sound, int loops)
{
	Mix_Chunk* sample = chunk(sound);
	// A bad sound has no chunk, so it yields ChannelID(-1) without touching the mixer.
	return ChannelID(sample ? playClean(sample, -1, loops) : -1);
}

void Aurelix::play(const SoundID& sound, const ChannelID& channel, int loops)
{
	Mix_Chunk* sample = chunk(sound);
	if (sample && channel.isGood())
		playClean(sample, channel.getID(), loops);
}

// Changes the channel's volume by distance; the channel's own volume is
// saved first, so that the next play there restores it. With no channel free
// nothing is changed (SDL_mixer would take -1 for every channel).
int Aurelix::playDistance(Mix_Chunk* sample, int channel, float d, float m, int loops)
{
	// At or beyond the silent distance nothing plays, and the requested channel comes back
	// unchanged, which is -1 for the free-channel forms.
	if (m - d <= 0)
		return channel;
	// Example: d 600, m 1200 gives 64 of MIX_MAX_VOLUME's 128.
	int volume = levelAt(d, m, MIX_MAX_VOLUME);
	int played = playClean(sample, channel, loops);
	if (ChannelData* record = channelData(played)) {
		// volume(played, -1) only reads the volume. It must run before the new level is set below,
		// or the saved value would be the distance level.
		record->savedVolume = static_cast<Uint8>(mixerCalls().volume(played, -1));
		record->addEffect(ChannelData::DISTANCE_VOLUME);
		mixerCalls().volume(played, volume);
	}
	return played;
}

int Aurelix::playPanDistance(Mix_Chunk* sample, int channel, float d, float m, float angle, int loops)
{
	if (m - d <= 0)
		return channel;
	// Adding 2π keeps the degrees positive, because atan2's -π..π maps to 180..540. Example: x -1,
	// y 0 gives π, then 3π, then 540 degrees.
	float turned = angle + 2 * pi;
	int degrees = static_cast<int>(turned * 180 / pi);
	// setPosition takes distance the other way round, 0 nearest and 255 farthest, so it gets 255 -
	// level. A source at d 0 has level 255 and is sent distance 0.
	int level = levelAt(d, m, 255);
	int played = playClean(sample, channel, loops);
	if (ChannelData* record = channelData(played)) {
		mixerCalls().setPosition(played, static_cast<Sint16>(degrees), static_cast<Uint8>(255 - level));
		record->addEffect(ChannelData::POSITION);
	}
	return played;
}

int Aurelix::playPan2dDistance(Mix_Chunk* sample, int channel, float d, float m, float pan, int loops)
{
	if (m - d <= 0)
		return channel;
	int level = levelAt(d, m, 255);
	int left = level, right = level;
	// A pan above 0 (source to the right) lowers the left side, and a pan below 0 lowers the right
	// side. Example: level 200, pan 0.5 gives left 100, right 200.
	if (pan > 0)
		left = static_cast<int>(level * (1 - pan));
	if (pan < 0)
		right = static_cast<int>(level * (1 + pan));
	int played = playClean(sample, channel, loops);
	if (ChannelData* record = channelData(played)) {
		mixerCalls().setPanning(played, static_cast<Uint8>(clampPan(left)), static_cast<Uint8>(clampPan(right)));
		record->addEffect(ChannelData::PANNING);
	}
	return played;
}

// Shared gate of the placed plays. It returns no sample when maxDistance is not positive (NaN
// included, through the negated test) or when a given channel is bad; otherwise it returns the
// sound's chunk. A positive m also keeps the later x / m finite.
Mix_Chunk* Aurelix::placedSample(const SoundID& sound, const ChannelID* channel, float maxDistance) const
{
	if (!(maxDistance > 0) || (channel && channel->isBad()))
		return nullptr;
	return chunk(sound);
}

ChannelID Aurelix::playVolume2D(const SoundID& sound, float x, float y, float m, int loops)
{
	Mix_Chunk* sample = placedSample(sound, nullptr, m);
	// The 2D forms measure distance in the x-y plane only.
	return ChannelID(sample ? playDistance(sample, -1, length(x, y), m, loops) : -1);
}

ChannelID Aurelix::playVolume3D(const SoundID& sound, float x, float y, float z, float m, int loops)
{
	Mix_Chunk* sample = placedSample(sound, nullptr, m);
	return ChannelID(sample ? playDistance(sample, -1, length(x, y, z), m, loops) : -1);
}

ChannelID Aurelix::playPan2D(const SoundID& sound, float x, float y, float m, int loops)
{
	Mix_Chunk* sample = placedSample(sound, nullptr, m);
	// The pan is x over the silent distance, clamped to -1..1. Example: x 600, m 1200 gives 0.5,
	// so the left side is halved.
	return ChannelID(sample ? playPan2dDistance(sample, -1, length(x, y), m, clampUnit(x / m), loops) : -1);
}

ChannelID Aurelix::playPan3D(const SoundID& sound, float x, float y, float z, float m, int loops)
{
	Mix_Chunk* sample = placedSample(sound, nullptr, m);
	// atan2(y, x) is the bearing of the source around the listener; z counts only toward the
	// distance.
	return ChannelID(sample ? playPanDistance(sample, -1, length(x, y, z), m, std::atan2(y, x), loops) : -1);
}

void Aurelix::playVolume2D(const SoundID& sound, const ChannelID& channel, float x, float y, float m, int loops)
{
	// The channel forms return nothing: a bad channel, bad sound or non-positive m simply plays
	// nothing.
	if (Mix_Chunk* sample = placedSample(sound, &channel, m))
		playDistance(sample, channel.getID(), length(x, y), m, loops);
}

void Aurelix::playVolume3D(
	const SoundID& sound, const ChannelID& channel, float x, float y, float z, float m, int loops)
{
	if (Mix_Chunk* sample = placedSample(sound, &channel, m))
		playDistance(sample, channel.getID(), length(x, y, z), m, loops);
}

void Aurelix::playPan2D(const SoundID& sound, const ChannelID& channel, float x, float y, float m, int loops)
{
	if (Mix_Chunk* sample = placedSample(sound, &channel, m))
		playPan2dDistance(sample, channel.getID(), length(x, y), m, clampUnit(x / m), loops);
}

void Aurelix::playPan3D(const SoundID& sound, const ChannelID& channel, float x, float y, float z, float m, int loops)
{
	if (Mix_Chunk* sample = placedSample(sound, &channel, m))
		playPanDistance(sample, channel.getID(), length(x, y, z), m, std::atan2(y, x), loops);
}

}
