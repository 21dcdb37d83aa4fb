/*
 * Loads battle maps through levelSetup and checks the battle state each load leaves behind. The
 * MapLoading fixture gives a battle state with human ships in the fighter lists and tier-0 hulls.
 * Each test writes an XML map with writeMap and calls load, which runs levelSetup and keeps its
 * console output. The test then checks the global env lists, the human ships, the printed remarks
 * and the loading screen. freeLoaded must run between loads so the next load starts from the
 * fixture's state. Snapshot shows that refused or broken maps change nothing, and MapFighterKinds
 * adds picture tables, test weapons and full part sets to check how each fighter kind is equipped.
 */
#include "battle/LevelSetup.h"

#include "battle/BGObject.h"
#include "battle/ComputerPlayer.h"
#include "battle/Environment.h"
#include "battle/Junk.h"
#include "battle/LoadingScreen.h"
#include "battle/Objective.h"
#include "battle/Drone.h"
#include "battle/Mission.h"
#include "battle/Ship.h"
#include "battle/Turret.h"
#include "battle/Wall.h"
#include "components/ComponentFactory.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "media/core/Video.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageTables.h"

#include "support/BattleStateFixture.h"
#include "support/DummyScreen.h"
#include "support/TempDir.h"
#include "support/TestParts.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The battle state's lists and the human ships as they stand, to tell
// whether a load changed anything.
struct Snapshot {
	// Element addresses in list order, so two snapshots match only if the same objects sit in the
	// same places; a list rebuilt with new objects differs even if those objects are equal.
	std::vector<const void*> walls, planets, pilots, fighters, cpuFighters, allFighters, objectives, junk;
	// The junk list's own pointer, so a load that swaps in another list is caught even when both
	// hold the same elements.
	const void* junkList;
	int width, height;
	// Only the human-ship values a map can set: id, team, position and facing.
	struct ShipState {
		int id, team;
		float x, y, direction;
		bool operator==(const ShipState& o) const
		{
			// Exact float comparison: a value that was never written stays bit-equal, so any write
			// of a different value shows.
			return id == o.id && team == o.team && x == o.x && y == o.y && direction == o.direction;
		}
	};
	std::vector<ShipState> ships;

	template <class T>
	static std::vector<const void*> contents(List<T*>* list)
	{
		std::vector<const void*> out;
		if (list) {
			for (int i = 0; i < list->size(); ++i)
				out.push_back((*list)[i]);
		}
		return out;
	}

	// Reads the global env; numPlayers must not exceed the length of env.playerShips, since each
	// of the first numPlayers entries is dereferenced.
	static Snapshot take(int numPlayers)
	{
		Snapshot s;
		s.walls = contents(env.walls);
		s.planets = contents(env.bgObjects);
		s.pilots = contents(env.computers);
		s.fighters = contents(env.fighters);
		s.cpuFighters = contents(env.cpuFighters);
		s.allFighters = contents(env.allFighters);
		s.objectives = contents(env.objectives);
		s.junk = contents(env.junk);
		s.junkList = env.junk;
		s.width = env.width;
		s.height = env.height;
		for (int i = 0; i < numPlayers; ++i) {
			FightingObject* f = env.playerShips[i];
			s.ships.push_back({f->id, f->getTeam(), f->x, f->y, f->getDirection()});
		}
		return s;
	}

	bool operator==(const Snapshot& o) const
	{
		return walls == o.walls && planets == o.planets && pilots == o.pilots && fighters == o.fighters &&
			cpuFighters == o.cpuFighters && allFighters == o.allFighters && objectives == o.objectives &&
			junk == o.junk && junkList == o.junkList && width == o.width && height == o.height && ships == o.ships;
	}
};

// Battle maps written into a fresh working folder and loaded for one or
// more human ships (already in the fighter lists, as the battle set-up
// leaves them), at detail 0 with tier-0 hulls in both factories. Whatever a
// load put into the battle state is deleted afterwards.
class MapLoading : public BattleStateTest {
protected:
	void SetUp() override
	{
		// A fatal assertion in SetUp ends the test before its body, so no test runs without a
		// display.
		ASSERT_TRUE(display.ok()) << SDL_GetError();
		BattleStateTest::SetUp();
		// At detail 0 a load reads no background or planets, as BackgroundAndPlanetsByDetail
		// checks; most tests need neither.
		env.detail = 0;
		// setPlayers adds the human ships to env.fighters, so that list must exist before the call
		// below.
		env.fighters = new List<FightingObject*>();
		env.junk = new List<Junk*>();
		// Ship hulls hold 100 hp and drone hulls 50 at tier 0, which is how
		// DronesAndTurretsAreEquippedFromTheDroneFactory tells the factories apart.
		env.shipFactory.addDef(hullDef(100), 0);
		env.droneFactory.addDef(hullDef(50), 0);
		// With zero players, the removal loop in setPlayers does nothing on this first call.
		env.numPlayers = 0;
		setPlayers(1);
		mission.file = "maps/test.brm";
		// A fixed seed makes the random names, credits and start positions repeat from run to run.
		std::srand(4321);
	}
	void TearDown() override
	{
		// Loaded objects are freed before the factories are reset, and the factories are reset so
		// their definitions don't carry into the next test.
		freeLoaded();
		env.shipFactory = ComponentFactory();
		env.droneFactory = ComponentFactory();
		BattleStateTest::TearDown();
	}

	void setPlayers(int n)
	{
		// Old human ships leave both fighter lists before humans.clear() deletes them, so neither
		// list keeps a dangling pointer.
		for (int i = 0; i < env.numPlayers; ++i) {
			env.fighters->remove(env.playerShips[i]);
			env.allFighters->remove(env.playerShips[i]);
		}
		humans.clear();
		// Only the array is deleted here; the ships it points to belong to humans.
		delete[] env.playerShips;
		env.playerShips = new FightingObject*[n];
		env.numPlayers = n;
		for (int i = 0; i < n; ++i) {
			humans.emplace_back(new Ship(100, nullptr, "Human " + std::to_string(i)));
			env.playerShips[i] = humans.back().get();
			// Humans are appended after any fighters already listed, so with one player the map's
			// fighters start at index 1, as ContentsByKindInTheirLists expects.
			env.fighters->add(humans.back().get());
			env.allFighters->add(humans.back().get());
		}
	}

