// A battle from set-up to tear-down around a stand-in battle loop: the
// battle state that the loop finds, what the tear-down deletes and keeps,
// the outcome, and a map that does not load.
#include "frontend/BattleSetup.h"

#include "battle/ComputerPlayer.h"
#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "battle/Junk.h"
#include "battle/Objective.h"
#include "battle/Powerup.h"
#include "battle/Quadtree.h"
#include "battle/Ship.h"
#include "battle/TeamColors.h"
#include "battle/Wall.h"
#include "components/ComponentFactory.h"
#include "components/Hull.h"
#include "components/Special.h"
#include "frontend/Popup.h"
#include "media/core/FTimer.h"
#include "media/core/Video.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageTables.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "support/BattleHarness.h"
#include "support/GameCopy.h"
#include "support/StartedGame.h"
#include "support/MenuScript.h"
#include "support/ShipFixture.h"
#include "support/TestFont.h"
#include "support/TestParts.h"
#include "support/TestPictures.h"
#include "weapons/Projectile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// What happened, in order, across one battle.
std::vector<std::string> events;

// Records its reset and end calls, showing when set-up and tear-down reach the ship's special.
class RecordingSpecial : public Special {
public:
	RecordingSpecial() : Special(specialDef("Recording", 0, 0, 0, 1)) {}
	void comp(FightingObject*) override {}
	void saveComponent(TiXmlElement*) override {}
	void buttonDown(FightingObject*, CObject*) override {}
	void reset(FightingObject*) override { events.push_back("special reset"); }
	void end(FightingObject*) override { events.push_back("special end"); }
};

// Logs reset and deletion under its label, so the held powerup and the loose one can be told apart
// in events.
class RecordingPowerup : public Powerup {
public:
	explicit RecordingPowerup(const std::string& name) : Powerup(0, 0, 0, 0, 0), label(name) {}
	~RecordingPowerup() override { events.push_back(label + " deleted"); }
	std::string label;
	void comp(FightingObject*) override {}
	void draw(int) override {}
	void start(FightingObject*) override {}
	void reset(FightingObject*) override { events.push_back(label + " reset"); }
};

// Reports a fixed answer from liveResult in place of the map's objective, and logs its deletion.
class RecordingObjective : public Objective {
public:
	explicit RecordingObjective(int answer) : answer(answer) {}
	~RecordingObjective() override { events.push_back("objective deleted"); }
	int answer;

protected:
	int liveResult() override { return answer; }
};

// Logs its deletion, so tests can count how often the tear-down deleted it.
class RecordingProjectile : public Projectile {
public:
	~RecordingProjectile() override { events.push_back("projectile deleted"); }
};

class RecordingPilot : public ComputerPlayer {
public:
	RecordingPilot() : ComputerPlayer("brute") {}
	~RecordingPilot() override { events.push_back("pilot deleted"); }
};

// What the stand-in battle loop does with the battle state it finds.
std::function<void()> duringBattle;

// Used as the battle loop: it frees the background surface it is handed, records 'battle', runs
// whatever the test put in duringBattle and returns 0.
int standInBattle(SDL_Surface* background, HumanPlayer**, int)
{
	SDL_FreeSurface(background);
	events.push_back("battle");
	if (duringBattle)
		duringBattle();
	return 0;
}

// The same relative path is written by writeMap and set as the mission file.
const char* const mapFile = "maps/test.brm";

