/*
 * Runs the shop screen, where up to four local players, each in a screen quarter, move ship
 * components between their ship grid, their garage list and a floor they all share. The
 * constructor copies each ship's components into its player's grid. control turns button codes
 * into cursor moves, into changes among floor, grid and garage mode, and into grabs or drops
 * through the player's hand. draw only reads this state. finish runs once, from shop or from the
 * destructor: it puts grid components back on the ship by slot type and deletes what is left in
 * grid cells, hands or on the floor.
 */
#include "frontend/Shop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/FightingObject.h"
#include "battle/HumanPlayer.h"
#include "battle/TeamColors.h"
#include "components/Boosters.h"
#include "components/Component.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"
#include "frontend/ScreenEnd.h"
#include "frontend/ScreenText.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"
#include "media/text/Fonts.h"
#include "media/text/TextUtils.h"
#include "weapons/WeaponBase.h"

namespace {

// The layout is built for this size, and every position below is computed from these two values,
// never from the surface's own size.
const int W = 800;
const int H = 480;

// What each ship grid cell accepts, by [row][column].
const int acceptedKinds[Shop::GridRows][Shop::GridColumns] = {
	{COMP_WEAPON, COMP_SPECIAL},
	{COMP_WEAPON, 1},
	{COMP_WEAPON, COMP_REACTOR},
	{COMP_STEALTH, COMP_ENGINE},
	{COMP_SHIELDGEN, COMP_BOOSTERS},
	{COMP_HULL, 5},
	{COMP_RADAR, 4},
};

// Per quarter: where the floor cursor starts, the corners of the cursor line
// and of the texts and the hand, and where the garage list stands.
struct Quarter {
	int column, row;
	int cornerX, cornerY;
	int textX, textY;
	int handX, handY;
	int listX, listY;
};

// Indexed by quarter. Mirrored entries are W or H minus the same offset; for example, quarter 1's
// cursor line starts at x 790 where quarter 0's starts at 10. Bottom quarters start their floor
// cursor on row 3.
const Quarter quarters[4] = {
	{0, 0, 10, 10, 10, 150, 10, 30, 100, 100},
	{5, 0, W - 10, 10, W - 250, 150, W - 50, 30, W - 460, 100},
	{0, 3, 10, H - 10, 10, H - 250, 10, H - 70, 100, H - 140},
	{5, 3, W - 10, H - 10, W - 250, H - 250, W - 50, H - 70, W - 460, H - 140},
};

// The statistics' own lines, each broken between two of its fields (which
// two spaces set apart) where it would run wider than the column, and a
// field wider than the column alone between its words.
std::string fieldsInColumn(const Typerra& font, const std::string& stats, int width)
{
	// Fields are cut at each two-space gap. A gap found straight after another gives an empty
	// field, which is skipped below.
	const std::string gap = "  ";
	std::string out;
	// Wraps a finished line to the column through the font, so a single field wider than the
	// column breaks where the font breaks it. Each piece is appended with a newline.
	auto put = [&](const std::string& line) {
		for (const std::string& part : font.rectLines(line, width))
			out += part + '\n';
	};
	for (const std::string& line : explode(stats, '\n')) {
		std::string current;
		for (std::string::size_type at = 0; at < line.size();) {
			// find gives npos when no gap is left; min clamps that to the line's end, so the last
			// field runs to the end.
			const std::string::size_type end = std::min(line.find(gap, at), line.size());
			const std::string field = line.substr(at, end - at);
			// Steps past the gap. After the last field this lands beyond size(), which ends the
			// loop.
			at = end + gap.size();
			if (field.empty())
				continue;
			// Example: with "Mass 5  Speed 10" open, if adding "Armor 3" would run too wide, the
			// open line is emitted and "Armor 3" starts the next one.
			if (!current.empty() && font.textWidth((current + gap + field).c_str()) > width) {
				put(current);
				current.clear();
			}
			current += (current.empty() ? "" : gap) + field;
		}
		// Emits whatever is still open, so each input line goes through put once more at its end.
		put(current);
	}
	// Drops the newline after the last piece, so the text does not end in an empty line.
	if (!out.empty())
		out.pop_back();
	return out;
}

bool rightSide(int quarter)
{
	return quarter == 1 || quarter == 3;
}

bool bottomSide(int quarter)
{
	return quarter >= 2;
}

// Maps the colour into the display surface's pixel format, so this needs the screen surface to
// exist.
Uint32 rgb(Uint8 r, Uint8 g, Uint8 b)
{
	return SDL_MapRGB(screen->format, r, g, b);
}

// Team colours are counted from 1, so quarter 0 takes team colour 1.
Uint32 playerColor(const Shop::Player& player)
{
	return teamColor(player.quarter + 1);
}

// Column and row 3 start at the screen centre. Column 0 gives x 160 and column 5 gives x 560; rows
// 0 and 5 give y 60 and 360. The 80 by 60 cells therefore cover 160..640 by 60..420, the rectangle
// that draw outlines.
SDL_Rect floorCell(int column, int row)
{
	return SDL_Rect{Sint16(W / 2 + Shop::CellW * (column - 3)), Sint16(H / 2 + Shop::CellH * (row - 3)),
		Uint16(Shop::CellW), Uint16(Shop::CellH)};
}

// The corner of a rectangle that faces the quarter's screen corner.
void facingCorner(int quarter, int x, int y, int w, int h, int& cx, int& cy)
{
	cx = rightSide(quarter) ? x + w : x;
	cy = bottomSide(quarter) ? y + h : y;
}

// An empty cell draws nothing. The small white circle marks a component that fillGrid took from a
// ship.
void drawComponent(Component* c, int x, int y)
{
	if (!c)
		return;
	if (c->pic)
		QLO_Draw(c->pic, screen, x, y);
	if (c->shopMark)
		QLO_Circle(screen, Sint16(x + 5), Sint16(y + 5), 3, 0xffffff);
}

// The garage list in GarageMode gets the brighter pair. followMode calls this after each handled
// code.
void setListColors(KZ_ScrollingList<Component>* list, bool garage)
{
	list->setColor(garage ? rgb(136, 136, 187) : rgb(136, 136, 136));
	list->setSelectColor(garage ? rgb(221, 17, 102) : rgb(136, 17, 17));
}

// Places the list at the quarter's listX, listY and gives it Left, Right and 1 as its keys, the
// keys that move and grabOrDrop send it. It shows eight entries and starts on the first. A
// joystick is bound only when the player has one.
void setUpGarage(KZ_ScrollingList<Component>* list, int quarter, SDL_Joystick* joystick)
{
	const Quarter& q = quarters[quarter];
	list->setDimensions(q.listX, q.listY, 10, 10);
	list->setKeys(SDLK_LEFT, SDLK_RIGHT, SDLK_1);
	list->setPicDimensions(40, 40);
	list->setNumShowing(8);
	list->setDirection(3);
	list->setButtonDimensions(20, 40);
	list->fitDimensions(0);
	setListColors(list, false);
	list->setAlpha(255);
	list->setSelection(0);
	if (joystick)
		list->setJoy(joystick, true, true, 1);
}

// Takes the ship's components into the grid cells they are shown in.
void fillGrid(Shop::Player& player, FightingObject* ship)
{
	// Column 0 holds weapon 2 on row 0 and weapon 1 on row 1, and row 2 is left empty. install
	// reads the same cells back, so the two mappings must stay in step.
	Component*(&g)[Shop::GridRows][Shop::GridColumns] = player.grid;
	g[0][0] = ship->getWeapon(2);
	g[1][0] = ship->getWeapon(1);
	g[3][0] = ship->getStealth();
	g[4][0] = ship->getShieldGen();
	g[5][0] = ship->getHull();
	g[6][0] = ship->getRadar();
	g[0][1] = ship->getSpecial();
	g[2][1] = ship->getReactor();
	g[3][1] = ship->getEngine();
	g[4][1] = ship->getBoosters();
	for (auto& row : g)
		for (Component* c : row)
			if (c)
				c->shopMark = true;
}

// The grid cell's component as the slot's type; a mismatch is deleted.
template <typename T>
T* take(Component*& cell)
{
	// The cell is emptied first, so the caller owns the result and the cell no longer points at
	// the component, whether the cast succeeds or not.
	Component* c = cell;
	cell = nullptr;
	T* typed = dynamic_cast<T*>(c);
	// A component of another type is deleted here, and its slot stays empty.
	if (!typed)
		delete c;
	return typed;
}

WeaponBase* takeWeapon(Component*& cell, int slot)
{
	WeaponBase* weapon = take<WeaponBase>(cell);
	if (weapon)
		weapon->slotPosition = slot;
	return weapon;
}

void install(Shop::Player& player, FightingObject* ship)
{
	ship->setReactor(nullptr);
	ship->setShieldGen(nullptr);
	ship->setEngine(nullptr);
	ship->setBoosters(nullptr);
	ship->setRadar(nullptr);
	ship->setHull(nullptr);
	ship->setStealth(nullptr);
	ship->setSpecial(nullptr);
	ship->setWeapon(1, nullptr);
	ship->setWeapon(2, nullptr);
	// Each take empties its cell. After this, only cells install never reads, among them the
	// weapon cell on row 2, can still hold components for finish to delete.
	Component*(&g)[Shop::GridRows][Shop::GridColumns] = player.grid;
	ship->setReactor(take<Reactor>(g[2][1]));
	ship->setShieldGen(take<ShieldGen>(g[4][0]));
	ship->setEngine(take<Engine>(g[3][1]));
	ship->setBoosters(take<Boosters>(g[4][1]));
	ship->setRadar(take<Radar>(g[6][0]));
	ship->setHull(take<Hull>(g[5][0]));
	ship->setStealth(take<Stealth>(g[3][0]));
	ship->setSpecial(take<Special>(g[0][1]));
	// Row 1 goes to slot 1 and row 0 to slot 2, the reverse of the grid's top-down order, as in
	// fillGrid.
	ship->setWeapon(1, takeWeapon(g[1][0], 1));
	ship->setWeapon(2, takeWeapon(g[0][0], 2));
}

void deleteAndClear(Component*& c)
{
	delete c;
	c = nullptr;
}

} // namespace

