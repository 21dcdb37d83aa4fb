#ifndef BRANTORA_MEDIA_AXSOUNDID_H
#define BRANTORA_MEDIA_AXSOUNDID_H

#include "media/audio/AXChannelID.h"
#include "media/audio/AXMixID.h"

namespace AX {

// A loaded sample of the one mixer: good while its slot holds a sample. A bad
// handle (never loaded, failed to load or freed) plays nothing.
//
// The placed plays take the source's offset (x, y[, z]) from the listener and
// the distance at which it falls silent: Volume plays fade the channel volume,
// Pan2D fades and pans left/right by x, Pan3D uses SDL_mixer's positioning.
// Without a channel they take the first free one and return it (-1 when
// nothing played); with a channel they play there.
class SoundID : public MixID {
public:
	SoundID() = default;
	explicit SoundID(int id) : MixID(id) {}
	SoundID(const SoundID& other) = default;
	SoundID& operator=(const SoundID& other) = default;
	~SoundID() override;

	bool isSound() const override { return true; }
	bool isGood() const override;
	bool isBad() const override { return !isGood(); }

	ChannelID play(int loops = 0) const;
	void play(const ChannelID& channel, int loops = 0) const;
	ChannelID playVolume2D(float x, float y, float maxDistance, int loops = 0) const;
	void playVolume2D(const ChannelID& channel, float x, float y, float maxDistance, int loops = 0) const;
	ChannelID playVolume3D(float x, float y, float z, float maxDistance, int loops = 0) const;
	void playVolume3D(const ChannelID& channel, float x, float y, float z, float maxDistance, int loops = 0) const;
	ChannelID playPan2D(float x, float y, float maxDistance, int loops = 0) const;
	void playPan2D(const ChannelID& channel, float x, float y, float maxDistance, int loops = 0) const;
	ChannelID playPan3D(float x, float y, float z, float maxDistance, int loops = 0) const;
	void playPan3D(const ChannelID& channel, float x, float y, float z, float maxDistance, int loops = 0) const;

	// The sample's own volume 0..1 (-1 for a bad handle).
	void setVolume(float volume) const;
	float getVolume() const;
};

}

#endif
