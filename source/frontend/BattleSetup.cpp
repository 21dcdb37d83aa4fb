/*
 * Sets up one battle on the shared env state, runs the battle loop, and tears the battle down
 * again. startGame calls setUp, which compacts the player slots, builds env.playerShips, and loads
 * the map behind a loading screen. setUp then assigns teams, makes the team-coloured pictures,
 * lays out views and cameras, and fills the collision grid. After the loop, clearWorld, endGame,
 * the win check, clearFighters and restoreHumanShips run in that order. The counts of team lists
 * and arrows are kept in file-level variables, so freeTeamData frees exactly what the last set-up
 * made.
 */
#include "frontend/BattleSetup.h"

#include "battle/BattleLoop.h"

#include <algorithm>
#include <string>

#include "battle/BGObject.h"
#include "battle/BattleLoop.h"
#include "battle/ComputerPlayer.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Hud.h"
#include "battle/HumanPlayer.h"
#include "battle/LevelSetup.h"
#include "battle/LoadingScreen.h"
#include "battle/NearSearch.h"
#include "battle/Objective.h"
#include "battle/Powerup.h"
#include "battle/Quadtree.h"
#include "battle/TeamColors.h"
#include "battle/Wall.h"
#include "components/Special.h"
#include "frontend/Notice.h"
#include "frontend/Results.h"
#include "media/core/Ticks.h"
#include "media/core/Video.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageTables.h"
#include "media/draw/Quillo.h"
#include "media/text/Fonts.h"
#include "weapons/Projectile.h"