// Battles of a map written into a fresh working folder, with the image
// tables of the generated picture tree, the test glyph sheet as the menu
// font and tier-0 hulls for the map's fighters. The results screen is closed
// with Return as soon as it shows.
class BattleSetUp : public ShipTest {
protected:
	void SetUp() override
	{
		ShipTest::SetUp();
		sheet = makeTestSheet();
		ASSERT_TRUE(RS20Font.load(screen, sheet));
		bindGameButtons();
		env.detail = 0;
		env.shipFactory.addDef(hullDef(100), 0);
		env.droneFactory.addDef(hullDef(50), 0);
		env.mission.file = mapFile;
		// Every battle in this fixture goes through standInBattle. TearDown puts back
		// previousLoop, which was captured when the fixture was built and so holds the loop from
		// before this replacement.
		battleLoop = standInBattle;
		events.clear();
		duringBattle = nullptr;
		// A fixed seed keeps any random choice during set-up the same from run to run.
		std::srand(99);
	}
	void TearDown() override
	{
		// The loop is restored first. Team data, junk, mission and factories are cleared before
		// ShipTest's own tear-down, and the glyph sheet is freed last, after the font loaded from
		// it is replaced.
		battleLoop = previousLoop;
		duringBattle = nullptr;
		freeTeamData();
		freeJunk();
		env.mission = Mission();
		env.shipFactory = ComponentFactory();
		env.droneFactory = ComponentFactory();
		humans.clear();
		ShipTest::TearDown();
		RS20Font = Typerra();
		SDL_FreeSurface(sheet);
	}

	// A player with a ship of a 200-point hull in the slot.
	HumanPlayer* addPlayer(int slot)
	{
		// humans owns the player and env.players holds only the raw pointer, so slots must be
		// reset whenever humans is cleared, as the first test does.
		humans.emplace_back(new HumanPlayer("Pilot " + std::to_string(slot), 0));
		HumanPlayer* player = humans.back().get();
		Ship* ship = new Ship(100, player, "ship " + std::to_string(slot));
		ship->setHull(new Hull(hullDef(200)));
		player->object = ship;
		env.players[slot] = player;
		return player;
	}
	void writeMap(const std::string& contents)
	{
		dir.write(mapFile,
			"<BRT_Map><Version value=\"1\"/><Level width=\"3000\" height=\"2000\">" + contents + "</Level></BRT_Map>");
	}
	// One battle, the results screen closed by Return.
	bool play(int count = 1)
	{
		bool won = false;
		MenuScript script;
		// The script answers the results screen by logging 'results' and pressing Return. ran is
		// false when the script did not play out, and failure() says why.
		script.on("results").call([] { events.push_back("results"); }).press(SDLK_RETURN);
		const bool ran = script.run([&] { won = startGame(env.players, count, 0); });
		EXPECT_TRUE(ran) << script.failure();
		return won;
	}
	static std::string ship(int team, int x = 100, int y = 200)
	{
		return "<FightingObject type=\"ship\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
			"\" job=\"brute\" team=\"" + std::to_string(team) + "\"/>";
	}
	static std::string humanTeam(int id, int team)
	{
		return "<Player id=\"" + std::to_string(id) + "\" team=\"" + std::to_string(team) + "\"/>";
	}
	// Copies a List into a vector for comparison; a null list gives an empty vector.
	static std::vector<FightingObject*> contents(List<FightingObject*>* list)
	{
		std::vector<FightingObject*> out;
		for (int i = 0; list && i < list->size(); ++i)
			out.push_back((*list)[i]);
		return out;
	}

	SDL_Surface* sheet = nullptr;
	std::vector<std::unique_ptr<HumanPlayer>> humans;
	BattleLoopFunction previousLoop = battleLoop;
};

// SDL_Rect has no equality operator, so views are compared field by field.
bool sameRect(const SDL_Rect& a, const SDL_Rect& b)
{
	return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

} // namespace

