/*
 * Loads a battle map from an XML file into the battle state in two phases. Everything read is
 * built on a MapStage that owns it, so a failing load frees the partial map when the MapLoad goes
 * out of scope. levelSetup reads the file and checks BRT_Map, Version and Level. stageMap then
 * checks the size and limits and stages the background, planets and walls, plus fighters, starting
 * areas, players and junk in team-map mode. Only then does commit hand the staged objects to env,
 * after which placeHumans gives each human ship its objective and start position. Failures store
 * their reason in *why when it is given.
 */
#include "battle/LevelSetup.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <tinyxml.h>

#include "battle/BGObject.h"
#include "battle/ComputerPlayer.h"
#include "battle/Drone.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Junk.h"
#include "battle/LoadingScreen.h"
#include "battle/Mission.h"
#include "battle/Objective.h"
#include "battle/ObjectiveReader.h"
#include "battle/Ship.h"
#include "battle/ShipRecordReader.h"
#include "battle/Turret.h"
#include "battle/Wall.h"
#include "components/ComponentFactory.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/core/XmlFile.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageTables.h"
#include "media/draw/Planet.h"
#include "media/draw/Quillo.h"
#include "media/text/RandomNames.h"

namespace {

const char* const backgroundPicture = "pics/bg/back1.jpg";
// Fewer may appear, since a planet whose conversion fails is skipped.
const int planetCount = 5;
// Every drone is made with this one picture number.
const int dronePicture = 111;

// A starting area of the map, kept for the length of the load.
struct StartingArea {
	int team;
	// A rectangle whose width or height reads as 0 or less puts the team's ships at its corner (x,
	// y).
	SDL_Rect area;
	float facing;
};

// What the map gives a human player's ship: its map id, and a team when a
// Player element names it.
struct HumanStart {
	int id;
	// False leaves the ship's own team in place; only a Player element sets it.
	bool teamSet;
	int team;
};

// The parts a fighter built from a component factory gets, in the order
// they are drawn.
enum Slot {
	SlotHull,
	SlotStealth,
	SlotReactor,
	SlotShieldGen,
	SlotRadar,
	SlotBoosters,
	SlotEngine,
	SlotWeapon1,
	SlotWeapon2
};

// One kind of map fighter: how it is made, where its parts come from (no
// factory: from its own ship record) and the bounty it carries, base +
// rand() % span credits.
struct FighterKind {
	const char* type;
	ArmedFighter* (*make)(const std::string& name);
	// Member pointers let one table row name both env's factory and the mission's tier field; a
	// null factory means the parts come from the embedded ship record.
	ComponentFactory Environment::*factory;
	int Mission::*tier;
	std::vector<Slot> slots;
	int creditsBase;
	// creditsBase 100 with span 901 gives 100..1000 credits; the drone's 10 and 91 give 10..100.
	int creditsSpan;
};

ArmedFighter* makeShip(const std::string& name)
{
	const int picture = randShipPic();
	return new Ship(picture, nullptr, name);
}

ArmedFighter* makeDrone(const std::string& name)
{
	return new Drone(dronePicture, nullptr, name);
}

ArmedFighter* makeTurret(const std::string& name)
{
	const int picture = randTurretPic();
	return new Turret(picture, nullptr, name);
}

// The drone has no shield generator slot and the turret no boosters slot; the embedded kind has no
// slots and no factory.
const FighterKind fighterKinds[] = {
	{"ship", makeShip, &Environment::shipFactory, &Mission::cpuTier,
		{SlotHull, SlotStealth, SlotReactor, SlotShieldGen, SlotRadar, SlotBoosters, SlotEngine, SlotWeapon1,
			SlotWeapon2},
		100, 901},
	{"drone", makeDrone, &Environment::droneFactory, &Mission::droneTier,
		{SlotHull, SlotStealth, SlotReactor, SlotRadar, SlotBoosters, SlotEngine, SlotWeapon1}, 10, 91},
	{"turret", makeTurret, &Environment::droneFactory, &Mission::cpuTier,
		{SlotHull, SlotStealth, SlotReactor, SlotShieldGen, SlotRadar, SlotEngine, SlotWeapon1, SlotWeapon2}, 100, 901},
	{"embedded", makeShip, nullptr, nullptr, {}, 100, 901},
};

// An unknown type gives nullptr, which stageFighter treats as an element to skip, not as a
// failure.
const FighterKind* fighterKindNamed(const std::string& type)
{
	for (const FighterKind& kind : fighterKinds) {
		if (type == kind.type)
			return &kind;
	}
	return nullptr;
}

// Fills the fighter's slots, in the slots' order, with parts drawn from the
// factory at the tier; the hull comes from hullTier. The slots are filled
// directly, as a turret's engine cannot be set through its interface. Null
// parts go in as they are.
void equip(ArmedFighter* f, const ComponentFactory& factory, int tier, int hullTier, const std::vector<Slot>& slots)
{
	// Filled in the slot list's order, each slot drawing its own part from the factory.
	for (Slot slot : slots) {
		switch (slot) {
		case SlotHull: f->hull = factory.randomHull(hullTier); break;
		case SlotStealth: f->stealth = factory.randomStealth(tier); break;
		case SlotReactor: f->reactor = factory.randomReactor(tier); break;
		case SlotShieldGen: f->shieldGen = factory.randomShieldGen(tier); break;
		case SlotRadar: f->radar = factory.randomRadar(tier); break;
		case SlotBoosters: f->boosters = factory.randomBoosters(tier); break;
		case SlotEngine: f->engine = factory.randomEngine(tier); break;
		case SlotWeapon1: f->weapon1 = factory.randomWeapon(tier); break;
		case SlotWeapon2: f->weapon2 = factory.randomWeapon(tier); break;
		}
	}
}

// The map's contents read so far, held apart from the battle state until
// the whole map has read. A failed load deletes them with the stage; commit
// hands them to env.
class MapStage {
public:
	MapStage() = default;
	// Copying would let two stages delete the same objects.
	MapStage(const MapStage&) = delete;
	MapStage& operator=(const MapStage&) = delete;
	~MapStage();

