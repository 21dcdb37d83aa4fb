/*
 * Holds the search mode and the wall and junk grids as shared state for the whole program, refiles
 * those grids from env's lists, and keeps env.grid in step with each fighter's position.
 */
#include "battle/NearSearch.h"

#include <algorithm>

namespace {

NearSearch how = NearSearch::grid;
ObstacleGrid<Wall> walls;
ObstacleGrid<Junk> junk;

} // namespace

void setNearSearch(NearSearch search)
{
	how = search;
}

NearSearch nearSearch()
{
	return how;
}

ObstacleGrid<Wall>& wallGrid()
{
	return walls;
}

ObstacleGrid<Junk>& junkGrid()
{
	return junk;
}

void fileWallsAndJunk()
{
	walls.file(env.walls);
	junk.file(env.junk);
}

void withdrawJunk(Junk* piece)
{
	if (env.junk)
		env.junk->remove(piece);
	junk.drop(piece);
}

float refileFighters()
{
	float largest = 0;
	walkList(env.fighters, [&largest](FightingObject* f) {
		largest = std::max(largest, f->radius);
		refileFighter(f);
	});
	return largest;
}

void refileFighter(FightingObject* f)
{
	if (!env.grid)
		return;
	float x = f->x, y = f->y;
	// Positions are wrapped into the world first, so a fighter past an edge is filed in the cell
	// it shows up in.
	wrapIntoWorld(x, y);
	env.grid->move(f, x, y);
}