// Players in any slots end up at the front of env.players in slot order, each with its ship in
// playerShips. One player gets the full 800x480 view, two get side-by-side 400x480 halves, and
// three or four get 400x240 quarters filled left to right, then top to bottom. Each camera centres
// its view on the ship: with two players, a ship at x 1000 gives camX 1000 - 200 = 800.
TEST_F(BattleSetUp, PlayersMoveToTheFrontAndEachGetsAViewAndACamera)
{
	struct Case {
		std::vector<int> slots;
		std::vector<SDL_Rect> views;
	} cases[] = {
		{{2}, {{0, 0, 800, 480}}},
		{{1, 3}, {{0, 0, 400, 480}, {400, 0, 400, 480}}},
		{{0, 2, 3}, {{0, 0, 400, 240}, {400, 0, 400, 240}, {0, 240, 400, 240}}},
		{{0, 1, 2, 3}, {{0, 0, 400, 240}, {400, 0, 400, 240}, {0, 240, 400, 240}, {400, 240, 400, 240}}},
	};
	writeMap(ship(1));
	for (const Case& c : cases) {
		const int n = int(c.slots.size());
		SCOPED_TRACE(n);
		humans.clear();
		// humans.clear() deleted the previous case's players, so every slot is emptied before the
		// new ones go in.
		std::fill(env.players, env.players + 4, nullptr);
		std::vector<HumanPlayer*> placed;
		for (int slot : c.slots)
			placed.push_back(addPlayer(slot));
		env.numPlayers = n;
		// Checked while the battle loop runs, because the tear-down changes this state afterwards.
		duringBattle = [&] {
			for (int i = 0; i < 4; ++i)
				EXPECT_EQ(env.players[i], i < n ? placed[i] : nullptr);
			for (int i = 0; i < n; ++i) {
				FightingObject* s = placed[i]->object;
				EXPECT_EQ(env.playerShips[i], s);
				EXPECT_TRUE(sameRect(env.views[i], c.views[i])) << "view " << i;
				EXPECT_EQ(env.camX[i], int(s->x) - c.views[i].w / 2);
				EXPECT_EQ(env.camY[i], int(s->y) - c.views[i].h / 2);
			}
		};
		play(n);
	}
}

// The game mode decides the teams and how many team lists, arrows and pod pictures are built. In
// mode 2 the highest team in play sets the list count, so teams 1 and 3 give four lists. Mode 1
// puts the human on team 2 and computers on team 1. Mode 0 puts everyone on team 0 and builds no
// team lists.
TEST_F(BattleSetUp, TeamsListsAndPicturesFollowTheGameMode)
{
	struct Case {
		const char* name;
		int mode;
		int humanTeam;
		std::vector<int> mapTeams;
		int lists, topTeam, arrows, pods;
	} cases[] = {
		{"map teams 0, 1, 2", 2, 0, {1, 2}, 3, 1, 3, 3},
		{"map teams 1, 3", 2, 1, {3, 3}, 4, 2, 4, 4},
		{"map of team 0 only", 2, 0, {0}, 1, -1, 1, 1},
		{"humans against computers", 1, 0, {}, 3, 2, 4, 4},
		{"everyone against everyone", 0, 5, {}, 0, 0, 1, 18},
	};
	HumanPlayer* human = addPlayer(0);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		env.gameMode = c.mode;
		std::string map = humanTeam(0, c.humanTeam);
		for (int t : c.mapTeams)
			map += ship(t);
		writeMap(map);
		human->object->setTeam(c.humanTeam);
		duringBattle = [&] {
			ASSERT_EQ(teamListCount(), c.lists);
			EXPECT_EQ(env.topTeam, c.topTeam);
			ASSERT_EQ(teamArrowCount(), c.arrows);
			ASSERT_EQ(EPodImageCount, c.pods);
			EXPECT_EQ(env.teamFighters == nullptr, c.lists == 0);
			// Every fighter of a team above 0 is in its team's list, and only there.
			std::vector<FightingObject*> all = contents(env.fighters);
			for (FightingObject* f : all) {
				const int team = f->getTeam();
				if (c.mode == 0) {
					EXPECT_EQ(team, 0);
				}
				if (c.mode == 1) {
					EXPECT_EQ(team, f == human->object ? 2 : 1);
				}
				for (int t = 0; t < c.lists; ++t) {
					const std::vector<FightingObject*> members = contents(&env.teamFighters[t]);
					const bool in = std::find(members.begin(), members.end(), f) != members.end();
					EXPECT_EQ(in, t == team && team > 0) << "team " << t;
				}
			}
			// The magenta middle of each picture takes its team's colour.
			for (int t = 0; t < c.arrows; ++t) {
				SDL_Surface* arrow = env.teamArrows[t];
				ASSERT_NE(arrow, nullptr);
				// The alpha bits are masked off so that only the colour is compared.
				const Uint32 colour = ~arrow->format->Amask;
				EXPECT_EQ(testPixel(arrow, 2, 2) & colour,
					QLO_ConvertColor(RGB_getFormat(), teamColor(t), arrow->format) & colour);
			}
			for (int t = 0; t < c.pods; ++t) {
				SDL_Surface* pod = EPodImage[t];
				ASSERT_NE(pod, nullptr);
				EXPECT_EQ(getEPodImage(t), pod);
				// Pods are compared on their low 24 bits and must also be colour-keyed on black.
				EXPECT_EQ(testPixel(pod, 2, 2) & 0xffffff,
					QLO_ConvertColor(RGB_getFormat(), teamColor(t), pod->format) & 0xffffff);
				EXPECT_TRUE(pod->flags & SDL_SRCCOLORKEY);
				EXPECT_EQ(pod->format->colorkey, SDL_MapRGB(pod->format, 0, 0, 0));
			}
		};
		play();
	}
}