	void freeLoaded()
	{
		// Frees what a load added. CPU fighters are taken out of fighters and allFighters before
		// they are deleted, which keeps the human ships listed and leaves no dangling pointers. It
		// can run more than once in a row, since the lists are then empty and the background is
		// null.
		env.objectives->free();
		env.computers->free();
		for (int i = 0; i < env.cpuFighters->size(); ++i) {
			FightingObject* f = (*env.cpuFighters)[i];
			env.fighters->remove(f);
			env.allFighters->remove(f);
			delete f;
		}
		env.cpuFighters->clear();
		env.walls->free();
		for (int i = 0; i < env.bgObjects->size(); ++i)
			SDL_FreeSurface((*env.bgObjects)[i]->surface);
		env.bgObjects->free();
		freeJunk();
		SDL_FreeSurface(background);
		// Reset so a later load starts with no background and a test can check that none was made.
		background = nullptr;
	}

	// A map file of the Level's size and contents.
	void writeMap(const std::string& contents, int width = 3000, int height = 2000)
	{
		// Version 0.9 and this file name make up the exact "Loading map" line that remarks()
		// strips.
		dir.write(mission.file,
			"<BRT_Map><Version value=\"0.9\"/><Level width=\"" + std::to_string(width) + "\" height=\"" +
				std::to_string(height) + "\">" + contents + "</Level></BRT_Map>");
	}
	// Loads the mission's map; its printed lines are kept.
	bool load(int numEnemies = 0)
	{
		// Output capture ends whatever levelSetup returns, so a failed load still fills printed
		// and leaves stdout as it was.
		testing::internal::CaptureStdout();
		const bool ok = levelSetup(background, env.numPlayers, numEnemies, mission, &loading);
		printed = testing::internal::GetCapturedStdout();
		return ok;
	}
	// The printed lines other than the "Loading map" line.
	std::string remarks() const
	{
		const std::string first = "Loading map \"maps/test.brm\" from 0.9\n";
		// Only an exact first line for this file and version is cut; any other output, such as
		// that of a missing file, comes back whole.
		return printed.compare(0, first.size(), first) == 0 ? printed.substr(first.size()) : printed;
	}
	// Pilots and CPU fighters are listed in the same order, so pilot(i) flies fighter(i), as
	// ContentsByKindInTheirLists checks; neither checks its bounds.
	ComputerPlayer* pilot(int i) { return (*env.computers)[i]; }
	FightingObject* fighter(int i) { return (*env.cpuFighters)[i]; }

	DummyScreen display;
	TempDir dir{true};
	Mission mission;
	LoadingScreen loading;
	// Owned by the fixture between loads and freed in freeLoaded.
	SDL_Surface* background = nullptr;
	std::vector<std::unique_ptr<Ship>> humans;
	std::string printed;
};

// A ship fighter with map id 5 on team 2, reused by several tests and as a ProtectTarget target.
const char* const shipAt = "<FightingObject type=\"ship\" x=\"100\" y=\"200\" job=\"brute\" team=\"2\" id=\"5\"/>";

} // namespace

TEST_F(MapLoading, ContentsByKindInTheirLists)
{
	// Good elements are mixed with ones the loader passes over: a "cruiser" type, a FightingObject
	// without type, an Item of type 0 and an unknown element. Only the missing type prints a line,
	// and only the type-1 Item becomes a wall.
	writeMap(std::string(shipAt) +
		"<FightingObject type=\"ship\" x=\"300\" y=\"400\" job=\"sniper\" team=\"3\" id=\"6\"/>"
		"<FightingObject type=\"cruiser\" x=\"1\" y=\"1\"/>"
		"<FightingObject x=\"1\" y=\"1\"/>"
		"<Junk x=\"50\" y=\"60\" id=\"9\" picName=\"rock.png\" mass=\"3\" radius=\"12\" velx=\"1\" vely=\"-2\" "
		"hp=\"40\" dustR=\"255\" dustG=\"0\" dustB=\"256\"/>"
		"<Junk x=\"70\" y=\"80\" picName=\"rock.png\" mass=\"3\" radius=\"12\" velx=\"0\" vely=\"0\" hp=\"40\" "
		"dustR=\"1\" dustG=\"2\" dustB=\"3\"/>"
		"<Item type=\"0\" x=\"1\"/>"
		"<Item type=\"1\" x=\"500\" y=\"600\" name=\"w\" r=\"1\" g=\"2\" b=\"3\" picName=\"wall.png\" rectX=\"1\" "
		"rectY=\"2\" rectW=\"30\" rectH=\"40\" mass=\"100\" radius=\"25\" velx=\"0\" vely=\"0\" hp=\"50\" "
		"indestructible=\"1\" wallType=\"2\" dustR=\"9\" dustG=\"8\" dustB=\"7\"/>"
		"<Other/>");
	// rock.png exists so the junk gets a picture; wall.png is never written, and the wall still
	// loads and keeps its path.
	ASSERT_TRUE(writeSolidPng(dir.file("pics/rock.png"), 8, 8, 10, 20, 30));
	ASSERT_TRUE(load());
	EXPECT_EQ(remarks(), "Failed to load attribute 'type' from 'FightingObject' element.\n");

	ASSERT_EQ(env.walls->size(), 1);
	Wall* wall = (*env.walls)[0];
	EXPECT_EQ(wall->x, 500);
	EXPECT_EQ(wall->y, 600);
	EXPECT_EQ(wall->srcRect.w, 30);
	EXPECT_EQ(wall->dstRect.h, 40);
	EXPECT_EQ(wall->radius, 25);
	EXPECT_EQ(wall->hp, 50);
	EXPECT_TRUE(wall->invulnerable);
	EXPECT_EQ(wall->wallType, 2);
	// The unary plus passes the constant by value, so EXPECT_EQ needs no address for it.
	EXPECT_EQ(wall->shape, +Wall::circleShape);
	EXPECT_EQ(wall->picPath, "pics/wall.png");

	ASSERT_EQ(env.junk->size(), 2);
	Junk* rock = (*env.junk)[0];
	EXPECT_EQ(rock->id, 9);
	// A Junk without id gets -1.
	EXPECT_EQ((*env.junk)[1]->id, -1);
	EXPECT_EQ(rock->x, 50);
	EXPECT_EQ(rock->vy, -2);
	EXPECT_EQ(rock->mass, 3);
	EXPECT_EQ(rock->hp, 40);
	EXPECT_NE(rock->picture, nullptr);
	// 256 is taken as 0.
	EXPECT_EQ(rock->dustColor, SDL_MapRGB(screen->format, 255, 0, 0));

	ASSERT_EQ(env.computers->size(), 2);
	ASSERT_EQ(env.cpuFighters->size(), 2);
	// One human plus the two map ships; the cruiser and the untyped element add no fighter.
	EXPECT_EQ(env.fighters->size(), 3);
	EXPECT_EQ(env.allFighters->size(), 3);
	for (int i = 0; i < 2; ++i) {
		EXPECT_EQ(pilot(i)->object, fighter(i));
		EXPECT_EQ((*env.fighters)[i + 1], fighter(i));
		EXPECT_EQ((*env.allFighters)[i + 1], fighter(i));
		EXPECT_EQ(typeid(*fighter(i)), typeid(Ship));
	}
	// The "brute" job gives the normal backup curve and "sniper" the sniper one.
	EXPECT_EQ(pilot(0)->job.backupCurve, utility_backup_v_distance_normal);
	EXPECT_EQ(pilot(1)->job.backupCurve, utility_backup_v_distance_sniper);
	EXPECT_EQ(fighter(0)->x, 100);
	EXPECT_EQ(fighter(0)->y, 200);
	EXPECT_EQ(fighter(0)->getTeam(), 2);
	EXPECT_EQ(fighter(0)->id, 5);
	EXPECT_EQ(fighter(1)->getTeam(), 3);
	EXPECT_EQ(fighter(1)->id, 6);
	EXPECT_EQ(env.width, 3000);
	EXPECT_EQ(env.height, 2000);
	// A full load ends at 90 with the junk message, the last step shown here.
	EXPECT_EQ(loading.getProgress(), 90);
	EXPECT_STREQ(loading.getMessage(), "Loading\nJunk");
}

