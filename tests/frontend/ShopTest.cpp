// The shop: the grab, drop, move and switch rules by mode and quarter, the
// install at the end (and its survival through a profile save and load), the
// garage test, the drawing, and the whole screen driven by keys.
#include "frontend/Shop.h"

#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "battle/Ship.h"
#include "components/Boosters.h"
#include "components/ComponentFactory.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"
#include "frontend/ProfileChooser.h"
#include "frontend/ProfileFile.h"
#include "battle/TeamColors.h"
#include "media/core/Video.h"
#include "media/draw/Quillo.h"
#include "media/input/GameButtons.h"
#include "support/MenuScript.h"
#include "support/ScreenProbe.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Taken as the screen's width and height: the cursor and pixel checks below are measured from the
// middle (W / 2, H / 2).
const int W = 800;
const int H = 480;

// A part of any kind that counts its destructions.
class RecordingPart : public Component {
public:
	// The shop sorts a part by compType alone, so one class can pose as a radar, hull or weapon in
	// any cell, list or hand.
	explicit RecordingPart(int type) { compType = type; }
	// Counting destructions lets a test tell that a discarded part was deleted exactly once, not
	// leaked or freed twice.
	~RecordingPart() override { ++destroyed; }
	void comp(FightingObject*) override {}
	void saveComponent(TiXmlElement*) override {}
	static int destroyed;
};

// SetUp sets it back to zero, so each test counts only its own parts.
int RecordingPart::destroyed = 0;

class ShopTest : public ShipTest {
protected:
	// Makes the factory build TestWeapons for weapon parts; the real maker is kept and put back in
	// TearDown so later tests are untouched.
	void SetUp() override
	{
		ShipTest::SetUp();
		RecordingPart::destroyed = 0;
		savedWeaponMaker = ComponentFactory::weaponMaker;
		ComponentFactory::weaponMaker = [](const WeaponDef& def, bool) -> WeaponBase* { return new TestWeapon(def); };
	}
	// The shop goes first, while the players whose pointers it was given still exist; the factory
	// is restored before the base fixture shuts down.
	void TearDown() override
	{
		shopState.reset();
		humans.clear();
		ComponentFactory::weaponMaker = savedWeaponMaker;
		ShipTest::TearDown();
	}

	// A player with a fully equipped ship; the weapons stand in their slots.
	HumanPlayer* addPlayer(const std::string& name)
	{
		// The fixture owns every player; the shop and the tests only hold raw pointers to them.
		humans.emplace_back(new HumanPlayer(name, 0));
		HumanPlayer* p = humans.back().get();
		Ship* ship = new Ship(102, p, name);
		equipPlainParts(ship);
		// Slot 2 lands in grid cell [0][0] and slot 1 in [1][0], as InstallTable shows.
		ship->setWeapon(1, new TestWeapon(weaponDef(1, 0, 100, 0)));
		ship->setWeapon(2, new TestWeapon(weaponDef(2, 0, 100, 0)));
		p->object = ship;
		return p;
	}

	// Adds players named P0, P1, ... until there are count of them, then opens a fresh shop on the
	// first count, replacing any earlier one; players added before the call come first.
	Shop& open(int count)
	{
		while (int(humans.size()) < count)
			addPlayer("P" + std::to_string(humans.size()));
		std::vector<HumanPlayer*> raw;
		for (auto& h : humans)
			raw.push_back(h.get());
		shopState.reset(new Shop(raw.data(), count));
		return *shopState;
	}

	// Feeds the codes to the shop in order, one control call each, as a run of key presses would.
	void codes(Shop::Player& player, const std::vector<int>& list)
	{
		for (int code : list)
			shopState->control(player, code);
	}

	std::vector<std::unique_ptr<HumanPlayer>> humans;
	std::unique_ptr<Shop> shopState;
	WeaponBase* (*savedWeaponMaker)(const WeaponDef&, bool) = nullptr;
};

