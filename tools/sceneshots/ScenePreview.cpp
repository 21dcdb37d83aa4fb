/*
 * Builds a frozen battle scene for screenshots on top of the game's shared `env`, `images` and
 * `image` state. `start` loads fonts and runs the game's start-up once. `load` then makes the
 * fighter, junk, pixy and effect lists, adds human ships with random tier-0 parts, runs
 * `levelSetup` on the map, makes one recoloured arrow per team and loads the logo. `draw` hands
 * the result to `drawScene`, and `unload` frees it all again. `load` calls `unload` first, so one
 * object can load map after map.
 */
#include "ScenePreview.h"

#include <dirent.h>

#include <algorithm>
#include <cstdlib>

#include "battle/BGObject.h"
#include "battle/ComputerPlayer.h"
#include "battle/Environment.h"
#include "battle/Hud.h"
#include "battle/Junk.h"
#include "battle/LevelSetup.h"
#include "battle/Mission.h"
#include "battle/Objective.h"
#include "battle/Pixy.h"
#include "battle/Ship.h"
#include "battle/Startup.h"
#include "battle/TeamColors.h"
#include "battle/Views.h"
#include "battle/Wall.h"
#include "media/core/Video.h"
#include "media/draw/GraphicalEffect.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageTables.h"

namespace {

const char* const logoFile = "pics/logo.png";

// A null list is skipped.
template <class T>
void freeAll(List<T*>* list)
{
	if (list)
		list->free();
}

} // namespace

ScenePreview::~ScenePreview()
{
	// Battle data is freed before the game is shut down.
	unload();
	if (started)
		shutDown();
}

bool ScenePreview::start()
{
	loadFonts();
	started = startUpAfterLogo();
	return started;
}

SDL_Rect ScenePreview::viewOf(int players, int index)
{
	static const SDL_Rect layouts[4][4] = {{{0, 0, 800, 480}}, {{0, 0, 400, 480}, {400, 0, 400, 480}},
		{{0, 0, 400, 240}, {400, 0, 400, 240}, {0, 240, 400, 240}},
		{{0, 0, 400, 240}, {400, 0, 400, 240}, {0, 240, 400, 240}, {400, 240, 400, 240}}};
	// Out-of-range arguments are clamped: players 3, index 2 gives layouts[2][2] = {0, 240, 400,
	// 240}. Rows with fewer than four entries are zero-filled, so players 1, index 1 gives an
	// empty rectangle.
	return layouts[std::clamp(players, 1, 4) - 1][std::clamp(index, 0, 3)];
}

std::string ScenePreview::firstMap()
{
	std::vector<std::string> maps;
	if (DIR* dir = opendir("maps")) {
		while (dirent* e = readdir(dir)) {
			std::string name = e->d_name;
			// The size check keeps a bare ".brm" out.
			if (name.size() > 4 && name.compare(name.size() - 4, 4, ".brm") == 0)
				maps.push_back("maps/" + name);
		}
		closedir(dir);
	}
	// Sorting makes the result independent of readdir's order.
	std::sort(maps.begin(), maps.end());
	return maps.empty() ? "" : maps.front();
}

bool ScenePreview::load(const std::string& mapFile, int players)
{
	unload();
	// A fixed seed makes every std::rand draw repeat from run to run.
	std::srand(2026);
	env.fighters = new List<FightingObject*>();
	env.junk = new List<Junk*>();
	env.pixies = new List<Pixy*>();
	env.effects = new List<GraphicalEffect*>();
	// There are always four zeroed slots, whatever the player count.
	env.playerShips = new FightingObject*[4]();
	env.numPlayers = players;
	const ComponentFactory& parts = env.shipFactory;
	for (int i = 0; i < players; ++i) {
		humans.emplace_back(new Ship(randShipPic(), nullptr, "Player " + std::to_string(i + 1)));
		Ship* s = humans.back().get();
		s->setHull(parts.randomHull(0));
		s->setReactor(parts.randomReactor(0));
		s->setShieldGen(parts.randomShieldGen(0));
		s->setRadar(parts.randomRadar(0));
		s->setStealth(parts.randomStealth(0));
		s->setEngine(parts.randomEngine(0));
		s->setBoosters(parts.randomBoosters(0));
		s->reset();
		env.playerShips[i] = s;
		env.fighters->add(s);
		env.allFighters->add(s);
		env.views[i] = viewOf(players, i);
	}
	Mission mission;
	mission.file = mapFile;
	// On failure `loaded` stays false, so `unload` frees only what this method made itself.
	if (!levelSetup(background, players, 0, mission, nullptr))
		return false;
	loaded = true;
	makeArrows();
	resetHudCaches();
	logo = images.load(logoFile, nullptr);
	// As the battle loop sets them before its first drawing.
	env.halfWidth = env.width / 2;
	env.halfHeight = env.height / 2;
	env.dt = 0;
	env.clock = 0;
	return true;
}

void ScenePreview::makeArrows()
{
	env.topTeam = 0;
	for (int i = 0; i < env.fighters->size(); ++i)
		env.topTeam = std::max(env.topTeam, (*env.fighters)[i]->getTeam());
	// Teams 0..topTeam plus one more slot: a top team of 3 gives 5 arrows. `unload` frees this
	// same count, so topTeam must not change in between.
	const int count = env.topTeam + 2;
	env.teamArrows = new SDL_Surface*[count]();
	// Without an image table the arrows stay null.
	SDL_Surface* arrow = image ? image[15] : nullptr;
	for (int t = 0; t < count && arrow; ++t)
		env.teamArrows[t] = swapScreenColor(arrow, SDL_MapRGB(RGB_getFormat(), 255, 0, 255), teamColor(t));
}

void ScenePreview::draw()
{
	drawScene(background, logo);
}

void ScenePreview::unload()
{
	if (env.teamArrows) {
		for (int t = 0; t < env.topTeam + 2; ++t)
			SDL_FreeSurface(env.teamArrows[t]);
		delete[] env.teamArrows;
		env.teamArrows = nullptr;
	}
	if (logo)
		images.done(logoFile, 0);
	logo = nullptr;
	SDL_FreeSurface(background);
	background = nullptr;
	// These lists come from levelSetup, so they are freed only after it succeeded.
	if (loaded) {
		freeAll(env.objectives);
		freeAll(env.computers);
		for (int i = 0; i < env.cpuFighters->size(); ++i)
			delete (*env.cpuFighters)[i];
		env.cpuFighters->clear();
		freeAll(env.walls);
		// Each background object's surface is freed before the list frees the objects.
		for (int i = 0; i < env.bgObjects->size(); ++i)
			SDL_FreeSurface((*env.bgObjects)[i]->surface);
		freeAll(env.bgObjects);
		freeJunk();
	}
	loaded = false;
	if (env.allFighters)
		env.allFighters->clear();
	delete env.fighters;
	env.fighters = nullptr;
	delete env.junk;
	env.junk = nullptr;
	freeAll(env.pixies);
	delete env.pixies;
	env.pixies = nullptr;
	freeAll(env.effects);
	delete env.effects;
	env.effects = nullptr;
	delete[] env.playerShips;
	env.playerShips = nullptr;
	env.numPlayers = 0;
	humans.clear();
	resetHudCaches();
}