// The grid holds the human ship, placed first, and the three map ships, each at its current
// position, with targetW and targetH of 100.
TEST_F(BattleSetUp, TheGridHoldsEveryFighterInPlayWhereItIs)
{
	HumanPlayer* human = addPlayer(0);
	writeMap(ship(1, 100, 200) + ship(2, 2900, 1900) + ship(0, 1500, 1000));
	duringBattle = [&] {
		ASSERT_NE(env.grid, nullptr);
		const std::vector<FightingObject*> all = contents(env.fighters);
		ASSERT_EQ(all.size(), 4u);
		EXPECT_EQ(all[0], human->object);
		EXPECT_EQ(env.grid->positions.size(), all.size());
		for (FightingObject* f : all) {
			ASSERT_EQ(env.grid->positions.count(f), 1u);
			EXPECT_EQ(env.grid->positions[f].x, f->x);
			EXPECT_EQ(env.grid->positions[f].y, f->y);
		}
		EXPECT_EQ(env.grid->targetW, 100);
		EXPECT_EQ(env.grid->targetH, 100);
	};
	play();
}

// The special is reset before the battle loop runs and ended only after the results screen. A
// powerup picked up during the battle is then reset and deleted, and the ship holds none.
TEST_F(BattleSetUp, SpecialsAreResetBeforeTheBattleAndEndedAfterTheResults)
{
	HumanPlayer* human = addPlayer(0);
	static_cast<Ship*>(human->object)->setSpecial(new RecordingSpecial());
	writeMap(ship(1));
	duringBattle = [&] { human->object->setPowerup(new RecordingPowerup("held")); };
	play();
	const std::vector<std::string> expected = {"battle", "results", "special end", "held reset", "held deleted"};
	ASSERT_GE(events.size(), 1u);
	EXPECT_EQ(events.front(), "special reset");
	EXPECT_EQ(std::vector<std::string>(events.begin() + 1, events.end()), expected);
	EXPECT_EQ(human->object->getPowerup(), nullptr);
}