// The quarter follows the index p, not the number of players kept. A skipped human leaves its
// quarter empty, and humans past the fourth are ignored.
Shop::Shop(HumanPlayer** humans, int count)
{
	for (int p = 0; p < count && p < 4; ++p) {
		HumanPlayer* human = humans[p];
		if (!human || !human->object)
			continue;
		Player player;
		player.human = human;
		player.quarter = p;
		player.column = quarters[p].column;
		player.row = quarters[p].row;
		player.cursor = floorCell(player.column, player.row);
		fillGrid(player, human->object);
		// shown starts on cell 0,0 because shipRow and shipColumn both start at 0.
		player.shown = player.grid[0][0];
		player.garage = human->garage;
		if (player.garage)
			setUpGarage(player.garage, p, human->joystick);
		players.push_back(player);
	}
}

Shop::~Shop()
{
	// finish checks finished, so once shop has called it, this call does nothing.
	finish();
}

int Shop::accepts(int row, int column)
{
	// There is no bounds check: row must be 0..6 and column 0..1.
	return acceptedKinds[row][column];
}

void Shop::gridCellCorner(int quarter, int row, int column, int& x, int& y)
{
	int away = 40 * row;
	if (column == 0 && row >= 3)
		away += 20;
	if (column == 1 && row >= 1)
		away += 20;
	if (column == 1 && row >= 3)
		away += 20;
	x = rightSide(quarter) ? W / 2 + 20 + away : W / 2 - 60 - away;
	// Column 1 lies 60 pixels nearer the screen edge than column 0: y 40 and 100 in top quarters,
	// 440 and 380 in bottom ones.
	y = bottomSide(quarter) ? H - 100 + 60 * column : 100 - 60 * column;
}

