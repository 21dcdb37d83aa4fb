// What the menus, the scenes and a battle sound like, mixed by SDL_mixer as
// the game opens it and recorded by SDL's disk audio driver: each music
// track alone, started as the scenes and screens start it, then two minutes
// on the busiest shipped map, the player's ship firing both weapons all
// along and taking every weapon of the ship components in turn, over the
// theme (the mixer is let go for 20 ms of sound after each frame). The
// music alone is heard well and about as loud as the battle; in the battle
// no sample reaches full scale, and the loud moments of the effects stand
// well above the music under them.
#include "ContentFixture.h"

#include "battle/ArmedFighter.h"
#include "battle/Environment.h"
#include "frontend/DialogRun.h"
#include "media/audio/AXMixer.h"
#include "media/audio/GameSound.h"
#include "support/DiskRecording.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponTypes.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

std::atomic<long> mixedFrames(0);

void countMixed(void*, Uint8*, int len)
{
	mixedFrames += len / 4;
}

// The mixer held still between the test's steps, so that what the disk
// driver records lines up with them: each step lets it mix up to a number of
// frames from the start.
class MixerSteps {
public:
	MixerSteps()
	{
		Mix_SetPostMix(countMixed, nullptr);
		SDL_LockAudio();
		first = mixedFrames;
	}
	~MixerSteps() { release(); }
	MixerSteps(const MixerSteps&) = delete;
	MixerSteps& operator=(const MixerSteps&) = delete;

	void mixTo(long frames)
	{
		SDL_UnlockAudio();
		while (mixedFrames - first < frames)
			SDL_Delay(0);
		SDL_LockAudio();
	}
	long mixed() const { return mixedFrames - first; }
	void release()
	{
		if (!held)
			return;
		SDL_UnlockAudio();
		Mix_SetPostMix(nullptr, nullptr);
		held = false;
	}

private:
	long first = 0;
	bool held = true;
};

class BattleMix : public ContentTest {
protected:
	// Made before the game starts, so that its mixer opens on the disk driver.
	DiskRecording recording;
};

double decibels(double level)
{
	return 20 * std::log10(std::max(level, 1e-9));
}

// The RMS level of stereo samples [from, to), 0..1.
double levelOf(const std::vector<int16_t>& s, size_t from, size_t to)
{
	double sum = 0;
	for (size_t i = from; i < to; ++i)
		sum += double(s[i]) * s[i];
	return to > from ? std::sqrt(sum / double(to - from)) / 32768 : 0;
}

// The RMS levels of stereo samples [from, to), in windows of 10 ms, sorted.
std::vector<double> windowLevels(const std::vector<int16_t>& s, size_t from, size_t to)
{
	const size_t w = 441 * 2;
	std::vector<double> levels;
	for (size_t at = from; at + w <= to; at += w)
		levels.push_back(levelOf(s, at, at + w));
	std::sort(levels.begin(), levels.end());
	return levels;
}

double share(const std::vector<double>& sorted, double part)
{
	return sorted.empty() ? 0 : sorted[size_t(part * double(sorted.size() - 1))];
}

// The player's weapons for a stretch of the battle: two of the ship
// components' weapon definitions, the next two at each change.
void arm(ArmedFighter& ship, const std::vector<WeaponDef>& defs, size_t turn)
{
	for (int slot = 1; slot <= 2; ++slot) {
		delete ship.getWeapon(slot);
		ship.setWeapon(slot, makeWeapon(defs[(2 * turn + size_t(slot) - 1) % defs.size()], false));
	}
}

// A stretch of the recording, in mixed frames from the first step.
struct Stretch {
	long from, to;
};

} // namespace