// Short names so the case tables below stay one line per case.
enum { U = HumanPlayer::Up, D = HumanPlayer::Down, L = HumanPlayer::Left, R = HumanPlayer::Right };
// The first weapon press is the grab key: it picks up with an empty hand, otherwise it drops or
// swaps.
const int Grab = HumanPlayer::Weapon1Down;
// The stealth press switches between the floor and the side the player last left.
const int Switch = HumanPlayer::StealthDown;

// A snapshot of a player's cursor: the mode, the floor cell (column, row), the ship cell (shipRow,
// shipColumn) and whether the ship grid or the garage list is shown.
struct Where {
	int mode, column, row, shipRow, shipColumn;
	bool gridShown;
};

// Lets EXPECT_EQ compare whole snapshots and print them on failure.
bool operator==(const Where& a, const Where& b)
{
	return a.mode == b.mode && a.column == b.column && a.row == b.row && a.shipRow == b.shipRow &&
		a.shipColumn == b.shipColumn && a.gridShown == b.gridShown;
}

std::ostream& operator<<(std::ostream& out, const Where& w)
{
	return out << "mode " << w.mode << " floor (" << w.column << ", " << w.row << ") ship (" << w.shipRow << ", "
			   << w.shipColumn << ") " << (w.gridShown ? "grid" : "list");
}

Where whereIs(const Shop::Player& p)
{
	return {p.mode, p.column, p.row, p.shipRow, p.shipColumn, p.gridShown};
}

// Sets the fields directly, without going through control, so a case can start anywhere; the pixel
// cursor is only recomputed by the next control call.
void place(Shop::Player& p, const Where& w)
{
	p.mode = w.mode;
	p.column = w.column;
	p.row = w.row;
	p.shipRow = w.shipRow;
	p.shipColumn = w.shipColumn;
	p.gridShown = w.gridShown;
}

// One-letter mode names keep the MovesByModeAndQuarter table readable.
const int F = Shop::FloorMode, G = Shop::GridMode, Y = Shop::GarageMode;