void Shop::control(Player& player, int code)
{
	// Codes Up through Right are taken as one unbroken range of moves.
	if (code == HumanPlayer::Weapon1Down)
		grabOrDrop(player);
	else if (code == HumanPlayer::StealthDown)
		switchSide(player);
	else if (code >= HumanPlayer::Up && code <= HumanPlayer::Right)
		move(player, code);
	// Every code except SpecialDown refreshes the garage colours and the cursor rectangle. draw
	// uses the stored rectangle, so a floor move only shows once this has run.
	if (code != HumanPlayer::SpecialDown)
		followMode(player);
}

void Shop::dropOnFloor(Component* held)
{
	// Fills the first free cell row by row from the top left, not the cell under any cursor. Note
	// that floor is indexed [column][row].
	for (int row = 0; row < FloorSide; ++row)
		for (int column = 0; column < FloorSide; ++column)
			if (!floor[column][row]) {
				floor[column][row] = held;
				return;
			}
	// When all 36 cells are taken, the component is deleted.
	delete held;
}

void Shop::grabOrDrop(Player& player)
{
	if (player.mode == FloorMode) {
		if (player.hand) {
			dropOnFloor(player.hand);
			player.hand = nullptr;
		} else {
			// Picking up from an empty floor cell leaves the hand empty.
			player.hand = floor[player.column][player.row];
			floor[player.column][player.row] = nullptr;
		}
	} else if (player.mode == GridMode) {
		Component*& cell = player.grid[player.shipRow][player.shipColumn];
		if (!player.hand) {
			// A fixed component stays in the ship. shown is cleared because the cell is now empty.
			if (cell && !cell->fixed) {
				player.hand = cell;
				cell = nullptr;
				player.shown = nullptr;
			}
		} else if (player.hand->compType == accepts(player.shipRow, player.shipColumn)) {
			// A held component goes in only if its kind matches the cell. The swap hands back
			// whatever the cell held, so two weapons trade places, and an empty cell leaves the
			// hand empty.
			std::swap(player.hand, cell);
			player.shown = cell;
		}
	} else if (player.garage) {
		if (player.hand) {
			player.garage->add(player.hand);
			player.hand = nullptr;
		} else if (player.garage->size() > 0) {
			// Removes the entry the list reports for its select key SDLK_1. An empty garage gives
			// nothing.
			player.hand = player.garage->remove(player.garage->eventKeyPress(SDLK_1));
		}
	}
}

