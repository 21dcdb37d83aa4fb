#ifndef BRANTORA_MEDIA_KINDTABLE_H
#define BRANTORA_MEDIA_KINDTABLE_H

#include <cstddef>

// Compile-time checks for the game's tables of kinds: one row per kind, each
// row naming its kind's id from an enum whose last entry counts the kinds.
// A table that leaves out a row, holds one twice or gives two kinds the same
// name or picture id then fails to compile:
//
//     static_assert(rowsInIdOrder(powerupKinds), "a row out of the order of PowerupKindId");
//     static_assert(distinctRows(powerupKinds, samePictureId), "two kinds share a picture id");

// Whether row i names id i for every row.
template <class Row, std::size_t N>
constexpr bool rowsInIdOrder(const Row (&rows)[N])
{
	for (std::size_t i = 0; i < N; ++i) {
		if (static_cast<std::size_t>(rows[i].id) != i)
			return false;
	}
	return true;
}

// Whether no two rows are the same by the test same(a, b).
template <class Row, std::size_t N, class Same>
constexpr bool distinctRows(const Row (&rows)[N], Same same)
{
	for (std::size_t i = 0; i < N; ++i) {
		for (std::size_t j = i + 1; j < N; ++j) {
			if (same(rows[i], rows[j]))
				return false;
		}
	}
	return true;
}

// Two texts alike, character by character; null is like no text but null.
constexpr bool sameText(const char* a, const char* b)
{
	if (!a || !b)
		return a == b;
	while (*a && *a == *b) {
		++a;
		++b;
	}
	return *a == *b;
}

#endif
