#ifndef BRANTORA_BATTLE_NEARSEARCH_H
#define BRANTORA_BATTLE_NEARSEARCH_H

#include <vector>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Junk.h"
#include "battle/ObstacleGrid.h"
#include "battle/Quadtree.h"
#include "battle/Wall.h"
#include "media/core/List.h"

// How the collision passes find what may touch an object: through the
// collision grids (the game's way), or by walking the whole lists in order
// (the plain way, kept to check the grids against). Both visit the same
// objects that matter in the same order, so one seed gives one battle either
// way.
enum class NearSearch { grid, walk };

void setNearSearch(NearSearch how);
NearSearch nearSearch();

// The walls and the junk as the running pass filed them.
ObstacleGrid<Wall>& wallGrid();
ObstacleGrid<Junk>& junkGrid();
// Files env.walls and env.junk afresh, as a pass that looks for them starts.
void fileWallsAndJunk();

// Takes a piece out of env.junk and off the junk grid at once, also in the
// middle of a pass over them: nothing the pass has still to do reaches it,
// so its owner may delete it right away.
void withdrawJunk(Junk* piece);

// Files every fighter in play where it is now on env.grid, so that the grid
// sees whatever moved it since the fighter pass; the largest radius among
// them.
float refileFighters();

// Files a fighter that moved where it is now on env.grid.
void refileFighter(FightingObject* f);

// Visits every element of the list in order, keeping the cursor of a walk
// that is going on.
template <class T, class Visit>
void walkList(List<T>* list, Visit visit)
{
	if (!list)
		return;
	list->pushi();
	list->reset();
	while (list->ready())
		visit(list->iterate());
	list->popi();
}

// Visits the elements after the cursor's, keeping the cursor.
template <class T, class Visit>
void walkRest(List<T>* list, Visit visit)
{
	list->pushi();
	while (list->ready())
		visit(list->iterate());
	list->popi();
}

// Visits what find() reports near obj, in order. When a visit moves or
// grows obj, what lies near its new place is found again, going on after
// the object just visited. find(from, out) fills out from order `from` on.
template <class T, class Find, class Visit>
void visitFound(CObject& obj, std::vector<QEntry<T>>& found, Find find, unsigned from, Visit visit)
{
	find(from, found);
	for (size_t i = 0; i < found.size(); ++i) {
		float x = obj.x, y = obj.y, radius = obj.radius;
		QEntry<T> e = found[i];
		if (!e.obj)
			continue;
		visit(e.obj);
		if (obj.x != x || obj.y != y || obj.radius != radius) {
			find(e.order + 1, found);
			i = (size_t)-1;
		}
	}
}

// Visits the fighters of env.fighters that may touch obj, in list order.
// `largest` is the largest fighter radius.
template <class Visit>
void visitFighters(CObject& obj, float largest, Visit visit)
{
	if (nearSearch() == NearSearch::walk || !env.grid) {
		walkList(env.fighters, visit);
		return;
	}
	static std::vector<QEntry<FightingObject*>> found;
	visitFound(
		obj, found,
		[&obj, largest](unsigned from, std::vector<QEntry<FightingObject*>>& out) {
			env.grid->getNear(obj.x, obj.y, obj.radius + largest + gridSlack, env.width, env.height, out, from);
		},
		0, visit);
}

// Visits the pieces of the list that may touch obj, in list order.
template <class T, class Visit>
void visitPieces(ObstacleGrid<T>& grid, List<T*>* list, CObject& obj, Visit visit)
{
	if (!list)
		return;
	if (nearSearch() == NearSearch::walk) {
		walkList(list, visit);
		return;
	}
	visitFound(
		obj, grid.found, [&grid, &obj](unsigned from, std::vector<QEntry<T*>>& out) { grid.near(obj, out, from); }, 0,
		visit);
}

// Visits the pieces after `piece`, the one under the list's cursor, that may
// touch it, in list order.
template <class T, class Visit>
void visitLaterPieces(ObstacleGrid<T>& grid, List<T*>* list, T* piece, Visit visit)
{
	long order = grid.orderOf(piece);
	if (nearSearch() == NearSearch::walk || order < 0) {
		walkRest(list, visit);
		return;
	}
	visitFound(
		*piece, grid.found,
		[&grid, piece](unsigned from, std::vector<QEntry<T*>>& out) { grid.near(*piece, out, from); },
		(unsigned)order + 1, visit);
}

#endif
