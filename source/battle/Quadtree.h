#ifndef BRANTORA_BATTLE_QUADTREE_H
#define BRANTORA_BATTLE_QUADTREE_H

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <vector>

// A position at which an object was filed.
struct QPoint {
	QPoint() {}
	QPoint(float x, float y) : x(x), y(y) {}
	float x, y;
};

// The smallest leaf width and height found below a cell.
struct QSize {
	float w, h;
};

// One filed object with its place in filing order (the order in which the
// objects were first added) and the position at which it was filed.
template <class T>
struct QEntry {
	unsigned order;
	T obj;
	float x, y;
};

// One cell of the collision grid: an inner cell with two or four children,
// or a leaf holding the objects filed in its rectangle.
template <class T>
class Quadnode {
public:
	Quadnode(float x, float y, float w, float h) : x(x), y(y), w(w), h(h) {}
	Quadnode(const Quadnode&) = delete;
	Quadnode& operator=(const Quadnode&) = delete;
	~Quadnode()
	{
		for (Quadnode* child : children)
			delete child;
		delete objects;
	}

	// top-left, top-right, bottom-left, bottom-right; NULL where absent.
	Quadnode* children[4] = {nullptr, nullptr, nullptr, nullptr};
	bool leaf = true;
	bool splitW = false;
	bool splitH = false;
	// The objects of a leaf, in the order they arrived; NULL in inner cells.
	std::list<T>* objects = nullptr;
	Quadnode* parent = nullptr;
	float x, y, w, h;

	// Halves the cell until it is no larger than tw x th; the smallest leaf
	// size below it.
	QSize init(float tw, float th)
	{
		if (tw < w && th < h)
			return divide('b', tw, th);
		if (tw < w)
			return divide('w', tw, th);
		if (th < h)
			return divide('h', tw, th);
		objects = new std::list<T>();
		leaf = true;
		return {w, h};
	}

	// Splits the cell by both sides ('b'), its width ('w') or its height
	// ('h'), and initialises the children.
	QSize split(char kind, float tw, float th)
	{
		float hw = w / 2, hh = h / 2;
		switch (kind) {
		case 'b':
			children[0] = new Quadnode(x, y, hw, hh);
			children[1] = new Quadnode(x + hw, y, hw, hh);
			children[2] = new Quadnode(x, y + hh, hw, hh);
			children[3] = new Quadnode(x + hw, y + hh, hw, hh);
			splitW = splitH = true;
			break;
		case 'w':
			children[0] = new Quadnode(x, y, hw, h);
			children[1] = new Quadnode(x + hw, y, hw, h);
			splitW = true;
			break;
		case 'h':
			children[0] = new Quadnode(x, y, w, hh);
			children[2] = new Quadnode(x, y + hh, w, hh);
			splitH = true;
			break;
		default: return {0, 0};
		}
		QSize smallest = {w, h};
		for (Quadnode* child : children) {
			if (!child)
				continue;
			child->parent = this;
			QSize s = child->init(tw, th);
			smallest.w = std::min(smallest.w, s.w);
			smallest.h = std::min(smallest.h, s.h);
		}
		return smallest;
	}

	// The leaf holding (x, y); points outside fall into the nearest edge leaf.
	Quadnode* leafAt(float px, float py)
	{
		Quadnode* n = this;
		while (!n->leaf)
			n = n->children[pick(n->children, n->splitW, n->splitH, px, py)];
		return n;
	}

	// Appends obj to the leaf holding (x, y).
	void add(T obj, float px, float py) { leafAt(px, py)->objects->push_back(obj); }

	std::list<T>* getQuad(float px, float py) { return leafAt(px, py)->objects; }

	// Which of four cells (top-left, top-right, bottom-left, bottom-right)
	// holds (px, py): borders belong to the right and lower cell.
	static int pick(Quadnode* const* cells, bool byW, bool byH, float px, float py)
	{
		int i = 0;
		if (byW && px >= cells[1]->x)
			i = 1;
		if (byH && py >= cells[2]->y)
			i += 2;
		return i;
	}

private:
	QSize divide(char kind, float tw, float th)
	{
		leaf = false;
		return split(kind, tw, th);
	}
};

