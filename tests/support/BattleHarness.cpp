/*
 * Runs a headless, repeatable battle for tests. A world comes from a WorldRecipe, which writeMap
 * turns into a temporary map file that levelSetup then reads, or from a given map file or mission.
 * prepareHumans must run before the level loads and finishSetUp after it, to fill teams, arrows,
 * views and the quadtree. Each frame moves the fake clock by FrameMs, runs the environment timer,
 * then rebuilds the held keys from the script and queues scripted presses before the loop's frame.
 * releaseWorld empties what a build left in the shared env, so the next build or the destructor
 * starts from empty lists.
 */
#include "support/BattleHarness.h"

#include "frontend/BattleSetup.h"
#include "frontend/MenuFlow.h"
#include "frontend/ProfileChooser.h"

#include "battle/BGObject.h"
#include "battle/ComputerPlayer.h"
#include "battle/DistressPoint.h"
#include "battle/Message.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/HeldControls.h"
#include "battle/HumanPlayer.h"
#include "battle/Junk.h"
#include "battle/LevelSetup.h"
#include "battle/Mission.h"
#include "battle/Objective.h"
#include "battle/Pixy.h"
#include "battle/Powerup.h"
#include "battle/Quadtree.h"
#include "battle/Ship.h"
#include "battle/Startup.h"
#include "battle/Wall.h"
#include "components/ComponentFactory.h"
#include "media/core/Helpers.h"
#include "media/core/Ticks.h"
#include "media/core/Video.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/GraphicalEffect.h"
#include "media/input/GameButtons.h"
#include "media/draw/ImageHandler.h"
#include "weapons/Projectile.h"
#include "weapons/StraightProjectiles.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <unistd.h>