TEST_F(MapLoading, NamesCreditsAndPicturesOverSeeds)
{
	// Three copies of the same ship, loaded under 40 seeds, to check the random names and credits
	// each copy gets.
	writeMap(std::string(shipAt) + shipAt + shipAt);
	std::set<int> credits;
	for (unsigned seed = 1; seed <= 40; ++seed) {
		freeLoaded();
		std::srand(seed);
		ASSERT_TRUE(load());
		for (int i = 0; i < 3; ++i) {
			const std::string name = fighter(i)->getName();
			EXPECT_GE(name.size(), 3u) << name;
			EXPECT_LE(name.size(), 8u) << name;
			EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
			const float c = fighter(i)->credits;
			// Credits are whole numbers from 100 to 1000.
			EXPECT_EQ(c, float(int(c)));
			EXPECT_GE(c, 100);
			EXPECT_LE(c, 1000);
			credits.insert(int(c));
		}
	}
	// 120 draws giving more than 30 distinct values shows the credits are drawn, not fixed.
	EXPECT_GT(credits.size(), 30u);
	for (int i = 0; i < 200; ++i) {
		const int p = randShipPic();
		EXPECT_GE(p, 100);
		EXPECT_LE(p, 110);
	}
	std::srand(5);
	// The comma operator makes two rand() calls and keeps the second, the sequence's second value
	// after srand(5).
	const int second = (std::rand(), std::rand());
	std::srand(5);
	// After the reseed randTurretPic gives 200 and uses up exactly one rand() call, since the next
	// call returns that second value.
	EXPECT_EQ(randTurretPic(), 200);
	EXPECT_EQ(std::rand(), second);
}

TEST_F(MapLoading, AJobNameOfAnotherSpellingIsDrawn)
{
	// "Sniper" with a capital letter is not taken as a job name, so the job is drawn at random.
	writeMap("<FightingObject type=\"ship\" x=\"1\" y=\"1\" job=\"Sniper\"/>");
	std::set<UtilityCurve> kinds;
	for (unsigned seed = 1; seed <= 20; ++seed) {
		freeLoaded();
		std::srand(seed);
		const UtilityCurve expected = jobNamed("").backupCurve;
		// Reseeding gives the loader the same random sequence that jobNamed("") used just above.
		std::srand(seed);
		ASSERT_TRUE(load());
		EXPECT_EQ(pilot(0)->job.backupCurve, expected) << seed;
		kinds.insert(expected);
	}
	// More than one curve over 20 seeds shows the job is drawn, not fixed.
	EXPECT_GT(kinds.size(), 1u);
}

TEST_F(MapLoading, HumanTeamsAndIdsFromPlayerElements)
{
	setPlayers(3);
	// Going by the results, Players are matched to human ships by id. Id 0 sets ship 0, and id 2
	// sets ship 2 with team 0. Id 3 has no ship among three, and the Player without id sets none,
	// so teams 5 and 6 are applied nowhere.
	writeMap("<Player id=\"0\" team=\"4\"/>"
			 "<Player team=\"5\"/>"
			 "<Player id=\"3\" team=\"6\"/>"
			 "<Player id=\"2\"/>");
	ASSERT_TRUE(load());
	// The second ship keeps its id 2, which the third now has too.
	EXPECT_EQ(remarks(), "Map \"maps/test.brm\": map id 2 is used more than once.\n");
	EXPECT_EQ(env.playerShips[0]->id, 0);
	EXPECT_EQ(env.playerShips[0]->getTeam(), 4);
	EXPECT_EQ(env.playerShips[1]->id, 2);
	EXPECT_EQ(env.playerShips[1]->getTeam(), 0);
	// A Player without team takes team 0.
	EXPECT_EQ(env.playerShips[2]->id, 2);
	EXPECT_EQ(env.playerShips[2]->getTeam(), 0);
}

