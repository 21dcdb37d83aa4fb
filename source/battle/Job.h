#ifndef BRANTORA_BATTLE_JOB_H
#define BRANTORA_BATTLE_JOB_H

#include <string>

// A utility curve: turns the pilot's health fraction or its scaled distance to
// the target into a wish between 0 and 1.
typedef float (*UtilityCurve)(float);

// A computer pilot's personality: how readily it strafes when strafing is its
// strongest wish, how far it trusts its own judgement, and its utility curves.
// The escape curve takes the health fraction (hit points / maximum hit
// points), the others the distance to the target in pixels / 800. The heat
// curve is part of every personality but the pilot does not consult it.
// The kinds below only fill the record in; pilots keep it by value.
struct Job {
	Job();

	float strafeChance;
	float rationality;
	UtilityCurve escapeCurve = nullptr;
	UtilityCurve attackDistanceCurve = nullptr;
	UtilityCurve attackHeatCurve = nullptr;
	UtilityCurve chaseCurve = nullptr;
	UtilityCurve strafeCurve = nullptr;
	UtilityCurve backupCurve = nullptr;

	// A random factor around 1, within 1 +- (1 - rationality); exactly 1 for a
	// fully rational pilot.
	float getRationalMod() const;
};

// Charges in head first and keeps attacking from further away.
struct Job_Brute : Job {
	Job_Brute();
};

// Strafes a lot and runs for it early.
struct Job_Scout : Job {
	Job_Scout();
};

// Always weighs its wishes as they are and keeps its distance.
struct Job_Sniper : Job {
	Job_Sniper();
};

struct Job_Defender : Job {
	Job_Defender();
};

struct Job_Patroller : Job {
	Job_Patroller();
};

// The job of a battle map's job name ("brute", "scout", "sniper", "defender",
// "patroller", exactly); any other name, the empty one included, draws one of
// the five at random with rand() % 5 in that order.
Job jobNamed(const std::string& name);

// 1 above 1, 0 below 0, x otherwise.
float clamp_norm(float x);
float k_sigmoid(float a, float b);

float utility_escape_v_health_normal(float h);
float utility_escape_v_health_scout(float h);
float utility_attack_v_distance_normal(float d);
float utility_attack_v_distance_brute(float d);
float utility_attack_v_heat_normal(float x);
float utility_attack_v_heat_brute(float x);
float utility_chase_v_distance_normal(float d);
float utility_strafe_v_distance_normal(float d);
float utility_backup_v_distance_normal(float d);
float utility_backup_v_distance_sniper(float d);

#endif