TEST_F(BattleMix, MusicAloneIsAsLoudAsTheBusiestBattleWhichNeverClips)
{
	ASSERT_TRUE(AX::Aurelix::instance().isMixerOpen());
	ASSERT_EQ(music.size(), 3u);
	BattleHarness battle(31);
	testing::internal::CaptureStdout();
	const bool loaded = battle.loadMap("maps/exodus.brm", 1, 3);
	testing::internal::GetCapturedStdout();
	ASSERT_TRUE(loaded);
	ArmedFighter& ship = *static_cast<ArmedFighter*>(env.playerShips[0]);
	ship.invulnerable = true;
	std::vector<WeaponDef> weapons;
	for (const auto& tier : env.shipFactory.weaponDefs)
		weapons.insert(weapons.end(), tier.second.begin(), tier.second.end());
	ASSERT_GT(weapons.size(), 1u);

	// Five seconds of each track alone: the dialog scenes' music, the
	// results screen's and last the theme, restarted as before a mission,
	// which goes on into the battle. Then three seconds of the theme with
	// the battle loop made, before its first frame, and two minutes of
	// battle. The first quarter of a second of each track is left out of
	// its measure (the start of a stretch may still hold the one before).
	const long second = 44100, perFrame = second * BattleHarness::FrameMs / 1000, settle = second / 4;
	const size_t order[] = {0, 2, 1};
	const int frames = 120000 / BattleHarness::FrameMs;
	const int perTurn = frames / int((weapons.size() + 1) / 2) + 1;
	for (SDLKey key : {SDLK_h, SDLK_g, SDLK_a})
		battle.hold(0, frames, key);
	MixerSteps mixer;
	const size_t start = recording.frames();
	const Uint32 began = SDL_GetTicks();
	Stretch alone[3];
	for (size_t track : order) {
		restartMusic(track);
		const long at = mixer.mixed();
		alone[track] = Stretch{at + settle, at + 5 * second};
		mixer.mixTo(alone[track].to);
	}
	battle.loop();
	const Stretch under{mixer.mixed(), mixer.mixed() + 3 * second};
	mixer.mixTo(under.to);
	const Stretch fight{under.to, under.to + frames * perFrame};
	for (int i = 0; i < frames; ++i) {
		if (i % perTurn == 0)
			arm(ship, weapons, size_t(i / perTurn));
		ship.addEnergy(ship.getMaxEnergy());
		battle.frame(false);
		mixer.mixTo(fight.from + (i + 1) * perFrame);
	}
	mixer.release();
	AX::Aurelix::instance().closeMixer();
	const Uint32 took = SDL_GetTicks() - began;

	const std::vector<int16_t> s = recording.samples();
	ASSERT_GE(s.size(), 2 * (start + size_t(fight.to)));
	auto from = [&](const Stretch& r) { return 2 * (start + size_t(r.from)); };
	auto to = [&](const Stretch& r) { return 2 * (start + size_t(r.to)); };
	long clipped = 0;
	int peak = 0;
	for (size_t i = from(fight); i < to(fight); ++i) {
		clipped += s[i] >= 32767 || s[i] <= -32767;
		peak = std::max(peak, std::abs(int(s[i])));
	}
	const double battleDb = decibels(levelOf(s, from(fight), to(fight)));
	const std::vector<double> heard = windowLevels(s, from(under), to(under));
	const std::vector<double> loud = windowLevels(s, from(fight), to(fight));
	const char* const names[] = {"dialog scenes", "theme", "results"};
	for (size_t track = 0; track < 3; ++track) {
		const double db = decibels(levelOf(s, from(alone[track]), to(alone[track])));
		std::printf("music alone, %s: %.1f dBFS RMS\n", names[track], db);
		EXPECT_GT(db, -26) << names[track] << ": heard well in the menus and scenes";
		EXPECT_NEAR(db, battleDb, 6) << names[track] << ": about as loud as the battle";
	}
	std::printf("%.0f s mixed in %u ms. Battle: %.1f dBFS RMS, peak %.1f dBFS, %ld clipped; music under it: median "
				"%.1f dB; battle windows: median %.1f, 90%% %.1f, 99%% %.1f dB\n",
		double(mixer.mixed()) / second, took, battleDb, decibels(peak / 32768.0), clipped, decibels(share(heard, 0.5)),
		decibels(share(loud, 0.5)), decibels(share(loud, 0.9)), decibels(share(loud, 0.99)));
	EXPECT_EQ(clipped, 0);
	EXPECT_LT(peak, 0.95 * 32768) << "the room that the levels of the data leave";
	EXPECT_GT(decibels(share(loud, 0.99)), decibels(share(heard, 0.5)) + 10) << "effects well above the music";
	EXPECT_GT(decibels(share(heard, 0.5)), -50) << "the music is heard under the battle";
}
