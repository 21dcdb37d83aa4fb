#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "AudioFixture.h"
#include "support/TempDir.h"
#include "media/audio/GameSound.h"
#include "media/core/Ticks.h"

using R = MixerRecord;

namespace {

SoundListener ear;
SoundListener currentEar()
{
	return ear;
}

// The game's tables, emptied and with a listener, around an open mixer.
class GameSound : public OpenMixer {
protected:
	void SetUp() override
	{
		OpenMixer::SetUp();
		hit.clear();
		shot.clear();
		music.clear();
		muted = false;
		ear = SoundListener{true, 1000, 1000, 2000, 2000};
		setSoundListener(currentEar);
	}
	void TearDown() override
	{
		setSoundListener(nullptr);
		OpenMixer::TearDown();
	}

	std::string panningOf(float x, float y) { return OpenMixer::panningOf(sound, x, y); }

	AX::SoundID sound;
};

void writeGameFile(const TempDir& dir, const std::string& path)
{
	std::string folder = dir.path();
	for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
		mkdir((folder + "/" + path.substr(0, slash)).c_str(), 0755);
	if (path.compare(path.size() - 4, 4, ".mp3") == 0)
		sound_files::writeMp3(dir.file(path));
	else
		sound_files::writeWav(dir.file(path));
}

}

// Every entry keeps its index; a missing file is reported with its path and
// leaves a handle that plays nothing.
TEST_F(GameSound, LoadsTheTablesInOrderAndKeepsTheIndexOfMissingFiles)
{
	TempDir dir(true);
	const char* present[] = {
		"data/sound/hits/blast_object.wav",
		"data/sound/hits/plasma.wav",
		"data/sound/hits/blast_opponent.wav",
		"data/sound/shots/cannon.wav",
		"data/sound/shots/gun_shot.wav",
		"data/sound/shots/lazer1.wav",
		"data/sound/shots/lazer2.wav",
		"data/sound/shots/missile_launch.wav",
		"data/sound/shots/gatling.wav",
		"data/music/dialogs.mp3",
		"data/music/brantora_theme.mp3",
	};
	for (const char* path : present)
		writeGameFile(dir, path);

	testing::internal::CaptureStdout();
	loadSounds();
	std::string out = testing::internal::GetCapturedStdout();

	ASSERT_EQ(hit.size(), 4u);
	ASSERT_EQ(shot.size(), 6u);
	ASSERT_EQ(music.size(), 3u);
	EXPECT_TRUE(hit[1].isBad());
	EXPECT_TRUE(music[2].isBad());
	int expectedId = 0;
	for (size_t i : {0, 2, 3})
		EXPECT_EQ(hit[i].getID(), expectedId++) << "hit " << i;
	for (size_t i = 0; i < shot.size(); ++i)
		EXPECT_EQ(shot[i].getID(), expectedId++) << "shot " << i;
	EXPECT_EQ(music[0].getID(), 0);
	EXPECT_EQ(music[1].getID(), 1);

	EXPECT_NE(out.find(" Error loading sound (data/sound/hits/crash.wav): Couldn't open data/sound/hits/crash.wav\n"),
		std::string::npos)
		<< out;
	EXPECT_NE(out.find(" Error loading sound (data/music/gameover_continue.mp3): "), std::string::npos) << out;
	EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;

	// A ship collision with the crash sound missing is silent.
	takeLog();
	playBattleSound(hit[1], 1000, 1000);
	EXPECT_TRUE(takeLog().empty());
	playMusic(music[2]);
	EXPECT_FALSE(mixer.isMusicPlaying());
	sound = hit[0];
	EXPECT_EQ(panningOf(1000, 1000), "254/254");
}

// Heard from the listener across the wrapping edges of a 2000 x 2000 world.
TEST_F(GameSound, BattleSoundIsHeardFromTheNearestWrapImage)
{
	TempDir dir;
	sound = mixer.loadSound(sound_files::writeWav(dir.file("a.wav")).c_str());
	struct Case {
		int world;
		float earX, earY, x, y;
		const char* panning;
	} cases[] = {
		{2000, 1000, 1000, 1000, 1000, "254/254"},
		{2000, 1950, 500, 50, 500, "213/233"}, // 100 px to the right, across the edge
		{2000, 50, 500, 1950, 500, "233/213"}, // 100 px to the left, across the edge
		{2000, 1000, 1900, 1000, 100, "212/212"}, // 200 px below, across the edge
		{2000, 1000, 1000, 1600, 1000, "63/127"},
		{2000, 100, 1000, 1300, 1000, "85/28"}, // 800 px to the left, across the edge
		{2000, 100, 1000, 1100, 1000, "7/42"}, // half the world away: 1000 px to the right
		{2000, 100, 1000, 1101, 1000, "42/7"}, // just past half: 999 px to the left
		{4000, 1000, 1000, 2200, 1000, "not played"}, // 1200 px away
		{4000, 1000, 1000, 1000, 2199, "0/0"},
		{4000, 1000, 1000, 1000, 2600, "not played"},
	};
	for (const Case& c : cases) {
		ear = SoundListener{true, c.earX, c.earY, c.world, c.world};
		EXPECT_EQ(panningOf(c.x, c.y), c.panning)
			<< "world " << c.world << " listener " << c.earX << "," << c.earY << " sound " << c.x << "," << c.y;
	}
	ear.present = false;
	EXPECT_EQ(panningOf(1000, 1000), "not played");
}