TEST_F(MapLoading, WallsComeFirstAndTargetsAreFoundInAnyOrder)
{
	// The objective tree comes before everything it targets, yet its ids still resolve: 5 to the
	// map ship, 9 to the junk and 1 to the human ship. The untyped-position fighter and the empty
	// wall each print a missing-x line.
	writeMap("<Objective type=\"AND\">"
			 "  <Objective type=\"ProtectTarget\" targetID=\"5\"/>"
			 "  <Objective type=\"DestroyTarget\" targetID=\"9\"/>"
			 "  <Objective type=\"TargetWithinArea\" targetID=\"1\" area=\"5000,-100,10,10\"/>"
			 "</Objective>" +
		std::string(shipAt) +
		"<Junk x=\"5\" y=\"5\" id=\"9\" picName=\"none.png\" mass=\"1\" radius=\"1\" velx=\"0\" vely=\"0\" "
		"hp=\"1\" dustR=\"0\" dustG=\"0\" dustB=\"0\"/>"
		"<FightingObject type=\"ship\" y=\"1\"/>"
		"<Item type=\"1\"/>");
	ASSERT_TRUE(load());
	// The wall's lines come before the fighter's, though the wall is last.
	const std::string wallLine = "Failed to load attribute 'x' from 'Item' element.\n";
	const std::string fighterLine = "Failed to load attribute 'x' from 'FightingObject' element.\n";
	ASSERT_NE(printed.find(wallLine), std::string::npos) << printed;
	ASSERT_NE(printed.find(fighterLine), std::string::npos) << printed;
	EXPECT_LT(printed.find(wallLine), printed.find(fighterLine));

	ASSERT_EQ(env.objectives->size(), 1);
	auto* root = dynamic_cast<ObjectiveOperatorAND*>((*env.objectives)[0]);
	ASSERT_NE(root, nullptr);
	ASSERT_EQ(root->children.size(), 3);
	EXPECT_EQ(static_cast<Objective_ProtectTarget*>(root->children[0])->target, fighter(0));
	EXPECT_EQ(static_cast<Objective_DestroyTarget*>(root->children[1])->target, (*env.junk)[0]);
	auto* area = static_cast<Objective_TargetWithinArea*>(root->children[2]);
	EXPECT_EQ(area->target, env.playerShips[0]);
	// Wrapped in the map's world.
	EXPECT_EQ(area->area.x, 2000);
	EXPECT_EQ(area->area.y, 1900);
}

TEST_F(MapLoading, ObjectiveTreesPerPlayer)
{
	setPlayers(2);
	// Without an Objective element, each player gets its own DestroyAllEnemies for its team.
	writeMap("<Player id=\"0\" team=\"1\"/><Player id=\"1\" team=\"1\"/>");
	ASSERT_TRUE(load());
	ASSERT_EQ(env.objectives->size(), 2);
	for (int i = 0; i < 2; ++i) {
		Objective* o = (*env.objectives)[i];
		EXPECT_EQ(typeid(*o), typeid(Objective_DestroyAllEnemies));
		EXPECT_EQ(o->team, 1);
	}

	freeLoaded();
	// With objectives given, the list again holds one tree per player: two OR roots, not the
	// TimeBefore. Their distinct children show each player's tree is built separately rather than
	// shared.
	writeMap("<Player id=\"0\" team=\"1\"/><Player id=\"1\" team=\"1\"/>"
			 "<Objective type=\"OR\"><Objective type=\"TimeAfter\" time=\"5\"/></Objective>"
			 "<Objective type=\"TimeBefore\" time=\"1\"/>");
	ASSERT_TRUE(load());
	ASSERT_EQ(env.objectives->size(), 2);
	Objective* first = (*env.objectives)[0];
	Objective* second = (*env.objectives)[1];
	EXPECT_NE(first, second);
	ASSERT_EQ(typeid(*first), typeid(ObjectiveOperatorOR));
	ASSERT_EQ(typeid(*second), typeid(ObjectiveOperatorOR));
	EXPECT_NE(
		static_cast<ObjectiveOperatorOR*>(first)->children[0], static_cast<ObjectiveOperatorOR*>(second)->children[0]);

	// In other team modes the map's objective and contents are not read.
	freeLoaded();
	env.gameMode = MODE_HUMANS_VS_COMPUTERS;
	// Two computer enemies are asked for, yet neither the map's Player teams nor its OR objective
	// is read in this mode.
	ASSERT_TRUE(load(2));
	EXPECT_EQ(typeid(*(*env.objectives)[0]), typeid(Objective_DestroyAllEnemies));
	EXPECT_EQ(env.playerShips[0]->getTeam(), 1) << "from the earlier load";
	EXPECT_EQ(env.playerShips[0]->id, 1);
	EXPECT_EQ(loading.getProgress(), 90);
}

TEST_F(MapLoading, StartsInsideTheirTeamsArea)
{
	setPlayers(3);
	writeMap("<Player id=\"0\" team=\"1\"/><Player id=\"1\" team=\"2\"/><Player id=\"2\" team=\"3\"/>"
			 "<StartingArea team=\"2\" facing=\"45\" area=\"10,20,30,40\"/>"
			 "<StartingArea team=\"2\" facing=\"90\" area=\"2000,1000,10,10\"/>"
			 "<StartingArea team=\"3\" facing=\"-30\" area=\"700,800,0,40\"/>");
	for (unsigned seed = 1; seed <= 20; ++seed) {
		freeLoaded();
		std::srand(seed);
		ASSERT_TRUE(load());
		FightingObject* free = env.playerShips[0];
		EXPECT_GE(free->x, 0);
		EXPECT_LT(free->x, 3000);
		EXPECT_GE(free->y, 0);
		EXPECT_LT(free->y, 2000);
		// A ship without a starting area may start anywhere in the world and faces 0.
		EXPECT_EQ(free->getDirection(), 0);
		FightingObject* placed = env.playerShips[1];
		// Under all 20 seeds the team-2 ship lands in the first area listed, at x 10 to 39 and y
		// 20 to 59, and never in the second.
		EXPECT_GE(placed->x, 10);
		EXPECT_LT(placed->x, 40);
		EXPECT_GE(placed->y, 20);
		EXPECT_LT(placed->y, 60);
		EXPECT_EQ(placed->getDirection(), 45);
		// An area without width: its corner, with a warning.
		FightingObject* corner = env.playerShips[2];
		EXPECT_EQ(corner->x, 700);
		EXPECT_EQ(corner->y, 800);
		EXPECT_EQ(corner->getDirection(), -30);
		EXPECT_EQ(
			remarks(), "Map \"maps/test.brm\": a StartingArea of team 3 has no size; its ship starts at its corner.\n");
	}
}