namespace {

const char* const arrowPath = "pics/arrow.png";
const char* const wallPicture = "walls/plating.png";
const char* const junkPictures[] = {"junk/rock1.png", "junk/rock2.png", "junk/wreck1.png"};
// Every computer fighter the recipe writes is on this team, and every human ship on humanTeam, so
// a recipe world always counts two teams in finishSetUp.
const int computerTeam = 1;
const int humanTeam = 2;
const int firstShipPicture = 100;
// Human ship pictures cycle through this many numbers from firstShipPicture; index 12 gives 100 +
// 12 % 11 = 101.
const int shipPictures = 11;

void setInt(TiXmlElement* e, const char* name, int value)
{
	e->SetAttribute(name, value);
}

void setFloat(TiXmlElement* e, const char* name, float value)
{
	e->SetDoubleAttribute(name, value);
}

TiXmlElement* child(TiXmlElement* parent, const char* name)
{
	// LinkEndChild takes ownership of the new element and returns it, so the document frees it
	// with the rest.
	return parent->LinkEndChild(new TiXmlElement(name))->ToElement();
}

void dust(TiXmlElement* e)
{
	setInt(e, "dustR", 120);
	setInt(e, "dustG", 110);
	setInt(e, "dustB", 100);
}

void addWall(TiXmlElement* level, const WorldRecipe& r)
{
	TiXmlElement* e = child(level, "Item");
	setInt(e, "type", 1);
	// Each rand draw comes from the stream seeded in prepareHumans, so the order of draws here and
	// in writeMap fixes the map for a seed; reordering them changes every later object. Width and
	// height must be positive, as they are used as moduli.
	setInt(e, "x", std::rand() % r.width);
	setInt(e, "y", std::rand() % r.height);
	e->SetAttribute("name", "wall");
	setInt(e, "r", 0);
	setInt(e, "g", 0);
	setInt(e, "b", 0);
	e->SetAttribute("picName", wallPicture);
	// Side from 40 to 119; the radius is half of it.
	const int size = 40 + std::rand() % 80;
	setInt(e, "rectX", 0);
	setInt(e, "rectY", 0);
	setInt(e, "rectW", size);
	setInt(e, "rectH", size);
	setFloat(e, "mass", 1e10f);
	setFloat(e, "radius", size / 2.0f);
	setFloat(e, "velx", 0);
	setFloat(e, "vely", 0);
	setInt(e, "hp", 500);
	// Each wall is indestructible or not at random, 0 or 1.
	setInt(e, "indestructible", std::rand() % 2);
	setInt(e, "wallType", 0);
	dust(e);
}

void addFighter(TiXmlElement* level, const WorldRecipe& r, const char* type)
{
	TiXmlElement* e = child(level, "FightingObject");
	e->SetAttribute("type", type);
	setInt(e, "x", std::rand() % r.width);
	setInt(e, "y", std::rand() % r.height);
	setInt(e, "team", computerTeam);
}

void addJunk(TiXmlElement* level, const WorldRecipe& r)
{
	TiXmlElement* e = child(level, "Junk");
	setInt(e, "x", std::rand() % r.width);
	setInt(e, "y", std::rand() % r.height);
	e->SetAttribute("picName", junkPictures[std::rand() % 3]);
	// Radius 10 to 29 with mass twice it; a radius of 15 gives mass 30.
	const float radius = float(10 + std::rand() % 20);
	setFloat(e, "mass", radius * 2);
	setFloat(e, "radius", radius);
	setFloat(e, "velx", randf(-40, 40));
	setFloat(e, "vely", randf(-40, 40));
	setInt(e, "hp", 60);
	dust(e);
}

// The recipe as a battle map: walls, fighters, junk and the human team's
// starting area over the whole world.
void writeMap(const WorldRecipe& r, const std::string& path)
{
	TiXmlDocument doc;
	TiXmlElement* root = doc.LinkEndChild(new TiXmlElement("BRT_Map"))->ToElement();
	child(root, "Version")->SetAttribute("value", "0.9");
	TiXmlElement* level = child(root, "Level");
	setInt(level, "width", r.width);
	setInt(level, "height", r.height);
	// Walls, ships, drones, turrets, junk, in that order of rand draws.
	for (int i = 0; i < r.walls; ++i)
		addWall(level, r);
	for (int i = 0; i < r.ships; ++i)
		addFighter(level, r, "ship");
	for (int i = 0; i < r.drones; ++i)
		addFighter(level, r, "drone");
	for (int i = 0; i < r.turrets; ++i)
		addFighter(level, r, "turret");
	for (int i = 0; i < r.junk; ++i)
		addJunk(level, r);
	TiXmlElement* start = child(level, "StartingArea");
	setInt(start, "team", humanTeam);
	setFloat(start, "facing", 0);
	// The whole world is the starting area; the default recipe writes "0,0,3000,2000".
	start->SetAttribute("area", ("0,0," + std::to_string(r.width) + "," + std::to_string(r.height)).c_str());
	// One Player element per human, with ids from 0.
	for (int i = 0; i < r.humans; ++i) {
		TiXmlElement* p = child(level, "Player");
		setInt(p, "id", i);
		setInt(p, "team", humanTeam);
	}
	doc.SaveFile(path.c_str());
}

// A map file of its own in the temporary folder, removed when it goes.
class TempMap {
public:
	TempMap()
	{
		const char* tmp = std::getenv("TMPDIR");
		// mkstemp replaces the trailing XXXXXX and needs a writable, NUL-ended buffer, hence the
		// vector copy.
		std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/brantora-battle-XXXXXX";
		std::vector<char> name(pattern.begin(), pattern.end());
		name.push_back('\0');
		const int fd = mkstemp(name.data());
		if (fd >= 0) {
			// Only the name is kept; writeMap opens the file again by its path.
			close(fd);
			// On failure the path stays empty, which build checks, and the destructor then removes
			// nothing.
			path = name.data();
		}
	}
	~TempMap()
	{
		if (!path.empty())
			std::remove(path.c_str());
	}
	TempMap(const TempMap&) = delete;
	TempMap& operator=(const TempMap&) = delete;

	std::string path;
};

// A human ship with random parts of the tier, as a new profile would get them.
Ship* humanShip(HumanPlayer* player, int tier, int index)
{
	const ComponentFactory& f = env.shipFactory;
	Ship* ship = new Ship(firstShipPicture + index % shipPictures, player, player->name);
	int hullTier = tier;
	// hullTierFor may change hullTier; when it returns false the ship keeps the hull its
	// constructor gave it.
	if (hullTierFor(f, tier, hullTier))
		ship->hull = f.randomHull(hullTier);
	ship->stealth = f.randomStealth(tier);
	ship->reactor = f.randomReactor(tier);
	ship->shieldGen = f.randomShieldGen(tier);
	ship->radar = f.randomRadar(tier);
	ship->boosters = f.randomBoosters(tier);
	ship->engine = f.randomEngine(tier);
	ship->weapon1 = f.randomWeapon(tier);
	ship->weapon2 = f.randomWeapon(tier);
	return ship;
}

// Straight shells flying about the world, fired by random fighters.
void scatterProjectiles(int count)
{
	const int n = env.fighters->size();
	// With no fighters nothing is scattered, which also keeps the modulo below from dividing by
	// zero; a count of zero or less adds nothing.
	for (int i = 0; i < count && n > 0; ++i) {
		FightingObject* owner = (*env.fighters)[std::rand() % n];
		const float x = randf(0, float(env.width));
		const float y = randf(0, float(env.height));
		const float a = randf(0, 360);
		const float speed = 500;
		// Degrees to radians, so the velocity lies along the heading: a = 90 gives about (0, 500).
		const float rad = a * 3.1415927f / 180;
		env.projectiles->add(
			new ShellCannonProj(x, y, std::cos(rad) * speed, std::sin(rad) * speed, a, owner, nullptr, 8, 2500, speed));
	}
}

// Replaces the list with a fresh empty one after freeing it, so env's pointer is not null
// afterwards; a null list is left null.
template <class T>
void freeList(List<T*>*& list)
{
	if (!list)
		return;
	list->free();
	delete list;
	list = new List<T*>();
}

} // namespace