// The collision grid over the wrap-around world: the world halved into
// equal leaf cells no larger than a target size, with the position at which
// each object was last filed. Every leaf has the same size, so besides the
// descent through the cells a point's leaf is also found by division; the
// fast query (getNear) uses that, keeps each leaf's objects with their
// filing order and position in one table, and fills one reused buffer in
// filing order. The grid owns its cells, never the objects.
template <class T>
class Quadtree {
public:
	Quadtree() {}
	Quadtree(const Quadtree&) = delete;
	Quadtree& operator=(const Quadtree&) = delete;
	~Quadtree() { dropCells(); }

	// top-left, top-right, bottom-left, bottom-right quarters of the world.
	Quadnode<T>* roots[4] = {nullptr, nullptr, nullptr, nullptr};
	float stepW = 0;
	float stepH = 0;
	int targetW = 0;
	int targetH = 0;
	// Where each filed object was last added.
	std::map<T, QPoint> positions;

	// Builds the cells of a W x H world with leaves of at most a x b pixels
	// (absolute) or of at most W / a x H / b (a and b divisions). Anything
	// filed before is forgotten.
	void init(int W, int H, int a, int b, bool absolute)
	{
		dropCells();
		positions.clear();
		nextOrder = 0;
		targetW = a;
		targetH = b;
		float hw = (float)(W / 2), hh = (float)(H / 2);
		roots[0] = new Quadnode<T>(0, 0, hw, hh);
		roots[1] = new Quadnode<T>(hw, 0, hw, hh);
		roots[2] = new Quadnode<T>(0, hh, hw, hh);
		roots[3] = new Quadnode<T>(hw, hh, hw, hh);
		float tw = absolute ? (float)a : (float)W / a;
		float th = absolute ? (float)b : (float)H / b;
		stepW = stepH = INFINITY;
		for (Quadnode<T>* root : roots) {
			QSize s = root->init(tw, th);
			stepW = std::min(stepW, s.w);
			stepH = std::min(stepH, s.h);
		}
		tableCells();
	}

	// Files obj at (x, y), which becomes its recorded position.
	void add(T obj, float x, float y)
	{
		auto at = positions.find(obj);
		unsigned order = noOrder;
		if (at == positions.end()) {
			positions.emplace(obj, QPoint(x, y));
		} else {
			// Filed again without being moved: it keeps its place in order.
			order = orderIn(cellOf(at->second.x, at->second.y), obj);
			at->second = QPoint(x, y);
		}
		place(cellOf(x, y), obj, order == noOrder ? nextOrder++ : order, x, y);
	}

	// Re-files obj at (x, y); an object not filed yet is added.
	void move(T obj, float x, float y)
	{
		auto at = positions.find(obj);
		if (at == positions.end()) {
			add(obj, x, y);
			return;
		}
		int from = cellOf(at->second.x, at->second.y);
		int to = cellOf(x, y);
		at->second = QPoint(x, y);
		if (from == to) {
			for (QEntry<T>& e : filed[(size_t)from]) {
				if (e.obj == obj) {
					e.x = x;
					e.y = y;
					return;
				}
			}
		}
		unsigned order = take(from, obj);
		place(to, obj, order == noOrder ? nextOrder++ : order, x, y);
	}

	// Takes obj out of the grid.
	void remove(T obj)
	{
		auto at = positions.find(obj);
		if (at == positions.end())
			return;
		take(cellOf(at->second.x, at->second.y), obj);
		positions.erase(at);
	}

	// Empties every leaf and forgets every position and the filing order.
	void clear()
	{
		for (size_t i = 0; i < cells.size(); ++i) {
			cells[i]->objects->clear();
			filed[i].clear();
		}
		positions.clear();
		nextOrder = 0;
	}

	// The place of obj in filing order, or -1 when it is not filed.
	long orderOf(T obj)
	{
		auto at = positions.find(obj);
		if (at == positions.end())
			return -1;
		unsigned order = orderIn(cellOf(at->second.x, at->second.y), obj);
		return order == noOrder ? -1 : (long)order;
	}

	// The objects of the leaf holding (x, y), found by descent; the grid
	// keeps the list.
	std::list<T>* getQuad(float x, float y)
	{
		Quadnode<T>* root = roots[Quadnode<T>::pick(roots, true, true, x, y)];
		return root->leafAt(x, y)->objects;
	}