TEST_F(MapLoading, BackgroundAndPlanetsByDetail)
{
	writeMap("");
	// A background exists on disk, yet detail 0 must leave it unread.
	ASSERT_TRUE(writeSolidPng(dir.file("pics/bg/back1.jpg"), 16, 8, 1, 2, 3));
	ASSERT_TRUE(load());
	EXPECT_EQ(background, nullptr);
	EXPECT_EQ(env.bgObjects->size(), 0);

	freeLoaded();
	env.detail = 1;
	ASSERT_TRUE(load());
	ASSERT_NE(background, nullptr);
	EXPECT_EQ(background->w, 16);
	// The background is converted to the screen's pixel depth.
	EXPECT_EQ(background->format->BitsPerPixel, screen->format->BitsPerPixel);
	ASSERT_EQ(env.bgObjects->size(), 5);
	for (int i = 0; i < 5; ++i) {
		BGObject* planet = (*env.bgObjects)[i];
		ASSERT_NE(planet->surface, nullptr);
		// Planets have no alpha mask, start inside the world's width, drift at most 0.1 either way
		// and don't rotate.
		EXPECT_EQ(planet->surface->format->Amask, 0u);
		EXPECT_GE(planet->x, 0);
		EXPECT_LT(planet->x, 3000);
		EXPECT_GE(planet->vx, -0.1f);
		EXPECT_LE(planet->vx, 0.1f);
		EXPECT_EQ(planet->rotation, 0);
	}

	// No background picture: none, without a message.
	freeLoaded();
	std::remove(dir.file("pics/bg/back1.jpg").c_str());
	ASSERT_TRUE(load());
	EXPECT_EQ(background, nullptr);
	EXPECT_EQ(remarks(), "");
}

TEST_F(MapLoading, WarnedAttributesAndWarnings)
{
	setPlayers(2);
	// Each element is broken in one way. The second fighter lacks x but is still made (fighter(1)
	// exists), negative teams become 0 with a warning, and an empty StartingArea and Junk print
	// one line for each attribute they lack. The Junk's id 1 clashes with the second human ship's
	// id 1.
	writeMap("<FightingObject type=\"ship\" x=\"1\" y=\"1\"/>"
			 "<FightingObject type=\"ship\" y=\"1\" team=\"-2\" id=\"2\"/>"
			 "<Player id=\"0\" team=\"-1\"/>"
			 "<Player id=\"1\"/>"
			 "<StartingArea/>"
			 "<Junk id=\"1\"/>",
		1400, 3000);
	ASSERT_TRUE(load());
	// A world 1400 px across draws right (each object at its image nearest
	// the view), so it gets no warning.
	EXPECT_EQ(remarks(),
		"Failed to load attribute 'x' from 'FightingObject' element.\n"
		"Map \"maps/test.brm\": FightingObject team -2 is read as 0.\n"
		"Map \"maps/test.brm\": Player team -1 is read as 0.\n"
		"Failed to load attribute 'team' from 'StartingArea' element.\n"
		"Failed to load attribute 'facing' from 'StartingArea' element.\n"
		"Failed to load attribute 'area' from 'StartingArea' element.\n"
		"Map \"maps/test.brm\": a StartingArea of team 0 has no size; its ship starts at its corner.\n"
		"Failed to load attribute 'x' from 'Junk' element.\n"
		"Failed to load attribute 'y' from 'Junk' element.\n"
		"Failed to load attribute 'picName' from 'Junk' element.\n"
		"Failed to load attribute 'mass' from 'Junk' element.\n"
		"Failed to load attribute 'radius' from 'Junk' element.\n"
		"Failed to load attribute 'velx' from 'Junk' element.\n"
		"Failed to load attribute 'vely' from 'Junk' element.\n"
		"Failed to load attribute 'hp' from 'Junk' element.\n"
		"Failed to load attribute 'dustR' from 'Junk' element.\n"
		"Failed to load attribute 'dustG' from 'Junk' element.\n"
		"Failed to load attribute 'dustB' from 'Junk' element.\n"
		"Map \"maps/test.brm\": map id 1 is used more than once.\n");
	// The fighter read with team -2 ends up on team 0.
	EXPECT_EQ(fighter(1)->getTeam(), 0);
	EXPECT_EQ(env.playerShips[0]->getTeam(), 0);
	EXPECT_EQ(env.playerShips[0]->id, 0);
	EXPECT_EQ(env.playerShips[1]->id, 1);
}

