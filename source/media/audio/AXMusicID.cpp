/*
 * Forwards a track handle's checks and plays to the one mixer. Validity is rechecked on every
 * call, so freeing the track's slot turns every copy of the handle bad.
 */
#include "media/audio/AXMusicID.h"

#include "media/audio/AXMixer.h"

namespace AX {

MusicID::~MusicID() {}

bool MusicID::isGood() const
{
	return Aurelix::instance().track(*this) != nullptr;
}

void MusicID::play(int loops) const
{
	Aurelix::instance().play(*this, loops);
}

void MusicID::setVolume(float volume) const
{
	if (isGood())
		Mix_VolumeMusic(toMixVolume(volume));
}

float MusicID::getVolume() const
{
	return isGood() ? static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME : -1;
}

}
