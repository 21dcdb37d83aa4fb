#include "media/audio/GameSound.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "media/audio/AXMixer.h"
#include "media/audio/MixLevels.h"
#include "media/core/Ticks.h"
#include "media/core/Wrap.h"

std::vector<AX::SoundID> hit;
std::vector<AX::SoundID> shot;
std::vector<AX::MusicID> music;
bool muted = false;

namespace {

const float hearingDistance = 1200;

// SDL_mixer adds its channels up without a limiter, so the battle's sounds
// are kept from piling up past full scale. Copies of one sample started
// together add in phase (two are twice as loud): a battle sound started
// again within joinMs of the same sound joins that play. At most maxCopies
// plays of one sound and mostAtOnce battle sounds in all go on at once (the
// data's levels leave room for that many over the music): a sound started
// beyond that takes the place of the farthest of them, when it is nearer;
// otherwise it is not played.
const Uint32 joinMs = 30;
const size_t maxCopies = 3, mostAtOnce = mostSoundsAtOnce;

// What the last battle sound started on a channel was, when and how far away.
struct ChannelStart {
	Mix_Chunk* chunk = nullptr;
	Uint32 at = 0;
	float distance = 0;
};
std::vector<ChannelStart> channelStarts;

// The channel whose play a new start of the sample takes over instead of
// starting one more: the latest play of the sample when it started less than
// joinMs ago, else the farthest play of it when maxCopies go on, else the
// farthest battle sound when mostAtOnce go on; -1 when the start plays on a
// channel of its own.
int channelToJoin(Mix_Chunk* chunk, Uint32 now)
{
	size_t playing = 0, copies = 0;
	int latest = -1, farthest = -1, farthestOfAll = -1;
	auto fartherThan = [](const ChannelStart& on, int c) {
		return c < 0 || on.distance > channelStarts[size_t(c)].distance;
	};
	for (size_t c = 0; c < channelStarts.size(); ++c) {
		const ChannelStart& on = channelStarts[c];
		if (!on.chunk || !Mix_Playing(int(c)) || Mix_GetChunk(int(c)) != on.chunk)
			continue;
		++playing;
		if (fartherThan(on, farthestOfAll))
			farthestOfAll = int(c);
		if (on.chunk != chunk)
			continue;
		++copies;
		if (latest < 0 || on.at >= channelStarts[size_t(latest)].at)
			latest = int(c);
		if (fartherThan(on, farthest))
			farthest = int(c);
	}
	if (latest >= 0 && now - channelStarts[size_t(latest)].at < joinMs)
		return latest;
	if (copies >= maxCopies)
		return farthest;
	return playing >= mostAtOnce ? farthestOfAll : -1;
}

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

void setMusicDucked(bool ducked)
{
	Mix_VolumeMusic(AX::toMixVolume(ducked ? duckedMusicVolume : 1.0f));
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
	const float dx = nearestImage(x, ear.x, ear.width) - ear.x, dy = nearestImage(y, ear.y, ear.height) - ear.y;
	const float distance = std::sqrt(dx * dx + dy * dy);
	Mix_Chunk* chunk = AX::Aurelix::instance().chunk(sound);
	if (!chunk)
		return;
	const Uint32 now = getTicks();
	const int joined = channelToJoin(chunk, now);
	if (joined >= 0) {
		ChannelStart& on = channelStarts[size_t(joined)];
		if (distance < on.distance) {
			sound.playPan2D(AX::ChannelID(joined), dx, dy, hearingDistance, 0);
			on = ChannelStart{chunk, now, distance};
		}
		return;
	}
	const AX::ChannelID channel = sound.playPan2D(dx, dy, hearingDistance, 0);
	if (channel.isBad())
		return;
	if (channelStarts.size() <= size_t(channel.getID()))
		channelStarts.resize(size_t(channel.getID()) + 1);
	channelStarts[size_t(channel.getID())] = ChannelStart{chunk, now, distance};
}