TEST_F(ShopTest, MovesByModeAndQuarter)
{
	struct Case {
		int quarter;
		Where from;
		int code;
		Where to;
	};
	// Each quarter mirrors the directions: the floor edge facing the screen's middle leads into
	// the ship grid, e.g. quarter 0 at floor row 0 pressing Up enters the grid, quarter 2 at row 5
	// pressing Down enters it, while quarter 0 at row 5 pressing Down stays put.
	const Case cases[] = {
		// floor: columns and rows stay on the floor; the outward edge leads to the ship
		{0, {F, 0, 0, 0, 0, true}, U, {G, 0, 0, 0, 0, true}},
		{1, {F, 5, 0, 0, 0, false}, U, {G, 5, 0, 0, 0, true}},
		{2, {F, 0, 5, 0, 0, false}, D, {G, 0, 5, 0, 0, true}},
		{3, {F, 2, 3, 0, 0, true}, U, {F, 2, 2, 0, 0, true}},
		{0, {F, 0, 5, 0, 0, true}, D, {F, 0, 5, 0, 0, true}},
		{2, {F, 1, 0, 0, 0, true}, U, {F, 1, 0, 0, 0, true}},
		{0, {F, 0, 2, 0, 0, true}, L, {F, 0, 2, 0, 0, true}},
		{1, {F, 5, 2, 0, 0, true}, R, {F, 5, 2, 0, 0, true}},
		{1, {F, 4, 2, 0, 0, true}, R, {F, 5, 2, 0, 0, true}},
		// ship grid: outward to column 1, then the garage; inward back to the floor
		{0, {G, 3, 2, 0, 0, true}, U, {G, 3, 2, 0, 1, true}},
		{1, {G, 3, 2, 2, 1, true}, U, {Y, 3, 2, 2, 1, false}},
		{2, {G, 3, 2, 0, 0, true}, D, {G, 3, 2, 0, 1, true}},
		{3, {G, 3, 2, 0, 1, true}, U, {G, 3, 2, 0, 0, true}},
		{0, {G, 3, 2, 4, 0, true}, D, {F, 3, 2, 4, 0, true}},
		{2, {G, 1, 4, 0, 0, true}, U, {F, 1, 4, 0, 0, true}},
		// rows: left raises them for the left quarters, right for the right ones
		{0, {G, 0, 0, 0, 0, true}, L, {G, 0, 0, 1, 0, true}},
		{2, {G, 0, 0, 6, 0, true}, L, {G, 0, 0, 6, 0, true}},
		{0, {G, 0, 0, 0, 0, true}, R, {G, 0, 0, 0, 0, true}},
		{1, {G, 0, 0, 0, 1, true}, R, {G, 0, 0, 1, 1, true}},
		{3, {G, 0, 0, 3, 0, true}, L, {G, 0, 0, 2, 0, true}},
		// garage: inward to the ship, outward nothing
		{0, {Y, 0, 0, 0, 1, false}, D, {G, 0, 0, 0, 1, true}},
		{3, {Y, 0, 0, 0, 1, false}, U, {G, 0, 0, 0, 1, true}},
		{1, {Y, 0, 0, 0, 1, false}, U, {Y, 0, 0, 0, 1, false}},
		// switch: the floor goes to the side left last
		{0, {F, 2, 2, 0, 0, false}, Switch, {G, 2, 2, 0, 0, true}},
		{0, {G, 2, 2, 1, 0, true}, Switch, {F, 2, 2, 1, 0, true}},
	};
	Shop& s = open(4);
	for (const Case& c : cases) {
		Shop::Player& p = s.players[c.quarter];
		place(p, c.from);
		// The side to return to on Switch; set to the grid so the floor-to-grid switch case has a
		// known target.
		p.backMode = G;
		s.control(p, c.code);
		EXPECT_EQ(whereIs(p), c.to) << "quarter " << c.quarter << " from " << c.from << " code " << c.code;
		// Floor cells sit 80 pixels apart across and 60 down, with cell (3, 3) at the middle; e.g.
		// column 5, row 0 gives x = 400 + 160 = 560, y = 240 - 180 = 60. Moves on the ship grid
		// leave column and row alone, so this holds in every mode.
		EXPECT_EQ(p.cursor.x, W / 2 + 80 * (p.column - 3));
		EXPECT_EQ(p.cursor.y, H / 2 + 60 * (p.row - 3));
	}
}

TEST_F(ShopTest, SwitchReturnsToTheGarageItCameFrom)
{
	// Switch from the garage goes to the floor, and the next Switch returns to the garage with the
	// list shown, not to the ship grid.
	Shop& s = open(1);
	Shop::Player& p = s.players[0];
	place(p, {Y, 0, 0, 0, 1, false});
	codes(p, {Switch});
	EXPECT_EQ(p.mode, F);
	codes(p, {Switch});
	EXPECT_EQ(p.mode, Y);
	EXPECT_FALSE(p.gridShown);
}

TEST_F(ShopTest, StartsAtTheQuarterCornersWithTheSecondWeaponShown)
{
	Shop& s = open(4);
	// Each player starts in the floor corner of its own quarter: top-left, top-right, bottom-left,
	// bottom-right.
	const int start[4][2] = {{0, 0}, {5, 0}, {0, 3}, {5, 3}};
	for (int q = 0; q < 4; ++q) {
		EXPECT_EQ(s.players[q].column, start[q][0]);
		EXPECT_EQ(s.players[q].row, start[q][1]);
		EXPECT_EQ(s.players[q].shown, humans[q]->object->getWeapon(2));
		// Cell [3][1] holds the part installed as the engine (see InstallTable).
		EXPECT_TRUE(s.players[q].grid[3][1]->shopMark);
	}
}

