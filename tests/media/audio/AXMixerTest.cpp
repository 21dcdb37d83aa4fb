/*
 * Exercises the shared Aurelix mixer against SDL_mixer: its defaults, opening and closing, a
 * failed device, stable sound and music IDs, volume clamping, bad handles and plays placed by
 * distance. OpenMixer tests run with the mixer open on 16 channels and every placing call
 * recorded, so takeLog shows what reached SDL_mixer. Because instance() gives one mixer to every
 * test, each test that opens it closes it and quits SDL audio afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AudioFixture.h"
#include "support/TempDir.h"

using AX::Aurelix;
using AX::ChannelID;
using AX::MusicID;
using AX::SoundID;
using R = MixerRecord;

// Reads the shared mixer before any test below sets its rate or buffer size; while it has never
// been opened, it has no channels, so channel 0 is bad.
TEST(Aurelix, StartsWithItsDefaultSettings)
{
	Aurelix& mixer = Aurelix::instance();
	EXPECT_EQ(mixer.getAudioRate(), 22050u);
	EXPECT_EQ(mixer.getAudioFormat(), 0x8010);
	EXPECT_EQ(mixer.getNumOutputs(), 2u);
	EXPECT_EQ(mixer.getBufferSize(), 4096u);
	EXPECT_EQ(mixer.getNumChannels(), 0u);
	EXPECT_FALSE(mixer.isMixerOpen());
	EXPECT_FALSE(mixer.isStereoSwapped());
	EXPECT_FALSE(mixer.getChannel(0).isGood());
}

TEST(Aurelix, OpensAsTheGameOpensItAndKeepsOneRecordPerChannel)
{
	Aurelix& mixer = Aurelix::instance();
	mixer.setBufferSize(512);
	mixer.setAudioRate(44100);
	ASSERT_TRUE(mixer.openMixer());
	EXPECT_TRUE(mixer.isMixerOpen());
	int rate = 0, outputs = 0;
	Uint16 format = 0;
	ASSERT_EQ(Mix_QuerySpec(&rate, &format, &outputs), 1);
	EXPECT_EQ(rate, 44100);
	EXPECT_EQ(format, AUDIO_S16LSB);
	EXPECT_EQ(outputs, 2);
	// Mix_AllocateChannels(-1) only reports SDL_mixer's channel count, so the mixer's own count
	// must match what SDL_mixer allocated.
	EXPECT_EQ(mixer.getNumChannels(), static_cast<unsigned>(Mix_AllocateChannels(-1)));

	// Shrinking to 4 and growing back to 16 must rebuild one record per channel, each holding its
	// own index. The index equal to the count is past the end and gives a null record, a bad
	// handle and ID -1.
	for (unsigned count : {16u, 4u, 16u}) {
		EXPECT_EQ(mixer.setNumChannels(count), static_cast<int>(count));
		EXPECT_EQ(mixer.getNumChannels(), count);
		for (unsigned i = 0; i < count; ++i) {
			ASSERT_NE(mixer.channelData(i), nullptr) << i;
			EXPECT_EQ(mixer.channelData(i)->channel, i);
			EXPECT_TRUE(mixer.getChannel(i).isGood());
		}
		EXPECT_EQ(mixer.channelData(count), nullptr);
		EXPECT_TRUE(mixer.getChannel(count).isBad());
		EXPECT_EQ(mixer.getChannel(count).getID(), -1);
		EXPECT_TRUE(ChannelID(count).isBad());
	}

	// Each swap reports success and flips the flag, so two swaps return to unswapped.
	EXPECT_TRUE(mixer.swapStereo());
	EXPECT_TRUE(mixer.isStereoSwapped());
	EXPECT_TRUE(mixer.swapStereo());
	EXPECT_FALSE(mixer.isStereoSwapped());

	// Closing drops every channel record, so even ChannelID(0) turns bad.
	mixer.closeMixer();
	EXPECT_FALSE(mixer.isMixerOpen());
	EXPECT_EQ(mixer.getNumChannels(), 0u);
	EXPECT_EQ(mixer.channelData(0), nullptr);
	EXPECT_TRUE(ChannelID(0).isBad());
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A device that cannot be had is reported, and what follows fails quietly.
// (SDL 1.2 starts its audio subsystem even without any driver, so the failure
// shows when the device is opened.)
TEST(Aurelix, ReportsADeviceThatCannotBeOpened)
{
	// An unknown driver gives the full no-device message; the dummy driver with three outputs also
	// fails, but only the prefix of its message is fixed.
	struct Case {
		const char* driver;
		unsigned outputs;
		const char* message;
	} cases[] = {
		{"no_such_driver", 2, "Aurelix: Unable to open mixer: No available audio device\n"},
		{"dummy", 3, "Aurelix: Unable to open mixer: "},
	};
	Aurelix& mixer = Aurelix::instance();
	TempDir dir;
	std::string wav = sound_files::writeWav(dir.file("a.wav"));
	for (const Case& c : cases) {
		setenv("SDL_AUDIODRIVER", c.driver, 1);
		mixer.setNumOutputs(c.outputs);
		testing::internal::CaptureStderr();
		EXPECT_FALSE(mixer.openMixer());
		std::string err = testing::internal::GetCapturedStderr();
		// rfind from position 0 matches only at the start, so this checks that the error begins
		// with the expected message.
		EXPECT_EQ(err.rfind(c.message, 0), 0u) << err;
		EXPECT_EQ(err.back(), '\n');
		EXPECT_FALSE(mixer.isMixerOpen());
		EXPECT_EQ(mixer.getNumChannels(), 0u);
		// While the mixer is closed, a load yields ID -1 and adds no sound.
		EXPECT_EQ(mixer.loadSound(wav.c_str()).getID(), -1);
		EXPECT_EQ(mixer.getNumSounds(), 0u);
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
	}
	// Restores two outputs and the dummy driver, so the fixture's openMixer succeeds in later
	// tests.
	mixer.setNumOutputs(2);
	setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Loads take IDs 0, 1 and 2 in order. Repeated and out-of-range frees leave the count at 3. Slot 1
// stays in place but is bad, so the next load gets 3, and a lookup past the end answers -1.
TEST_F(OpenMixer, IdsStayStableWhenOneIsFreed)
{
	TempDir dir;
	std::string wav = sound_files::writeWav(dir.file("a.wav"));
	std::string mp3 = sound_files::writeMp3(dir.file("a.mp3"));
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(mixer.loadSound(wav.c_str()).getID(), i);
	mixer.free(SoundID(1));
	mixer.free(SoundID(1));
	mixer.free(SoundID(-1));
	mixer.free(SoundID(7));
	EXPECT_EQ(mixer.getNumSounds(), 3u);
	EXPECT_TRUE(mixer.getSound(0).isGood());
	EXPECT_EQ(mixer.getSound(1).getID(), 1);
	EXPECT_FALSE(mixer.getSound(1).isGood());
	EXPECT_TRUE(mixer.getSound(1).isBad());
	EXPECT_TRUE(mixer.getSound(2).isGood());
	EXPECT_EQ(mixer.getSound(3).getID(), -1);
	EXPECT_EQ(mixer.loadSound(wav.c_str()).getID(), 3);
	EXPECT_EQ(mixer.loadSound(dir.file("missing.wav").c_str()).getID(), -1);

	// Music numbers its own IDs from 0, apart from sounds, and a freed track likewise keeps its
	// slot.
	EXPECT_EQ(mixer.loadMusic(mp3.c_str()).getID(), 0);
	EXPECT_EQ(mixer.loadMusic(mp3.c_str()).getID(), 1);
	EXPECT_EQ(mixer.loadMusic(dir.file("missing.mp3").c_str()).getID(), -1);
	mixer.free(MusicID(0));
	EXPECT_EQ(mixer.getNumMusic(), 2u);
	EXPECT_TRUE(mixer.getMusic(0).isBad());
	EXPECT_TRUE(mixer.getMusic(1).isGood());
	EXPECT_EQ(mixer.getMusic(2).getID(), -1);

	// Freeing a whole table empties it, and handles to its former entries turn bad.
	mixer.freeSounds();
	mixer.freeMusic();
	EXPECT_EQ(mixer.getNumSounds(), 0u);
	EXPECT_EQ(mixer.getNumMusic(), 0u);
	EXPECT_TRUE(SoundID(0).isBad());
	EXPECT_TRUE(MusicID(1).isBad());
}

TEST_F(OpenMixer, HandlesTellWhatTheyName)
{
	// Through MixID references, each handle still reports only its own kind.
	const AX::MixID& sound = SoundID(0);
	const AX::MixID& track = MusicID(0);
	const AX::MixID& channel = ChannelID(0);
	EXPECT_TRUE(sound.isSound() && !sound.isMusic() && !sound.isChannel());
	EXPECT_TRUE(!track.isSound() && track.isMusic() && !track.isChannel());
	EXPECT_TRUE(!channel.isSound() && !channel.isMusic() && channel.isChannel());
	// Nothing loaded yet: only the channel names something.
	EXPECT_TRUE(sound.isBad());
	EXPECT_TRUE(track.isBad());
	EXPECT_TRUE(channel.isGood());
	SoundID copy(5);
	copy = SoundID(2);
	EXPECT_EQ(copy.getID(), 2);
	EXPECT_EQ(SoundID().getID(), -1);
}

TEST_F(OpenMixer, VolumesAreClampedToTheUnitRange)
{
	TempDir dir;
	SoundID sound = mixer.loadSound(sound_files::writeWav(dir.file("a.wav")).c_str());
	MusicID track = mixer.loadMusic(sound_files::writeMp3(dir.file("a.mp3")).c_str());
	ChannelID channel(3);
	// The unit range maps onto SDL_mixer's 0 to 128: 0.5 gives 64, 1.5 clamps to 128 and -2 clamps
	// to 0. getVolume answers the level divided by 128.
	struct Case {
		float set;
		int level;
	} cases[] = {
		{0.5f, 64},
		{1.5f, 128},
		{-2, 0},
		{1, 128},
		{0.25f, 32},
		{0, 0},
	};
	for (const Case& c : cases) {
		EXPECT_TRUE(channel.setVolume(c.set));
		EXPECT_EQ(Mix_Volume(3, -1), c.level) << c.set;
		EXPECT_FLOAT_EQ(channel.getVolume(), c.level / 128.0f);
		sound.setVolume(c.set);
		EXPECT_FLOAT_EQ(sound.getVolume(), c.level / 128.0f);
		track.setVolume(c.set);
		EXPECT_FLOAT_EQ(track.getVolume(), c.level / 128.0f);
	}
	// A level set directly through SDL_mixer shows up in getVolume, so the handle reads the live
	// level.
	Mix_Volume(3, 64);
	EXPECT_FLOAT_EQ(channel.getVolume(), 0.5f);

	// Bad handles answer -1 and change nothing.
	Mix_VolumeMusic(100);
	// Setting the music volume to 100 first shows that the bad track's setVolume(0) never reached
	// SDL_mixer.
	MusicID(9).setVolume(0);
	EXPECT_EQ(Mix_VolumeMusic(-1), 100);
	EXPECT_FLOAT_EQ(MusicID(9).getVolume(), -1);
	EXPECT_FLOAT_EQ(SoundID(9).getVolume(), -1);
	EXPECT_FLOAT_EQ(ChannelID(16).getVolume(), -1);
	EXPECT_FALSE(ChannelID(16).setVolume(1));
	EXPECT_FALSE(ChannelID(-1).setVolume(1));
}

TEST_F(OpenMixer, BadHandlesPlayNothing)
{
	TempDir dir;
	SoundID good = mixer.loadSound(sound_files::writeWav(dir.file("a.wav")).c_str());
	SoundID freed = mixer.loadSound(sound_files::writeWav(dir.file("b.wav")).c_str());
	mixer.free(freed);
	// A default handle, a freed sound and an index never loaded each fail every play with -1,
	// including plays onto a chosen channel.
	for (SoundID bad : {SoundID(), freed, SoundID(12)}) {
		EXPECT_EQ(bad.play().getID(), -1);
		EXPECT_EQ(bad.playVolume2D(10, 0, 1200).getID(), -1);
		EXPECT_EQ(bad.playVolume3D(10, 0, 0, 1200).getID(), -1);
		EXPECT_EQ(bad.playPan2D(10, 0, 1200).getID(), -1);
		EXPECT_EQ(bad.playPan3D(10, 0, 0, 1200).getID(), -1);
		bad.play(ChannelID(0));
		bad.playPan2D(ChannelID(0), 10, 0, 1200);
		ChannelID(0).play(bad);
	}
	// A good sound with a bad channel or no hearing distance.
	for (ChannelID channel : {ChannelID(-1), ChannelID(16)}) {
		// Neither -1 nor 16 names one of the 16 channels, so plays onto them do nothing and every
		// channel call answers false.
		good.play(channel);
		good.playVolume2D(channel, 1, 1, 1200);
		good.playVolume3D(channel, 1, 1, 1, 1200);
		good.playPan2D(channel, 1, 1, 1200);
		good.playPan3D(channel, 1, 1, 1, 1200);
		EXPECT_FALSE(channel.stop());
		EXPECT_FALSE(channel.pause());
		EXPECT_FALSE(channel.resume());
		EXPECT_FALSE(channel.isPaused());
		EXPECT_FALSE(channel.isPlaying());
		EXPECT_FALSE(channel.clearEffects());
	}
	// A hearing distance of 0 or less plays nothing.
	EXPECT_EQ(good.playPan2D(0, 0, 0).getID(), -1);
	EXPECT_EQ(good.playVolume2D(0, 0, -5).getID(), -1);
	// Every play, volume set, panning, position and distance call is logged, so an empty log
	// proves that none of the calls above got through.
	EXPECT_EQ(takeLog(), std::vector<MixerRecord>());
	EXPECT_FALSE(mixer.isPlaying());
	EXPECT_FALSE(mixer.fadeInMusic(MusicID(0), 10, 0, 1));
	MusicID(0).play(-1);
	EXPECT_FALSE(mixer.isMusicPlaying());
}

// Offsets from the listener with a hearing distance of 1200: volume falls
// linearly with distance, the pan follows the horizontal offset.
TEST_F(OpenMixer, Pan2DFadesAndPansByTheOffset)
{
	TempDir dir;
	SoundID sound = mixer.loadSound(sound_files::writeWav(dir.file("a.wav")).c_str());
	// At the listener both sides get 254; at 600 of 1200 the near side gets 127. A sound at 1199
	// still plays at 0/0, but one at 1200 or farther plays and logs nothing.
	struct Case {
		float x, y;
		bool plays;
		int left, right;
	} cases[] = {
		{600, 0, true, 63, 127},
		{-600, 0, true, 127, 63},
		{0, 10, true, 252, 252},
		{0, 0, true, 254, 254},
		{300, -400, true, 111, 148},
		{1199, 0, true, 0, 0},
		{-1200, 0, false, 0, 0},
		{2400, 0, false, 0, 0},
		{0, 1500, false, 0, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "offset " << c.x << "," << c.y);
		ChannelID played = sound.playPan2D(c.x, c.y, 1200);
		std::vector<MixerRecord> log = takeLog();
		if (!c.plays) {
			EXPECT_EQ(played.getID(), -1);
			EXPECT_TRUE(log.empty());
			continue;
		}
		ASSERT_TRUE(played.isGood());
		ASSERT_FALSE(log.empty());
		// The last logged call must be the panning for the returned channel, whose record must
		// carry the panning flag.
		EXPECT_EQ(log.back(), (R{R::Panning, played.getID(), c.left, c.right}));
		EXPECT_TRUE(mixer.channelData(played.getID())->hasEffect(Aurelix::ChannelData::PANNING));
		mixer.stop();
	}
}

TEST_F(OpenMixer, Pan3DPositionsByAngleAndDistance)
{
	TempDir dir;
	SoundID sound = mixer.loadSound(sound_files::writeWav(dir.file("a.wav")).c_str());
	// The angle is logged unreduced, from 270 up to 540, and a distance of 600 out of 1200 becomes
	// 128.
	struct Case {
		float x, y, z;
		int degrees, distance;
	} cases[] = {
		{1, 0, 0, 360, 1},
		{0, 600, 0, 450, 128},
		{-600, 0, 0, 540, 128},
		{0, -300, 400, 270, 107},
	};
	for (const Case& c : cases) {
		ChannelID played = sound.playPan3D(c.x, c.y, c.z, 1200);
		std::vector<MixerRecord> log = takeLog();
		ASSERT_FALSE(log.empty());
		EXPECT_EQ(log.back(), (R{R::Position, played.getID(), c.degrees, c.distance}))
			<< "offset " << c.x << "," << c.y << "," << c.z;
		mixer.stop();
	}
	EXPECT_EQ(sound.playPan3D(0, 0, 1200, 1200).getID(), -1);
}

// Every play starts from a clean channel: a plain play after a placed one is
// centred and at the channel's own volume, and a volume set on the channel is
// the one that later plays keep.
TEST_F(OpenMixer, PlaysUndoWhatEarlierPlacedPlaysLeft)
{
	TempDir dir;
	SoundID sound = mixer.loadSound(sound_files::writeWav(dir.file("a.wav")).c_str());
	// With one channel every play lands on channel 0, so its volume shows what each play left
	// behind.
	ASSERT_EQ(mixer.setNumChannels(1), 1);
	ChannelID only(0);
	only.setVolume(0.75f);

	// A distance play sets its own level, 64 at 600 and 32 at 900, and a plain play afterwards
	// restores the channel's 0.75, which is 96.
	EXPECT_EQ(sound.playVolume2D(600, 0, 1200).getID(), 0);
	EXPECT_EQ(Mix_Volume(0, -1), 64);
	sound.playVolume2D(only, 0, 900, 1200);
	EXPECT_EQ(Mix_Volume(0, -1), 32);
	mixer.stop();
	EXPECT_EQ(sound.play().getID(), 0);
	EXPECT_EQ(Mix_Volume(0, -1), 96);

	sound.playVolume3D(only, 0, 0, 600, 1200);
	EXPECT_EQ(Mix_Volume(0, -1), 64);
	only.setVolume(0.25f);
	sound.play(only);
	EXPECT_EQ(Mix_Volume(0, -1), 32);

	sound.playPan2D(only, 600, 0, 1200);
	sound.playPan3D(only, 1, 0, 0, 1200);
	takeLog();
	only.play(sound);
	std::vector<MixerRecord> log = takeLog();
	// The plain play resets the position left by the 3D play.
	EXPECT_NE(std::find(log.begin(), log.end(), R{R::Position, 0, 0, 0}), log.end());
	EXPECT_EQ(std::find(log.begin(), log.end(), R{R::Panning, 0, 255, 255}), log.end())
		<< "the panning was already undone by the positioned play";
	EXPECT_EQ(mixer.channelData(0)->effects, 0);

	// After a 2D pan, clearing effects logs exactly one call: the panning reset to 255 on both
	// sides.
	sound.playPan2D(only, -600, 0, 1200);
	takeLog();
	EXPECT_TRUE(only.clearEffects());
	EXPECT_EQ(takeLog(), (std::vector<MixerRecord>{{R::Panning, 0, 255, 255}}));
}

TEST_F(OpenMixer, DistancePlayWithNoFreeChannelLeavesOtherChannelsAlone)
{
	TempDir dir;
	SoundID sound = mixer.loadSound(sound_files::writeWav(dir.file("a.wav"), 2000).c_str());
	// Two 2000 ms plays fill both channels, and their volumes are set apart so that any change
	// would show.
	ASSERT_EQ(mixer.setNumChannels(2), 2);
	ASSERT_EQ(sound.play(-1).getID(), 0);
	ASSERT_EQ(sound.play(-1).getID(), 1);
	Mix_Volume(0, 100);
	Mix_Volume(1, 50);
	takeLog();
	EXPECT_EQ(sound.playVolume2D(100, 0, 1200).getID(), -1);
	EXPECT_EQ(sound.playVolume3D(100, 0, 0, 1200).getID(), -1);
	EXPECT_EQ(sound.playPan2D(100, 0, 1200).getID(), -1);
	EXPECT_EQ(sound.playPan3D(100, 0, 0, 1200).getID(), -1);
	EXPECT_EQ(Mix_Volume(0, -1), 100);
	EXPECT_EQ(Mix_Volume(1, -1), 50);
	// Only play attempts may appear; no volume, panning or position call reached a busy channel.
	for (const MixerRecord& r : takeLog())
		EXPECT_EQ(r.kind, R::Play) << r;
	EXPECT_TRUE(mixer.isPlaying());
	mixer.stop();
	EXPECT_FALSE(mixer.isPlaying());
}

TEST_F(OpenMixer, ChannelsPauseResumeAndStop)
{
	TempDir dir;
	SoundID sound = mixer.loadSound(sound_files::writeWav(dir.file("a.wav"), 1000).c_str());
	ChannelID channel = sound.play(-1);
	ASSERT_TRUE(channel.isGood());
	EXPECT_TRUE(channel.isPlaying());
	EXPECT_TRUE(channel.pause());
	EXPECT_TRUE(channel.isPaused());
	EXPECT_TRUE(channel.resume());
	EXPECT_FALSE(channel.isPaused());
	EXPECT_TRUE(channel.stop());
	EXPECT_FALSE(channel.isPlaying());
}

TEST_F(OpenMixer, PlaysMp3Music)
{
	TempDir dir;
	// The MP3 is made by lame; SDL_mixer's error is shown if it fails to load.
	MusicID track = mixer.loadMusic(sound_files::writeMp3(dir.file("theme.mp3"), 1500).c_str());
	ASSERT_TRUE(track.isGood()) << Mix_GetError();
	track.play(-1);
	EXPECT_TRUE(mixer.isMusicPlaying());
	mixer.pauseMusic();
	EXPECT_TRUE(mixer.isMusicPaused());
	mixer.resumeMusic();
	mixer.rewindMusic();
	EXPECT_FALSE(mixer.isMusicPaused());
	mixer.stopMusic();
	EXPECT_FALSE(mixer.isMusicPlaying());
	EXPECT_TRUE(mixer.fadeInMusic(track, 50, 0, 0));
	EXPECT_TRUE(mixer.isMusicPlaying());
	EXPECT_TRUE(mixer.fadeOutMusic(50));
}
