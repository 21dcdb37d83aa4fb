#ifndef BRANTORA_FRONTEND_SHOP_H
#define BRANTORA_FRONTEND_SHOP_H

#include <SDL.h>

#include <vector>

#include "frontend/ScreenText.h"
#include "media/draw/ScrollingList.h"

class Component;
class HumanPlayer;

// The shop screen's state and rules: each local player moves components
// between the ship grid, the garage and a shop floor shared by all. Kept apart
// from the screen loop so the moves can be driven directly. The end (finish,
// or the destructor) installs every ship from its grid and deletes what was
// left on the floor, in a hand or in the spare weapon cell.
class Shop {
public:
	enum Mode { FloorMode = 1, GridMode = 2, GarageMode = 3 };
	enum { FloorSide = 6, GridRows = 7, GridColumns = 2, CellW = 80, CellH = 60, ShipCell = 40 };

	struct Player {
		HumanPlayer* human = nullptr;
		// The screen quarter: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
		int quarter = 0;
		int mode = FloorMode;
		int backMode = GridMode;
		int column = 0;
		int row = 0;
		SDL_Rect cursor = {0, 0, CellW, CellH};
		int shipRow = 0;
		int shipColumn = 0;
		Component* shown = nullptr;
		Component* hand = nullptr;
		bool gridShown = true;
		Component* grid[GridRows][GridColumns] = {};
		KZ_ScrollingList<Component>* garage = nullptr;
	};

	// Players without a ship are left out.
	Shop(HumanPlayer** humans, int count);
	~Shop();
	Shop(const Shop&) = delete;
	Shop& operator=(const Shop&) = delete;

	// Acts on a control code of getButtonFromEvent for the player.
	void control(Player& player, int code);
	void draw();
	// Installs each ship from its grid and deletes the components discarded.
	void finish();

	// The kind of component a ship grid cell accepts (none: 1, 4 or 5).
	static int accepts(int row, int column);
	// Top left of a ship grid cell in the quarter.
	static void gridCellCorner(int quarter, int row, int column, int& x, int& y);

	std::vector<Player> players;
	// [column][row]
	Component* floor[FloorSide][FloorSide] = {};

private:
	void grabOrDrop(Player& player);
	void switchSide(Player& player);
	void move(Player& player, int code);
	void moveOnFloor(Player& player, int code);
	void moveOnGrid(Player& player, int code);
	void followMode(Player& player);
	void dropOnFloor(Component* held);
	void drawFocus(const Player& player);
	void drawFloorCursor(const Player& player);
	void drawGrid(const Player& player);
	void drawFrames(const Player& player);
	void drawHand(const Player& player);
	bool finished = false;
};

// Runs the shop screen for the players until the escape button or Return,
// then installs the ships. The views are not used.
void shop(HumanPlayer** players, int count, SDL_Rect* views);
// What the shop says of the component in a player's focus, at the corner of
// the player's quarter (0 to 3): its description, and its statistics below.
std::vector<ScreenText> shopFocusTexts(int quarter, const Component& focus);
// Whether the list already holds one component of c's kind (three for a weapon).
bool hasComp(KZ_ScrollingList<Component>* list, Component* c);

#endif
