/*
 * Tests the Quadtree grid on bare bodies that have only a position and a radius. init divides the
 * world into equal leaves, either halving until each side fits the target size or into a given
 * count. The direct getQuad lookup must agree with leafOf's descent from the roots. Bodies are
 * filed with add, followed with move and taken out with remove or clear, and each of these keeps a
 * position table and a filing order. getNearWrap is checked against the 3 x 3 block of leaves
 * around a point. getNear is checked against a brute-force walk that finds every body within reach
 * across the wrap.
 */
#include "battle/Collision.h"
#include "battle/Environment.h"
#include "battle/Quadtree.h"

#include "support/BattleStateFixture.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Body {
	float x, y, radius;
};

typedef Quadtree<Body*> Grid;

class CollisionGrid : public BattleStateTest {
protected:
	// Every leaf of the grid, walked from the roots.
	static void leaves(Quadnode<Body*>* n, std::vector<Quadnode<Body*>*>& out)
	{
		if (n->leaf) {
			out.push_back(n);
			return;
		}
		// Inner nodes may have absent children, which are skipped.
		for (Quadnode<Body*>* child : n->children)
			if (child)
				leaves(child, out);
	}
	static std::vector<Quadnode<Body*>*> leavesOf(Grid& grid)
	{
		std::vector<Quadnode<Body*>*> out;
		for (Quadnode<Body*>* root : grid.roots)
			leaves(root, out);
		return out;
	}
	static bool holds(std::list<Body*>* list, Body* b)
	{
		return std::find(list->begin(), list->end(), b) != list->end();
	}
};

} // namespace

TEST_F(CollisionGrid, LeafTables)
{
	// 3000 halves five times to 93.75 and 2000 five times to 62.5, both then at or under 100,
	// which gives 32 x 32 leaves. With absolute false the last two numbers are counts, so 800 / 4
	// gives 200.
	struct Case {
		int w, h, a, b;
		bool absolute;
		float leafW, leafH;
		int cols, rows;
	} cases[] = {
		{3000, 2000, 100, 100, true, 93.75f, 62.5f, 32, 32},
		{800, 800, 4, 4, false, 200, 200, 4, 4},
		{150, 150, 100, 100, true, 75, 75, 2, 2},
		// Only the side that still exceeds the target keeps halving.
		{800, 200, 100, 100, true, 100, 100, 8, 2},
	};
	for (const Case& c : cases) {
		Grid grid;
		grid.init(c.w, c.h, c.a, c.b, c.absolute);
		EXPECT_EQ(grid.targetW, c.a);
		EXPECT_EQ(grid.targetH, c.b);
		EXPECT_FLOAT_EQ(grid.stepW, c.leafW) << c.w << "x" << c.h;
		EXPECT_FLOAT_EQ(grid.stepH, c.leafH) << c.w << "x" << c.h;
		EXPECT_EQ(grid.columns(), c.cols);
		EXPECT_EQ(grid.rowCount(), c.rows);
		std::vector<Quadnode<Body*>*> all = leavesOf(grid);
		EXPECT_EQ((int)all.size(), c.cols * c.rows);
		for (Quadnode<Body*>* leaf : all) {
			EXPECT_FLOAT_EQ(leaf->w, c.leafW);
			EXPECT_FLOAT_EQ(leaf->h, c.leafH);
			ASSERT_NE(leaf->objects, nullptr);
		}
	}
	Grid small;
	small.init(150, 150, 100, 100, true);
	// In the 150 x 150 grid the four leaves are the roots themselves and have no parent.
	for (Quadnode<Body*>* root : small.roots) {
		EXPECT_TRUE(root->leaf);
		EXPECT_EQ(root->parent, nullptr);
	}
}

TEST_F(CollisionGrid, DivisionFindsTheLeafOfTheDescent)
{
	Grid grid;
	grid.init(3000, 2000, 100, 100, true);
	// A point on a border belongs to the right and the lower cell.
	EXPECT_FLOAT_EQ(grid.leafOf(93.75f, 62.5f)->x, 93.75f);
	EXPECT_FLOAT_EQ(grid.leafOf(93.75f, 62.5f)->y, 62.5f);
	// Just below the border, the point is still in column 0.
	EXPECT_FLOAT_EQ(grid.leafOf(std::nextafter(93.75f, 0.0f), 0)->x, 0);
	EXPECT_EQ(grid.getQuad(1500, 1000), grid.leafOf(1500, 1000)->objects);
	std::srand(7);
	// Points outside the world, the far corners and a hair either side of every diagonal border
	// are included, and both lookups must give the same list for each.
	std::vector<std::pair<float, float>> points = {{0, 0}, {-5, -5}, {3000, 2000}, {3100, 2100}, {2999.99f, 1999.99f}};
	for (int i = 0; i < 32; ++i)
		for (float d : {0.0f, 1e-4f, -1e-4f})
			points.push_back({i * 93.75f + d, i * 62.5f + d});
	for (int i = 0; i < 2000; ++i)
		points.push_back({(std::rand() % 32000) / 10.0f - 100, (std::rand() % 22000) / 10.0f - 100});
	for (auto& p : points)
		ASSERT_EQ(grid.getQuad(p.first, p.second), grid.leafOf(p.first, p.second)->objects)
			<< p.first << "," << p.second;
}