void Shop::switchSide(Player& player)
{
	if (player.mode == FloorMode) {
		// Leaving the floor returns to the mode it was entered from. gridShown is set so that the
		// garage list shows again when that mode was GarageMode.
		player.mode = player.backMode;
		player.gridShown = player.mode == GridMode;
	} else {
		player.backMode = player.mode;
		// Entering the floor leaves gridShown as it was, so the grid or garage shown last stays on
		// screen.
		player.mode = FloorMode;
	}
}

void Shop::move(Player& player, int code)
{
	if (player.mode == FloorMode)
		moveOnFloor(player, code);
	else if (player.mode == GridMode)
		moveOnGrid(player, code);
	else {
		// In garage mode the inward key returns to the grid: Up for bottom quarters, Down for top
		// ones. Left and Right scroll the list.
		const int inward = bottomSide(player.quarter) ? HumanPlayer::Up : HumanPlayer::Down;
		if (code == inward) {
			player.mode = GridMode;
			player.gridShown = true;
		} else if (player.garage && code == HumanPlayer::Left)
			player.garage->eventKeyPress(SDLK_LEFT);
		else if (player.garage && code == HumanPlayer::Right)
			player.garage->eventKeyPress(SDLK_RIGHT);
	}
}

void Shop::moveOnFloor(Player& player, int code)
{
	const bool bottom = bottomSide(player.quarter);
	if (code == HumanPlayer::Left && player.column > 0)
		--player.column;
	else if (code == HumanPlayer::Right && player.column < FloorSide - 1)
		++player.column;
	else if (code == HumanPlayer::Up) {
		// Moving past the floor's edge on the player's own side enters the grid: Up from row 0 in
		// a top quarter, or Down from row 5 in a bottom one. Any other edge stops the cursor.
		if (player.row == 0 && !bottom) {
			player.mode = GridMode;
			player.gridShown = true;
		} else if (player.row > 0)
			--player.row;
	} else if (code == HumanPlayer::Down) {
		if (player.row == FloorSide - 1 && bottom) {
			player.mode = GridMode;
			player.gridShown = true;
		} else if (player.row < FloorSide - 1)
			++player.row;
	}
}