	std::vector<Wall*> walls;
	std::vector<BGObject*> planets;
	std::vector<ComputerPlayer*> pilots;
	std::vector<FightingObject*> fighters;
	std::vector<Junk*> junk;
	std::vector<StartingArea> areas;
	std::vector<HumanStart> humans;
	int width = 0;
	int height = 0;
	SDL_Surface* background = nullptr;

	// Into env, in the lists' orders: walls, planets, pilots, fighters (in
	// play, computer-piloted and all), a new junk list; the world size; the
	// human ships' teams and ids. The stage is empty afterwards.
	void commit(SDL_Surface*& backgroundOut);
};

MapStage::~MapStage()
{
	for (Wall* wall : walls)
		delete wall;
	// Planet surfaces were made by QLO_DisplayFormat for the stage, so they are freed here along
	// with the objects.
	for (BGObject* planet : planets) {
		SDL_FreeSurface(planet->surface);
		delete planet;
	}
	for (ComputerPlayer* pilot : pilots)
		delete pilot;
	for (FightingObject* fighter : fighters)
		delete fighter;
	// Junk pictures go back to the image cache instead of being freed.
	for (Junk* piece : junk) {
		if (piece->picture)
			images.done(piece->picture);
		delete piece;
	}
	// After a commit the vectors are empty and the background is null, so nothing handed to env is
	// freed here.
	SDL_FreeSurface(background);
}

template <class T>
void appendAll(List<T*>*& list, const std::vector<T*>& items)
{
	// The list is made on first use, and items are appended in the vector's order.
	if (!list)
		list = new List<T*>();
	for (T* item : items)
		list->add(item);
}

void MapStage::commit(SDL_Surface*& backgroundOut)
{
	env.width = width;
	env.height = height;
	appendAll(env.bgObjects, planets);
	appendAll(env.computers, pilots);
	// The same fighter pointers go into three lists: fighters, cpuFighters and allFighters.
	appendAll(env.fighters, fighters);
	appendAll(env.cpuFighters, fighters);
	appendAll(env.allFighters, fighters);
	appendAll(env.walls, walls);
	// The previous battle's junk goes with its list.
	freeJunk();
	// freeJunk has already deleted the pieces, so the list is deleted and made anew to hold only
	// this map's junk.
	delete env.junk;
	env.junk = nullptr;
	appendAll(env.junk, junk);
	// humans is indexed by player number; a player without a ship in env.playerShips is skipped.
	for (size_t i = 0; i < humans.size(); ++i) {
		FightingObject* ship = env.playerShips[i];
		if (!ship)
			continue;
		if (humans[i].teamSet)
			ship->setTeam(humans[i].team);
		ship->id = humans[i].id;
	}
	backgroundOut = background;
	// Emptied so the stage's destructor leaves env's objects alone. areas and humans stay, since
	// placeHumans reads areas after the commit.
	walls.clear();
	junk.clear();
	planets.clear();
	pilots.clear();
	fighters.clear();
	background = nullptr;
}

// One load of a map file.
struct MapLoad {
	// Refers to the mission's file, which outlives the load.
	const std::string& file;
	const Mission& mission;
	int numPlayers;
	// May be null, in which case no reason is stored.
	std::string* why;
	MapStage stage;

