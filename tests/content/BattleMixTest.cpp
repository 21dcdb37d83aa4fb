// What a battle sounds like: two minutes on the busiest shipped map, the
// player's ship firing both weapons all along and taking every weapon of the
// ship components in turn, mixed by SDL_mixer as the game opens it over the
// theme and recorded by SDL's disk audio driver in step with the battle's
// frames (the mixer is let go for 20 ms of sound after each frame). No
// sample reaches full scale, and the loud moments of the effects stand well
// above the music.
#include "ContentFixture.h"

#include "battle/ArmedFighter.h"
#include "battle/Environment.h"
#include "media/audio/AXMixer.h"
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

class BattleMix : public ContentTest {
protected:
	// Made before the game starts, so that its mixer opens on the disk driver.
	DiskRecording recording;
};

double decibels(double level)
{
	return 20 * std::log10(std::max(level, 1e-9));
}

// The RMS levels of stereo samples from `from` on, in windows of 10 ms.
std::vector<double> windowLevels(const std::vector<int16_t>& s, size_t from, size_t to)
{
	const size_t w = 441 * 2;
	std::vector<double> levels;
	for (size_t at = from; at + w <= to; at += w) {
		double sum = 0;
		for (size_t i = at; i < at + w; ++i)
			sum += double(s[i]) * s[i];
		levels.push_back(std::sqrt(sum / w) / 32768);
	}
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

} // namespace

TEST_F(BattleMix, TwoMinutesOnTheBusiestMapNeverClip)
{
	ASSERT_TRUE(AX::Aurelix::instance().isMixerOpen());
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

	// Three seconds of the theme alone, then two minutes of battle.
	const int quiet = 3000 / BattleHarness::FrameMs, frames = quiet + 120000 / BattleHarness::FrameMs;
	const int perTurn = (frames - quiet) / int((weapons.size() + 1) / 2) + 1;
	for (SDLKey key : {SDLK_h, SDLK_g, SDLK_a})
		battle.hold(0, frames, key);
	const long perFrame = 44100 * BattleHarness::FrameMs / 1000;
	Mix_SetPostMix(countMixed, nullptr);
	SDL_LockAudio();
	const long first = mixedFrames;
	const size_t start = recording.frames();
	const Uint32 began = SDL_GetTicks();
	for (int i = 0; i < frames; ++i) {
		if (i >= quiet) {
			if ((i - quiet) % perTurn == 0)
				arm(ship, weapons, size_t((i - quiet) / perTurn));
			ship.addEnergy(ship.getMaxEnergy());
			battle.frame(false);
		}
		SDL_UnlockAudio();
		while (mixedFrames - first < (i + 1) * perFrame)
			SDL_Delay(0);
		SDL_LockAudio();
	}
	SDL_UnlockAudio();
	Mix_SetPostMix(nullptr, nullptr);
	AX::Aurelix::instance().closeMixer();
	const Uint32 took = SDL_GetTicks() - began;

	const std::vector<int16_t> s = recording.samples();
	const size_t battleStart = 2 * (start + size_t(quiet * perFrame));
	ASSERT_GE(s.size(), 2 * (start + size_t(frames * perFrame)));
	long clipped = 0;
	int peak = 0;
	for (int16_t v : s) {
		clipped += v >= 32767 || v <= -32767;
		peak = std::max(peak, std::abs(int(v)));
	}
	const std::vector<double> music = windowLevels(s, 2 * start, battleStart);
	const std::vector<double> fight = windowLevels(s, battleStart, s.size());
	std::printf("%.0f s mixed in %u ms: peak %.1f dBFS, %ld clipped; music median %.1f dB; battle median %.1f, "
				"90%% %.1f, 99%% %.1f dB\n",
		double(mixedFrames - first) / 44100, took, decibels(peak / 32768.0), clipped, decibels(share(music, 0.5)),
		decibels(share(fight, 0.5)), decibels(share(fight, 0.9)), decibels(share(fight, 0.99)));
	EXPECT_EQ(clipped, 0);
	EXPECT_LT(peak, 0.95 * 32768) << "the room that the levels of the data leave";
	EXPECT_GT(decibels(share(fight, 0.99)), decibels(share(music, 0.5)) + 10) << "effects well above the music";
	EXPECT_GT(decibels(share(music, 0.5)), -50) << "the music is heard";
}