void Shop::moveOnGrid(Player& player, int code)
{
	const bool bottom = bottomSide(player.quarter);
	// Outward points at the quarter's screen edge, where column 1 and then the garage lie. raise
	// points at the side edge, along increasing rows.
	const int outward = bottom ? HumanPlayer::Down : HumanPlayer::Up;
	const int inward = bottom ? HumanPlayer::Up : HumanPlayer::Down;
	const int raise = rightSide(player.quarter) ? HumanPlayer::Right : HumanPlayer::Left;
	if (code == outward) {
		if (player.shipColumn == 0)
			player.shipColumn = 1;
		else {
			player.mode = GarageMode;
			player.gridShown = false;
		}
	} else if (code == inward) {
		// Going inward from column 0 leaves for the floor but keeps gridShown, so the grid stays
		// drawn.
		if (player.shipColumn == 1)
			player.shipColumn = 0;
		else
			player.mode = FloorMode;
	} else if (code == raise) {
		// Rows stay within 0..6. The remaining horizontal code lowers the row.
		if (player.shipRow < GridRows - 1)
			++player.shipRow;
	} else if (player.shipRow > 0)
		--player.shipRow;
	// shown follows the grid cursor even when the move left for the floor or the garage.
	player.shown = player.grid[player.shipRow][player.shipColumn];
}

void Shop::followMode(Player& player)
{
	if (player.garage)
		setListColors(player.garage, player.mode == GarageMode);
	// The cursor rectangle is only recomputed here, from column and row.
	player.cursor = floorCell(player.column, player.row);
}

void Shop::draw()
{
	// Two players get a vertical divider; three or four get both dividers; a single player gets
	// none.
	if (players.size() == 2)
		QLO_LineV(screen, W / 2, 0, H, 0xffffff);
	if (players.size() >= 3) {
		QLO_LineV(screen, W / 2, 0, H, 0xffffff);
		QLO_LineH(screen, 0, H / 2, W, 0xffffff);
	}
	// The floor outline, 240 and 180 pixels around the centre, is the span that floorCell's 6 by 6
	// cells cover.
	QLO_Rect(screen, W / 2 - 240, H / 2 - 180, W / 2 + 240, H / 2 + 180, rgb(70, 130, 180));
	for (int column = 0; column < FloorSide; ++column)
		for (int row = 0; row < FloorSide; ++row) {
			SDL_Rect cell = floorCell(column, row);
			drawComponent(floor[column][row], cell.x, cell.y);
		}
	// Players are drawn in order, so where texts or cursors overlap, a later player's are drawn
	// over an earlier one's.
	for (const Player& player : players) {
		drawFocus(player);
		if (player.mode == FloorMode)
			drawFloorCursor(player);
		// The grid and the garage list share the quarter, so only one of them is drawn.
		if (player.gridShown)
			drawGrid(player);
		else if (player.garage)
			player.garage->draw();
		drawHand(player);
	}
}

