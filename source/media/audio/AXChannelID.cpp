/*
 * Gives a channel number the mixer's channel operations. Each method forwards the handle to the
 * single Aurelix instance, which checks it and does the work. Whether a handle is good is judged
 * against the mixer's current channel count, so it can turn bad when that count shrinks.
 */
#include "media/audio/AXChannelID.h"

#include "media/audio/AXMixer.h"

namespace AX {

namespace {
Aurelix& mixer()
{
	return Aurelix::instance();
}
}

ChannelID::~ChannelID() {}

bool ChannelID::isGood() const
{
	// closeMixer sets the count to 0, which makes every channel handle bad.
	return id >= 0 && static_cast<unsigned>(id) < mixer().getNumChannels();
}

bool ChannelID::setVolume(float volume) const
{
	return mixer().setVolume(*this, volume);
}
float ChannelID::getVolume() const
{
	return mixer().getVolume(*this);
}
bool ChannelID::clearEffects() const
{
	return mixer().clearEffects(*this);
}
bool ChannelID::isPlaying() const
{
	return mixer().isPlaying(*this);
}
bool ChannelID::stop() const
{
	return mixer().stop(*this);
}
bool ChannelID::pause() const
{
	return mixer().pause(*this);
}
bool ChannelID::isPaused() const
{
	return mixer().isPaused(*this);
}
bool ChannelID::resume() const
{
	return mixer().resume(*this);
}

void ChannelID::play(const SoundID& sound, int loops) const
{
	mixer().play(sound, *this, loops);
}

void ChannelID::playVolume2D(const SoundID& sound, float x, float y, float m, int loops) const
{
	mixer().playVolume2D(sound, *this, x, y, m, loops);
}

void ChannelID::playVolume3D(const SoundID& sound, float x, float y, float z, float m, int loops) const
{
	mixer().playVolume3D(sound, *this, x, y, z, m, loops);
}

void ChannelID::playPan2D(const SoundID& sound, float x, float y, float m, int loops) const
{
	mixer().playPan2D(sound, *this, x, y, m, loops);
}

void ChannelID::playPan3D(const SoundID& sound, float x, float y, float z, float m, int loops) const
{
	mixer().playPan3D(sound, *this, x, y, z, m, loops);
}

}
