/*
 * Tests the list with a built-in cursor: adding, walking with ready and iterate, removing the
 * current element or one given by pointer during a walk, a stack of saved cursors for nested
 * walks, indexing, clear and free, and the exact message each misuse throws. Elements are pointers
 * into the global items array, so each visit is turned back into an index by subtracting the
 * array's start.
 */
#include "media/core/List.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Eight slots give eight distinct addresses; the values stored in them are never read.
int items[8];

// A list of pointers into items, [0 .. n).
struct Numbers {
	explicit Numbers(int n)
	{
		for (int i = 0; i < n; ++i)
			list.add(&items[i]);
	}
	// What a plain walk from the current cursor returns, as indices.
	std::vector<int> rest()
	{
		std::vector<int> seen;
		while (list.ready())
			seen.push_back((int)(list.iterate() - items));
		return seen;
	}
	std::vector<int> all()
	{
		list.reset();
		return rest();
	}
	List<int*> list;
};

// Returns the message of a ListException, or a marker text when nothing was thrown, so a missing
// throw shows as a mismatch.
std::string thrown(const std::function<void()>& f)
{
	try {
		f();
	} catch (const ListException& e) {
		return e.message;
	}
	return "(nothing thrown)";
}

typedef std::vector<int> V;

} // namespace

TEST(List, EmptyAndSingleWalk)
{
	Numbers empty(0);
	EXPECT_FALSE(empty.list.ready());
	EXPECT_EQ(empty.list.size(), 0);

	Numbers one(1);
	// A walk starts with reset; with one element, ready is true once and false after a single
	// iterate.
	one.list.reset();
	EXPECT_TRUE(one.list.ready());
	EXPECT_EQ(one.list.iterate(), &items[0]);
	EXPECT_FALSE(one.list.ready());
}

TEST(List, EachMisuseThrowsItsMessage)
{
	struct Case {
		const char* what;
		std::function<void(List<int*>&)> misuse;
		const char* message;
	};
	// Each case runs on a fresh two-element list.
	const Case cases[] = {
		{"iterate on empty",
			[](List<int*>& l) {
				l.clear();
				l.iterate();
			},
			"ListException: Iterating out of range."},
		{"iterate past the end",
			[](List<int*>& l) {
				// Two elements allow two iterates; the third goes past the end.
				l.reset();
				l.iterate();
				l.iterate();
				l.iterate();
			},
			"ListException: Iterating out of range."},
		{"remove on a cleared list",
			[](List<int*>& l) {
				l.reset();
				l.iterate();
				l.clear();
				l.remove();
			},
			"ListException: Iterator out of range for remove()."},
		{"remove before any iterate",
			[](List<int*>& l) {
				// remove needs an iterate first; right after reset there is no current element.
				l.reset();
				l.remove();
			},
			"ListException: Iterator out of range for remove()."},
		{"popi with no bookmark", [](List<int*>& l) { l.popi(); },
			"ListException: Attempt to popi() an empty iterator stack."},
		{"popi once too often",
			[](List<int*>& l) {
				l.pushi();
				l.popi();
				l.popi();
			},
			"ListException: Attempt to popi() an empty iterator stack."},
		{"index -1", [](List<int*>& l) { l[-1]; }, "ListException: Operator[] index out of range."},
		{"index size()", [](List<int*>& l) { l[l.size()]; }, "ListException: Operator[] index out of range."},
	};
	for (const Case& c : cases) {
		Numbers n(2);
		EXPECT_EQ(thrown([&] { c.misuse(n.list); }), c.message) << c.what;
	}
	// A failed iterate leaves the walk where it was.
	Numbers n(1);
	n.list.reset();
	n.list.iterate();
	// The failed iterate leaves the cursor on item 0, so the remove below still takes it.
	thrown([&] { n.list.iterate(); });
	EXPECT_FALSE(n.list.ready());
	EXPECT_EQ(n.list.remove(), &items[0]);
	EXPECT_EQ(n.list.size(), 0);
}

TEST(List, ExceptionMessageIsBoundedCopy)
{
	std::string longText(200, 'x');
	ListException e(longText.c_str());
	// The message keeps the first 79 characters of the 200 given.
	EXPECT_EQ(std::string(e.message), std::string(79, 'x'));
}

TEST(List, RemovingDuringAWalkVisitsEveryElementOnce)
{
	// Remove the element with each listed index when the walk reaches it.
	struct Case {
		V removeOn;
		V left;
	};
	// Removing the current element must not skip the next one: every index is still visited in
	// order, and only those not removed are left.
	const Case cases[] = {
		{{0}, {1, 2, 3}},
		{{3}, {0, 1, 2}},
		{{1, 2}, {0, 3}},
		{{0, 1, 2, 3}, {}},
	};
	for (const Case& c : cases) {
		Numbers n(4);
		V visited;
		n.list.reset();
		while (n.list.ready()) {
			int i = (int)(n.list.iterate() - items);
			visited.push_back(i);
			for (int r : c.removeOn) {
				if (r == i) {
					EXPECT_EQ(n.list.remove(), &items[i]);
				}
			}
		}
		EXPECT_EQ(visited, V({0, 1, 2, 3}));
		EXPECT_EQ(n.all(), c.left);
		EXPECT_EQ(n.list.size(), (int)c.left.size());
	}
}