TEST_F(MapLoading, FailuresLeaveTheBattleStateAsItWas)
{
	// A battle state with something in it: an earlier wall and junk.
	ASSERT_TRUE(writeSolidPng(dir.file("pics/rock.png"), 8, 8, 10, 20, 30));
	// Earlier contents a refused load must not touch.
	Wall* oldWall = new Wall(1, 2, 0, 0, 1, 1, 1, 1, 1, "none.png", {0, 0, 1, 1}, 0, 0, Wall::circleShape);
	env.walls->add(oldWall);
	env.junk->add(new Junk(1, 2, 3, 0, 0, 1, 1, 1, nullptr, 0));
	env.width = 777;
	env.height = 555;
	env.playerShips[0]->setTeam(3);
	env.playerShips[0]->id = 42;
	// Detail 2 makes the loader read the background, so a failed load has to drop it too.
	env.detail = 2;
	// A valid body, placed before a late fault in several cases so the test sees that the partial
	// work is undone.
	const std::string good = std::string(shipAt) +
		"<Item type=\"1\" x=\"1\" y=\"1\" name=\"\" r=\"0\" g=\"0\" b=\"0\" "
		"picName=\"rock.png\" rectX=\"0\" rectY=\"0\" rectW=\"8\" rectH=\"8\" "
		"mass=\"1\" radius=\"1\" velx=\"0\" vely=\"0\" hp=\"1\" "
		"indestructible=\"0\" wallType=\"0\" dustR=\"0\" dustG=\"0\" dustB=\"0\"/>"
		"<Junk x=\"5\" y=\"5\" id=\"9\" picName=\"rock.png\" mass=\"1\" "
		"radius=\"1\" velx=\"0\" vely=\"0\" hp=\"1\" dustR=\"0\" dustG=\"0\" "
		"dustB=\"0\"/><Player id=\"0\" team=\"1\"/>";
	ASSERT_TRUE(writeSolidPng(dir.file("pics/bg/back1.jpg"), 16, 8, 1, 2, 3));
	const std::string prefix = "Failed to load map: maps/test.brm: ";
	// Faults at each level: the file, the XML, the root, the Version, the Level, an embedded
	// record and the world size. Root, Version and Level faults print nothing past any "Loading
	// map" line.
	const struct {
		const char* what;
		std::string text; // empty: no file
		std::string lines; // the lines after any "Loading map" line; "*" for a reason line of any text
	} cases[] = {
		{"missing file", "", "Failed to load map: Couldn't open maps/test.brm.\n*"},
		{"malformed XML", "<BRT_Map><Level>", "Failed to load map: Couldn't parse maps/test.brm.\n*"},
		{"no root", "<BRT_Mop><Version value=\"1\"/><Level width=\"10\" height=\"10\"/></BRT_Mop>", ""},
		{"no Version", "<BRT_Map><Level width=\"10\" height=\"10\"/></BRT_Map>", ""},
		{"no value", "<BRT_Map><Version/><Level width=\"10\" height=\"10\"/></BRT_Map>", ""},
		{"no Level", "<BRT_Map><Version value=\"0.9\"/><Levels/></BRT_Map>", ""},
		{"embedded without child",
			"<BRT_Map><Version value=\"0.9\"/><Level width=\"3000\" height=\"2000\">" + good +
				"<FightingObject type=\"embedded\" x=\"1\" y=\"1\"/></Level></BRT_Map>",
			""},
		{"bad embedded record",
			"<BRT_Map><Version value=\"0.9\"/><Level width=\"3000\" height=\"2000\">" + good +
				"<FightingObject type=\"embedded\" x=\"1\" y=\"1\"><Ship name=\"Vex\" imageIndex=\"104\" "
				"detailR=\"1\" detailG=\"2\" detailB=\"3\" shieldImageIndex=\"28\"/></FightingObject>"
				"</Level></BRT_Map>",
			prefix + "<FightingObject>.mass not found.\n"},
		{"width 0",
			"<BRT_Map><Version value=\"0.9\"/><Level width=\"0\" height=\"2000\">" + good + "</Level></BRT_Map>",
			prefix + "the Level's width and height must be above 0.\n"},
		{"no width", "<BRT_Map><Version value=\"0.9\"/><Level height=\"2000\"/></BRT_Map>",
			"Failed to load attribute 'width' from 'Level' element.\n" + prefix +
				"the Level's width and height must be above 0.\n"},
		{"height below 0", "<BRT_Map><Version value=\"0.9\"/><Level width=\"3000\" height=\"-5\"/></BRT_Map>",
			prefix + "the Level's width and height must be above 0.\n"},
	};
	for (const auto& c : cases) {
		// The map is removed each round, so a case with empty text has no file at all.
		std::remove(dir.file(mission.file).c_str());
		if (!c.text.empty())
			dir.write(mission.file, c.text);
		const Snapshot before = Snapshot::take(1);
		// A non-null sentinel (the variable's own address) shows whether a failed load resets
		// background to null.
		background = reinterpret_cast<SDL_Surface*>(&background);
		EXPECT_FALSE(load()) << c.what;
		EXPECT_EQ(background, nullptr) << c.what;
		if (background == reinterpret_cast<SDL_Surface*>(&background))
			background = nullptr;
		EXPECT_TRUE(Snapshot::take(1) == before) << c.what;
		std::string lines = remarks();
		if (c.lines.size() && c.lines.back() == '*') {
			// For "*" cases the head must match and exactly two newlines must follow: the head's
			// and one reason line whose text may vary.
			const std::string head = c.lines.substr(0, c.lines.size() - 1);
			EXPECT_EQ(lines.compare(0, head.size(), head), 0) << c.what << ": " << lines;
			// One reason line after it.
			EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << c.what << ": " << lines;
		} else {
			EXPECT_EQ(lines, c.lines) << c.what;
		}
	}

	// No hull at the tier or below: a line, and nothing changes.
	env.shipFactory = ComponentFactory();
	env.shipFactory.addDef(hullDef(1), 3);
	writeMap(good);
	const Snapshot before = Snapshot::take(1);
	EXPECT_FALSE(load());
	EXPECT_TRUE(Snapshot::take(1) == before);
	EXPECT_EQ(remarks(), prefix + "no hull of tier 0 or below for a ship.\n");

	// The same map with a hull loads, and the earlier junk goes.
	env.shipFactory.addDef(hullDef(1), 0);
	ASSERT_TRUE(load());
	ASSERT_EQ(env.junk->size(), 1);
	EXPECT_EQ((*env.junk)[0]->id, 9);
	// Walls are added to the existing list, so the old wall stays at index 0; the junk list is
	// replaced, so the old junk is gone.
	EXPECT_EQ(env.walls->size(), 2);
	EXPECT_EQ((*env.walls)[0], oldWall);
	EXPECT_EQ(env.playerShips[0]->getTeam(), 1);
	// The Player element replaces the team 3 and id 42 set above.
	EXPECT_EQ(env.playerShips[0]->id, 0);
}

