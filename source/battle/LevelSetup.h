#ifndef BRANTORA_BATTLE_LEVELSETUP_H
#define BRANTORA_BATTLE_LEVELSETUP_H

#include <SDL.h>

#include <string>

class ComponentFactory;
class LoadingScreen;
class Mission;

// Reads the mission's battle map into the battle state: walls, background
// planets, computer-piloted ships, drones and turrets with their pilots and
// parts, space junk, the human ships' teams and map ids, one objective tree
// per human player and the human ships' start positions; the loading screen
// is redrawn as it goes. The human players' ships stand at the front of
// env.playerShips (numPlayers of them) and in the fighter lists already;
// numEnemies only feeds the progress messages of team modes other than
// MODE_MAP_TEAMS.
//
// The load is all or nothing: everything is read and built first and goes
// into the battle state only when nothing can fail any more. On failure
// (with a line on standard output for a file that does not read, a world
// without a size, a fighter record that does not read or no hull for the
// map's fighters; silently for a missing BRT_Map, Version, value or Level)
// the battle state and the human ships stay as they were, background is
// null and the answer is false; why, when given, receives the reason. On
// success background is the battle's background picture (null at detail 0
// or when it does not load), which the caller draws and frees.
//
// A map that asks for more than a battle runs at its frame rate (the limits
// below) is refused before anything is built, with a line naming the file.
bool levelSetup(SDL_Surface*& background, int numPlayers, int numEnemies, const Mission& mission,
	LoadingScreen* loadingScreen, std::string* why = nullptr);

// The most a map may ask for: FightingObject, Item and Junk elements of its
// Level, Objective elements in its objective tree, and pixels along each side
// of its world.
const int MaxMapFighters = 300;
const int MaxMapWalls = 300;
const int MaxMapJunk = 300;
const int MaxMapObjectives = 300;
const int MaxMapSide = 40000;

// The tier whose hulls a fighter of the tier is built with: the tier itself
// when the factory holds hulls there, else the nearest lower tier that does.
// A negative tier (a random one) stays as it is while the factory holds any
// hull. False when there is no such tier.
bool hullTierFor(const ComponentFactory& factory, int tier, int& chosen);

#endif
