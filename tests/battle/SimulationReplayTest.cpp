/*
 * Runs a seeded battle of fighters, walls, junk and shots for 500 frames twice, once with
 * NearSearch::walk and once with NearSearch::grid, and flattens what the passes changed into a
 * vector that must match value for value. build seeds std::rand and fills the world, frame
 * advances the clock, fires two shots and steps every pass, and run resets the shot log, records
 * the state and counts, then clears the world for the next run. A second fixture checks that the
 * junk grid offers a probe the same pieces, in the same order, as a walk of the junk list after
 * that list is edited.
 */
#include "battle/ProjectilePass.h"
#include "battle/Simulation.h"
#include "media/core/Helpers.h"

#include "BattleBodies.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A busy seeded battle stepped frame by frame through every collision pass,
// once with the grids and once walking the lists.
class SimulationReplay : public BattleWorld {
protected:
	void build(unsigned seed)
	{
		setWorld(1200, 800);
		makeGrid();
		// Reseeding here makes the world and every later std::rand draw repeat between the walk
		// and grid runs; state() records one more std::rand() at the end, so a draw made in only
		// one run shows up as a difference.
		std::srand(seed);
		for (int i = 0; i < 40; ++i) {
			TestFighter* f =
				fighter(randf(0, 1200), randf(0, 800), randf(-120, 120), randf(-120, 120), randf(12, 30), randf(0, 20));
			// Fighters 0, 9, 18, 27 and 36 are immovable, and every fourth one (0, 4, 8, …) starts
			// with hp -950 instead of 100.
			f->immovable = i % 9 == 0;
			f->hp = i % 4 == 0 ? -950 : 100;
			f->shields = randf(0, 10);
		}
		for (int i = 0; i < 14; ++i) {
			// Walls 0, 3, 6, 9 and 12 get 50 for the fifth argument and the rest 1e10f; walls 0, 5
			// and 10 get 0 for the fourth; only wall 7 has shape 4 instead of circleShape.
			Wall* w = wall(randf(0, 1200), randf(0, 800), randf(15, 70), i % 5 == 0 ? 0 : 60, i % 3 ? 1e10f : 50,
				i == 7 ? 4 : Wall::circleShape);
			// Walls 0, 4, 8 and 12 drift sideways and wall 3 is the only invulnerable one, so both
			// kinds of wall meet the passes.
			w->vx = i % 4 == 0 ? randf(-20, 20) : 0;
			w->invulnerable = i == 3;
		}
		// Junk 0, 6, 12, 18 and 24 get 0 for the last argument and the rest 40.
		for (int i = 0; i < 30; ++i)
			junk(randf(0, 1200), randf(0, 800), randf(-60, 60), randf(-60, 60), randf(8, 60), randf(0, 40),
				i % 6 == 0 ? 0 : 40);
	}
	void fire()
	{
		int n = env.fighters->size();
		for (int k = 0; k < 2; ++k) {
			// The owner is drawn from the shared std::rand stream, so both runs fire from the same
			// fighters only while the two worlds stay identical.
			FightingObject* owner = (*env.fighters)[std::rand() % n];
			// The angle covers one full turn, and the speed is always 400, split into x and y
			// parts by cos and sin.
			float a = randf(0, 6.2831855f);
			env.projectiles->add(new RecordingShot(&log, owner->x, owner->y, std::cos(a) * 400, std::sin(a) * 400,
				randf(2, 12), randf(0.2f, 1.5f), owner, true));
		}
	}
	void frame()
	{
		// Each frame is 20 clock units, so 500 frames advance the clock by 10000.
		env.clock += 20;
		fire();
		stepWorldPasses();
	}

	// Everything the passes change, flattened.
	std::vector<double> state()
	{
		std::vector<double> s;
		// Adds four doubles per body: position then velocity.
		auto body = [&s](const CObject& o) {
			for (double v : {o.x, o.y, o.vx, o.vy})
				s.push_back(v);
		};
		walkList(env.fighters, [&](FightingObject* f) {
			body(*f);
			s.push_back(f->getHP());
			s.push_back(f->dead);
		});
		walkList(env.walls, [&](Wall* w) {
			body(*w);
			s.push_back(w->hp);
		});
		// Spent junk is flattened as well, so a piece that is spent in one run but not the other
		// changes the vector.
		for (List<Junk*>* list : {env.junk, env.spentJunk})
			walkList(list, [&](Junk* j) {
				body(*j);
				s.push_back(j->hp);
			});
		walkList(env.projectiles, [&](Projectile* p) { body(*p); });
		for (const Pixy& p : *env.pixies) {
			s.push_back(p.x);
			s.push_back(p.vx);
		}
		// Counts of effects and logged shot events stand in for everything those lists hold, so an
		// extra hit or effect in one run shows up.
		s.push_back(env.effects->size());
		s.push_back((double)log.size());
		s.push_back(std::rand());
		return s;
	}
	std::vector<double> run(NearSearch how, unsigned seed)
	{
		setNearSearch(how);
		log.clear();
		build(seed);
		for (int i = 0; i < 500; ++i)
			frame();
		std::vector<double> s = state();
		// Read before clearWorld, which empties the world that these counts come from.
		wallsLeft = env.walls->size();
		spent = spentCount();
		clearWorld();
		return s;
	}