TEST_F(CollisionGrid, FilingAndMoving)
{
	Grid grid;
	grid.init(3000, 2000, 100, 100, true);
	Body a{10, 10, 20}, b{50, 20, 20};
	grid.add(&a, a.x, a.y);
	grid.add(&b, b.x, b.y);
	// Within its leaf: filed once, at the new position.
	grid.move(&a, 20, 30);
	EXPECT_EQ(std::count(grid.getQuad(10, 10)->begin(), grid.getQuad(10, 10)->end(), &a), 1);
	// b at 50, 20 shares the 93.75 x 62.5 leaf, so that leaf holds two bodies.
	EXPECT_EQ(grid.getQuad(10, 10)->size(), 2u);
	EXPECT_FLOAT_EQ(grid.positions[&a].x, 20);
	EXPECT_FLOAT_EQ(grid.positions[&a].y, 30);
	// To another leaf: out of the old one.
	grid.move(&a, 1000, 1000);
	EXPECT_FALSE(holds(grid.getQuad(10, 10), &a));
	EXPECT_TRUE(holds(grid.getQuad(1000, 1000), &a));
	EXPECT_EQ(grid.positions.size(), 2u);
	// A move keeps the place in filing order.
	EXPECT_EQ(grid.orderOf(&a), 0);
	EXPECT_EQ(grid.orderOf(&b), 1);
	// Moving what was never filed files it.
	Body c{0, 0, 1};
	grid.move(&c, 5, 5);
	EXPECT_TRUE(holds(grid.getQuad(5, 5), &c));
	// A first filing through move takes the next order, 2; a removed body reports -1.
	EXPECT_EQ(grid.orderOf(&c), 2);
	grid.remove(&b);
	EXPECT_FALSE(holds(grid.getQuad(50, 20), &b));
	EXPECT_EQ(grid.orderOf(&b), -1);
	grid.clear();
	EXPECT_TRUE(grid.positions.empty());
	EXPECT_TRUE(grid.getQuad(1000, 1000)->empty());
}

TEST_F(CollisionGrid, NeighbourhoodOfThePlainQuery)
{
	Grid grid;
	grid.init(3000, 2000, 100, 100, true);
	// One body at the centre of every leaf.
	std::vector<Body> bodies;
	bodies.reserve(32 * 32);
	for (int row = 0; row < 32; ++row)
		for (int col = 0; col < 32; ++col)
			bodies.push_back({col * 93.75f + 40, row * 62.5f + 30, 1});
	for (Body& b : bodies)
		grid.add(&b, b.x, b.y);
	auto at = [&](int col, int row) { return &bodies[(size_t)(row * 32 + col)]; };
	struct Case {
		float x, y;
		int cols[3], rows[3];
	} cases[] = {
		// Across the top-left corner.
		{10, 10, {31, 0, 1}, {31, 0, 1}},
		// Across the right and bottom edges.
		{2990, 1990, {30, 31, 0}, {30, 31, 0}},
		// Exactly one step from the left and top edges: the first column and
		// row are the neighbours, not the last ones.
		{93.75f, 62.5f, {0, 1, 2}, {0, 1, 2}},
		// Exactly one step from the right edge: the first column follows.
		{3000 - 93.75f, 1000, {30, 31, 0}, {15, 16, 17}},
	};
	for (const Case& c : cases) {
		// getNearWrap hands back a new list that the caller deletes.
		std::list<Body*>* near = grid.getNearWrap(c.x, c.y, 3000, 2000);
		std::set<Body*> expected;
		for (int col : c.cols)
			for (int row : c.rows)
				expected.insert(at(col, row));
		EXPECT_EQ(std::set<Body*>(near->begin(), near->end()), expected) << c.x << "," << c.y;
		// The result is nine bodies for nine leaves, each once, in ascending order, which here is
		// both filing and address order.
		EXPECT_EQ(near->size(), 9u);
		EXPECT_TRUE(std::is_sorted(near->begin(), near->end()));
		delete near;
	}
}

