/*
 * Checks the AI utility curves that Job uses and the job kinds jobNamed builds. Each curve is
 * tested at reference points within 0.003 and for staying in [0, 1], and the points where a curve
 * drops to zero are pinned from both sides. clamp_norm and k_sigmoid get a few exact values.
 * jobNamed must return the matching kind for an exact name without touching rand(), and draw
 * rand() % 5 into the kinds table for any other name. getRationalMod must stay within 1 plus or
 * minus (1 - rationality).
 */
#include "battle/Job.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// One reference point: the curve's label, the function, its input and the expected output.
struct CurvePoint {
	const char* curve;
	UtilityCurve f;
	float x;
	float expected;
};

// Each curve at the points where it starts, crosses or leaves its range;
// distances in units of 800 px.
const CurvePoint curvePoints[] = {
	{"escape normal", utility_escape_v_health_normal, 0.0f, 0.41886f},
	{"escape normal", utility_escape_v_health_normal, 0.24f, 0.0f},
	{"escape normal", utility_escape_v_health_normal, 0.2f, 0.06351f},
	{"escape normal", utility_escape_v_health_normal, 1.0f, 0.0f},
	{"escape scout", utility_escape_v_health_scout, 0.0f, 1.0f},
	{"escape scout", utility_escape_v_health_scout, 0.3f, 0.52095f},
	{"escape scout", utility_escape_v_health_scout, 0.59f, 0.0f},
	{"attack normal", utility_attack_v_distance_normal, 0.0f, 1.0f},
	{"attack normal", utility_attack_v_distance_normal, 0.5f, 0.75f},
	{"attack normal", utility_attack_v_distance_normal, 1.0f, 0.0f},
	{"attack normal", utility_attack_v_distance_normal, 1.1f, 0.0f},
	{"attack brute", utility_attack_v_distance_brute, 0.5f, 1.0f},
	{"attack brute", utility_attack_v_distance_brute, 1.0f, 0.5f},
	{"attack brute", utility_attack_v_distance_brute, 980 / 800.0f, 0.0f},
	{"heat normal", utility_attack_v_heat_normal, 0.0f, 1.0f},
	{"heat normal", utility_attack_v_heat_normal, 0.9f, 0.22378f},
	{"heat normal", utility_attack_v_heat_normal, 1.0f, 0.07628f},
	{"heat normal", utility_attack_v_heat_normal, 1.2f, 0.37178f},
	{"heat brute", utility_attack_v_heat_brute, 0.9f, 0.62878f},
	{"heat brute", utility_attack_v_heat_brute, 1.0f, 0.57628f},
	{"chase normal", utility_chase_v_distance_normal, 0.0f, 0.0f},
	{"chase normal", utility_chase_v_distance_normal, 0.5f, 0.25f},
	{"chase normal", utility_chase_v_distance_normal, 1.5f, 1.0f},
	{"strafe normal", utility_strafe_v_distance_normal, 0.0f, 0.0f},
	{"strafe normal", utility_strafe_v_distance_normal, 0.2f, 0.56016f},
	{"strafe normal", utility_strafe_v_distance_normal, 0.5f, 0.79875f},
	{"strafe normal", utility_strafe_v_distance_normal, 1.0f, 0.18f},
	{"back-up normal", utility_backup_v_distance_normal, 0.0f, 1.0f},
	{"back-up normal", utility_backup_v_distance_normal, 0.2f, 0.64f},
	{"back-up normal", utility_backup_v_distance_normal, 330 / 800.0f, 0.0f},
	{"back-up normal", utility_backup_v_distance_normal, 0.5f, 0.0f},
	{"back-up sniper", utility_backup_v_distance_sniper, 0.0f, 1.0f},
	{"back-up sniper", utility_backup_v_distance_sniper, 1.0f, 0.56f},
	{"back-up sniper", utility_backup_v_distance_sniper, 900 / 800.0f, 0.0f},
};

} // namespace

// Besides matching within 0.003, every reference value must lie in [0, 1]; heat normal rises again
// from 0.076 at 1.0 to 0.372 at 1.2, so curves need not be monotonic.
TEST(UtilityCurves, ReferencePoints)
{
	for (const CurvePoint& p : curvePoints) {
		float value = p.f(p.x);
		EXPECT_NEAR(value, p.expected, 0.003f) << p.curve << " at " << p.x;
		EXPECT_GE(value, 0.0f) << p.curve << " at " << p.x;
		EXPECT_LE(value, 1.0f) << p.curve << " at " << p.x;
	}
}

// The zeros fall at the table's distances: back-up normal between 0.41 and 0.42 matches 330 / 800
// = 0.4125, back-up sniper between 1.12 and 1.13 matches 900 / 800 = 1.125, and brute attack
// reaches zero at 980 / 800 = 1.225.
TEST(UtilityCurves, CrossingsLieWhereTheWishesEnd)
{
	// Just inside each crossing the wish is still there.
	EXPECT_GT(utility_escape_v_health_normal(0.23f), 0);
	EXPECT_GT(utility_escape_v_health_scout(0.58f), 0);
	EXPECT_GT(utility_attack_v_distance_brute(1.22f), 0);
	EXPECT_GT(utility_backup_v_distance_normal(0.41f), 0);
	EXPECT_EQ(utility_backup_v_distance_normal(0.42f), 0);
	EXPECT_GT(utility_backup_v_distance_sniper(1.12f), 0);
	EXPECT_EQ(utility_backup_v_distance_sniper(1.13f), 0);
}

