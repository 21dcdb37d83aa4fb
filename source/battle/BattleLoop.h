#ifndef BRANTORA_BATTLE_BATTLELOOP_H
#define BRANTORA_BATTLE_BATTLELOOP_H

#include <SDL.h>

class HumanPlayer;

// One battle on the world that the set-up and the map loader built, from the
// "Ready?" countdown to the end of its closing banner. It owns the battle's
// background picture (freed when it goes), holds the logo for the views and
// keeps the music ducked under the battle's sounds while it lives.
// `game` runs a whole battle with it; a test or a benchmark drives it frame
// by frame on its own clock.
class BattleLoop {
public:
	// Renews the particle and effect lists (their old contents deleted),
	// scatters the drifting dust (and fixed stars at detail 0), sets the
	// world's half sizes and ducks the music.
	BattleLoop(SDL_Surface* background, HumanPlayer** players, int numPlayers);
	// Frees the background, gives the logo back and plays the music at full
	// volume again.
	~BattleLoop();
	BattleLoop(const BattleLoop&) = delete;
	BattleLoop& operator=(const BattleLoop&) = delete;

	// "Ready?" counting down three seconds of ticks over the frozen world.
	void countdown();
	// Starts the battle clock; the frames follow.
	void begin();
	// Whether this frame redraws: more than the draw interval since the last
	// redraw after a frame that fitted in its period, and in any case once
	// the last redraw is 250 ms old, so that an overloaded machine still
	// shows the battle and reaches its end.
	bool redrawDue() const;
	// One frame: the pending events, the simulation passes and, when draw is
	// set, the scene with the end-of-battle check, then the flip.
	void battleFrame(bool draw);
	// The paced frame loop until the battle is done; the result.
	int run();
	// The simulation passes of one frame, in their fixed order.
	void simulate();
	// The scene of every view, without the end check or the flip.
	void drawScene();
	// Pass i of the scene (scenePasses) alone.
	void drawScenePass(int i);

	// Set when the battle is over: its closing banner has run, or the player
	// quit from the pause popup.
	bool done = false;
	// 0 running, 1 won, 2 lost.
	int result = 0;
	// The battle clock (ms) at the decision.
	int endTime = 0;
	// The frame timer's last wait: positive when the frame fitted in its period.
	int lastDelay = 1;

private:
	void readEvents();
	void pausePopup();

	SDL_Surface* background;
	SDL_Surface* logo;
	HumanPlayer** players;
	int numPlayers;
	int frame = 0;
};

// One simulation pass of a battle frame, by name (for the benchmark's
// counters).
struct BattlePass {
	const char* name;
	void (*run)(HumanPlayer** players, int numPlayers);
};
// The passes in the order every frame runs them: the human players' held
// controls, computer pilots, particles, walls and junk, ships, ship
// collisions, junk collisions, projectiles, power-ups.
extern const BattlePass battlePasses[];
extern const int battlePassCount;

// Runs one battle: countdown, frames, closing banner. Frees the background.
// 0 when the player quit from the pause popup before the battle was decided,
// else 1 won or 2 lost.
int game(SDL_Surface* background, HumanPlayer** players, int numPlayers);

// The decision rule: -1 when state is above 0 (decided already), else 0
// running, 1 won, 2 lost. A player of team 0 wins when no other fighter of
// the battle lives; any other player wins, for everyone, by completing their
// objectives. The battle is lost when every player is dead or has failed.
// Locks the objectives when it decides.
int checkEndGame(int state);
// The end check of a redrawn frame: records the decision and its time, then
// shows the closing banner over the scene for 3000 ms, darkening in the last
// second, and sets done (with the screen black) when it has run.
void checkEndGameMain(bool& done, int& result, int& endTime);
// Freezes the current result of every human player's objective tree.
void lockObjectives();

#endif