TEST_F(GameSound, MutingSilencesSoundsAndMusicUntilUnmuted)
{
	TempDir dir;
	sound = mixer.loadSound(sound_files::writeWav(dir.file("a.wav"), 1000).c_str());
	AX::MusicID theme = mixer.loadMusic(sound_files::writeMp3(dir.file("theme.mp3"), 1500).c_str());
	ASSERT_TRUE(theme.isGood());

	playMusic(theme);
	EXPECT_TRUE(mixer.isMusicPlaying());
	sound.play(-1);
	EXPECT_FALSE(isMuted());
	mute();
	EXPECT_TRUE(isMuted());
	EXPECT_FALSE(mixer.isMusicPlaying());
	EXPECT_FALSE(mixer.isPlaying());

	EXPECT_EQ(panningOf(1000, 1000), "not played");
	playMusic(theme);
	EXPECT_FALSE(mixer.isMusicPlaying());

	unmute(theme);
	EXPECT_FALSE(isMuted());
	EXPECT_TRUE(mixer.isMusicPlaying());
	EXPECT_EQ(panningOf(1000, 1000), "254/254");
}

namespace {

Uint32 soundClock = 5000;
Uint32 soundTicks()
{
	return soundClock;
}

} // namespace

// Copies of one sound that start together add up in phase, and a pile of
// sounds clips the mix. A start within 30 ms of the same sound joins that
// play, heard from the nearer of the two places; a fourth copy takes the
// place of the farthest, and so does a seventh battle sound in all.
TEST_F(GameSound, BattleSoundsJoinInsteadOfPilingUp)
{
	TempDir dir;
	std::vector<AX::SoundID> sounds;
	for (int k = 0; k < 5; ++k)
		sounds.push_back(
			mixer.loadSound(sound_files::writeWav(dir.file(std::to_string(k) + ".wav"), 2000, 300 + 100 * k).c_str()));
	setTickSource(soundTicks);
	// The panning the start left on its channel, "channel:left/right", or "" for none.
	auto start = [&](int k, float x) {
		takeLog();
		playBattleSound(sounds[size_t(k)], x, 1000);
		std::string result;
		for (const MixerRecord& r : takeLog())
			if (r.kind == MixerRecord::Panning)
				result = std::to_string(r.channel) + ":" + std::to_string(r.a) + "/" + std::to_string(r.b);
		return result;
	};
	EXPECT_EQ(start(0, 1600), "0:63/127");
	soundClock += 29;
	EXPECT_EQ(start(0, 1000), "0:254/254") << "nearer: the play starts afresh from there";
	EXPECT_EQ(start(0, 1300), "") << "farther: left alone";
	EXPECT_EQ(start(1, 1000), "1:254/254") << "another sound";
	soundClock += 30;
	EXPECT_EQ(start(0, 1300), "2:143/191") << "30 ms after the latest start";
	soundClock += 50;
	EXPECT_EQ(start(0, 1300), "3:143/191");
	soundClock += 50;
	EXPECT_EQ(start(0, 1300), "") << "a fourth copy, no nearer than the farthest";
	EXPECT_EQ(start(0, 1100), "2:213/233") << "a fourth copy, nearer";
	EXPECT_EQ(start(2, 1000), "4:254/254");
	EXPECT_EQ(start(3, 1000), "5:254/254");
	EXPECT_EQ(Mix_Playing(-1), 6);
	EXPECT_EQ(start(4, 1600), "") << "a seventh sound, no nearer than the farthest";
	EXPECT_EQ(start(4, 1000), "3:254/254") << "a seventh sound, nearer";
	EXPECT_EQ(Mix_Playing(-1), 6);
	mixer.stop();
	EXPECT_EQ(start(0, 1300), "0:143/191") << "the plays have ended";
	setTickSource(nullptr);
}