TEST(List, RemoveByPointerKeepsTheWalkOnCourse)
{
	// The walk stands on index 2 of [0 1 2 3 4]; take out one pointer.
	struct Case {
		int target;
		int position;
		V walkGoesOn;
	};
	// remove by pointer returns the element's index, or -1 when absent, and shifts the cursor so
	// the walk goes on correctly: taking 3, just after the cursor, makes 4 come next, and taking 4
	// leaves 3 as the last.
	const Case cases[] = {
		{0, 0, {3, 4}}, // before the cursor
		{2, 2, {3, 4}}, // under the cursor
		{3, 3, {4}}, // after the cursor
		{4, 4, {3}}, {7, -1, {3, 4}}, // not in the list
	};
	for (const Case& c : cases) {
		Numbers n(5);
		n.list.reset();
		for (int i = 0; i < 3; ++i)
			n.list.iterate();
		EXPECT_EQ(n.list.remove(&items[c.target]), c.position) << c.target;
		EXPECT_EQ(n.rest(), c.walkGoesOn) << c.target;
		EXPECT_EQ(n.list.size(), c.position < 0 ? 5 : 4);
	}
}

TEST(List, AddDuringAWalkIsVisited)
{
	Numbers n(2);
	V visited;
	n.list.reset();
	while (n.list.ready()) {
		int i = (int)(n.list.iterate() - items);
		visited.push_back(i);
		// An element added during the walk goes to the end and is reached by the same walk.
		if (i == 1)
			n.list.add(&items[5]);
	}
	EXPECT_EQ(visited, V({0, 1, 5}));
}

TEST(List, NestedWalkWithBookmarksResumesTheOuterWalk)
{
	// Outer walk over [0..5]; on 3, a nested walk takes out 0 and 1 (in front
	// of the bookmark) and 5 (behind it).
	Numbers n(6);
	V outer;
	n.list.reset();
	while (n.list.ready()) {
		int i = (int)(n.list.iterate() - items);
		outer.push_back(i);
		if (i != 3)
			continue;
		// pushi saves the outer cursor before the nested walk resets it; popi restores it,
		// adjusted for the removals in front, so the outer walk goes on at 4 and never reaches the
		// removed 5.
		n.list.pushi();
		n.list.reset();
		while (n.list.ready()) {
			int j = (int)(n.list.iterate() - items);
			if (j == 0 || j == 1 || j == 5)
				n.list.remove();
		}
		n.list.popi();
	}
	EXPECT_EQ(outer, V({0, 1, 2, 3, 4}));
	EXPECT_EQ(n.all(), V({2, 3, 4}));
}

TEST(List, BookmarkOnARemovedElementStepsBack)
{
	// Removing the very element a bookmark stands on must not leave it dangling.
	Numbers n(4);
	n.list.reset();
	n.list.iterate();
	n.list.iterate(); // on 1
	n.list.pushi();
	// With the bookmark on 1 and 1 removed, the bookmark moves back one, so the walk resumes at 2.
	n.list.remove(&items[1]);
	n.list.popi();
	EXPECT_EQ(n.rest(), V({2, 3}));

	Numbers first(3);
	first.list.reset();
	first.list.iterate(); // on 0
	first.list.pushi();
	// On the first element the bookmark steps back before the start, and the walk resumes at 1.
	first.list.remove(&items[0]);
	first.list.popi();
	EXPECT_EQ(first.rest(), V({1, 2}));
}

TEST(List, IndexGivesAReplaceableReference)
{
	Numbers n(1);
	// operator[] returns a reference, so assigning through it replaces the stored pointer.
	n.list[0] = &items[6];
	EXPECT_EQ(n.all(), V({6}));
}

TEST(List, ClearEndsTheWalkAndFreeDeletesNonNull)
{
	Numbers n(3);
	n.list.reset();
	n.list.iterate();
	n.list.pushi();
	// clear also empties the bookmark stack, so the saved cursor can no longer be popped.
	n.list.clear();
	EXPECT_FALSE(n.list.ready());
	EXPECT_EQ(thrown([&] { n.list.popi(); }), "ListException: Attempt to popi() an empty iterator stack.");

	static int destroyed;
	struct Counted {
		~Counted() { ++destroyed; }
	};
	destroyed = 0;
	List<Counted*> owned;
	owned.add(new Counted);
	owned.add(nullptr);
	owned.add(new Counted);
	// free deletes each non-null element, skips the null one and empties the list: two destructors
	// run for three entries.
	owned.free();
	EXPECT_EQ(destroyed, 2);
	EXPECT_EQ(owned.size(), 0);
	EXPECT_FALSE(owned.ready());
}