TEST_F(CollisionGrid, FastQueryFindsEveryTouchAcrossTheWrap)
{
	struct World {
		int w, h;
	} worlds[] = {{3000, 2000}, {801, 601}, {150, 150}};
	for (const World& world : worlds) {
		setWorld(world.w, world.h);
		Grid grid;
		grid.init(world.w, world.h, 100, 100, true);
		std::srand(11);
		std::vector<Body> bodies;
		// Bodies are placed on cell borders, on both world edges and at x equal to the width. The
		// loop below also puts every fifth body on a column border and every seventh on a row
		// border.
		float edges[] = {0, grid.stepW, world.w - grid.stepW, (float)world.w, 2 * grid.stepW};
		for (float e : edges)
			bodies.push_back({e, e * world.h / world.w, 30});
		for (int i = 0; i < 600; ++i) {
			float x = (std::rand() % (world.w * 10)) / 10.0f;
			float y = (std::rand() % (world.h * 10)) / 10.0f;
			if (i % 5 == 0)
				x = (std::rand() % grid.columns()) * grid.stepW;
			if (i % 7 == 0)
				y = (std::rand() % grid.rowCount()) * grid.stepH;
			bodies.push_back({x, y, (float)(5 + std::rand() % 60)});
		}
		float largest = 0;
		for (Body& b : bodies) {
			grid.add(&b, b.x, b.y);
			largest = std::max(largest, b.radius);
		}
		// Two bodies touch when they are strictly closer than the sum of their radii, measured to
		// b's image nearest a across the wrap.
		auto touch = [](const Body& a, const Body& b) {
			float x = b.x, y = b.y;
			imageNear(x, y, a.x, a.y);
			float r = a.radius + b.radius;
			return r * r > (a.x - x) * (a.x - x) + (a.y - y) * (a.y - y);
		};
		std::vector<QEntry<Body*>> found;
		size_t pairs = 0;
		for (size_t i = 0; i < bodies.size(); ++i) {
			Body& a = bodies[i];
			// Any body touching a lies within a.radius plus its own radius, which is at most
			// largest, so this reach must catch every one.
			grid.getNear(a.x, a.y, a.radius + largest + 1, world.w, world.h, found);
			std::vector<Body*> byGrid, byWalk;
			for (size_t k = 0; k < found.size(); ++k) {
				// Strictly rising order means no body appears twice.
				ASSERT_TRUE(k == 0 || found[k - 1].order < found[k].order) << "duplicate or out of order";
				if (found[k].obj != &a && touch(a, *found[k].obj))
					byGrid.push_back(found[k].obj);
			}
			for (Body& b : bodies)
				if (&b != &a && touch(a, b))
					byWalk.push_back(&b);
			// Bodies were filed in vector order, so the grid's list, sorted by order, must match
			// the walk element for element.
			ASSERT_EQ(byGrid, byWalk) << world.w << "x" << world.h << " body " << i;
			pairs += byWalk.size();
		}
		// More touching pairs than bodies keeps the comparison from passing on empty lists.
		EXPECT_GT(pairs, bodies.size()) << world.w << "x" << world.h;
	}
}

TEST_F(CollisionGrid, FastQueryFromAnOrderOn)
{
	Grid grid;
	grid.init(3000, 2000, 100, 100, true);
	Body bodies[4] = {{100, 100, 5}, {110, 100, 5}, {120, 100, 5}, {2000, 1000, 5}};
	for (Body& b : bodies)
		grid.add(&b, b.x, b.y);
	std::vector<QEntry<Body*>> found;
	// The last argument skips bodies filed before order 1. Body 0 is in reach but left out, and
	// body 3 is too far away.
	grid.getNear(110, 100, 20, 3000, 2000, found, 1);
	ASSERT_EQ(found.size(), 2u);
	EXPECT_EQ(found[0].obj, &bodies[1]);
	EXPECT_EQ(found[1].obj, &bodies[2]);
	// A reach of half the world or more covers everything.
	grid.getNear(0, 0, 1500, 3000, 2000, found);
	EXPECT_EQ(found.size(), 4u);
}

TEST_F(CollisionGrid, APositionThatIsNotANumberIsFiledAndQueriedSafely)
{
	// A body whose position went wrong is kept in the first cell rather than
	// indexing the grid with an undefined number; the others are unharmed.
	Grid grid;
	grid.init(3000, 2000, 100, 100, true);
	const float nan = std::numeric_limits<float>::quiet_NaN();
	Body bodies[2] = {{nan, nan, 5}, {2000, 1000, 5}};
	for (Body& b : bodies)
		grid.add(&b, b.x, b.y);
	std::vector<QEntry<Body*>> found;
	// Neither query may return the body at a NaN position, and a query at a NaN point must
	// complete.
	grid.getNear(nan, 100, 20, 3000, 2000, found);
	grid.getNear(2000, 1000, 20, 3000, 2000, found);
	ASSERT_EQ(found.size(), 1u);
	EXPECT_EQ(found[0].obj, &bodies[1]);
}
