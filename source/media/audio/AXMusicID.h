#ifndef BRANTORA_MEDIA_AXMUSICID_H
#define BRANTORA_MEDIA_AXMUSICID_H

#include "media/audio/AXMixID.h"

namespace AX {

// A loaded music track of the one mixer: good while its slot holds a track.
// A bad handle plays nothing.
class MusicID : public MixID {
public:
	MusicID() = default;
	explicit MusicID(int id) : MixID(id) {}
	MusicID(const MusicID& other) = default;
	MusicID& operator=(const MusicID& other) = default;
	~MusicID() override;

	bool isMusic() const override { return true; }
	bool isGood() const override;
	bool isBad() const override { return !isGood(); }

	// Plays on the one music stream; loops -1 repeats forever.
	void play(int loops = 0) const;
	// The music volume 0..1, shared by all tracks (-1 for a bad handle).
	void setVolume(float volume) const;
	float getVolume() const;
};

}

#endif