TEST_F(MapLoading, AMapAskingForMoreThanABattleRunsIsRefused)
{
	ASSERT_TRUE(writeSolidPng(dir.file("pics/rock.png"), 8, 8, 10, 20, 30));
	auto repeated = [](const std::string& element, int n) {
		std::string text;
		for (int i = 0; i < n; ++i)
			text += element;
		return text;
	};
	const std::string junk = "<Junk x=\"5\" y=\"5\" picName=\"rock.png\" mass=\"1\" radius=\"1\" velx=\"0\" "
							 "vely=\"0\" hp=\"1\" dustR=\"0\" dustG=\"0\" dustB=\"0\"/>";
	auto objectives = [&](int n) {
		// n counts the AND root too: the root plus 300 children asks for 301 objectives, so every
		// node of a tree counts toward the limit.
		return "<Objective type=\"AND\">" + repeated("<Objective type=\"TimeAfter\" time=\"9\"/>", n - 1) +
			"</Objective>";
	};
	const std::string prefix = "Failed to load map: maps/test.brm: ";
	const struct {
		const char* what;
		std::string contents;
		int width, height;
		std::string refusal; // empty: the map loads
	} cases[] = {
		{"301 fighters", repeated(shipAt, 301), 3000, 2000,
			"the map asks for 301 fighters; a battle runs 300 at most."},
		{"301 walls", repeated("<Item type=\"0\"/>", 301), 3000, 2000,
			"the map asks for 301 walls; a battle runs 300 at most."},
		{"301 pieces of junk", repeated(junk, 301), 3000, 2000,
			"the map asks for 301 pieces of junk; a battle runs 300 at most."},
		{"301 objectives", objectives(301), 3000, 2000, "the map asks for 301 objectives; a battle runs 300 at most."},
		{"40001 px wide", "", 40001, 2000, "the world is 40001 x 2000 px; a battle runs on 40000 x 40000 at most."},
		{"40001 px high", "", 3000, 40001, "the world is 3000 x 40001 px; a battle runs on 40000 x 40000 at most."},
		{"all at the limits",
			repeated(shipAt, 300) + repeated("<Item type=\"0\"/>", 300) + repeated(junk, 300) + objectives(300), 40000,
			40000, ""},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		writeMap(c.contents, c.width, c.height);
		const Snapshot before = Snapshot::take(1);
		std::string why;
		testing::internal::CaptureStdout();
		// The extra argument receives the refusal text without the "Failed to load map" prefix.
		const bool loaded = levelSetup(background, env.numPlayers, 0, mission, &loading, &why);
		printed = testing::internal::GetCapturedStdout();
		// A refused case changes nothing, so it needs no freeLoaded before the next case.
		if (!c.refusal.empty()) {
			EXPECT_FALSE(loaded);
			EXPECT_TRUE(Snapshot::take(1) == before);
			EXPECT_EQ(remarks(), prefix + c.refusal + "\n");
			EXPECT_EQ(why, c.refusal);
			continue;
		}
		ASSERT_TRUE(loaded) << printed;
		// Everything at exactly 300 and a 40000 x 40000 world is allowed.
		EXPECT_EQ(env.cpuFighters->size(), 300);
		EXPECT_EQ(env.junk->size(), 300);
		EXPECT_EQ(env.width, 40000);
		freeLoaded();
	}
}

namespace {

// Every kind of part at a tier, the hull with the given maximum.
void fillTier(ComponentFactory& factory, int tier, int hpMax)
{
	// Each part at the tier has a fixed definition; only the hull's hp differs, so it tells which
	// factory and tier a fighter was equipped from.
	factory.addDef(hullDef(hpMax), tier);
	factory.addDef(stealthDef(1, 1, 1, 1, 1), tier);
	factory.addDef(reactorDef(1, 0, 100), tier);
	factory.addDef(shieldGenDef(1, 10, 100), tier);
	factory.addDef(radarDef(100, 1, 1), tier);
	factory.addDef(boostersDef(1, 1), tier);
	factory.addDef(engineDef(1, 100, 1, 1), tier);
	factory.addDef(weaponDef(1, 0, 1, 1), tier);
}

WeaponBase* makeTestWeapon(const WeaponDef& def, bool)
{
	// The bool is ignored; every weapon is a TestWeapon.
	return new TestWeapon(def);
}

// With the game's picture tables and test weapons.
class MapFighterKinds : public MapLoading {
protected:
	void SetUp() override
	{
		MapLoading::SetUp();
		// The picture tables must be written into the working folder before initImages reads them.
		ASSERT_TRUE(writeImageTableTree(dir.path()));
		ASSERT_TRUE(initImages());
		savedMaker = ComponentFactory::weaponMaker;
		// weaponMaker is global, so it is restored in TearDown before the base fixture runs.
		ComponentFactory::weaponMaker = makeTestWeapon;
		env.shipFactory = ComponentFactory();
		env.droneFactory = ComponentFactory();
		// Ship parts exist only at tier 1 (hull 300), and drone parts at tiers 0 (hull 50) and 1
		// (hull 60), so each fighter's hull shows the factory and tier it used.
		fillTier(env.shipFactory, 1, 300);
		fillTier(env.droneFactory, 0, 50);
		fillTier(env.droneFactory, 1, 60);
		mission.cpuTier = 1;
		mission.droneTier = 0;
	}
	void TearDown() override
	{
		ComponentFactory::weaponMaker = savedMaker;
		MapLoading::TearDown();
		// The images are released last, after the loaded fighters that use them have been freed.
		images.doneAll();
	}
	// -1 when the fighter has no hull.
	int hullMax(FightingObject* f) { return f->getHull() ? f->getHull()->hpMax.get() : -1; }

	WeaponBase* (*savedMaker)(const WeaponDef&, bool) = nullptr;
};

} // namespace

TEST_F(MapFighterKinds, EachKindWithItsPictureFactoryAndParts)
{
	writeMap("<FightingObject type=\"ship\" x=\"1\" y=\"1\"/>"
			 "<FightingObject type=\"drone\" x=\"2\" y=\"2\"/>"
			 "<FightingObject type=\"turret\" x=\"3\" y=\"3\"/>");
	std::set<int> shipPictures;
	for (unsigned seed = 1; seed <= 30; ++seed) {
		freeLoaded();
		std::srand(seed);
		ASSERT_TRUE(load());
		ASSERT_EQ(env.cpuFighters->size(), 3);
		auto* ship = dynamic_cast<Ship*>(fighter(0));
		auto* drone = dynamic_cast<Drone*>(fighter(1));
		auto* turret = dynamic_cast<Turret*>(fighter(2));
		ASSERT_TRUE(ship && typeid(*ship) == typeid(Ship));
		ASSERT_TRUE(drone);
		ASSERT_TRUE(turret);
		shipPictures.insert(ship->imageBlock.id);
		EXPECT_GE(ship->imageBlock.id, 100);
		EXPECT_LE(ship->imageBlock.id, 110);
		EXPECT_EQ(drone->imageBlock.id, 111);
		// Ships draw pictures 100 to 110, drones always get 111 and turrets 200.
		EXPECT_EQ(turret->imageBlock.id, 200);
		EXPECT_EQ(turret->kind, KIND_TURRET);

		// Ship: the ship factory at the mission's cpuTier, every slot.
		EXPECT_EQ(hullMax(ship), 300);
		EXPECT_TRUE(ship->stealth && ship->reactor && ship->shieldGen && ship->radar && ship->boosters &&
			ship->engine && ship->weapon1 && ship->weapon2);
		EXPECT_EQ(ship->special, nullptr);
		// Drone: the drone factory at droneTier, no shield generator or second weapon.
		EXPECT_EQ(hullMax(drone), 50);
		EXPECT_TRUE(
			drone->stealth && drone->reactor && drone->radar && drone->boosters && drone->engine && drone->weapon1);
		EXPECT_EQ(drone->shieldGen, nullptr);
		EXPECT_EQ(drone->weapon2, nullptr);
		EXPECT_GE(drone->credits, 10);
		EXPECT_LE(drone->credits, 100);
		// Turret: the drone factory at cpuTier; an engine in its slot, no boosters.
		EXPECT_EQ(hullMax(turret), 60);
		EXPECT_TRUE(turret->stealth && turret->reactor && turret->shieldGen && turret->radar && turret->engine &&
			turret->weapon1 && turret->weapon2);
		EXPECT_EQ(turret->boosters, nullptr);
		EXPECT_GE(turret->credits, 100);
		EXPECT_LE(turret->credits, 1000);
	}
	EXPECT_GT(shipPictures.size(), 5u);
}