bool BattleHarness::startGame()
{
	// The last argument 0 keeps a driver already chosen in the environment.
	setenv("SDL_VIDEODRIVER", "dummy", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	if (!initSDL(800, 480, SDL_FULLSCREEN)) {
		std::printf("%s\n", SDL_GetError());
		return false;
	}
	SDL_ShowCursor(SDL_DISABLE);
	setU32_Format();
	RGB_setFormat(nullptr);
	env.screenW = 800;
	env.screenH = 480;
	bindGameButtons();
	installFrontEnd();
	loadFonts();
	// Start-up's own answer is the result; on false the caller should not build a world.
	return startUpAfterLogo();
}

void BattleHarness::stopGame()
{
	// Pixies and effects are emptied before shutDown runs.
	if (env.pixies)
		env.pixies->free();
	if (env.effects)
		env.effects->free();
	shutDown();
	releaseBattleState();
	// The factories are replaced by default-constructed ones, so no parts of this run stay for a
	// later startGame.
	env.shipFactory = ComponentFactory();
	env.droneFactory = ComponentFactory();
	RGB_setFormat(nullptr);
	SDL_Quit();
	// SDL_Quit leaves the old screen pointer dangling, so it is cleared.
	screen = nullptr;
}

BattleHarness::BattleHarness(unsigned seed) : seed(seed)
{
	// The game's key state now reads the harness's array; the destructor puts the old pointer
	// back, so harnesses in the same scope must end in reverse order of creation.
	savedKeys = keystates;
	keystates = keys;
}

BattleHarness::~BattleHarness()
{
	releaseWorld();
	keystates = savedKeys;
}

HumanPlayer* BattleHarness::player(int i) const
{
	// An index out of range gives nullptr.
	return i >= 0 && i < int(humans.size()) ? humans[size_t(i)] : nullptr;
}

bool BattleHarness::prepareHumans(int count, int tier, bool newProfile)
{
	releaseWorld();
	// Nothing of an earlier battle or test reaches this one: the clock
	// starts afresh and the lists that outlive battles start empty.
	setEnvTimer();
	env.frameMs = 0;
	env.dt = 0;
	env.lastDraw = 0;
	freeList(env.animations);
	freeList(env.messages);
	freeList(env.distressPoints);
	// Seeding after the release and before any ship parts, map or projectiles are drawn gives the
	// same world for the same seed.
	std::srand(seed);
	delete[] env.playerShips;
	// At least one slot even for zero humans, all of them null at first.
	env.playerShips = new FightingObject*[size_t(count > 0 ? count : 1)]();
	delete env.fighters;
	env.fighters = new List<FightingObject*>();
	env.numPlayers = count;
	// env.players has four slots; a fifth human or later is in humans, fighters and playerShips
	// but has no player slot.
	for (int i = 0; i < 4; ++i)
		env.players[i] = nullptr;
	for (int i = 0; i < count; ++i) {
		HumanPlayer* p = new HumanPlayer("Pilot" + std::to_string(i + 1), 0);
		if (newProfile)
			shipSetup(p);
		else
			p->object = humanShip(p, tier, i);
		FightingObject* ship = p->object;
		// The ship starts from its reset state with the player's credits.
		ship->reset();
		ship->credits = float(p->credits);
		humans.push_back(p);
		if (i < 4)
			env.players[i] = p;
		env.playerShips[i] = ship;
		env.fighters->add(ship);
		// The ship goes into allFighters too, which hash walks.
		env.allFighters->add(ship);
	}
	return true;
}

bool BattleHarness::finishSetUp(bool loaded)
{
	// A failed load stops here, with no arrows or grid made.
	if (!loaded)
		return false;
	env.cpuFighters->reset();
	while (env.cpuFighters->ready())
		env.cpuFighters->iterate()->reset();
	// Teams as the map gives them; the arrows of the HUD, one per team.
	std::set<int> teams;
	env.fighters->reset();
	while (env.fighters->ready()) {
		const int team = env.fighters->iterate()->getTeam();
		// Team 0 is not counted as a team.
		if (team != 0)
			teams.insert(team);
	}
	// topTeam is the number of distinct non-zero teams less one: a recipe's teams {1, 2} give 1
	// and an array of 3 arrows; no teams give 0 and 2 arrows.
	env.topTeam = teams.empty() ? 0 : int(teams.size()) - 1;
	env.teamArrows = new SDL_Surface*[size_t(env.topTeam + 2)];
	for (int t = 0; t < env.topTeam + 2; ++t)
		env.teamArrows[t] = images.copy(arrowPath);
	layOutViews(env.numPlayers);
	placeCameras(env.numPlayers);
	env.blinkTime = int(getTicks());
	env.lastDraw = 0;
	env.blink = false;
	env.grid = new Quadtree<FightingObject*>();
	// The grid covers the loaded world's size and starts with every fighter at its position.
	env.grid->init(env.width, env.height, 100, 100, true);
	env.fighters->reset();
	while (env.fighters->ready()) {
		FightingObject* f = env.fighters->iterate();
		env.grid->add(f, f->x, f->y);
	}
	// Script frames count from here, so hold and press frames are relative to the end of set-up.
	frameCount = 0;
	return true;
}

bool BattleHarness::build(const WorldRecipe& recipe)
{
	// Runs first, so srand comes before writeMap's draws and the level load.
	prepareHumans(recipe.humans, recipe.tier);
	// The temporary file lives until build returns, and is removed once the level has been read.
	TempMap map;
	if (map.path.empty())
		return false;
	writeMap(recipe, map.path);
	Mission mission;
	mission.file = map.path;
	mission.cpuTier = recipe.tier;
	mission.droneTier = recipe.tier;
	const bool loaded = levelSetup(background, recipe.humans, 0, mission, nullptr);
	// Shells come only after the load, since their owners are drawn from the loaded fighters.
	if (loaded)
		scatterProjectiles(recipe.projectiles);
	return finishSetUp(loaded);
}

bool BattleHarness::loadMap(const std::string& file, int count, int tier)
{
	prepareHumans(count, tier);
	Mission mission;
	mission.file = file;
	mission.cpuTier = tier;
	mission.droneTier = tier;
	const bool loaded = levelSetup(background, count, 0, mission, nullptr);
	return finishSetUp(loaded);
}

bool BattleHarness::loadMission(const Mission& mission)
{
	prepareHumans(1, 0, true);
	const bool loaded = levelSetup(background, 1, 0, mission, nullptr);
	return finishSetUp(loaded);
}

BattleLoop& BattleHarness::loop()
{
	// Made once; the loop takes the background, so the harness drops its pointer and releaseWorld
	// will not free it.
	if (!battle) {
		battle.reset(new BattleLoop(background, env.players, env.numPlayers));
		background = nullptr;
		battle->begin();
	}
	return *battle;
}

int BattleHarness::playGame()
{
	// game takes the background; the harness drops it for the same reason as in loop.
	SDL_Surface* picture = background;
	background = nullptr;
	return game(picture, env.players, env.numPlayers);
}

void BattleHarness::showViews(int n)
{
	env.numPlayers = n;
	layOutViews(n);
	placeCameras(n);
}

void BattleHarness::releaseWorld()
{
	battle.reset();
	// The background is freed only when no battle loop or game took it.
	if (background)
		SDL_FreeSurface(background);
	background = nullptr;
	delete env.grid;
	env.grid = nullptr;
	freeList(env.powerups);
	freeList(env.walls);
	freeList(env.projectiles);
	// Each background object's surface is freed before its list goes.
	if (env.bgObjects) {
		env.bgObjects->reset();
		while (env.bgObjects->ready())
			SDL_FreeSurface(env.bgObjects->iterate()->surface);
	}
	freeList(env.bgObjects);
	freeList(env.computers);
	freeList(env.cpuFighters);
	delete env.allFighters;
	// allFighters is replaced by an empty list without freeing its elements through it.
	env.allFighters = new List<FightingObject*>();
	freeList(env.objectives);
	freeJunk();
	if (env.teamArrows) {
		// Frees as many arrows as finishSetUp made for the same topTeam.
		for (int t = 0; t < env.topTeam + 2; ++t)
			SDL_FreeSurface(env.teamArrows[t]);
		delete[] env.teamArrows;
		env.teamArrows = nullptr;
	}
	for (HumanPlayer* p : humans)
		delete p;
	humans.clear();
	for (int i = 0; env.players && i < 4; ++i)
		env.players[i] = nullptr;
	delete[] env.playerShips;
	env.playerShips = nullptr;
	delete env.fighters;
	env.fighters = nullptr;
	env.numPlayers = 0;
}

void BattleHarness::hold(int from, int to, SDLKey key)
{
	holds.push_back({from, to, key});
}

void BattleHarness::press(int frame, SDLKey key)
{
	presses.insert({frame, key});
}

void BattleHarness::flyAndFire(int frames)
{
	// Thrust and both weapons held for the whole run.
	for (SDLKey key : {SDLK_w, SDLK_h, SDLK_g})
		hold(0, frames, key);
	// In each 100 frames a is held over [t, t+30) and d over [t+50, t+80), cut at frames; with
	// frames = 150, d's second range is [150, 150), so it never takes effect.
	for (int t = 0; t < frames; t += 100) {
		hold(t, std::min(t + 30, frames), SDLK_a);
		hold(t + 50, std::min(t + 80, frames), SDLK_d);
	}
	// j for 4 frames every 50, from frame 20: 20 to 23, 70 to 73, and so on.
	for (int t = 20; t < frames; t += 50)
		hold(t, std::min(t + 4, frames), SDLK_j);
}

void BattleHarness::applyScript()
{
	// Cleared each frame, so a hold stops at its to frame.
	std::memset(keys, 0, sizeof keys);
	for (const Hold& h : holds) {
		// frameCount is raised only after this in startFrame, so the first frame after set-up sees
		// frame 0.
		if (h.from <= frameCount && frameCount < h.to)
			keys[h.key] = 1;
	}
	auto range = presses.equal_range(frameCount);
	for (auto it = range.first; it != range.second; ++it) {
		// A key-down and then a key-up are queued for the same frame, so the press and release
		// arrive together.
		for (Uint8 type : {Uint8(SDL_KEYDOWN), Uint8(SDL_KEYUP)}) {
			SDL_Event e = {};
			e.type = type;
			e.key.type = type;
			e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
			e.key.keysym.sym = it->second;
			SDL_PushEvent(&e);
		}
	}
}

void BattleHarness::countdown()
{
	loop().countdown();
	// The loop is begun again once the countdown has passed.
	loop().begin();
}

void BattleHarness::startFrame()
{
	// Makes and begins the loop before the clock moves, if it does not exist yet.
	loop();
	// The clock moves before envTimer reads it, so every frame sees exactly FrameMs pass.
	ticks.advance(FrameMs);
	envTimer();
	applyScript();
	++frameCount;
}

void BattleHarness::frame(bool draw)
{
	startFrame();
	BattleLoop& b = loop();
	// Draws only when asked and when the loop says a redraw is due.
	b.battleFrame(draw && b.redrawDue());
}

void BattleHarness::keepProjectiles(int count)
{
	if (env.projectiles && env.fighters)
		scatterProjectiles(count - env.projectiles->size());
}

int BattleHarness::run(int count, bool draw)
{
	// Stops early when the battle is done; the result is returned either way.
	for (int i = 0; i < count && !loop().done; ++i)
		frame(draw);
	return loop().result;
}

std::uint64_t BattleHarness::hash() const
{
	std::uint64_t h = 1469598103934665603ull;
	auto mix = [&h](float v) {
		unsigned char bytes[sizeof v];
		std::memcpy(bytes, &v, sizeof v);
		for (unsigned char b : bytes) {
			h ^= b;
			h *= 1099511628211ull;
		}
	};
	List<FightingObject*>* all = env.allFighters;
	// The walk over allFighters sits between pushi and popi.
	all->pushi();
	for (all->reset(); all->ready();) {
		FightingObject* f = all->iterate();
		// Eight values per fighter, HP as a float; the bytes of each float are mixed, so 0 and -0
		// hash differently.
		for (float v :
			{f->x, f->y, f->vx, f->vy, f->getDirection(), float(f->getHP()), f->getShields(), f->getEnergy()})
			mix(v);
	}
	all->popi();
	return h;
}