	std::vector<ShotEvent> log;
	int wallsLeft = 0;
	int spent = 0;
};

} // namespace

// The walk run goes first and its counts are kept, because the grid run overwrites wallsLeft and
// spent.
TEST_F(SimulationReplay, GridsAndListWalksGiveOneBattle)
{
	for (unsigned seed : {1u, 2u}) {
		std::vector<double> walked = run(NearSearch::walk, seed);
		int walkedWalls = wallsLeft, walkedSpent = spent;
		std::vector<double> gridded = run(NearSearch::grid, seed);
		ASSERT_EQ(gridded.size(), walked.size()) << "seed " << seed;
		// Compared exactly, with no tolerance: both runs must do the same arithmetic in the same
		// order.
		for (size_t i = 0; i < walked.size(); ++i)
			ASSERT_EQ(gridded[i], walked[i]) << "seed " << seed << " value " << i;
		// The battle was eventful: walls and junk went, shots hit.
		EXPECT_LT(walkedWalls, 14) << "seed " << seed;
		// At least six pieces of junk were spent and fewer than 14 walls were left, so the
		// comparison covered real collisions.
		EXPECT_GT(walkedSpent, 5) << "seed " << seed;
		EXPECT_EQ(walkedWalls, wallsLeft);
		EXPECT_EQ(walkedSpent, spent);
	}
}

namespace {

// The junk grid between passes while its list changes under it.
class JunkGridAndList : public BattleWorld {
protected:
	// What the grid offers a probe at random places that touches it (or is
	// spent), against the whole list walked, in list order.
	void expectTheListsPieces(const char* step)
	{
		// Called at each check after the test's latest change to the list, so the grid is compared
		// as it stands between passes.
		fileWallsAndJunk();
		TestFighter probe(0, 0, 0, 0, 30, 10);
		for (int i = 0; i < 80; ++i) {
			probe.x = randf(0, 1200);
			probe.y = randf(0, 800);
			auto matters = [&probe](Junk* j) {
				Touch t;
				// A spent piece (hp <= 0) counts whether or not it touches the probe, so the grid
				// has to offer spent pieces wherever they lie.
				return j->hp <= 0 || touching(*j, probe, t);
			};
			std::vector<Junk*> offered, listed;
			visitPieces(junkGrid(), env.junk, probe, [&](Junk* j) {
				if (matters(j))
					offered.push_back(j);
			});
			walkList(env.junk, [&](Junk* j) {
				if (matters(j))
					listed.push_back(j);
			});
			// Vectors are compared element by element, so order counts as well as membership.
			ASSERT_EQ(offered, listed) << step << " at " << probe.x << ", " << probe.y;
		}
	}
};

} // namespace

TEST_F(JunkGridAndList, PiecesThatMoveComeGoAndChangePlacesAreFoundWhereTheyAre)
{
	setWorld(1200, 800);
	makeGrid();
	std::srand(4);
	std::vector<Junk*> pieces;
	for (int i = 0; i < 30; ++i)
		pieces.push_back(junk(randf(0, 1200), randf(0, 800), 0, 0, randf(8, 40)));
	expectTheListsPieces("filed");
	for (int i = 0; i < 30; i += 3) {
		// Every third piece (0, 3, …, 27) moves to a spot that can be up to 100 outside the 1200
		// by 800 world.
		pieces[size_t(i)]->x = randf(-100, 1300);
		pieces[size_t(i)]->y = randf(-100, 900);
	}
	expectTheListsPieces("moved");
	for (int i = 0; i < 3; ++i)
		junk(randf(0, 1200), randf(0, 800), 0, 0, 35);
	expectTheListsPieces("added at the end");
	env.junk->remove(pieces[7]);
	// Piece 7 is only removed and freed; the pieces vector still holds its pointer but never uses
	// it again.
	delete pieces[7];
	expectTheListsPieces("taken out of the list alone");
	env.junk->remove(pieces[4]);
	// Taking piece 4 out and adding it back keeps the same pieces but moves it to the end of the
	// list order.
	env.junk->add(pieces[4]);
	expectTheListsPieces("moved to the end of the list");
	// Setting hp to 0 makes piece 20 spent, so the grid must now offer it to every probe.
	pieces[20]->hp = 0;
	expectTheListsPieces("spent");
}
