/*
 * Holds the global battle state `env` with its setup, teardown and frame clock. initBattleState
 * allocates the four-slot player arrays and the long-lived lists, and hooks the battle into the
 * media layer. releaseBattleState deletes those and the per-battle lists, and leaves every pointer
 * null. envTimer turns elapsed ticks into each frame's frameMs and dt.
 */
#include "battle/Environment.h"

#include "battle/BattleListener.h"
#include "battle/PowerupKinds.h"
#include "media/core/Ticks.h"

Environment env;

namespace {

const int playerSlots = 4;

template <class T>
void newList(List<T>*& list)
{
	list = new List<T>();
}

template <class T>
void dropList(List<T>*& list)
{
	// Nulling the pointer lets release run on a list that was never made, since deleting null does
	// nothing, and lets init fill it again.
	delete list;
	list = nullptr;
}

template <class T>
void dropArray(T*& array)
{
	delete[] array;
	array = nullptr;
}

} // namespace

void initBattleState()
{
	env.gameMode = MODE_MAP_TEAMS;
	env.teamFighters = nullptr;
	env.playerShips = nullptr;
	env.effects = nullptr;
	env.pixies = nullptr;
	env.grid = nullptr;
	// The trailing () value-initialises the arrays, so each player slot starts null and each
	// camera and view starts at zero.
	env.players = new HumanPlayer*[playerSlots]();
	env.numPlayers = 0;
	env.camX = new int[playerSlots]();
	env.camY = new int[playerSlots]();
	env.views = new SDL_Rect[playerSlots]();
	newList(env.objectives);
	newList(env.allFighters);
	newList(env.computers);
	newList(env.cpuFighters);
	newList(env.walls);
	newList(env.animations);
	newList(env.messages);
	newList(env.distressPoints);
	newList(env.powerups);
	newList(env.bgObjects);
	newList(env.projectiles);
	env.detail = 2;
	env.fadeEscapePods = false;
	env.lastDraw = 0;
	env.drawInterval = 30;
	setSoundListener(battleSoundListener);
	setEffectViews(battleEffectViews);
	setPowerupPictures(PU_KIND_COUNT, powerupPicture);
}

void releaseBattleState()
{
	dropList(env.objectives);
	dropList(env.allFighters);
	dropList(env.computers);
	dropList(env.cpuFighters);
	dropList(env.walls);
	dropList(env.animations);
	dropList(env.messages);
	dropList(env.distressPoints);
	dropList(env.powerups);
	dropList(env.bgObjects);
	dropList(env.projectiles);
	dropList(env.junk);
	dropList(env.spentJunk);
	dropList(env.fighters);
	dropList(env.pixies);
	dropList(env.effects);
	dropArray(env.players);
	dropArray(env.playerShips);
	dropArray(env.camX);
	dropArray(env.camY);
	dropArray(env.views);
	env.numPlayers = 0;
}

void setEnvTimer()
{
	double now = getTicks();
	env.clock = now;
	env.startTime = now;
}

void envTimer()
{
	double now = getTicks();
	// A tick source that went back (a test resetting its clock) gives an
	// empty frame rather than a huge one.
	env.frameMs = now > env.clock ? (Uint32)(now - env.clock) : 0;
	// Adding whole frameMs instead of setting clock to now carries the fraction into the next
	// frame. With now 1000.7 and clock 990, frameMs is 10 and clock becomes 1000.
	env.clock += env.frameMs;
	env.dt = env.frameMs / 1000.0f;
}

FightingObject* viewShip(int view)
{
	// A negative view, one at or past numPlayers, or a battle without player ships yields null.
	if (!env.playerShips || view < 0 || view >= env.numPlayers)
		return nullptr;
	return env.playerShips[view];
}
