#ifndef BRANTORA_FRONTEND_BATTLESETUP_H
#define BRANTORA_FRONTEND_BATTLESETUP_H

#include <SDL.h>

class HumanPlayer;

// The battle loop that startGame runs between set-up and tear-down: the
// battle's background, the human players and their number; the code it
// returns is not used. Tests put a stand-in in its place.
typedef int (*BattleLoopFunction)(SDL_Surface* background, HumanPlayer** players, int numPlayers);
extern BattleLoopFunction battleLoop;

// One battle of the current mission (env.mission) for the human players:
// set-up (players compacted to the front of the four slots, their ships in
// play with their credits, the map loaded behind a loading screen, teams by
// the game mode, team-coloured arrows and escape pods, views, cameras, the
// collision grid, specials reset), the battle loop, and the tear-down around
// the results screen. `players` is the battle state's own array of four
// slots; it is replaced by the compacted one. `enemies` goes to the map
// loader. True when a human player's objective is complete afterwards;
// false for a lost battle and for a map that did not load, in which case
// the battle state is left as it was found and the player is told why in a
// popup.
bool startGame(HumanPlayer**& players, int count, int enemies);

// The views of n human players on the 800x480 screen: side by side for one
// or two, quarters for three or four.
void layOutViews(int n);
// Each of the first count human ships in the middle of its view.
void placeCameras(int count);

// Frees the per-team fighter lists and the team arrows and escape-pod
// pictures of the last battle. The next set-up does it, and so does shutdown.
void freeTeamData();

// The number of per-team lists in env.teamFighters and of team arrows in
// env.teamArrows (teams 0 up), as the last set-up made them.
int teamListCount();
int teamArrowCount();

#endif