void Shop::drawFocus(const Player& player)
{
	Component* focus = nullptr;
	// The focus is what the current mode points at: the floor cell under the cursor, the grid cell
	// held in shown, or the garage's selected entry. An empty focus draws nothing.
	if (player.mode == FloorMode)
		focus = floor[player.column][player.row];
	else if (player.mode == GridMode)
		focus = player.shown;
	else if (player.garage)
		focus = player.garage->getSelected();
	if (!focus)
		return;
	for (const ScreenText& t : shopFocusTexts(player.quarter, *focus))
		drawScreenText(t);
}

std::vector<ScreenText> shopFocusTexts(int quarter, const Component& focus)
{
	const Quarter& q = quarters[quarter];
	// Both texts are wrapped to a column 200 pixels wide; the box is that
	// column and the 10 pixels the corner keeps from the screen's edge, on
	// either side of it. The statistics stand 100 pixels below.
	const int column = 200, room = 10, statsY = q.textY + 100;
	const Sint16 left = Sint16(q.textX - room);
	const Uint16 width = Uint16(column + 2 * room);
	std::vector<ScreenText> texts;
	// wrapText's buffer is copied into the ScreenText's string and then freed with delete[]. A
	// null result adds no description.
	if (char* text = wrapText(BKC14Font, focus.description.c_str(), column)) {
		texts.push_back({&BKC14Font, text, q.textX, q.textY, ScreenText::FromLeft,
			{left, Sint16(q.textY), width, Uint16(statsY - q.textY)}});
		delete[] text;
	}
	// The statistics reach down to the screen's bottom. For example, in quarter 0 they start at y
	// 250 with a box 230 high, and in quarter 2 at y 330 with a box 150 high.
	if (focus.statsText)
		texts.push_back({&BC14Font, fieldsInColumn(BC14Font, focus.statsText, column), q.textX, statsY,
			ScreenText::FromLeft, {left, Sint16(statsY), width, Uint16(H - statsY)}});
	return texts;
}

void Shop::drawFloorCursor(const Player& player)
{
	const Quarter& q = quarters[player.quarter];
	const SDL_Rect& c = player.cursor;
	const Uint32 color = playerColor(player);
	int cx, cy;
	// The line runs from the quarter's screen corner to the cursor corner facing it, blended at
	// 150. The two rectangles one pixel apart make a two-pixel frame.
	facingCorner(player.quarter, c.x, c.y, c.w, c.h, cx, cy);
	QLO_LineBlend(screen, Sint16(q.cornerX), Sint16(q.cornerY), Sint16(cx), Sint16(cy), color, 150);
	QLO_Rect(screen, Sint16(c.x + 1), Sint16(c.y + 1), Sint16(c.x + c.w - 1), Sint16(c.y + c.h - 1), color);
	QLO_Rect(screen, c.x, c.y, Sint16(c.x + c.w), Sint16(c.y + c.h), color);
}

void Shop::drawGrid(const Player& player)
{
	const Uint32 color = playerColor(player);
	for (int row = 0; row < GridRows; ++row)
		for (int column = 0; column < GridColumns; ++column) {
			int x, y;
			gridCellCorner(player.quarter, row, column, x, y);
			drawComponent(player.grid[row][column], x, y);
		}
	int x, y;
	gridCellCorner(player.quarter, player.shipRow, player.shipColumn, x, y);
	QLO_Rect(screen, Sint16(x), Sint16(y), Sint16(x + ShipCell), Sint16(y + ShipCell), color);
	// The line to the quarter corner is drawn only while the player is in GridMode. The outline
	// above is drawn in every mode that shows the grid.
	if (player.mode == GridMode) {
		const Quarter& q = quarters[player.quarter];
		int cx, cy;
		facingCorner(player.quarter, x, y, ShipCell, ShipCell, cx, cy);
		QLO_LineBlend(screen, Sint16(q.cornerX), Sint16(q.cornerY), Sint16(cx), Sint16(cy), color, 150);
	}
	drawFrames(player);
}

