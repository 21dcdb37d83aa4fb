#include "media/audio/GameSound.h"

#include <SDL.h>

#include <cstdio>

#include "media/audio/AXMixer.h"
#include "media/core/Wrap.h"

std::vector<AX::SoundID> hit;
std::vector<AX::SoundID> shot;
std::vector<AX::MusicID> music;
bool muted = false;

namespace {

const float hearingDistance = 1200;

SoundListenerSource listenerSource = nullptr;

void reportLoadFailure(const std::string& path)
{
	std::printf(" Error loading sound (%s): %s\n", path.c_str(), SDL_GetError());
}

// The coordinate of the wrap-around image of c nearest to the listener at l.
float nearestImage(float c, float l, int size)
{
	return c + wrapHalfWorldShift(c, l, size / 2) * size;
}

}

AX::SoundID loadSound(const std::string& path)
{
	AX::SoundID sound = AX::Aurelix::instance().loadSound(path.c_str());
	if (sound.getID() == -1)
		reportLoadFailure(path);
	return sound;
}

AX::MusicID loadMusic(const std::string& path)
{
	AX::MusicID track = AX::Aurelix::instance().loadMusic(path.c_str());
	if (track.getID() == -1)
		reportLoadFailure(path);
	return track;
}

void loadSounds()
{
	struct Entry {
		std::vector<AX::SoundID>* table;
		const char* path;
	};
	static const Entry sounds[] = {
		{&hit, "data/sound/hits/blast_object.wav"},
		{&hit, "data/sound/hits/crash.wav"},
		{&hit, "data/sound/hits/plasma.wav"},
		{&hit, "data/sound/hits/blast_opponent.wav"},
		{&shot, "data/sound/shots/cannon.wav"},
		{&shot, "data/sound/shots/gun_shot.wav"},
		{&shot, "data/sound/shots/lazer1.wav"},
		{&shot, "data/sound/shots/lazer2.wav"},
		{&shot, "data/sound/shots/missile_launch.wav"},
		{&shot, "data/sound/shots/gatling.wav"},
	};
	static const char* const tracks[] = {
		"data/music/dialogs.mp3",
		"data/music/brantora_theme.mp3",
		"data/music/gameover_continue.mp3",
	};
	for (const Entry& e : sounds)
		e.table->push_back(loadSound(e.path));
	for (const char* path : tracks)
		music.push_back(loadMusic(path));
}

void releaseSounds()
{
	AX::Aurelix& mixer = AX::Aurelix::instance();
	mixer.freeSounds();
	mixer.freeMusic();
	hit.clear();
	shot.clear();
	music.clear();
}

bool isMuted()
{
	return muted;
}

void mute()
{
	muted = true;
	AX::Aurelix::instance().stop();
	AX::Aurelix::instance().stopMusic();
}

void unmute(AX::MusicID track)
{
	muted = false;
	track.play(-1);
}

void playMusic(AX::MusicID track)
{
	if (!muted)
		track.play(-1);
}

void setSoundListener(SoundListenerSource source)
{
	listenerSource = source;
}

SoundListener soundListener()
{
	if (listenerSource == nullptr)
		return SoundListener{false, 0, 0, 0, 0};
	return listenerSource();
}

void playBattleSound(AX::SoundID sound, float x, float y)
{
	if (muted)
		return;
	SoundListener ear = soundListener();
	if (!ear.present)
		return;
	x = nearestImage(x, ear.x, ear.width);
	y = nearestImage(y, ear.y, ear.height);
	sound.playPan2D(x - ear.x, y - ear.y, hearingDistance, 0);
}
