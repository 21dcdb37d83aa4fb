/*
 * Runs the battle world's per-frame passes over env's walls, junk and fighters. Each pass first
 * files objects on the collision grids, then walks a list and finds neighbours on those grids. Any
 * object that moves or leaves play is refreshed on, or dropped from, its grid at once, so later
 * lookups in the same pass see current positions.
 */
#include "battle/Simulation.h"

#include "battle/Collision.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Junk.h"
#include "battle/NearSearch.h"
#include "battle/Quadtree.h"
#include "battle/Wall.h"
#include "media/audio/GameSound.h"
#include "media/core/Video.h"

namespace {

// Both fighters' shields above this make the flash of their crash blue.
const float shieldedFlash = 5;
// The index of the crash sound in hit; the sound plays only when the table is large enough.
const size_t crashSound = 1;

void bounceFighters(FightingObject* a, FightingObject* b, PixyList* pixies)
{
	Touch t;
	if (!touching(*a, *b, t))
		return;
	float massA = a->mass, massB = b->mass;
	// An immovable side is given immovableMass. a is checked first, so when both are immovable
	// only a's mass is replaced.
	if (a->immovable)
		massA = immovableMass;
	else if (b->immovable)
		massB = immovableMass;
	float impact = bounce(*a, *b, t, massA, massB, true);
	float mx, my;
	touchMidpoint(*a, t, mx, my);
	bool shielded = a->getShields() > shieldedFlash && b->getShields() > shieldedFlash;
	addTouchFlash(mx, my, impact,
		shielded ? SDL_MapRGB(RGB_getFormat(), 64, 128, 255) : SDL_MapRGB(RGB_getFormat(), 255, 128, 0));
	if (hit.size() > crashSound)
		playBattleSound(hit[crashSound], a->x, a->y);
	addTouchDebris(pixies, *a, *b, t, impact);
	// The bounce moved b, so it is refiled now; a is refiled once its own tests end.
	refileFighter(b);
}

// Tests obj against every wall it may touch; a destroyed wall is deleted.
void hitWalls(CObject* obj)
{
	visitPieces(wallGrid(), env.walls, *obj, [obj](Wall* w) {
		if (!w->checkCollision(obj))
			return;
		// The wall leaves the grid and the list before it is deleted, so no later visit meets it.
		wallGrid().drop(w);
		env.walls->remove(w);
		delete w;
	});
}

// Tests obj against one piece of junk; a destroyed piece leaves play.
void touchPiece(Junk* piece, CObject* obj)
{
	// The old position tells whether the piece moved and needs its grid cell refreshed.
	float x = piece->x, y = piece->y;
	bool spent = piece->checkCollision(obj);
	// A strike that disables a ship takes its ball and chain's ball out.
	if (!junkGrid().holds(piece))
		return;
	if (spent) {
		junkGrid().drop(piece);
		spendJunk(piece);
	} else if (piece->x != x || piece->y != y) {
		junkGrid().refresh(piece);
	}
}

} // namespace

void compWallsJunk()
{
	walkList(env.walls, [](Wall* w) { w->comp(); });
	List<Junk*>* junk = env.junk;
	if (!junk)
		return;
	junkGrid().file(junk);
	junk->reset();
	while (junk->ready()) {
		Junk* j = junk->iterate();
		if (j->comp()) {
			junkGrid().drop(j);
			spendJunk(j);
			continue;
		}
		// Only pieces after j in the list are visited, so each pair of pieces is tested once in
		// this pass.
		visitLaterPieces(junkGrid(), junk, j, [j](Junk* k) { touchPiece(k, j); });
	}
}

void compShips()
{
	List<FightingObject*>* fighters = env.fighters;
	if (!fighters)
		return;
	fighters->reset();
	while (fighters->ready()) {
		FightingObject* f = fighters->iterate();
		f->comp();
		wrapIntoWorld(f->x, f->y);
		if (env.grid)
			env.grid->move(f, f->x, f->y);
	}
}

void detectShipCollisions(PixyList* pixies)
{
	List<FightingObject*>* fighters = env.fighters;
	if (!fighters)
		return;
	// The value refileFighters returns sets how far visitFighters searches for neighbours.
	float largest = refileFighters();
	fileWallsAndJunk();
	fighters->reset();
	while (fighters->ready()) {
		FightingObject* a = fighters->iterate();
		visitFighters(*a, largest, [a, pixies](FightingObject* b) {
			if (b != a && !a->dead && !b->dead)
				bounceFighters(a, b, pixies);
		});
		hitWalls(a);
		visitPieces(junkGrid(), env.junk, *a, [a](Junk* j) { touchPiece(j, a); });
		refileFighter(a);
	}
}

void detectJunkCollisions(PixyList*)
{
	List<Junk*>* junk = env.junk;
	if (!junk)
		return;
	fileWallsAndJunk();
	junk->reset();
	while (junk->ready()) {
		Junk* j = junk->iterate();
		hitWalls(j);
		visitPieces(junkGrid(), junk, *j, [j](Junk* k) {
			if (k != j)
				touchPiece(k, j);
		});
		junkGrid().refresh(j);
	}
}
