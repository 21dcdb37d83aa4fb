#ifndef BRANTORA_MEDIA_LIST_H
#define BRANTORA_MEDIA_LIST_H

#include <cstring>
#include <iterator>
#include <list>

// Thrown by List on misuse (walking past the end, removing with no element
// under the cursor, popping an empty bookmark stack, indexing out of range).
class ListException {
public:
	explicit ListException(const char* text)
	{
		std::strncpy(message, text ? text : "", sizeof(message) - 1);
		message[sizeof(message) - 1] = '\0';
	}

	char message[80];
};

// The game's list of object pointers, walked with an internal cursor:
// reset(), then iterate() while ready(). The element under the cursor can be
// taken out with remove() during a walk, and pushi()/popi() save and restore
// the cursor so that a nested walk of the same list leaves the outer one intact.
// The list owns its nodes, not the pointed-to objects (except through free()).
template <class T>
class List {
	typedef typename std::list<T>::iterator Iter;

public:
	List() {}
	List(const List&) = delete;
	List& operator=(const List&) = delete;

	void reset() { cursorIndex = -1; }

	bool ready() const { return cursorIndex < count - 1; }

	T iterate()
	{
		if (cursorIndex + 1 >= count)
			throw ListException("ListException: Iterating out of range.");
		if (cursorIndex == -1)
			cursor = elements.begin();
		else
			++cursor;
		++cursorIndex;
		return *cursor;
	}

	void add(const T& element)
	{
		elements.push_back(element);
		++count;
	}

	// Takes the element under the cursor out; the cursor steps back so that
	// the next iterate() returns the element that followed it.
	T remove()
	{
		if (cursorIndex >= count || cursorIndex < 0)
			throw ListException("ListException: Iterator out of range for remove().");
		Iter it = cursor;
		T element = *it;
		takeOut(it, cursorIndex);
		return element;
	}

	// Takes the first element equal to p out and returns its position, or -1.
	int remove(T p)
	{
		int n = 0;
		for (Iter it = elements.begin(); it != elements.end(); ++it, ++n) {
			if (*it == p) {
				takeOut(it, n);
				return n;
			}
		}
		return -1;
	}

	void pushi()
	{
		savedCursors.push_front(cursor);
		savedIndices.push_front(cursorIndex);
	}

	void popi()
	{
		if (savedCursors.empty())
			throw ListException("ListException: Attempt to popi() an empty iterator stack.");
		cursor = savedCursors.front();
		savedCursors.pop_front();
		cursorIndex = savedIndices.front();
		savedIndices.pop_front();
	}

	T& operator[](int n)
	{
		if (n < 0 || n >= count)
			throw ListException("ListException: Operator[] index out of range.");
		Iter it = elements.begin();
		for (int i = 0; i < n; ++i) {
			if (it == elements.end())
				throw ListException("ListException: Operator[] index out of range.");
			++it;
		}
		return *it;
	}

	int size() const { return count; }

	void clear()
	{
		elements.clear();
		savedIndices.clear();
		savedCursors.clear();
		count = 0;
		cursorIndex = -1;
	}

	// Deletes every non-null element, then clears the list.
	void free()
	{
		for (Iter it = elements.begin(); it != elements.end(); ++it) {
			if (*it)
				delete *it;
		}
		clear();
	}

private:
	// Moves a cursor (or a bookmark) off the element at position k, which is
	// about to be erased: one that stands further on keeps its element at a
	// position one lower; one that stands on it steps back to the element
	// before (or to before the first element).
	void stepOff(int& index, Iter& at, int k)
	{
		if (index > k) {
			--index;
		} else if (index == k) {
			index = k - 1;
			if (k > 0)
				at = std::prev(at);
		}
	}

	void takeOut(Iter it, int k)
	{
		stepOff(cursorIndex, cursor, k);
		typename std::list<Iter>::iterator saved = savedCursors.begin();
		for (typename std::list<int>::iterator index = savedIndices.begin(); index != savedIndices.end();
			 ++index, ++saved)
			stepOff(*index, *saved, k);
		elements.erase(it);
		--count;
	}

	std::list<T> elements;
	int count = 0;
	int cursorIndex = -1;
	Iter cursor;
	std::list<int> savedIndices;
	std::list<Iter> savedCursors;
};

#endif