// Exact equality is used: values inside [0, 1] pass through unchanged, and values outside, however
// slightly, snap to the nearer end.
TEST(UtilityCurves, ClampNorm)
{
	const struct {
		float in, out;
	} cases[] = {{0, 0}, {1, 1}, {0.37f, 0.37f}, {1.0001f, 1}, {7, 1}, {-0.0001f, 0}, {-3, 0}};
	for (auto c : cases)
		EXPECT_EQ(clamp_norm(c.in), c.out) << c.in;
}

TEST(UtilityCurves, Sigmoid)
{
	EXPECT_FLOAT_EQ(k_sigmoid(2, 1), 1);
	EXPECT_FLOAT_EQ(k_sigmoid(0.5f, 0.5f), 0.25f);
}

namespace {

// The settings a named kind gives a Job; the chase and strafe curves are the same for every kind
// and are checked directly in expectKind.
struct Kind {
	const char* name;
	float strafeChance;
	float rationality;
	UtilityCurve escape, attackDistance, attackHeat, backup;
};

// OtherNamesDrawAKind indexes this table by rand() % 5, so the row order must match the order in
// which jobNamed draws its kinds.
const Kind kinds[] = {
	{"brute", 0.4f, 0.7f, utility_escape_v_health_normal, utility_attack_v_distance_brute, utility_attack_v_heat_brute,
		utility_backup_v_distance_normal},
	{"scout", 0.9f, 0.7f, utility_escape_v_health_scout, utility_attack_v_distance_normal, utility_attack_v_heat_normal,
		utility_backup_v_distance_normal},
	{"sniper", 0.2f, 1.0f, utility_escape_v_health_normal, utility_attack_v_distance_normal,
		utility_attack_v_heat_normal, utility_backup_v_distance_sniper},
	{"defender", 0.3f, 0.9f, utility_escape_v_health_normal, utility_attack_v_distance_normal,
		utility_attack_v_heat_normal, utility_backup_v_distance_normal},
	{"patroller", 0.6f, 0.9f, utility_escape_v_health_normal, utility_attack_v_distance_normal,
		utility_attack_v_heat_normal, utility_backup_v_distance_normal},
};

void expectKind(const Job& job, const Kind& kind, const std::string& context)
{
	EXPECT_EQ(job.strafeChance, kind.strafeChance) << context;
	EXPECT_EQ(job.rationality, kind.rationality) << context;
	EXPECT_EQ(job.escapeCurve, kind.escape) << context;
	EXPECT_EQ(job.attackDistanceCurve, kind.attackDistance) << context;
	EXPECT_EQ(job.attackHeatCurve, kind.attackHeat) << context;
	EXPECT_EQ(job.chaseCurve, utility_chase_v_distance_normal) << context;
	EXPECT_EQ(job.strafeCurve, utility_strafe_v_distance_normal) << context;
	EXPECT_EQ(job.backupCurve, kind.backup) << context;
}

} // namespace

// A plain Job has no escape curve, with strafe chance 0.5 and rationality 0.8.
TEST(Jobs, PlainJobDefaults)
{
	Job job;
	EXPECT_EQ(job.strafeChance, 0.5f);
	EXPECT_EQ(job.rationality, 0.8f);
	EXPECT_EQ(job.escapeCurve, nullptr);
}

TEST(Jobs, ExactNamesGiveTheirKindWithoutADraw)
{
	for (const Kind& kind : kinds) {
		// Seeding twice makes next the first value after the seed; if jobNamed drew a number, the
		// rand() below would return the second value instead.
		std::srand(5);
		int next = std::rand();
		std::srand(5);
		expectKind(jobNamed(kind.name), kind, kind.name);
		EXPECT_EQ(std::rand(), next) << kind.name << " drew a number";
	}
}

TEST(Jobs, OtherNamesDrawAKind)
{
	// An empty name, a different case, a trailing space or a plural are not exact names, so each
	// falls to a random draw.
	const char* names[] = {"", "Sniper", "brute ", "scouts", "x"};
	for (unsigned seed = 1; seed <= 20; ++seed) {
		for (const char* name : names) {
			// The index is computed from the first draw, then the generator is reseeded so
			// jobNamed sees the same draw.
			std::srand(seed);
			int drawn = std::rand() % 5;
			std::srand(seed);
			expectKind(jobNamed(name), kinds[drawn], std::string("'") + name + "' seed " + std::to_string(seed));
		}
	}
}

TEST(Jobs, RationalModStaysWithinTheJobsSpread)
{
	std::srand(11);
	for (const Kind& kind : kinds) {
		Job job = jobNamed(kind.name);
		float spread = 1 - kind.rationality;
		// The bounds start outside any possible range, so the first draw replaces both.
		float lo = 2, hi = 0;
		for (int i = 0; i < 2000; ++i) {
			float mod = job.getRationalMod();
			lo = std::min(lo, mod);
			hi = std::max(hi, mod);
		}
		// The 1e-6 allows for float rounding in 1 - spread and 1 + spread.
		EXPECT_GE(lo, 1 - spread - 1e-6f) << kind.name;
		EXPECT_LE(hi, 1 + spread + 1e-6f) << kind.name;
		// Over 2000 draws both ends are expected to come within a tenth of the spread, e.g. below
		// 0.73 and above 1.27 for a brute.
		if (spread > 0) {
			// The draws reach out to both ends of the spread.
			EXPECT_LT(lo, 1 - spread * 0.9f) << kind.name;
			EXPECT_GT(hi, 1 + spread * 0.9f) << kind.name;
		} else {
			EXPECT_EQ(lo, 1.0f) << kind.name;
			EXPECT_EQ(hi, 1.0f) << kind.name;
		}
	}
}