TEST_F(MapFighterKinds, AMissingTierTakesTheNearestLowerHull)
{
	// The ship factory has parts only at tier 1, so tier 3 must fall back to a lower tier.
	mission.cpuTier = 3;
	writeMap("<FightingObject type=\"ship\" x=\"1\" y=\"1\"/>");
	ASSERT_TRUE(load());
	EXPECT_EQ(remarks(), "");
	FightingObject* ship = fighter(0);
	EXPECT_EQ(hullMax(ship), 300);
	// Only the hull comes from the lower tier; the engine and weapons are left out, and no line is
	// printed.
	EXPECT_EQ(ship->getEngine(), nullptr);
	EXPECT_EQ(ship->getWeapon(1), nullptr);
}

TEST(MapHulls, TheNearestLowerTierWithHulls)
{
	ComponentFactory factory;
	int chosen = 99;
	// An empty factory finds nothing, and chosen keeps its old value.
	EXPECT_FALSE(hullTierFor(factory, 0, chosen));
	EXPECT_FALSE(hullTierFor(factory, -1, chosen));
	factory.addDef(hullDef(1), 1);
	factory.addDef(hullDef(1), 4);
	// operator[] makes an entry for tier 3 that holds no hull, and the search passes over it, so
	// tier 3 resolves to 1.
	factory.hullDefs[3]; // a tier without definitions
	const struct {
		int tier;
		bool found;
		int chosen;
	} cases[] = {{0, false, 99}, {1, true, 1}, {2, true, 1}, {3, true, 1}, {4, true, 4}, {9, true, 4}, {-1, true, -1}};
	for (const auto& c : cases) {
		chosen = 99;
		EXPECT_EQ(hullTierFor(factory, c.tier, chosen), c.found) << c.tier;
		EXPECT_EQ(chosen, c.chosen) << c.tier;
	}
}

// Drones and turrets take their parts from the drone factory, ships from the
// ship factory; each kind is its own class.
TEST_F(MapLoading, DronesAndTurretsAreEquippedFromTheDroneFactory)
{
	writeMap(std::string(shipAt) +
		"<FightingObject type=\"drone\" x=\"300\" y=\"400\" team=\"2\"/>"
		"<FightingObject type=\"turret\" x=\"500\" y=\"600\" team=\"2\"/>");
	ASSERT_TRUE(load());
	ASSERT_EQ(env.cpuFighters->size(), 3);
	const char* kinds[] = {"Ship", "Drone", "Turret"};
	// The ship's hull comes from the ship factory (100); the drone's and turret's come from the
	// drone factory (50).
	const int hulls[] = {100, 50, 50};
	for (int i = 0; i < 3; ++i) {
		FightingObject* f = fighter(i);
		// Each kind is told apart by its dynamic type's name, which holds the class name.
		EXPECT_NE(std::string(typeid(*f).name()).find(kinds[i]), std::string::npos) << kinds[i];
		ASSERT_NE(f->getHull(), nullptr) << kinds[i];
		EXPECT_EQ(f->getHP(), hulls[i]) << kinds[i];
	}
}

namespace {

// A map fighter's own Ship record as a ship saves it, with a hull and an
// engine, and its own name, mass and colours.
std::string shipRecord()
{
	// The saved record holds only a 321-hp hull and an engine with top speed 250; every other slot
	// is empty.
	Ship record(100, nullptr, "record");
	record.setHull(new Hull(hullDef(321)));
	record.setEngine(new Engine(engineDef(5, 250, 1, 1)));
	TiXmlElement parent("Parent");
	record.saveToXML(&parent);
	TiXmlElement* ship = parent.FirstChildElement("Ship");
	ship->SetAttribute("name", "Vex");
	ship->SetAttribute("mass", "22.5");
	ship->SetAttribute("imageIndex", 104);
	// 300 does not fit a colour byte; the test below expects 44, which is 300 - 256.
	ship->SetAttribute("detailR", 300);
	TiXmlPrinter printer;
	// TiXmlPrinter turns the Ship element alone into text, without the Parent wrapper.
	ship->Accept(&printer);
	return printer.CStr();
}

} // namespace

TEST_F(MapFighterKinds, AnEmbeddedShipTakesItsRecordsParts)
{
	// The embedded record supplies the name, mass, picture, colours and parts. Position, job, team
	// and id come from the FightingObject element around it.
	writeMap("<FightingObject type=\"embedded\" x=\"40\" y=\"50\" job=\"brute\" team=\"2\" id=\"7\">" + shipRecord() +
		"</FightingObject>");
	ASSERT_TRUE(load());
	EXPECT_EQ(remarks(), "");
	ASSERT_EQ(env.cpuFighters->size(), 1);
	auto* ship = dynamic_cast<Ship*>(fighter(0));
	ASSERT_NE(ship, nullptr);
	EXPECT_EQ(ship->name, "Vex");
	EXPECT_FLOAT_EQ(ship->mass, 22.5f);
	EXPECT_EQ(ship->imageBlock.id, 104);
	EXPECT_EQ(ship->detailColor.r, 44);
	EXPECT_EQ(hullMax(ship), 321);
	ASSERT_NE(ship->engine, nullptr);
	EXPECT_FLOAT_EQ(ship->engine->topSpeed.get(), 250);
	// Slots the record leaves empty stay empty; none are filled from the factories.
	EXPECT_EQ(ship->stealth, nullptr);
	EXPECT_EQ(ship->weapon1, nullptr);
	EXPECT_EQ(ship->x, 40);
	EXPECT_EQ(ship->getTeam(), 2);
	EXPECT_EQ(ship->id, 7);
	EXPECT_EQ(pilot(0)->object, ship);
}
