/*
 * Caches rotated versions of one picture at each 2-degree step and shares them between users
 * through reference-counted tables. acquire looks a non-negative key up in the shared map; when
 * nothing is found it builds a table and registers it. release removes one user, and at zero it
 * unregisters and deletes the table. Every live table also sits in a set, so totalBytes and
 * tableCount cover the unshared ones as well. at maps a heading to a step with stepOf and makes
 * that step's rotation the first time it is asked for.
 */
#include "media/draw/TurnedPictures.h"

#include <cmath>
#include <map>
#include <set>

#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"
#include "media/draw/SurfaceHelpers.h"

namespace {

std::map<TurnedPictures::Key, TurnedPictures*>& sharedTables()
{
	static std::map<TurnedPictures::Key, TurnedPictures*> tables;
	return tables;
}

// Every table alive, shared or not.
std::set<TurnedPictures*>& allTables()
{
	static std::set<TurnedPictures*> tables;
	return tables;
}

} // namespace

TurnedPictures::TurnedPictures(const Key& tableKey, SDL_Surface* picture)
	: key(tableKey), shared(tableKey.id >= 0), source(QLO_CopySurface(picture))
{}

TurnedPictures::~TurnedPictures()
{
	for (SDL_Surface* s : turned)
		SDL_FreeSurface(s);
	SDL_FreeSurface(source);
}

TurnedPictures* TurnedPictures::acquire(const Key& key, SDL_Surface* picture)
{
	if (!picture)
		return nullptr;
	TurnedPictures* table = nullptr;
	// A negative id is never looked up or entered in the map, so each such call gets a new table
	// of its own.
	if (key.id >= 0) {
		auto found = sharedTables().find(key);
		if (found != sharedTables().end())
			table = found->second;
	}
	if (!table) {
		table = new TurnedPictures(key, picture);
		allTables().insert(table);
		if (table->shared)
			sharedTables()[key] = table;
	}
	++table->userCount;
	return table;
}

void TurnedPictures::release(TurnedPictures* table)
{
	// Only the call that brings the count to zero goes on to unregister the table and delete it.
	if (!table || --table->userCount > 0)
		return;
	if (table->shared)
		sharedTables().erase(table->key);
	allTables().erase(table);
	delete table;
}

int TurnedPictures::stepOf(float degrees)
{
	// Half the degrees, rounded to the nearest integer, wrapped by Steps: 359 gives floor(180) =
	// 180, which wraps to 0, and -3 gives -1, which becomes 179 below.
	double step = std::fmod(std::floor(double(degrees) / 2 + 0.5), double(Steps));
	// A NaN heading fails every comparison here and falls to step 0.
	if (!(step >= 0))
		step = step < 0 ? step + Steps : 0;
	int index = int(step);
	return index >= Steps ? 0 : index;
}

SDL_Surface* TurnedPictures::at(float degrees)
{
	int step = stepOf(degrees);
	// The rotation for a step is made once, at the step's angle of step * 2 degrees, and the table
	// keeps it until it is destroyed.
	if (!turned[step] && source)
		turned[step] = QLO_Rotate(source, float(step * 2), 0);
	return turned[step];
}

size_t TurnedPictures::bytes() const
{
	size_t total = surfaceBytes(source);
	for (const SDL_Surface* s : turned)
		total += surfaceBytes(s);
	return total;
}

size_t TurnedPictures::totalBytes()
{
	size_t total = 0;
	for (const TurnedPictures* table : allTables())
		total += table->bytes();
	return total;
}

int TurnedPictures::tableCount()
{
	return int(allTables().size());
}