TEST_F(ShopTest, PlayerWithoutShipIsLeftOut)
{
	// The second player has no ship, so the shop skips it and the first keeps quarter 0.
	addPlayer("A");
	humans.emplace_back(new HumanPlayer("B", 0));
	Shop& s = open(2);
	ASSERT_EQ(s.players.size(), 1u);
	EXPECT_EQ(s.players[0].quarter, 0);
}

TEST_F(ShopTest, FloorFillsFromTopLeftAndDestroysThe37th)
{
	Shop& s = open(2);
	Shop::Player& a = s.players[0];
	Shop::Player& b = s.players[1];
	std::vector<RecordingPart*> parts;
	// Both players drop from cell (3, 4), yet parts fill the six-by-six floor row by row from the
	// top-left: part i lands in floor[i % 6][i / 6], and the 37th finds no cell and is deleted.
	for (int i = 0; i < 37; ++i) {
		Shop::Player& p = i % 2 ? b : a;
		p.column = 3;
		p.row = 4;
		parts.push_back(new RecordingPart(COMP_RADAR));
		p.hand = parts.back();
		codes(p, {Grab});
		EXPECT_EQ(p.hand, nullptr);
		if (i < 36) {
			EXPECT_EQ(s.floor[i % 6][i / 6], parts[i]) << i;
		}
	}
	EXPECT_EQ(RecordingPart::destroyed, 1);
	// Taking one back from the cursor's cell empties it.
	a.column = 2;
	a.row = 1;
	codes(a, {Grab});
	EXPECT_EQ(a.hand, parts[8]);
	EXPECT_EQ(s.floor[2][1], nullptr);
	codes(a, {Grab});
	EXPECT_EQ(s.floor[2][1], parts[8]);
}

TEST_F(ShopTest, FixedPartsStayAndTheSpareWeaponCellIsNotInstalled)
{
	Shop& s = open(1);
	Shop::Player& p = s.players[0];
	FightingObject* ship = humans[0]->object;
	ASSERT_TRUE(ship->getEngine()->fixed && ship->getHull()->fixed && ship->getReactor()->fixed);
	p.mode = G;
	// The fixed engine [3][1], hull [5][0] and reactor [2][1] cannot be picked up; Grab leaves the
	// hand empty and the cell filled.
	const int cells[3][2] = {{3, 1}, {5, 0}, {2, 1}};
	for (const auto& c : cells) {
		p.shipRow = c[0];
		p.shipColumn = c[1];
		codes(p, {Grab});
		EXPECT_EQ(p.hand, nullptr);
		EXPECT_NE(p.grid[c[0]][c[1]], nullptr);
	}
	// The first weapon goes into the spare cell, which is lost at the end.
	p.shipRow = 1;
	p.shipColumn = 0;
	codes(p, {Grab});
	WeaponBase* first = static_cast<WeaponBase*>(p.hand);
	EXPECT_EQ(p.shown, nullptr);
	// For quarter 0, Left raises shipRow from 1 to 2; cell [2][0] takes the weapon but is not in
	// the install table, so finish leaves slot 1 empty and deletes the weapon.
	codes(p, {L, Grab});
	EXPECT_EQ(p.grid[2][0], first);
	EXPECT_EQ(p.hand, nullptr);
	TestWeapon::destroyed = 0;
	s.finish();
	EXPECT_EQ(ship->getWeapon(1), nullptr);
	EXPECT_EQ(TestWeapon::destroyed, 1);
}