// Fills the battle with objects of each kind. After it, every list is empty, the grid is gone and
// each recorded object was deleted exactly once. Both weapons put on the computer ships were
// destroyed, and the human ship has its hull's 200 points back.
TEST_F(BattleSetUp, TheTearDownDeletesTheBattlesObjectsAndKeepsTheHumanShips)
{
	HumanPlayer* human = addPlayer(0);
	FightingObject* humanShip = human->object;
	human->credits = 70;
	writeMap(ship(1) + ship(2) +
		"<Item type=\"1\" x=\"500\" y=\"600\" name=\"w\" r=\"1\" g=\"2\" b=\"3\" picName=\"wall.png\" rectX=\"0\" "
		"rectY=\"0\" rectW=\"8\" rectH=\"8\" mass=\"100\" radius=\"25\" velx=\"0\" vely=\"0\" hp=\"50\" "
		"indestructible=\"1\" wallType=\"1\" dustR=\"9\" dustG=\"8\" dustB=\"7\"/>");
	ASSERT_TRUE(writeSolidPng(dir.file("pics/wall.png"), 8, 8, 10, 20, 30));
	const int weaponsGone = TestWeapon::destroyed;
	duringBattle = [&] {
		// The human's 70 credits are visible on its ship during the battle.
		EXPECT_EQ(humanShip->credits, 70);
		EXPECT_EQ(env.walls->size(), 1);
		EXPECT_EQ(env.cpuFighters->size(), 2);
		for (int i = 0; i < env.cpuFighters->size(); ++i)
			(*env.cpuFighters)[i]->setWeapon(1, new TestWeapon());
		env.computers->add(new RecordingPilot());
		env.projectiles->add(new RecordingProjectile());
		env.powerups->add(new RecordingPowerup("free"));
		// An explosion still running when the battle ends.
		env.animations->add(new AnimationXYT(animation[0], animationNumFrames[0], 300, 300, 1));
		// The map's objective is replaced by one that stays running, so its deletion can be
		// counted.
		delete (*env.objectives)[0];
		(*env.objectives)[0] = new RecordingObjective(Objective::Running);
		// A wrecked hull, which the tear-down must restore to full points.
		humanShip->getHull()->hp = -20;
	};
	play();

	EXPECT_EQ(TestWeapon::destroyed - weaponsGone, 2);
	for (const char* gone : {"pilot deleted", "projectile deleted", "free deleted", "objective deleted"})
		EXPECT_EQ(std::count(events.begin(), events.end(), gone), 1) << gone;
	EXPECT_EQ(env.walls->size(), 0);
	EXPECT_EQ(env.projectiles->size(), 0);
	EXPECT_EQ(env.powerups->size(), 0);
	EXPECT_EQ(env.animations->size(), 0);
	EXPECT_EQ(env.bgObjects->size(), 0);
	EXPECT_EQ(env.cpuFighters->size(), 0);
	EXPECT_EQ(env.computers->size(), 0);
	EXPECT_EQ(env.objectives->size(), 0);
	EXPECT_EQ(env.allFighters->size(), 0);
	EXPECT_EQ(env.grid, nullptr);
	// The human ship stays, reset, and is the only fighter still in play.
	EXPECT_EQ(human->object, humanShip);
	EXPECT_EQ(humanShip->getHull()->hp, 200);
	EXPECT_EQ(contents(env.fighters), std::vector<FightingObject*>{humanShip});
}

// startGame reports a win only when the objective answers Complete; Running and Failed both count
// as a loss.
TEST_F(BattleSetUp, TheOutcomeIsReadFromTheObjectivesAfterTheBattle)
{
	addPlayer(0);
	writeMap(ship(1));
	for (int answer : {Objective::Complete, Objective::Running, Objective::Failed}) {
		SCOPED_TRACE(answer);
		duringBattle = [&] {
			delete (*env.objectives)[0];
			(*env.objectives)[0] = new RecordingObjective(answer);
		};
		EXPECT_EQ(play(), answer == Objective::Complete);
	}
}

// No map has been written yet, so loading fails. The notice is closed with Return, startGame
// returns false and the printed message names the map file. The fighter lists and events are
// untouched, which shows the battle loop never ran.
TEST_F(BattleSetUp, AMapThatDoesNotLoadLeavesTheBattleStateAsItWas)
{
	HumanPlayer* human = addPlayer(0);
	Ship leftover(100, nullptr, "leftover");
	env.allFighters->add(&leftover);
	// The pilot is told, and closes the notice.
	MenuScript script;
	script.on("popup", 1).press(SDLK_RETURN, 13);
	bool won = true;
	testing::internal::CaptureStdout();
	EXPECT_TRUE(script.run([&] { won = startGame(env.players, 1, 0); })) << script.failure();
	const std::string printed = testing::internal::GetCapturedStdout();
	EXPECT_FALSE(won);
	EXPECT_NE(printed.find("The battle map " + env.mission.file + " could not be loaded: "), std::string::npos)
		<< printed;
	EXPECT_EQ(contents(env.allFighters), std::vector<FightingObject*>{&leftover});
	EXPECT_EQ(contents(env.fighters), std::vector<FightingObject*>{});
	EXPECT_TRUE(events.empty());
	// leftover lives on the stack, so it leaves the list before the next battle can touch it.
	env.allFighters->clear();

	// With the map present the same player plays normally, and its ship appears in allFighters
	// once, not again from the failed attempt.
	writeMap(ship(1));
	duringBattle = [&] {
		const std::vector<FightingObject*> all = contents(env.allFighters);
		EXPECT_EQ(std::count(all.begin(), all.end(), human->object), 1);
	};
	play();
	EXPECT_EQ(events.front(), "battle");
}