	// "Map "<file>": " + text, on a line.
	void warn(const std::string& text) const { std::printf("Map \"%s\": %s\n", file.c_str(), text.c_str()); }
	// "Failed to load map: <file>: " + text, on a line, and the text as the
	// reason; false.
	bool fail(const std::string& text) const
	{
		std::printf("Failed to load map: %s: %s\n", file.c_str(), text.c_str());
		return refuse(text);
	}
	// The text as the reason, nothing printed; false.
	bool refuse(const std::string& text) const
	{
		if (why)
			*why = text;
		return false;
	}
	// A defaulted team (0), a negative one read as 0.
	int readTeam(TiXmlElement* element) const
	{
		// A team of -2, for example, is warned about and read as 0.
		const int team = xmlGetIntAttr(element, "team", 0);
		if (team >= 0)
			return team;
		warn(std::string(element->Value()) + " team " + std::to_string(team) + " is read as 0.");
		return 0;
	}
};

void showProgress(LoadingScreen* screen, float percent, const char* message)
{
	// A null screen is allowed, and then no progress is shown.
	if (!screen)
		return;
	screen->setProgress(percent);
	screen->setMessage("%s", message);
	screen->draw();
}

// The battle's background picture, at detail 1 and above.
SDL_Surface* loadBackground()
{
	// Detail 0 or below, or a failed image load, leaves the battle without a background.
	if (env.detail < 1)
		return nullptr;
	SDL_Surface* picture = IMG_Load(backgroundPicture);
	return picture ? QLO_DisplayFormat(picture) : nullptr;
}

// Darkens one side of the planet: discs of growing radius around the shadow
// centre, each adding a little black.
void shadePlanet(SDL_Surface* planet, float offset, float direction, int strength)
{
	const int w = planet->w, h = planet->h;
	// The shadow centre moves from the middle by offset times the size along direction. With w =
	// 100, offset 0.5 and direction 0, cx = 50 + 50 = 100, the right edge.
	const int cx = w / 2 + int(w * offset * std::cos(direction));
	const int cy = h / 2 + int(h * offset * std::sin(direction));
	// The planet's format is set only while the shade is mapped, then the previous format is
	// restored for other code.
	SDL_PixelFormat* saved = RGB_getFormat();
	RGB_setFormat(planet->format);
	const Uint32 shade = SDL_MapRGB(RGB_getFormat(), 0, 0, 0) + 1;
	RGB_setFormat(saved);
	QLO_PushBlend(QLO_BLEND_KEEP_ALPHA);
	const float step = 3.0f / w;
	// With w = 100 the step is 0.03, and strength 255 gives an alpha of 7 + 1 = 8 per disc.
	const Uint8 alpha = Uint8(int(step * strength) + 1);
	// For w = 100 about 27 discs are drawn with radii growing from 9 to 25 px, so the shade builds
	// up toward the centre where they overlap.
	for (float r = 0.4f; r < 1.2f; r += step)
		QLO_CircleFilledBlend(planet, Sint16(cx), Sint16(cy), r * 0.2f * w + 1, shade, alpha);
	QLO_PopBlend();
	planet->format->Amask = 0;
}

// The background planets, at detail 1 and above, all shaded alike.
void stagePlanets(MapStage& stage)
{
	if (env.detail <= 0)
		return;
	// One offset, direction and strength are drawn for all planets, so every planet is shaded from
	// the same side.
	const float offset = randf(0, 0.5f);
	const float direction = randf(0, 6.2831855f);
	const int strength = randr(40, 255);
	for (int i = 0; i < planetCount; ++i) {
		SDL_Surface* planet = QLO_DisplayFormat(randPlanetPic());
		if (!planet)
			continue;
		shadePlanet(planet, offset, direction, strength);
		// stageMap has already checked that width and height are above 0, so the modulo is
		// defined.
		const int x = std::rand() % stage.width;
		const int y = std::rand() % stage.height;
		const float vx = randf(-0.1f, 0.1f);
		const float vy = randf(-0.1f, 0.1f);
		stage.planets.push_back(new BGObject(planet, float(x), float(y), vx, vy, 0));
	}
}

// A pixel value of the display from colour components taken as 8-bit values.
Uint32 displayColor(int r, int g, int b)
{
	// Without a screen the colour is 0. Each component is cut to 8 bits, so 300 becomes 44.
	return screen ? SDL_MapRGB(screen->format, Uint8(r), Uint8(g), Uint8(b)) : 0;
}

Uint32 readDustColor(TiXmlElement* element)
{
	const int r = xmlGetIntAttr(element, "dustR");
	const int g = xmlGetIntAttr(element, "dustG");
	const int b = xmlGetIntAttr(element, "dustB");
	return displayColor(r, g, b);
}

void stageWall(MapStage& stage, TiXmlElement* item)
{
	// Only type 1 items become walls; other items are skipped, though beyondLimits counts every
	// Item.
	if (xmlGetIntAttr(item, "type") != 1)
		return;
	const int x = xmlGetIntAttr(item, "x");
	const int y = xmlGetIntAttr(item, "y");
	xmlGetStringAttr(item, "name");
	xmlGetIntAttr(item, "r");
	xmlGetIntAttr(item, "g");
	xmlGetIntAttr(item, "b");
	const std::string picName = xmlGetStringAttr(item, "picName");
	const int rectX = xmlGetIntAttr(item, "rectX");
	const int rectY = xmlGetIntAttr(item, "rectY");
	const int rectW = xmlGetIntAttr(item, "rectW");
	const int rectH = xmlGetIntAttr(item, "rectH");
	const float mass = xmlGetFloatAttr(item, "mass");
	const float radius = xmlGetFloatAttr(item, "radius");
	const float vx = xmlGetFloatAttr(item, "velx");
	const float vy = xmlGetFloatAttr(item, "vely");
	const int hp = xmlGetIntAttr(item, "hp");
	const int indestructible = xmlGetIntAttr(item, "indestructible");
	const int wallType = xmlGetIntAttr(item, "wallType");
	const Uint32 dust = readDustColor(item);
	const SDL_Rect rect = {Sint16(rectX), Sint16(rectY), Uint16(rectW), Uint16(rectH)};
	Wall* wall = new Wall(
		float(x), float(y), vx, vy, mass, radius, hp, rectW, rectH, picName, rect, dust, wallType, Wall::circleShape);
	// Any nonzero indestructible value makes the wall invulnerable.
	wall->invulnerable = indestructible != 0;
	stage.walls.push_back(wall);
}

bool stageFighter(MapLoad& load, TiXmlElement* element)
{
	// A FightingObject of unknown type is skipped and the load goes on.
	const FighterKind* kind = fighterKindNamed(xmlGetStringAttr(element, "type"));
	if (!kind)
		return true;
	const int x = xmlGetIntAttr(element, "x");
	const int y = xmlGetIntAttr(element, "y");
	const char* job = element->Attribute("job");
	const int team = load.readTeam(element);
	// -1 marks a fighter without a map id; warnDuplicateIds ignores it.
	const int id = xmlGetIntAttr(element, "id", -1);

	TiXmlElement* record = nullptr;
	int hullTier = 0;
	if (kind->factory) {
		// The tier comes from the kind's mission field, so a drone reads mission.droneTier and a
		// ship or turret mission.cpuTier.
		const int tier = load.mission.*(kind->tier);
		if (!hullTierFor(env.*(kind->factory), tier, hullTier))
			return load.fail("no hull of tier " + std::to_string(tier) + " or below for a " + kind->type + ".");
	} else {
		record = element->FirstChildElement();
		if (!record)
			return load.refuse("an embedded FightingObject holds no ship record.");
	}

	ComputerPlayer* pilot = new ComputerPlayer(job ? job : "");
	// Pilot and fighter go onto the stage before the parts are loaded, so a record that throws
	// still leaves them to be freed with the stage.
	load.stage.pilots.push_back(pilot);
	const std::string name = RNRandName(3, 7, 1);
	ArmedFighter* fighter = kind->make(name);
	load.stage.fighters.push_back(fighter);
	// The pilot is linked to its fighter here.
	pilot->object = fighter;
	if (kind->factory) {
		equip(fighter, env.*(kind->factory), load.mission.*(kind->tier), hullTier, kind->slots);
	} else {
		try {
			loadFightingObject(record, fighter);
		} catch (const std::exception& e) {
			return load.fail(e.what());
		}
	}
	fighter->x = float(x);
	fighter->y = float(y);
	// A ship gets 100 + rand() % 901, that is 100..1000 credits.
	fighter->credits = float(kind->creditsBase + std::rand() % kind->creditsSpan);
	fighter->setTeam(team);
	fighter->id = id;
	return true;
}

void stageStartingArea(MapLoad& load, TiXmlElement* element)
{
	StartingArea start;
	start.team = xmlGetIntAttr(element, "team");
	start.facing = xmlGetFloatAttr(element, "facing");
	start.area = xmlGetRectAttr(element, "area");
	// Width and height are read back as signed 16-bit values, so a size given as a negative number
	// also counts as having no size.
	if (Sint16(start.area.w) <= 0 || Sint16(start.area.h) <= 0)
		load.warn(
			"a StartingArea of team " + std::to_string(start.team) + " has no size; its ship starts at its corner.");
	load.stage.areas.push_back(start);
}

void stagePlayer(MapLoad& load, TiXmlElement* element)
{
	const int id = xmlGetIntAttr(element, "id", -1);
	const int team = load.readTeam(element);
	// Ids outside 0..numPlayers-1 are ignored, because the id indexes humans.
	if (id < 0 || id >= load.numPlayers)
		return;
	HumanStart& human = load.stage.humans[id];
	human.teamSet = true;
	human.team = team;
	// Replaces the default id i + 1, so a Player with id 0 gives player 0's ship map id 0.
	human.id = id;
}

void stageJunk(MapStage& stage, TiXmlElement* element)
{
	const int x = xmlGetIntAttr(element, "x");
	const int y = xmlGetIntAttr(element, "y");
	const int id = xmlGetIntAttr(element, "id", -1);
	const std::string picName = xmlGetStringAttr(element, "picName");
	const float mass = xmlGetFloatAttr(element, "mass");
	const float radius = xmlGetFloatAttr(element, "radius");
	const float vx = xmlGetFloatAttr(element, "velx");
	const float vy = xmlGetFloatAttr(element, "vely");
	const int hp = xmlGetIntAttr(element, "hp");
	const Uint32 dust = readDustColor(element);
	// The picture may be null; the stage's destructor returns it to the cache only when it is set.
	SDL_Surface* picture = images.load("pics/" + picName);
	stage.junk.push_back(new Junk(x, y, id, vx, vy, mass, radius, hp, picture, dust));
}

// The second pass over the Level's contents, in document order.
bool stageContents(MapLoad& load, TiXmlElement* level)
{
	// Elements are handled in document order, and the first fighter that fails stops the pass
	// there.
	for (TiXmlElement* element = level->FirstChildElement(); element; element = element->NextSiblingElement()) {
		const std::string name = element->Value();
		if (name == "FightingObject") {
			if (!stageFighter(load, element))
				return false;
		} else if (name == "StartingArea") {
			stageStartingArea(load, element);
		} else if (name == "Player") {
			stagePlayer(load, element);
		} else if (name == "Junk") {
			stageJunk(load.stage, element);
		}
	}
	return true;
}

void warnDuplicateIds(const MapLoad& load)
{
	std::map<int, int> uses;
	// Human ships default to ids 1..numPlayers, so a map fighter with id 1 collides with player
	// 0's default id.
	for (const HumanStart& human : load.stage.humans)
		++uses[human.id];
	for (FightingObject* fighter : load.stage.fighters)
		++uses[fighter->id];
	for (Junk* piece : load.stage.junk)
		++uses[piece->id];
	// Unset ids are all -1 and are not counted as duplicates.
	uses.erase(-1);
	for (const auto& use : uses) {
		if (use.second > 1)
			load.warn("map id " + std::to_string(use.first) + " is used more than once.");
	}
}

int countChildren(TiXmlElement* parent, const char* name)
{
	int count = 0;
	// Counts direct children only.
	for (TiXmlElement* e = parent->FirstChildElement(name); e; e = e->NextSiblingElement(name))
		++count;
	return count;
}

// The objective and the objectives below it. The recursion goes no deeper
// than the nesting that readXmlFile lets a file have.
int countObjectives(TiXmlElement* objective)
{
	int count = 1;
	for (TiXmlElement* e = objective->FirstChildElement("Objective"); e; e = e->NextSiblingElement("Objective"))
		count += countObjectives(e);
	return count;
}

// What the map asks for beyond what a battle runs: empty when nothing.
std::string beyondLimits(TiXmlElement* level, int width, int height)
{
	// The size is checked before the counts, and only the first limit exceeded is reported.
	if (width > MaxMapSide || height > MaxMapSide)
		return "the world is " + std::to_string(width) + " x " + std::to_string(height) + " px; a battle runs on " +
			std::to_string(MaxMapSide) + " x " + std::to_string(MaxMapSide) + " at most.";
	TiXmlElement* objective = level->FirstChildElement("Objective");
	const struct {
		const char* what;
		int count, most;
	} counts[] = {
		{"fighters", countChildren(level, "FightingObject"), MaxMapFighters},
		{"walls", countChildren(level, "Item"), MaxMapWalls},
		{"pieces of junk", countChildren(level, "Junk"), MaxMapJunk},
		{"objectives", objective ? countObjectives(objective) : 0, MaxMapObjectives},
	};
	for (const auto& c : counts)
		if (c.count > c.most)
			return "the map asks for " + std::to_string(c.count) + " " + c.what + "; a battle runs " +
				std::to_string(c.most) + " at most.";
	return "";
}

// Steps 1 to 12 of a load: everything onto the stage.
bool stageMap(MapLoad& load, TiXmlElement* level, int numEnemies, LoadingScreen* loadingScreen)
{
	MapStage& stage = load.stage;
	stage.width = xmlGetIntAttr(level, "width");
	stage.height = xmlGetIntAttr(level, "height");
	// The later rand() % width and % height depend on this check.
	if (stage.width <= 0 || stage.height <= 0)
		return load.fail("the Level's width and height must be above 0.");
	const std::string beyond = beyondLimits(level, stage.width, stage.height);
	if (!beyond.empty())
		return load.fail(beyond);

	stage.background = loadBackground();
	showProgress(loadingScreen, 5, "Loading\nBackground Objects");
	stagePlanets(stage);

	if (loadingScreen)
		loadingScreen->setProgress(15);
	// Outside team-map mode this loop only moves the progress display; no enemies are staged. With
	// 4 enemies it shows 20, 37.5, 55 and 72.5, and with none it does not run, so nothing is
	// divided by zero.
	if (env.gameMode != MODE_MAP_TEAMS) {
		showProgress(loadingScreen, 15, "Loading\nEnemies: 0");
		for (int k = 0; k < numEnemies; ++k) {
			const std::string message = "Loading\nEnemies: " + std::to_string(k + 1);
			showProgress(loadingScreen, 20 + 70.0f * k / numEnemies, message.c_str());
		}
	}

	showProgress(loadingScreen, 80, "Loading\nWalls");
	for (TiXmlElement* item = level->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item"))
		stageWall(load.stage, item);

	// Fighters, starting areas, players and junk are read only in MODE_MAP_TEAMS.
	if (env.gameMode == MODE_MAP_TEAMS && !stageContents(load, level))
		return false;
	// Duplicate ids only print a warning; the load goes on.
	warnDuplicateIds(load);
	return true;
}

// Step 13 on the battle state: each human player's objective tree and start.
void placeHumans(MapLoad& load, TiXmlElement* level)
{
	// Only team maps take their objective tree from the file. Otherwise each player gets a
	// DestroyAllEnemies objective for its own team.
	TiXmlElement* objective = env.gameMode == MODE_MAP_TEAMS ? level->FirstChildElement("Objective") : nullptr;
	for (int i = 0; i < load.numPlayers; ++i) {
		FightingObject* ship = env.playerShips[i];
		if (!ship)
			continue;
		const int team = ship->getTeam();
		// Each human player gets its own objective for its ship's team.
		env.objectives->add(objective ? getObjectiveByType(objective, team, xmlGetStringAttr(objective, "type"))
									  : new Objective_DestroyAllEnemies(team));

		const StartingArea* start = nullptr;
		// The team's first starting area is used, and players on the same team each get a random
		// point inside it.
		for (const StartingArea& area : load.stage.areas) {
			if (area.team == team) {
				start = &area;
				break;
			}
		}
		// A team with no starting area starts anywhere in the world.
		if (!start) {
			const int x = std::rand() % load.stage.width;
			const int y = std::rand() % load.stage.height;
			ship->x = float(x);
			ship->y = float(y);
			continue;
		}
		const SDL_Rect& a = start->area;
		int x = a.x, y = a.y;
		if (Sint16(a.w) > 0 && Sint16(a.h) > 0) {
			// An area 100 wide gives x from a.x to a.x + 99.
			x += std::rand() % a.w;
			y += std::rand() % a.h;
		}
		ship->x = float(x);
		ship->y = float(y);
		ship->setDirection(start->facing);
	}
}

} // namespace

bool levelSetup(SDL_Surface*& background, int numPlayers, int numEnemies, const Mission& mission,
	LoadingScreen* loadingScreen, std::string* why)
{
	// Cleared first so every failing return leaves background null.
	background = nullptr;
	const std::string& file = mission.file;
	MapLoad load{file, mission, numPlayers, why, {}};
	TiXmlDocument document;
	std::string reason;
	const XmlFileStatus status = readXmlFile(file, document, reason);
	// Read errors are printed here and refused without fail's prefix.
	if (status != XmlFileStatus::Parsed) {
		const std::string failure = xmlFileFailure("map", status, file);
		std::printf("%s\n%s\n", failure.c_str(), reason.c_str());
		return load.refuse(failure + " " + reason);
	}

	for (int i = 0; i < numPlayers; ++i)
		load.stage.humans.push_back({i + 1, false, 0});

	TiXmlElement* root = document.FirstChildElement("BRT_Map");
	TiXmlElement* version = root ? root->FirstChildElement("Version") : nullptr;
	const char* value = version ? version->Attribute("value") : nullptr;
	if (!value)
		return load.refuse("no BRT_Map with a Version and its value.");
	std::printf("Loading map \"%s\" from %s\n", file.c_str(), value);
	TiXmlElement* level = root->FirstChildElement("Level");
	if (!level)
		return load.refuse("no Level.");
	if (!stageMap(load, level, numEnemies, loadingScreen))
		return false;

	// Committed only after stageMap succeeds. placeHumans runs after the commit because it reads
	// the teams that commit sets on env.playerShips.
	load.stage.commit(background);
	placeHumans(load, level);
	showProgress(loadingScreen, 90, "Loading\nJunk");
	return true;
}

// hullDefs is ordered by tier. A negative tier is kept as it is and succeeds when any tier holds a
// hull. Otherwise the highest tier at or below the request with hulls is chosen. With tiers {0:
// one hull, 2: none, 3: one hull}, a request for 2 steps from 3 back past the empty 2 to 0, while
// a request for 5 gives 3.
bool hullTierFor(const ComponentFactory& factory, int tier, int& chosen)
{
	const auto& tiers = factory.hullDefs;
	if (tier < 0) {
		chosen = tier;
		for (const auto& held : tiers) {
			if (!held.second.empty())
				return true;
		}
		return false;
	}
	for (auto it = tiers.upper_bound(tier); it != tiers.begin();) {
		--it;
		if (!it->second.empty()) {
			chosen = it->first;
			return true;
		}
	}
	return false;
}