TEST_F(ShopTest, ShieldGeneratorFitsOnlyItsOwnCell)
{
	Shop& s = open(1);
	Shop::Player& p = s.players[0];
	// Cell [4][0] is installed as the shield generator and [4][1] as the boosters.
	Component* installed = p.grid[4][0];
	Component* boosters = p.grid[4][1];
	Component* spare = new ShieldGen(shieldGenDef(1, 2, 3));
	p.hand = spare;
	place(p, {G, 0, 0, 4, 1, true});
	codes(p, {Grab});
	EXPECT_EQ(p.hand, spare);
	EXPECT_EQ(p.grid[4][1], boosters);
	// Down moves quarter 0 from ship column 1 to column 0; Grab there swaps: the new generator
	// goes in and becomes the shown part, the old one comes into the hand.
	codes(p, {D, Grab});
	EXPECT_EQ(p.grid[4][0], spare);
	EXPECT_EQ(p.shown, spare);
	EXPECT_EQ(p.hand, installed);
	s.finish();
	EXPECT_EQ(humans[0]->object->getShieldGen(), spare);
}

TEST_F(ShopTest, GarageTakesTheSelectedItemAndGivesBackAtTheEnd)
{
	Shop& s = open(1);
	Shop::Player& p = s.players[0];
	KZ_ScrollingList<Component>* garage = humans[0]->garage;
	std::vector<Component*> items;
	for (int i = 0; i < 5; ++i) {
		items.push_back(new RecordingPart(COMP_RADAR));
		garage->add(items.back());
	}
	// Grab in the garage takes the selected item and keeps the selection index, so it falls on the
	// next item; dropping adds the hand's part at the list's end (index 4 here).
	place(p, {Y, 0, 0, 0, 1, false});
	// item 0: the selection stays on item 0, now the next one
	codes(p, {Grab});
	EXPECT_EQ(p.hand, items[0]);
	EXPECT_EQ(garage->getSelected(), items[1]);
	codes(p, {Grab});
	EXPECT_EQ(garage->find(4, false), items[0]);
	// item 3: item 2 stays selected
	codes(p, {R, R, R});
	EXPECT_EQ(garage->getSelected(), items[4]);
	codes(p, {Grab});
	EXPECT_EQ(p.hand, items[4]);
	EXPECT_EQ(garage->getSelected(), items[3]);
	EXPECT_EQ(garage->size(), 4);
	// Empties the garage by clearing the hand before each take; the parts let go this way are
	// deleted at the end of the test.
	while (garage->size() > 0) {
		p.hand = nullptr;
		codes(p, {Grab});
	}
	Component* last = p.hand;
	codes(p, {Grab});
	EXPECT_EQ(garage->size(), 1);
	EXPECT_EQ(p.hand, nullptr);
	EXPECT_EQ(garage->find(0, false), last);
	for (Component* c : items)
		if (c != last)
			delete c;
}

TEST_F(ShopTest, EmptyCellsAndEmptyGarageGiveNothing)
{
	Shop& s = open(1);
	Shop::Player& p = s.players[0];
	// An empty floor cell (0, 0), the empty ship cell [1][1] and an empty garage each leave the
	// hand empty.
	codes(p, {Grab});
	EXPECT_EQ(p.hand, nullptr);
	place(p, {G, 0, 0, 1, 1, true});
	codes(p, {Grab});
	EXPECT_EQ(p.hand, nullptr);
	place(p, {Y, 0, 0, 0, 1, false});
	codes(p, {Grab});
	EXPECT_EQ(p.hand, nullptr);
}

TEST_F(ShopTest, InstallTable)
{
	Shop& s = open(1);
	Shop::Player& p = s.players[0];
	FightingObject* ship = humans[0]->object;
	// The cells are copied before finish so each ship part can be matched to the cell it came
	// from; [2][0] and [1][1] have no slot.
	Component* parts[Shop::GridRows][Shop::GridColumns];
	for (int r = 0; r < Shop::GridRows; ++r)
		for (int c = 0; c < Shop::GridColumns; ++c)
			parts[r][c] = p.grid[r][c];
	s.finish();
	EXPECT_EQ(ship->getWeapon(2), parts[0][0]);
	EXPECT_EQ(ship->getWeapon(1), parts[1][0]);
	EXPECT_EQ(ship->getStealth(), parts[3][0]);
	EXPECT_EQ(ship->getShieldGen(), parts[4][0]);
	EXPECT_EQ(ship->getHull(), parts[5][0]);
	EXPECT_EQ(ship->getRadar(), parts[6][0]);
	EXPECT_EQ(ship->getSpecial(), parts[0][1]);
	EXPECT_EQ(ship->getReactor(), parts[2][1]);
	EXPECT_EQ(ship->getEngine(), parts[3][1]);
	EXPECT_EQ(ship->getBoosters(), parts[4][1]);
}

