/*
 * Forwards each sound handle's plays to the mixer singleton, one call per overload, passing the
 * handle itself so the mixer resolves its chunk. The channel-less forms return the channel the
 * mixer chose. The volume calls work on the handle's chunk directly and do nothing for a bad
 * handle.
 */
#include "media/audio/AXSoundID.h"

#include "media/audio/AXMixer.h"

namespace AX {

namespace {
Aurelix& mixer()
{
	return Aurelix::instance();
}
}

SoundID::~SoundID() {}

bool SoundID::isGood() const
{
	// Good means the mixer's slot holds a chunk right now, so freeing the sounds makes every copy
	// of this handle bad.
	return mixer().chunk(*this) != nullptr;
}

ChannelID SoundID::play(int loops) const
{
	return mixer().play(*this, loops);
}

void SoundID::play(const ChannelID& channel, int loops) const
{
	mixer().play(*this, channel, loops);
}

ChannelID SoundID::playVolume2D(float x, float y, float m, int loops) const
{
	return mixer().playVolume2D(*this, x, y, m, loops);
}

void SoundID::playVolume2D(const ChannelID& channel, float x, float y, float m, int loops) const
{
	mixer().playVolume2D(*this, channel, x, y, m, loops);
}

ChannelID SoundID::playVolume3D(float x, float y, float z, float m, int loops) const
{
	return mixer().playVolume3D(*this, x, y, z, m, loops);
}

void SoundID::playVolume3D(const ChannelID& channel, float x, float y, float z, float m, int loops) const
{
	mixer().playVolume3D(*this, channel, x, y, z, m, loops);
}

ChannelID SoundID::playPan2D(float x, float y, float m, int loops) const
{
	return mixer().playPan2D(*this, x, y, m, loops);
}

void SoundID::playPan2D(const ChannelID& channel, float x, float y, float m, int loops) const
{
	mixer().playPan2D(*this, channel, x, y, m, loops);
}

ChannelID SoundID::playPan3D(float x, float y, float z, float m, int loops) const
{
	return mixer().playPan3D(*this, x, y, z, m, loops);
}

void SoundID::playPan3D(const ChannelID& channel, float x, float y, float z, float m, int loops) const
{
	mixer().playPan3D(*this, channel, x, y, z, m, loops);
}

void SoundID::setVolume(float volume) const
{
	if (Mix_Chunk* sample = mixer().chunk(*this))
		Mix_VolumeChunk(sample, toMixVolume(volume));
}

float SoundID::getVolume() const
{
	Mix_Chunk* sample = mixer().chunk(*this);
	// Mix_VolumeChunk with -1 only reads the volume. Dividing by MIX_MAX_VOLUME maps it to 0..1,
	// so 64 gives 0.5.
	return sample ? static_cast<float>(Mix_VolumeChunk(sample, -1)) / MIX_MAX_VOLUME : -1;
}

}