	// A new list (the caller's) of the objects in the 3 x 3 leaves around
	// (x, y) on a W x H world that wraps, each once, in ascending pointer
	// order. The object filed at (x, y) is among them.
	std::list<T>* getNearWrap(float x, float y, int W, int H)
	{
		float left = x - stepW, right = x + stepW;
		if (left < 0)
			left = (float)W;
		else if (right >= W)
			right = 0;
		float top = y - stepH, bottom = y + stepH;
		if (top < 0)
			top = (float)H;
		else if (bottom >= H)
			bottom = 0;
		const QPoint points[9] = {{x, y}, {left, y}, {left, top}, {x, top}, {right, y}, {right, bottom}, {x, bottom},
			{left, bottom}, {right, top}};
		std::list<T>* near = new std::list<T>();
		for (const QPoint& p : points) {
			std::list<T>* objects = getQuad(p.x, p.y);
			near->insert(near->end(), objects->begin(), objects->end());
		}
		near->sort();
		near->unique();
		return near;
	}

	// Every object filed within the square of half-side `reach` around
	// (x, y) on a W x H world that wraps, from filing order `from` on, each
	// once and in filing order; `out` is replaced. Only the leaves that the
	// square overlaps are looked at.
	void getNear(float x, float y, float reach, int W, int H, std::vector<QEntry<T>>& out, unsigned from = 0)
	{
		out.clear();
		if (cells.empty())
			return;
		Span colSpans[2], rowSpans[2];
		int nc = spans(x, reach, W, colX, stepW, colSpans);
		int nr = spans(y, reach, H, rowY, stepH, rowSpans);
		Axis ax(x, reach, W), ay(y, reach, H);
		for (int r = 0; r < nr; ++r)
			for (int row = rowSpans[r].first; row <= rowSpans[r].last; ++row)
				for (int c = 0; c < nc; ++c)
					for (int col = colSpans[c].first; col <= colSpans[c].last; ++col)
						for (const QEntry<T>& e : filed[(size_t)(row * cols + col)])
							if (e.order >= from && ax.within(e.x) && ay.within(e.y))
								out.push_back(e);
		sortByOrder(out);
	}

	// Sorts entries by filing order and drops repeated ones. The lists the
	// queries gather are short, so this is an insertion sort.
	static void sortByOrder(std::vector<QEntry<T>>& entries)
	{
		size_t kept = 0;
		for (size_t i = 0; i < entries.size(); ++i) {
			QEntry<T> e = entries[i];
			size_t j = kept;
			while (j > 0 && entries[j - 1].order > e.order) {
				entries[j] = entries[j - 1];
				--j;
			}
			if (j > 0 && entries[j - 1].order == e.order) {
				// Already there: close the gap opened for it.
				for (size_t k = j; k < kept; ++k)
					entries[k] = entries[k + 1];
				continue;
			}
			entries[j] = e;
			++kept;
		}
		entries.resize(kept);
	}

	// The leaf holding (x, y), found by division; the same leaf as the descent.
	Quadnode<T>* leafOf(float x, float y) { return cells[(size_t)cellOf(x, y)]; }

	int columns() const { return (int)colX.size(); }
	int rowCount() const { return (int)rowY.size(); }

private:
	static const unsigned noOrder = ~0u;

	// A run of leaf columns (or rows) first..last.
	struct Span {
		int first, last;
	};

	// Whether a coordinate lies within reach of p along one axis of a world
	// of the given size that wraps. A reach of half the world or more takes
	// everything.
	struct Axis {
		Axis(float p, float reach, int size) : p(p), reach(reach), size((float)size), all(!(2 * reach < size)) {}
		bool within(float q) const
		{
			if (all)
				return true;
			float d = q - p;
			if (d > size / 2)
				d -= size;
			else if (d < -size / 2)
				d += size;
			return d <= reach && d >= -reach;
		}
		float p, reach, size;
		bool all;
	};

	void dropCells()
	{
		for (Quadnode<T>*& root : roots) {
			delete root;
			root = nullptr;
		}
		cells.clear();
		filed.clear();
		colX.clear();
		rowY.clear();
		cols = 0;
	}

