#ifndef BRANTORA_MEDIA_AXCHANNELID_H
#define BRANTORA_MEDIA_AXCHANNELID_H

#include "media/audio/AXMixID.h"

namespace AX {

class SoundID;

// A mixing channel of the one mixer: good while its number is below the
// mixer's channel count. Its operations act on that channel and do nothing
// (false, or -1 for getVolume) while the handle is bad.
class ChannelID : public MixID {
public:
	ChannelID() = default;
	explicit ChannelID(int id) : MixID(id) {}
	ChannelID(const ChannelID& other) = default;
	ChannelID& operator=(const ChannelID& other) = default;
	~ChannelID() override;

	bool isChannel() const override { return true; }
	bool isGood() const override;
	bool isBad() const override { return !isGood(); }

	// Channel volume 0..1.
	bool setVolume(float volume) const;
	float getVolume() const;
	bool clearEffects() const;
	bool isPlaying() const;
	bool stop() const;
	bool pause() const;
	bool isPaused() const;
	bool resume() const;

	// Plays a sound on this channel, plain or placed (see SoundID).
	void play(const SoundID& sound, int loops = 0) const;
	void playVolume2D(const SoundID& sound, float x, float y, float maxDistance, int loops = 0) const;
	void playVolume3D(const SoundID& sound, float x, float y, float z, float maxDistance, int loops = 0) const;
	void playPan2D(const SoundID& sound, float x, float y, float maxDistance, int loops = 0) const;
	void playPan3D(const SoundID& sound, float x, float y, float z, float maxDistance, int loops = 0) const;
};

}

#endif