namespace {

const int playerSlots = 4;
const int screenWidth = 800;
const int screenHeight = 480;
// Passed twice to the quadtree's init in buildGrid, after the map's width and height.
const int gridLeaf = 100;
// Escape-pod pictures made when everyone fights everyone.
const int freeForAllPods = 18;
const char* const arrowPath = "pics/arrow.png";

// How many per-team lists and team arrows the last set-up made.
int listsMade = 0;
int arrowsMade = 0;

// Calls free() on an existing list, deletes it and leaves a new empty list in its place; a null
// pointer simply gets a new list.
template <class T>
void renewList(List<T*>*& list)
{
	if (list)
		list->free();
	delete list;
	list = new List<T*>();
}

FightingObject* shipOf(HumanPlayer* player)
{
	return player ? player->object : nullptr;
}

// The players of the four slots moved to the front, in their order.
void compactPlayers(HumanPlayer**& players)
{
	// The new array always has four null-initialised slots, so the gaps move to the end: slots
	// {null, A, null, B} become {A, B, null, null}.
	HumanPlayer** compacted = new HumanPlayer*[playerSlots]();
	int used = 0;
	for (int i = 0; i < playerSlots; ++i) {
		if (players && players[i])
			compacted[used++] = players[i];
	}
	// The caller's old array is deleted here; both the reference and env.players now point at the
	// new one.
	delete[] players;
	players = compacted;
	env.players = compacted;
}

void setPlayerShips(HumanPlayer** players, int count)
{
	delete[] env.playerShips;
	// At least one slot is allocated, so a count of 0 still gives a real array.
	env.playerShips = new FightingObject*[count > 0 ? count : 1]();
	// A compacted slot that is empty becomes a null ship through shipOf, and every later loop over
	// playerShips skips nulls.
	for (int k = 0; k < count && k < playerSlots; ++k)
		env.playerShips[k] = shipOf(players[k]);
}

void bringInHumanShips(HumanPlayer** players, int count)
{
	for (int k = 0; k < count && k < playerSlots; ++k) {
		FightingObject* ship = env.playerShips[k];
		if (!ship)
			continue;
		ship->reset();
		env.fighters->add(ship);
		env.allFighters->add(ship);
		// The player's credits are copied onto the ship as a float for the battle.
		ship->credits = float(players[k]->credits);
	}
}

// Undoes bringInHumanShips when the map fails to load, so neither fighter list keeps a human ship.
void takeOutHumanShips(int count)
{
	for (int k = 0; k < count && k < playerSlots; ++k) {
		FightingObject* ship = env.playerShips[k];
		if (!ship)
			continue;
		env.fighters->remove(ship);
		env.allFighters->remove(ship);
	}
}

void setUpLoadingScreen(LoadingScreen& loading)
{
	loading.setStyle(1);
	loading.setFont(&RS20Font);
	loading.setScreen(screen);
	loading.setBGColor(SDL_MapRGB(RGB_getFormat(), 17, 17, 85));
	loading.setProgress(0);
	loading.setMessage("Loading\nLevel");
	loading.draw();
}

// Every human ship, then every computer-piloted fighter.
template <class F>
void forEachTeamMember(int count, F action)
{
	for (int k = 0; k < count && k < playerSlots; ++k) {
		if (env.playerShips[k])
			action(env.playerShips[k]);
	}
	walkList(env.cpuFighters, action);
}

void makeTeamLists(int lists)
{
	// listsMade is set together with the array, so joinTeam and clearFighters never index past it;
	// zero lists leaves teamFighters null.
	listsMade = lists;
	env.teamFighters = lists > 0 ? new List<FightingObject*>[lists] : nullptr;
}

void joinTeam(FightingObject* fighter, int team)
{
	// Team 0 never joins a list, and a team at or past listsMade is dropped: with 3 lists only
	// teams 1 and 2 are filled.
	if (team > 0 && team < listsMade)
		env.teamFighters[team].add(fighter);
}

// MODE_MAP_TEAMS: the map's teams. The lists run up to the highest team number
// present, so that a map whose teams leave a gap still has a list (and team
// pictures) for every team it uses.
void assignMapTeams(int count)
{
	int highest = 0;
	forEachTeamMember(count, [&](FightingObject* f) { highest = std::max(highest, f->getTeam()); });
	makeTeamLists(highest + 1);
	// topTeam is highest - 1 so that makeTeamPictures' topTeam + 2 gives one picture per team
	// number 0 to highest: teams 1 and 3 give 4 lists, topTeam 2 and 4 arrows and pods, with team
	// 2's list empty.
	env.topTeam = highest - 1;
	forEachTeamMember(count, [](FightingObject* f) { joinTeam(f, f->getTeam()); });
}

void assignTeams(int count)
{
	switch (env.gameMode) {
	// No team lists at all; every fighter is team 0 and topTeam is 0.
	case MODE_FREE_FOR_ALL:
		makeTeamLists(0);
		env.topTeam = 0;
		forEachTeamMember(count, [](FightingObject* f) { f->setTeam(0); });
		break;
	case MODE_HUMANS_VS_COMPUTERS:
		// Humans are team 2 and computers team 1; topTeam 2 makes four pictures, indices 0 to 3.
		makeTeamLists(3);
		env.topTeam = 2;
		for (int k = 0; k < count && k < playerSlots; ++k) {
			if (env.playerShips[k]) {
				env.playerShips[k]->setTeam(2);
				joinTeam(env.playerShips[k], 2);
			}
		}
		walkList(env.cpuFighters, [](FightingObject* f) {
			f->setTeam(1);
			joinTeam(f, 1);
		});
		break;
	default: assignMapTeams(count); break;
	}
}

// The team-coloured arrows and escape pods: the magenta parts of the arrow
// picture and of the escape pod take each team's colour; the pods are keyed
// on black.
void makeTeamPictures()
{
	// Free-for-all makes a single arrow but freeForAllPods pods; other modes make topTeam + 2 of
	// each.
	const int arrows = env.gameMode == MODE_FREE_FOR_ALL ? 1 : env.topTeam + 2;
	const int pods = env.gameMode == MODE_FREE_FOR_ALL ? freeForAllPods : env.topTeam + 2;
	SDL_Surface* arrow = images.copy(arrowPath, nullptr);
	SDL_Surface* pod = image ? image[5] : nullptr;
	const Uint32 magenta = SDL_MapRGB(RGB_getFormat(), 255, 0, 255);

	// The counts are stored before the arrays are filled, so freeTeamData frees the same number
	// even if some pictures are null.
	arrowsMade = arrows;
	env.teamArrows = new SDL_Surface*[arrows]();
	for (int t = 0; t < arrows; ++t)
		env.teamArrows[t] = swapScreenColor(arrow, magenta, teamColor(t));
	EPodImageCount = pods;
	EPodImage = new SDL_Surface*[pods]();
	for (int t = 0; t < pods; ++t) {
		EPodImage[t] = swapScreenColor(pod, magenta, teamColor(t));
		// Each pod picture is checked for null before its black colour key is set.
		if (EPodImage[t])
			QLO_SetColorkey(EPodImage[t], SDL_MapRGB(EPodImage[t]->format, 0, 0, 0));
	}
	// Only the arrow picture copied at the start is freed here; each team arrow stays in
	// env.teamArrows until freePictures frees it on its own.
	QLO_Free(arrow);
}

// Frees count pictures, then the array, and nulls the pointer, so a second call does nothing;
// count must not exceed the array's length.
void freePictures(SDL_Surface**& pictures, int count)
{
	if (pictures) {
		for (int i = 0; i < count; ++i)
			QLO_Free(pictures[i]);
	}
	delete[] pictures;
	pictures = nullptr;
}

void buildGrid()
{
	// Built after the map has loaded and the teams are set, so every fighter in play, human or
	// computer, goes in at its current x, y.
	env.grid = new Quadtree<FightingObject*>();
	env.grid->init(env.width, env.height, gridLeaf, gridLeaf, true);
	walkList(env.fighters, [](FightingObject* f) { env.grid->add(f, f->x, f->y); });
}

template <class F>
void forEachSpecial(F action)
{
	// The action runs only for fighters in play that have a special.
	walkList(env.fighters, [&](FightingObject* f) {
		if (Special* special = f->getSpecial())
			action(special, f);
	});
}

// On a map that fails to load, returns false after taking the human ships back out and telling the
// player. The last battle's team data and pictures are then left untouched, because freeTeamData
// runs only after a successful load.
bool setUp(SDL_Surface*& background, HumanPlayer**& players, int count, int enemies)
{
	compactPlayers(players);
	setPlayerShips(players, count);
	delete env.fighters;
	// A fresh list of fighters in play is made before the human ships are added to it.
	env.fighters = new List<FightingObject*>();
	LoadingScreen loading;
	setUpLoadingScreen(loading);
	bringInHumanShips(players, count);
	std::string why;
	if (!levelSetup(background, count, enemies, env.mission, &loading, &why)) {
		takeOutHumanShips(count);
		tellPlayer(
			"The battle map " + env.mission.file + " could not be loaded: " + why + "\nThe mission counts as lost.");
		return false;
	}
	walkList(env.cpuFighters, [](FightingObject* f) { f->reset(); });
	// The old team lists and pictures are freed just before new ones are made, while listsMade and
	// arrowsMade still match them.
	freeTeamData();
	assignTeams(count);
	makeTeamPictures();
	resetHudCaches();
	env.blinkTime = (int)getTicks();
	env.blink = false;
	loading.setProgress(100);
	loading.setMessage("Done!");
	loading.draw();
	// Views come before cameras, because placeCameras centres each ship using its view's width and
	// height.
	layOutViews(env.numPlayers);
	placeCameras(count);
	buildGrid();
	// Specials are reset last, once every fighter is in the grid and has its team.
	forEachSpecial([](Special* s, FightingObject* f) { s->reset(f); });
	return true;
}

// What goes before the results screen: the grid, the power-ups, walls,
// projectiles and background objects, the explosions still running (which
// the next battle would show where they were) and the pictures the HUD kept.
void clearWorld()
{
	resetHudCaches();
	renewList(env.animations);
	delete env.grid;
	env.grid = nullptr;
	renewList(env.powerups);
	renewList(env.walls);
	renewList(env.projectiles);
	walkList(env.bgObjects, [](BGObject* b) {
		SDL_FreeSurface(b->surface);
		b->surface = nullptr;
	});
	renewList(env.bgObjects);
}

bool humanSideWon()
{
	// Only the first numPlayers objectives are checked, bounded by the list's size; a null
	// objectives list gives 0 and so false.
	const int players = std::min(env.numPlayers, env.objectives ? env.objectives->size() : 0);
	for (int i = 0; i < players; ++i) {
		Objective* objective = (*env.objectives)[i];
		// Any one human objective with isComplete() == 1 counts as a win for the whole human side.
		if (objective && objective->isComplete() == 1)
			return true;
	}
	return false;
}

// The computer side, its pilots and the objectives go; the fighters in play
// and the team lists keep only the human ships.
void clearFighters()
{
	// Each computer fighter is taken out of the fighters in play and out of every team list while
	// cpuFighters still holds it, before that list is renewed.
	walkList(env.cpuFighters, [](FightingObject* f) {
		env.fighters->remove(f);
		for (int t = 0; t < listsMade; ++t)
			env.teamFighters[t].remove(f);
	});
	renewList(env.cpuFighters);
	renewList(env.computers);
	renewList(env.objectives);
	delete env.allFighters;
	env.allFighters = new List<FightingObject*>();
}

void restoreHumanShips(int count)
{
	for (int k = 0; k < count && k < playerSlots; ++k) {
		FightingObject* ship = env.playerShips[k];
		if (!ship)
			continue;
		// A held power-up is reset on its ship, deleted and cleared, so the next battle starts
		// without it; then the ship itself is reset.
		if (Powerup* held = ship->getPowerup()) {
			held->reset(ship);
			delete held;
			ship->setPowerup(nullptr);
		}
		ship->reset();
	}
}

} // namespace

