/*
 * Builds computer pilots' personalities and the utility curves they use. Each kind's constructor
 * sets the strafe chance, the rationality and the curves through fill. jobNamed turns a map's job
 * name into one of the kinds, and the free functions are the curves, each clamped to 0..1 by
 * clamp_norm. Every kind gets the same chase and strafe curves.
 */
#include "battle/Job.h"

#include <cmath>
#include <cstdlib>

#include "media/core/Helpers.h"

namespace {

// Everything a kind sets, in the order of the personality table.
void fill(Job& job, float strafeChance, float rationality, UtilityCurve escape, UtilityCurve attackDistance,
	UtilityCurve attackHeat, UtilityCurve backup)
{
	job.strafeChance = strafeChance;
	job.rationality = rationality;
	job.escapeCurve = escape;
	job.attackDistanceCurve = attackDistance;
	job.attackHeatCurve = attackHeat;
	job.chaseCurve = utility_chase_v_distance_normal;
	job.strafeCurve = utility_strafe_v_distance_normal;
	job.backupCurve = backup;
}

// The kinds add only constructors, so returning one as a plain Job keeps everything they set.
template <class Kind>
Job make()
{
	return Kind();
}

// The job names of battle maps, in the order of a random draw.
const struct {
	const char* name;
	Job (*make)();
} jobKinds[] = {
	{"brute", make<Job_Brute>},
	{"scout", make<Job_Scout>},
	{"sniper", make<Job_Sniper>},
	{"defender", make<Job_Defender>},
	{"patroller", make<Job_Patroller>},
};
const int jobKindCount = sizeof(jobKinds) / sizeof(jobKinds[0]);

} // namespace

// A bare Job has every curve null; each kind's constructor sets all six.
Job::Job() : strafeChance(0.5f), rationality(0.8f) {}

float Job::getRationalMod() const
{
	// Rationality 0.7 gives a spread of 0.3, so the factor falls in 0.7..1.3.
	float spread = 1 - rationality;
	return 1 + randf(-spread, spread);
}

Job_Brute::Job_Brute()
{
	fill(*this, 0.4f, 0.7f, utility_escape_v_health_normal, utility_attack_v_distance_brute,
		utility_attack_v_heat_brute, utility_backup_v_distance_normal);
}

Job_Scout::Job_Scout()
{
	fill(*this, 0.9f, 0.7f, utility_escape_v_health_scout, utility_attack_v_distance_normal,
		utility_attack_v_heat_normal, utility_backup_v_distance_normal);
}

Job_Sniper::Job_Sniper()
{
	fill(*this, 0.2f, 1.0f, utility_escape_v_health_normal, utility_attack_v_distance_normal,
		utility_attack_v_heat_normal, utility_backup_v_distance_sniper);
}

Job_Defender::Job_Defender()
{
	fill(*this, 0.3f, 0.9f, utility_escape_v_health_normal, utility_attack_v_distance_normal,
		utility_attack_v_heat_normal, utility_backup_v_distance_normal);
}

Job_Patroller::Job_Patroller()
{
	fill(*this, 0.6f, 0.9f, utility_escape_v_health_normal, utility_attack_v_distance_normal,
		utility_attack_v_heat_normal, utility_backup_v_distance_normal);
}

Job jobNamed(const std::string& name)
{
	for (const auto& kind : jobKinds) {
		if (name == kind.name)
			return kind.make();
	}
	return jobKinds[std::rand() % jobKindCount].make();
}

float clamp_norm(float x)
{
	if (x > 1)
		return 1;
	if (x < 0)
		return 0;
	return x;
}

// With a = b = 0.5 this gives 0.25 / 1 = 0.25.
float k_sigmoid(float a, float b)
{
	return a * b / (a - b + 1);
}

float utility_escape_v_health_normal(float h)
{
	// At h = 0 it gives 2 - 2.5 * 0.632, about 0.42, and it reaches 0 at h = 0.24. A normal pilot
	// wants to escape only below about a quarter of its health, and never fully.
	return clamp_norm(2 - 2.5f * std::sqrt(h + 0.4f));
}

float utility_escape_v_health_scout(float h)
{
	// Reaches 1 at h = 0.11 and 0 at h = 0.59, so a scout wants to run from just under 60 %
	// health, and wants it fully below 11 %.
	return clamp_norm(2 - 2.5f * std::sqrt(h + 0.05f));
}

float utility_attack_v_distance_normal(float d)
{
	// 1 at distance 0 and 0 at d = 1 (800 px).
	return clamp_norm(1 - d * d);
}

float utility_attack_v_distance_brute(float d)
{
	// Stays at 1 up to d of about 0.71 (566 px) and falls to 0 at about 1.22 (980 px).
	return clamp_norm(1.5f - d * d);
}

namespace {

// 1 - (0.8 (x - 2) + k x^2) + (x + 0.05)^5, summed in double.
float heat(float x, float k)
{
	// At x = 1 with k = 3 the sum is 1 - 2.2 + 1.276, about 0.08; with k = 2.5 it is about 0.58.
	double sum = 1 - (0.8 * (x - 2) + k * x * x) + std::pow(x + 0.05, 5);
	return clamp_norm((float)sum);
}

} // namespace

float utility_attack_v_heat_normal(float x)
{
	return heat(x, 3.0f);
}

float utility_attack_v_heat_brute(float x)
{
	return heat(x, 2.5f);
}

float utility_chase_v_distance_normal(float d)
{
	// Reaches 0.5 at d of about 0.71 and 1 at d = 1.
	return clamp_norm(d * d);
}

float utility_strafe_v_distance_normal(float d)
{
	// d = 0 gives a lead of -0.04, times 3 below 0, so 0. d = 0.5 gives 3 * (0.16 + 0.106), about
	// 0.80.
	float lead = d - (d - 0.2f) * (d - 0.2f) - 2 * d * d * d;
	return clamp_norm((float)(3 * (lead + 1.7 * (d * d * d * d))));
}

float utility_backup_v_distance_normal(float d)
{
	// 1 up close and 0 from d of about 0.41 (330 px) onward.
	return clamp_norm((float)(1.2 - 2 * d - (d + 0.2f) * (d + 0.2f)));
}

float utility_backup_v_distance_sniper(float d)
{
	// Stays at 1 up to d of about 0.9 and falls to 0 near 1.12 (about 900 px), so a sniper backs
	// off from much further away.
	return clamp_norm(4 - 2 * d - (d + 0.2f) * (d + 0.2f));
}