void Shop::drawFrames(const Player& player)
{
	// Player 0's frames as offsets from the centre line and plain y values.
	static const int frames[5][4] = {
		{-145, 95, -15, 145},
		{-325, 95, -155, 145},
		{-65, 35, -15, 85},
		{-165, 35, -75, 85},
		{-345, 35, -175, 85},
	};
	const Uint32 darkRed = rgb(128, 0, 0);
	for (const auto& f : frames) {
		int x1 = W / 2 + f[0], x2 = W / 2 + f[2];
		int y1 = f[1], y2 = f[3];
		// Right quarters mirror x as W - x, swapping the ends so that x1 stays below x2. For
		// example, the first frame, 255..385 in quarter 0, becomes 415..545.
		if (rightSide(player.quarter)) {
			x1 = W - (W / 2 + f[2]);
			x2 = W - (W / 2 + f[0]);
		}
		// Example: y 95..145 becomes 375..425, around column 0's cells at 380..420.
		if (bottomSide(player.quarter)) {
			// The cells below mirror those above about the line H / 2 + 20.
			y1 = H + ShipCell - f[3];
			y2 = H + ShipCell - f[1];
		}
		QLO_Rect(screen, Sint16(x1), Sint16(y1), Sint16(x2), Sint16(y2), darkRed);
	}
}

void Shop::drawHand(const Player& player)
{
	const Quarter& q = quarters[player.quarter];
	// The disc is centred on the 40-pixel picture. It takes the player's colour while holding
	// something and grey when empty.
	const Uint32 color = player.hand ? playerColor(player) : rgb(192, 192, 192);
	QLO_CircleFilled(screen, Sint16(q.handX + 20), Sint16(q.handY + 20), 25, color);
	if (player.hand && player.hand->pic)
		QLO_Draw(player.hand->pic, screen, q.handX, q.handY);
}

void Shop::finish()
{
	// A second call, such as the destructor's after shop, does nothing. Installing again from the
	// emptied grid would clear every slot on the ships.
	if (finished)
		return;
	finished = true;
	for (Player& player : players) {
		// install empties the cells it reads; what remains, such as the row 2 weapon cell, is
		// deleted next. shown pointed into the grid, so it is cleared too.
		install(player, player.human->object);
		for (auto& row : player.grid)
			for (Component*& c : row)
				deleteAndClear(c);
		deleteAndClear(player.hand);
		player.shown = nullptr;
	}
	// Garage lists are left untouched, so their components stay in them.
	for (auto& column : floor)
		for (Component*& c : column)
			deleteAndClear(c);
}

void shop(HumanPlayer** players, int count, SDL_Rect*)
{
	Shop state(players, count);
	bool done = false;
	// frame counts from 0 and is only passed to frameHook.
	for (int frame = 0; !done; ++frame) {
		SDL_FillRect(screen, nullptr, rgb(105, 105, 105));
		timer.start();
		frameHook("shop", frame);
		SDL_Event event;
		// Every event in the frame is offered to every player, even after one has ended the
		// screen. A negative code means the event is not that player's.
		while (SDL_PollEvent(&event)) {
			if (endsScreen(event))
				done = true;
			for (Shop::Player& player : state.players) {
				const int code = player.human->getButtonFromEvent(event);
				if (code >= 0)
					state.control(player, code);
			}
		}
		state.draw();
		SDL_Flip(screen);
		timer.stop();
		timer.delay();
	}
	// Installs the ships before state goes out of scope; its destructor then finds finish already
	// done.
	state.finish();
}

bool hasComp(KZ_ScrollingList<Component>* list, Component* c)
{
	// Counts the entries of c's kind. Example: with two weapons in the list, a weapon gives false
	// and with three it gives true; any other kind needs just one.
	int same = 0;
	for (int i = 0; i < list->size(); ++i)
		if (Component* item = list->find(i, false))
			if (item->compType == c->compType)
				++same;
	return same >= (c->compType == COMP_WEAPON ? 3 : 1);
}