// Plays fifteen battles and reads the heap in use with mallinfo2 after the fifth; the ten after it
// may add less than 1024 bytes. The address sanitizer uses its own allocator, so the check is
// skipped there.
TEST_F(BattleSetUp, TenBattlesInARowLeaveTheHeapFlat)
{
#if defined(__SANITIZE_ADDRESS__)
	GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
#endif
	addPlayer(0);
	writeMap(ship(1) + ship(2) + ship(3));
	duringBattle = [&] { env.powerups->add(new RecordingPowerup("free")); };
	// The first battles fill the allocator's caches and the lasting buffers;
	// after them the heap in use moves by a few hundred bytes either way.
	// One picture or list left behind per battle adds several kilobytes.
	size_t warm = 0;
	for (int i = 0; i < 15; ++i) {
		events.clear();
		play();
		if (i == 4)
			warm = mallinfo2().uordblks;
	}
	const long grown = long(mallinfo2().uordblks) - long(warm);
	EXPECT_LT(grown, 1024) << "over ten battles";
}

namespace {

// Whole battles through the battle loop in a copy of the game folder with
// the game started, on the menu script's fake clock.
class WholeBattle : public StartedGame {
protected:
	void SetUp() override
	{
		StartedGame::SetUp();
		// A fatal failure in the started game's set-up leaves no game to add a player to.
		if (HasFatalFailure())
			return;
		// Shutdown deletes the player.
		HumanPlayer* player = new HumanPlayer("Pilot", 0);
		Ship* ship = new Ship(100, player, "Pilot");
		ship->setHull(new Hull(hullDef(200)));
		player->object = ship;
		env.players[0] = player;
		env.numPlayers = 1;
		// Map-teams mode, with a mission file relative to the copied game folder.
		env.gameMode = MODE_MAP_TEAMS;
		env.mission.file = "maps/setup_test.brm";
	}
	// A map where the player's team 1 meets the given computer ships.
	void writeMap(const std::string& enemies)
	{
		// Writes a 2000 by 2000 level with the player on team 1, followed by the given enemies.
		std::ofstream(env.mission.file) << "<BRT_Map><Version value=\"1\"/><Level width=\"2000\" height=\"2000\">"
										   "<Player id=\"0\" team=\"1\"/>"
										<< enemies << "</Level></BRT_Map>";
	}
	// A battle left through the pause popup's Quit at the battle frame; the
	// results screen is closed with Return.
	bool quitAt(int frame)
	{
		MenuScript script;
		script.on("battle", frame).press(SDLK_LCTRL);
		// The popup is laid out with the same font and labels as the pause popup, so the click
		// lands in the middle of its third button, Quit.
		const PopupLayout box = layOutPopup(RS20Font, "Paused", {"Resume", "Mute", "Quit"});
		const SDL_Rect& quit = box.buttons[2];
		script.on("popup", 1).click(box.x0 + quit.x + quit.w / 2, box.y0 + quit.y + quit.h / 2);
		script.on("results").press(SDLK_RETURN);
		bool won = false;
		EXPECT_TRUE(script.run([&] { won = startGame(env.players, 1, 0); })) << script.failure();
		return won;
	}
};

} // namespace

// A team-2 drone is still in play at frame 5, so quitting loses and the win count stays 0.
TEST_F(WholeBattle, QuitBeforeTheDecisionIsALoss)
{
	writeMap("<FightingObject type=\"drone\" x=\"1500\" y=\"1500\" job=\"brute\" team=\"2\"/>");
	EXPECT_FALSE(quitAt(5));
	EXPECT_EQ(env.players[0]->wins, 0);
}

TEST_F(WholeBattle, QuitDuringTheClosingBannerOfAWonBattleIsAWin)
{
	// Nobody to fight: the objective is complete at the first redraw.
	writeMap("");
	// Frame 20 falls in the closing banner after the win, so quitting there still counts and wins
	// becomes 1.
	EXPECT_TRUE(quitAt(20));
	EXPECT_EQ(env.players[0]->wins, 1);
}
