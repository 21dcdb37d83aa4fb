#ifndef BRANTORA_TESTS_BATTLEHARNESS_H
#define BRANTORA_TESTS_BATTLEHARNESS_H

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleLoop.h"
#include "support/FakeTicks.h"

class HumanPlayer;
class Mission;

// What a battle world built from code holds: its size, the human ships, the
// computer fighters of each kind with parts of one tier, and the projectiles,
// junk and walls scattered over it.
struct WorldRecipe {
	int width = 3000;
	int height = 2000;
	int humans = 4;
	int ships = 32;
	int drones = 32;
	int turrets = 32;
	int tier = 1;
	int projectiles = 300;
	int junk = 100;
	int walls = 50;
};

// A headless battle, frame by frame and repeatable: the world is built after
// srand(seed), from a recipe (written as a battle map and read by the map
// loader) or from a map file; the clock is a fake one that moves 20 ms a
// frame; held keys come from the harness's own key array, set per frame from
// a script, and scripted key presses go through SDL's queue. It never paces
// and never pushes a quit event. Needs the game started (startGame) in a
// folder with the game's data.
//
//   BattleHarness::startGame();
//   BattleHarness battle(7);
//   battle.build(WorldRecipe());
//   battle.hold(0, 100, SDLK_w);
//   battle.run(1500, true);
//   std::uint64_t h = battle.hash();
class BattleHarness {
public:
	enum { FrameMs = 20, FirstTick = 1000 };

	// The game in this process as start-up leaves it, on SDL's dummy
	// drivers, reading its data from the current folder; false (with the
	// reason printed) when start-up stopped. stopGame undoes it.
	static bool startGame();
	static void stopGame();

	explicit BattleHarness(unsigned seed);
	// Frees the battle's objects as the battle set-up does after a battle.
	~BattleHarness();
	BattleHarness(const BattleHarness&) = delete;
	BattleHarness& operator=(const BattleHarness&) = delete;

	// Builds the world of the recipe; false when it did not load.
	bool build(const WorldRecipe& recipe);
	// Builds the world of a map file (its path from the current folder) for
	// the given number of human ships with parts of the tier.
	bool loadMap(const std::string& file, int humans, int tier);
	// Builds the world of the mission's map at its tiers for one pilot whose
	// ship is a new profile's, as shipSetup equips it.
	bool loadMission(const Mission& mission);

	// The key is held during frames [from, to) of the run.
	void hold(int from, int to, SDLKey key);
	// The key is pressed and released at the start of the frame.
	void press(int frame, SDLKey key);
	// The human ships' keys of frames [0, frames): thrust and both weapons
	// held all the time, a turn one way and then the other every 100
	// frames, a boost of 4 frames every 50.
	void flyAndFire(int frames);

	// The "Ready?" countdown, which takes 3 s of the fake clock.
	void countdown();
	// One frame: the clock moves on, the scripted keys of the frame go in,
	// and the battle loop runs one frame, redrawing by the loop's own rule
	// when draw is set.
	void frame(bool draw);
	// The start of a frame that the caller runs pass by pass: the clock
	// moves on and the scripted keys of the frame go in.
	void startFrame();
	// Frames until the count is reached or the battle is done; the result.
	int run(int frames, bool draw);

	// The whole battle through game(), paced by the frame timer on the fake
	// clock (whose sleeps move it on), with its countdown; the result. The
	// frame timer's granularity must divide its period, or its wait polls
	// the clock for good.
	int playGame();
	// Shows n views (1 to 4) of the first n human ships from now on.
	void showViews(int n);
	// Scatters straight shells, fired by random fighters, over the world
	// until it has `count` projectiles in flight.
	void keepProjectiles(int count);

	// FNV-1a over every fighter's position, velocity, heading, hull, shields
	// and energy, in the order of env.allFighters.
	std::uint64_t hash() const;

	// The battle loop of the frames, made at the first use.
	BattleLoop& loop();
	HumanPlayer* player(int i) const;
	int frames() const { return frameCount; }
	FakeTicks ticks{FirstTick};

private:
	// Human ships with random parts of the tier, or (newProfile) one ship
	// per player as shipSetup makes it.
	bool prepareHumans(int humans, int tier, bool newProfile = false);
	bool finishSetUp(bool loaded);
	void releaseWorld();
	void applyScript();

	unsigned seed;
	int frameCount = 0;
	std::unique_ptr<BattleLoop> battle;
	// The map's background until a battle loop takes it.
	SDL_Surface* background = nullptr;
	Uint8 keys[SDLK_LAST] = {};
	Uint8* savedKeys = nullptr;
	std::vector<HumanPlayer*> humans;
	struct Hold {
		int from, to;
		SDLKey key;
	};
	std::vector<Hold> holds;
	std::multimap<int, SDLKey> presses;
};

#endif