TEST_F(ShopTest, SwappedWeaponsTakeTheirNewSlots)
{
	// Added before open, so this player is the one open(1) takes.
	HumanPlayer* human = addPlayer("Swapper");
	Shop& s = open(1);
	Shop::Player& p = s.players[0];
	WeaponBase* first = human->object->getWeapon(1);
	WeaponBase* second = human->object->getWeapon(2);
	first->name = "First";
	second->name = "Second";
	place(p, {G, 0, 0, 1, 0, true});
	// Take weapon 1 from [1][0], Right lowers the row to 0 for quarter 0, Grab swaps it with
	// weapon 2, Left goes back and Grab drops weapon 2; finish gives each weapon the slot of its
	// cell, 2 for [0][0] and 1 for [1][0].
	codes(p, {Grab, R, Grab, L, Grab});
	EXPECT_EQ(p.grid[0][0], first);
	EXPECT_EQ(p.grid[1][0], second);
	s.finish();
	EXPECT_EQ(first->slotPosition, 2);
	EXPECT_EQ(second->slotPosition, 1);
}

TEST_F(ShopTest, GarageWeaponInstalledTakesTheSlot)
{
	HumanPlayer* human = addPlayer("G");
	WeaponBase* spare = new TestWeapon(weaponDef(0, 0, 100, 0));
	human->garage->add(spare);
	Shop& s = open(1);
	Shop::Player& p = s.players[0];
	place(p, {Y, 0, 0, 0, 1, false});
	// Take the spare, Down into the grid at [0][1], Left to [1][1]: that cell refuses a weapon, so
	// the hand keeps it.
	codes(p, {Grab, D, L, Grab});
	ASSERT_EQ(p.grid[1][1], nullptr);
	EXPECT_EQ(p.hand, spare);
	// Right and Down reach [0][0], Grab swaps the spare in, Switch goes to the floor and Grab
	// drops the old weapon there; floor parts are deleted at finish, hence one destruction.
	codes(p, {R, D, Grab, Switch, Grab});
	EXPECT_EQ(p.grid[0][0], spare);
	TestWeapon::destroyed = 0;
	s.finish();
	EXPECT_EQ(human->object->getWeapon(2), spare);
	EXPECT_EQ(spare->slotPosition, 2);
	EXPECT_EQ(TestWeapon::destroyed, 1);
}

TEST_F(ShopTest, DiscardedPartsAreDestroyedOnce)
{
	Shop& s = open(2);
	Shop::Player& a = s.players[0];
	Shop::Player& b = s.players[1];
	// Four counted parts end up uninstalled: one in a hand, one on the floor, one in the spare
	// cell [2][0], one in the radar cell; the original radar deleted here is not a RecordingPart
	// and is not counted.
	a.hand = new RecordingPart(COMP_RADAR);
	s.floor[4][4] = new RecordingPart(COMP_HULL);
	b.grid[2][0] = new RecordingPart(COMP_WEAPON);
	// a part of the wrong type in a cell is not installed either
	delete b.grid[6][0];
	b.grid[6][0] = new RecordingPart(COMP_RADAR);
	s.finish();
	EXPECT_EQ(RecordingPart::destroyed, 4);
	EXPECT_EQ(humans[1]->object->getRadar(), nullptr);
	// The shop's destructor must not delete again what finish already deleted.
	shopState.reset();
	EXPECT_EQ(RecordingPart::destroyed, 4);
}

