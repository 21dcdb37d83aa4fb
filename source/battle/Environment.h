#ifndef BRANTORA_BATTLE_ENVIRONMENT_H
#define BRANTORA_BATTLE_ENVIRONMENT_H

#include <SDL.h>

#include "battle/Mission.h"
#include "components/ComponentFactory.h"
#include "media/core/List.h"

class AnimationXYT;
class BGObject;
class ComputerPlayer;
class FightingObject;
class GraphicalEffect;
class HumanPlayer;
class Junk;
class Message;
class Objective;
class Powerup;
class Projectile;
class Wall;
struct DistressPoint;
struct Pixy;
template <class T>
class Quadtree;

// The team modes of a battle (Environment::gameMode).
enum GameMode {
	// Everyone against everyone: every fighter in team 0.
	MODE_FREE_FOR_ALL = 0,
	// The human ships in team 2 against the computer fighters in team 1.
	MODE_HUMANS_VS_COMPUTERS = 1,
	// The teams the battle map gives; the mode in play.
	MODE_MAP_TEAMS = 2,
};

// The battle state: clock and frame time, every list of world objects, the
// human players with their ships, views and cameras, the world's size, the
// team mode and detail level, the current mission and the two component
// factories. There is one, the global `env`; every part of a battle reads and
// writes it directly.
class Environment {
public:
	Environment() {}
	Environment(const Environment&) = delete;
	Environment& operator=(const Environment&) = delete;

	// Milliseconds and seconds of the last frame.
	Uint32 frameMs = 0;
	float dt = 0;
	// The battle clock and the battle's start time, in whole milliseconds of
	// the tick source. Kept in a double so that no millisecond is lost
	// however long the program runs.
	double clock = 0;
	double startTime = 0;
	// `clock` at the last redraw, and the least number of ms between redraws.
	int lastDraw = 0;
	int drawInterval = 0;

	List<Wall*>* walls = nullptr;
	List<Junk*>* junk = nullptr;
	// Junk destroyed during the battle: out of play, kept for the objectives
	// that name it until freeJunk. Made by the first piece that goes.
	List<Junk*>* spentJunk = nullptr;
	List<Projectile*>* projectiles = nullptr;
	List<Pixy*>* pixies = nullptr;
	List<BGObject*>* bgObjects = nullptr;
	List<GraphicalEffect*>* effects = nullptr;
	// The ship of each human player by player index (numPlayers entries).
	FightingObject** playerShips = nullptr;
	// Four slots of local human players; NULL is an empty slot.
	HumanPlayer** players = nullptr;
	// Four view rectangles and camera positions, by player index.
	SDL_Rect* views = nullptr;
	int* camX = nullptr;
	int* camY = nullptr;
	int numPlayers = 0;
	// Every fighter of the battle, the dead included.
	List<FightingObject*>* allFighters = nullptr;
	// The fighters in play, those on the collision grid.
	List<FightingObject*>* fighters = nullptr;
	List<ComputerPlayer*>* computers = nullptr;
	List<FightingObject*>* cpuFighters = nullptr;
	// topTeam + 2 lists indexed by team number.
	List<FightingObject*>* teamFighters = nullptr;
	// One objective tree per human player, by player index.
	List<Objective*>* objectives = nullptr;
	int topTeam = 0;
	SDL_Surface** teamArrows = nullptr;
	Quadtree<FightingObject*>* grid = nullptr;
	int blinkTime = 0;
	bool blink = false;
	// A GameMode.
	int gameMode = MODE_FREE_FOR_ALL;
	// World size in pixels and its integer halves.
	int width = 0;
	int height = 0;
	int halfWidth = 0;
	int halfHeight = 0;
	int screenW = 0;
	int screenH = 0;
	List<Message*>* messages = nullptr;
	List<DistressPoint*>* distressPoints = nullptr;
	List<AnimationXYT*>* animations = nullptr;
	List<Powerup*>* powerups = nullptr;
	// Detail level 0, 1 or 2.
	int detail = 0;
	bool fadeEscapePods = false;
	Mission mission;
	// Ship components ("Components.brd") and drone and turret components
	// ("DroneComponents.brd").
	ComponentFactory shipFactory;
	ComponentFactory droneFactory;
};

// The one battle state.
extern Environment env;

// Fills the battle state for the whole run: the map's teams, four empty player
// slots, views and cameras, the long-lived empty object lists, detail 2,
// redraws at most every 30 ms; the per-battle lists, the per-team lists and
// the grid stay NULL. Installs the battle's sound listener, effect views and
// power-up pictures in the media layer. Start-up calls it once, before the
// image tables are loaded; tests and benchmarks call it to get a ready `env`.
void initBattleState();
// Deletes the lists and arrays that initBattleState made (not the objects in
// them) and clears their pointers, so that it can be filled again.
void releaseBattleState();

// Restarts the battle clock and the battle's start time at the current ticks.
void setEnvTimer();
// Takes the ticks elapsed since the battle clock as the frame time and
// advances the clock by them. Called once at the top of every battle frame.
void envTimer();

// The human player's ship that view follows, or null when the view has none.
FightingObject* viewShip(int view);

#endif