// For example, n 1 gives one 800x480 view at 0,0 and n 2 gives two 400x480 halves. Counts above 4
// are cut to four strips of 800 / n width; n 0 writes nothing.
void layOutViews(int n)
{
	static const SDL_Rect quarters[playerSlots] = {
		{0, 0, 400, 240}, {400, 0, 400, 240}, {0, 240, 400, 240}, {400, 240, 400, 240}};
	static const SDL_Rect halves[2] = {{0, 0, 400, 480}, {400, 0, 400, 480}};
	if (n == 2) {
		std::copy(halves, halves + 2, env.views);
	} else if (n == 3 || n == 4) {
		std::copy(quarters, quarters + n, env.views);
	} else {
		for (int i = 0; i < n && i < playerSlots; ++i) {
			const int x = i * (int)(double(screenWidth) / n);
			env.views[i] = {Sint16(x), 0, Uint16(screenWidth / n), Uint16(screenHeight)};
		}
	}
}

void placeCameras(int count)
{
	for (int k = 0; k < count && k < playerSlots; ++k) {
		FightingObject* ship = env.playerShips[k];
		if (!ship)
			continue;
		// The camera is the ship's position minus half its view: a ship at 500,300 in a 400x240
		// view gives a camera at 300,180.
		env.camX[k] = (int)ship->x - env.views[k].w / 2;
		env.camY[k] = (int)ship->y - env.views[k].h / 2;
	}
}

// startGame calls the loop through this pointer, which starts as game.
BattleLoopFunction battleLoop = game;

bool startGame(HumanPlayer**& players, int count, int enemies)
{
	SDL_Surface* background = nullptr;
	if (!setUp(background, players, count, enemies))
		return false;
	battleLoop(background, players, count);
	// endGame runs after the world is cleared. The win is read before clearFighters renews
	// env.objectives, and specials end while their fighters are still in env.fighters.
	clearWorld();
	endGame(players, count);
	const bool won = humanSideWon();
	forEachSpecial([](Special* s, FightingObject* f) { s->end(f); });
	clearFighters();
	restoreHumanShips(count);
	return won;
}

void freeTeamData()
{
	delete[] env.teamFighters;
	env.teamFighters = nullptr;
	// Each count is zeroed with its pointer, so a second call frees nothing.
	listsMade = 0;
	freePictures(env.teamArrows, arrowsMade);
	arrowsMade = 0;
	freePictures(EPodImage, EPodImageCount);
	EPodImageCount = 0;
}

int teamListCount()
{
	return listsMade;
}

int teamArrowCount()
{
	return arrowsMade;
}
