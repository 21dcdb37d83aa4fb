#ifndef BRANTORA_BATTLE_OBSTACLEGRID_H
#define BRANTORA_BATTLE_OBSTACLEGRID_H

#include <algorithm>
#include <vector>

#include "battle/CObject.h"
#include "battle/Collision.h"
#include "battle/Environment.h"
#include "battle/Quadtree.h"
#include "media/core/List.h"

// The leaf size of every collision grid of a battle.
const int gridLeafSize = 100;
// Added to every reach, so that a body on a leaf border or at the very edge
// of the world (where its images differ by rounding) is never missed.
const float gridSlack = 1;

// The walls or the junk of a battle on a collision grid, brought up to date
// with their list at the start of each pass that looks for them: the pieces
// in list order, the largest radius among them and the pieces whose hit
// points are gone, whose collision test destroys them wherever they are.
// Pieces are re-filed in place where they moved, new ones at the end of the
// list are added, and the passes take out the pieces that leave (drop);
// when the list holds anything else than what was filed, in another order,
// the whole list is filed afresh.
template <class T>
class ObstacleGrid {
public:
	// Files every piece of the list where it is now (none when there is no
	// list).
	void file(List<T*>* list)
	{
		if (width != env.width || height != env.height || tree.columns() == 0) {
			width = env.width;
			height = env.height;
			tree.init(width, height, gridLeafSize, gridLeafSize, true);
			filed.clear();
		}
		if (!list) {
			clear();
			return;
		}
		if (!update(list, false)) {
			clear();
			update(list, true);
		}
	}

	// The pieces that may touch obj, or whose hit points are gone, from
	// filing order `from` on, in list order; `out` is replaced.
	void near(const CObject& obj, std::vector<QEntry<T*>>& out, unsigned from)
	{
		tree.getNear(obj.x, obj.y, obj.radius + largest + gridSlack, width, height, out, from);
		bool merged = false;
		for (const QEntry<T*>& e : spent) {
			if (e.order >= from) {
				out.push_back(e);
				merged = true;
			}
		}
		if (!merged)
			return;
		Quadtree<T*>::sortByOrder(out);
	}

	// Files a piece that moved where it is now.
	void refresh(T* piece)
	{
		if (!tree.positions.count(piece))
			return;
		float x = piece->x, y = piece->y;
		wrapIntoWorld(x, y);
		tree.move(piece, x, y);
	}

	// Takes a piece that left its list out of the grid, and out of what a
	// running visit of `found` has still to reach (its entry becomes null).
	void drop(T* piece)
	{
		if (!tree.positions.count(piece))
			return;
		tree.remove(piece);
		filed.erase(std::find(filed.begin(), filed.end(), piece));
		spent.erase(std::remove_if(spent.begin(), spent.end(), [piece](const QEntry<T*>& e) { return e.obj == piece; }),
			spent.end());
		for (QEntry<T*>& e : found)
			if (e.obj == piece)
				e.obj = nullptr;
	}

	// Whether the piece is filed: false once it left, so a pass may ask it
	// of a piece that was deleted while it visited it.
	bool holds(const T* piece) const { return tree.positions.count(const_cast<T*>(piece)) != 0; }

	// The piece's place in its list when it was filed; -1 when not filed.
	long orderOf(T* piece) { return tree.orderOf(piece); }

	// The buffer the passes fill with near() for this grid.
	std::vector<QEntry<T*>> found;

private:
	void clear()
	{
		tree.clear();
		filed.clear();
		spent.clear();
		largest = 0;
	}

	// Walks the list: a piece filed at its place in it is re-filed where it
	// is now, a piece past the end of what was filed and not filed yet is
	// added. False (part done) when the list and the filing differ in any
	// other way, unless `fresh`: then a piece listed twice keeps its first
	// place.
	bool update(List<T*>* list, bool fresh)
	{
		spent.clear();
		largest = 0;
		list->pushi();
		list->reset();
		size_t at = 0;
		bool same = true;
		while (list->ready()) {
			T* piece = list->iterate();
			float x = piece->x, y = piece->y;
			wrapIntoWorld(x, y);
			if (at < filed.size() && filed[at] == piece) {
				tree.move(piece, x, y);
			} else if (at == filed.size() && !tree.positions.count(piece)) {
				tree.add(piece, x, y);
				filed.push_back(piece);
			} else if (fresh) {
				continue;
			} else {
				same = false;
				break;
			}
			if (piece->hp <= 0)
				spent.push_back({unsigned(tree.orderOf(piece)), piece, x, y});
			largest = std::max(largest, piece->radius);
			++at;
		}
		list->popi();
		return same && at == filed.size();
	}

	Quadtree<T*> tree;
	// The pieces filed, in filing order.
	std::vector<T*> filed;
	std::vector<QEntry<T*>> spent;
	float largest = 0;
	int width = 0;
	int height = 0;
};

#endif