TEST_F(ShopTest, HasComp)
{
	KZ_ScrollingList<Component> list(screen, 0, 0, 10, 10, nullptr);
	RecordingPart w1(COMP_WEAPON), w2(COMP_WEAPON), w3(COMP_WEAPON), radar(COMP_RADAR), probe(COMP_WEAPON);
	RecordingPart radarProbe(COMP_RADAR), hullProbe(COMP_HULL);
	list.add(&w1);
	list.add(&w2);
	// Two weapons in the list are not enough for a weapon probe, a third is; a single radar is
	// enough for a radar probe.
	EXPECT_FALSE(hasComp(&list, &probe));
	EXPECT_FALSE(hasComp(&list, &radarProbe));
	list.add(&w3);
	list.add(&radar);
	EXPECT_TRUE(hasComp(&list, &probe));
	EXPECT_TRUE(hasComp(&list, &radarProbe));
	EXPECT_FALSE(hasComp(&list, &hullProbe));
}

bool same(const Rgb& c, Uint8 r, Uint8 g, Uint8 b)
{
	return c.r == r && c.g == g && c.b == b;
}

TEST_F(ShopTest, DrawsFloorFramesHandAndSplitLines)
{
	Shop& s = open(4);
	// With every player on the ship grid, the floor, the four mirrored frames, the hands and the
	// split lines are all drawn.
	for (Shop::Player& p : s.players)
		p.mode = G;
	SDL_FillRect(screen, nullptr, 0);
	s.draw();
	// The floor colour at points across the middle of the screen.
	EXPECT_TRUE(same(screenRgb(W / 2 - 240, H / 2), 70, 130, 180));
	EXPECT_TRUE(same(screenRgb(W / 2 + 240, H / 2 + 100), 70, 130, 180));
	EXPECT_TRUE(same(screenRgb(W / 2 - 100, H / 2 + 180), 70, 130, 180));
	// frames: player 0 as given, 1 mirrored in x, 2 in y, 3 in both
	EXPECT_TRUE(same(screenRgb(W / 2 - 145, 120), 128, 0, 0));
	EXPECT_TRUE(same(screenRgb(W / 2 - 250, 95), 128, 0, 0));
	EXPECT_TRUE(same(screenRgb(W / 2 - 345, 60), 128, 0, 0));
	EXPECT_TRUE(same(screenRgb(W / 2 + 145, 120), 128, 0, 0));
	EXPECT_TRUE(same(screenRgb(W / 2 + 250, 95), 128, 0, 0));
	EXPECT_TRUE(same(screenRgb(W / 2 - 100, H - 105), 128, 0, 0));
	EXPECT_TRUE(same(screenRgb(W / 2 - 100, H - 55), 128, 0, 0));
	EXPECT_TRUE(same(screenRgb(W / 2 - 40, H - 45), 128, 0, 0));
	EXPECT_TRUE(same(screenRgb(W / 2 + 100, H - 105), 128, 0, 0));
	// the empty hands are grey
	EXPECT_TRUE(same(screenRgb(30, 50), 192, 192, 192));
	EXPECT_TRUE(same(screenRgb(W - 30, H - 50), 192, 192, 192));
	// split lines for four players
	EXPECT_TRUE(same(screenRgb(W / 2, 5), 255, 255, 255));
	EXPECT_TRUE(same(screenRgb(20, H / 2), 255, 255, 255));
}

TEST_F(ShopTest, SplitLinesByPlayerCount)
{
	struct Case {
		int players;
		bool vertical, horizontal;
	};
	// One player draws no split line, two a vertical one, three both lines.
	for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{3, true, true}}) {
		Shop& s = open(c.players);
		SDL_FillRect(screen, nullptr, 0);
		s.draw();
		EXPECT_EQ(same(screenRgb(W / 2, 5), 255, 255, 255), c.vertical) << c.players;
		EXPECT_EQ(same(screenRgb(20, H / 2), 255, 255, 255), c.horizontal) << c.players;
		// The next case opens a new shop, which may add players.
		shopState.reset();
	}
}