	// The table of leaves by row and column, and the leaf borders.
	void tableCells()
	{
		int perRootCols = 1, perRootRows = 1;
		for (Quadnode<T>* n = roots[0]; !n->leaf; n = n->children[0]) {
			perRootCols *= n->splitW ? 2 : 1;
			perRootRows *= n->splitH ? 2 : 1;
		}
		cols = 2 * perRootCols;
		int rows = 2 * perRootRows;
		cells.assign((size_t)(cols * rows), nullptr);
		filed.assign(cells.size(), std::vector<QEntry<T>>());
		for (int i = 0; i < 4; ++i)
			tableLeaves(roots[i], (i & 1) * perRootCols, (i >> 1) * perRootRows, perRootCols, perRootRows);
		for (int c = 0; c < cols; ++c)
			colX.push_back(cells[(size_t)c]->x);
		for (int r = 0; r < rows; ++r)
			rowY.push_back(cells[(size_t)(r * cols)]->y);
	}

	void tableLeaves(Quadnode<T>* n, int col, int row, int nc, int nr)
	{
		if (n->leaf) {
			cells[(size_t)(row * cols + col)] = n;
			return;
		}
		int hc = n->splitW ? nc / 2 : nc, hr = n->splitH ? nr / 2 : nr;
		for (int i = 0; i < 4; ++i)
			if (n->children[i])
				tableLeaves(n->children[i], col + (i & 1) * hc, row + (i >> 1) * hr, hc, hr);
	}

	int cellOf(float x, float y) const { return index(y, rowY, stepH) * cols + index(x, colX, stepW); }

	// The column (row) of coordinate p among the leaves whose left (top)
	// borders are given: a guess by division, settled against the borders so
	// that it agrees with the descent to the last bit.
	static int index(float p, const std::vector<float>& borders, float step)
	{
		int n = (int)borders.size(), i = 0;
		if (step > 0) {
			double q = std::floor((double)p / step);
			// Not a number (a position gone wrong) takes the first column.
			i = !(q >= 0) ? 0 : q >= n ? n - 1 : (int)q;
		}
		while (i > 0 && p < borders[(size_t)i])
			--i;
		while (i < n - 1 && p >= borders[(size_t)i + 1])
			++i;
		return i;
	}

	// The leaf runs along one axis that [p - reach, p + reach] covers on a
	// world of size world that wraps: one run, or two across the edge.
	static int spans(float p, float reach, int world, const std::vector<float>& borders, float step, Span out[2])
	{
		int n = (int)borders.size();
		float size = (float)world;
		if (!(2 * reach < size) || !(step > 0)) {
			out[0] = {0, n - 1};
			return 1;
		}
		float lo = p - reach;
		if (lo < 0 || lo >= size) {
			lo = std::fmod(lo, size);
			if (lo < 0)
				lo += size;
		}
		float hi = lo + 2 * reach;
		int first = index(lo, borders, step);
		if (hi < size) {
			out[0] = {first, index(hi, borders, step)};
			return 1;
		}
		int last = index(hi - size, borders, step);
		if (last >= first) {
			out[0] = {0, n - 1};
			return 1;
		}
		out[0] = {0, last};
		out[1] = {first, n - 1};
		return 2;
	}

	void place(int cell, T obj, unsigned order, float x, float y)
	{
		cells[(size_t)cell]->objects->push_back(obj);
		filed[(size_t)cell].push_back({order, obj, x, y});
	}

	// Takes the first filing of obj out of a leaf; its order, or noOrder.
	unsigned take(int cell, T obj)
	{
		std::list<T>* objects = cells[(size_t)cell]->objects;
		auto listed = std::find(objects->begin(), objects->end(), obj);
		if (listed != objects->end())
			objects->erase(listed);
		std::vector<QEntry<T>>& entries = filed[(size_t)cell];
		for (size_t i = 0; i < entries.size(); ++i) {
			if (entries[i].obj == obj) {
				unsigned order = entries[i].order;
				entries.erase(entries.begin() + (long)i);
				return order;
			}
		}
		return noOrder;
	}

	unsigned orderIn(int cell, T obj) const
	{
		for (const QEntry<T>& e : filed[(size_t)cell])
			if (e.obj == obj)
				return e.order;
		return noOrder;
	}

	// Leaves by row and column, their objects with filing order and
	// position, and the leaves' left and top borders.
	std::vector<Quadnode<T>*> cells;
	std::vector<std::vector<QEntry<T>>> filed;
	std::vector<float> colX;
	std::vector<float> rowY;
	int cols = 0;
	unsigned nextOrder = 0;
};

#endif
