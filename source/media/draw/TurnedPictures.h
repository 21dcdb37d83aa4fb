#ifndef BRANTORA_MEDIA_TURNEDPICTURES_H
#define BRANTORA_MEDIA_TURNEDPICTURES_H

#include <cstddef>

#include <SDL.h>

// One picture turned to every heading at 2 degree steps, each turn made the
// first time it is asked for. Objects that show the same picture share one
// table under a key; the last of them to let go frees it. The pictures it
// hands out stay the table's.
class TurnedPictures {
public:
	enum { Steps = 180 };
	// A picture's registry id and what was done to it (colours, darkening).
	struct Key {
		int id;
		Uint32 variant;
		bool operator<(const Key& other) const { return id != other.id ? id < other.id : variant < other.variant; }
	};

	// The table under the key, made from a copy of source when none is held,
	// with one user more. A negative id gives a table of its own that no one
	// else shares. Null without a source.
	static TurnedPictures* acquire(const Key& key, SDL_Surface* source);
	// One user less; the last one frees the table. Null is ignored.
	static void release(TurnedPictures* table);
	// The step nearest to a heading in degrees, any heading, 0 to Steps - 1.
	static int stepOf(float degrees);
	// Bytes of the pictures of every table held now, and the number of tables.
	static size_t totalBytes();
	static int tableCount();

	// The picture turned to the step nearest the heading.
	SDL_Surface* at(float degrees);
	// Bytes of this table's pictures: its source copy and the turns made so far.
	size_t bytes() const;
	int users() const { return userCount; }

private:
	TurnedPictures(const Key& key, SDL_Surface* source);
	~TurnedPictures();
	TurnedPictures(const TurnedPictures&) = delete;
	TurnedPictures& operator=(const TurnedPictures&) = delete;

	Key key;
	bool shared;
	SDL_Surface* source;
	SDL_Surface* turned[Steps] = {};
	int userCount = 0;
};

#endif