TEST_F(ShopTest, FullHandInPlayerColour)
{
	Shop& s = open(1);
	s.players[0].hand = new RecordingPart(COMP_RADAR);
	SDL_FillRect(screen, nullptr, 0);
	s.draw();
	// A held part turns player 0's hand box into team colour 1.
	EXPECT_EQ(QLO_GetPixel(screen, 30, 50), teamColor(1));
}

// The whole screen on the shipped game: keys move the second weapon to the
// floor, left Ctrl ends the shop, and the ship is installed without it.
TEST(ShopScreen, KeysMoveAPartAndTheEndInstallsTheShip)
{
	MenuScript script;
	// Keys from the game's bindings on shop frame 1, then one frame later, then left Ctrl ends the
	// shop.
	script.on("shop", 1).press(SDLK_w).press(SDLK_h);
	script.after(1).press(SDLK_s).press(SDLK_h);
	script.after(1).press(SDLK_LCTRL);
	bool weapon2Gone = false, weapon1Kept = false;
	// The run happens in a copy of the game's folder; results go out through flags, since an
	// ASSERT inside the lambda only leaves the lambda.
	const bool ran = script.runInGameCopy([&] {
		EXPECT_EQ(runGameInProcess([&] {
			bindGameButtons();
			HumanPlayer* player = new HumanPlayer("Wren", 1);
			shipSetup(player);
			WeaponBase* weapon1 = player->object->getWeapon(1);
			ASSERT_NE(player->object->getWeapon(2), nullptr);
			shop(&player, 1, nullptr);
			weapon2Gone = player->object->getWeapon(2) == nullptr;
			weapon1Kept = player->object->getWeapon(1) == weapon1;
			delete player;
		}),
			0);
	});
	EXPECT_TRUE(ran) << script.failure();
	EXPECT_TRUE(weapon2Gone);
	EXPECT_TRUE(weapon1Kept);
}

// Weapons swapped between the two weapon cells by keys come back in their
// new slots after the profile is saved and read again.
TEST(ShopScreen, SwappedWeaponsSurviveAProfileSaveAndLoad)
{
	MenuScript script;
	// Keys swap the two weapons between their cells; Return ends this shop.
	script.on("shop", 1).press(SDLK_w).press(SDLK_h).press(SDLK_a).press(SDLK_h).press(SDLK_d).press(SDLK_h);
	script.after(1).press(SDLK_RETURN);
	std::string slot1, slot2;
	const bool ran = script.runInGameCopy([&] {
		EXPECT_EQ(runGameInProcess([&] {
			bindGameButtons();
			HumanPlayer* player = new HumanPlayer("Wren", 1);
			shipSetup(player);
			ASSERT_NE(player->object->getWeapon(1), nullptr);
			ASSERT_NE(player->object->getWeapon(2), nullptr);
			player->object->getWeapon(1)->name = "Was one";
			player->object->getWeapon(2)->name = "Was two";
			shop(&player, 1, nullptr);
			// The profile is written, the player deleted and a fresh player with the same name
			// read back, so the slots checked come only from the saved file.
			ASSERT_TRUE(saveProfile(player));
			delete player;
			HumanPlayer* loaded = new HumanPlayer("Wren", 1);
			ASSERT_TRUE(loadProfile(loaded));
			if (WeaponBase* w = loaded->object->getWeapon(1))
				slot1 = w->name;
			if (WeaponBase* w = loaded->object->getWeapon(2))
				slot2 = w->name;
			delete loaded;
		}),
			0);
	});
	EXPECT_TRUE(ran) << script.failure();
	EXPECT_EQ(slot1, "Was two");
	EXPECT_EQ(slot2, "Was one");
}

} // namespace
