#include "BalanceRun.h"
#include "ContentLint.h"

#include "battle/BattleLoop.h"
#include "battle/ComputerPlayer.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Geometry.h"
#include "battle/HumanPlayer.h"
#include "battle/Objective.h"
#include "components/Radar.h"
#include "media/core/Helpers.h"
#include "support/BattleHarness.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The job of a fighter that goes for its opponents and keeps at them: it
// wants to attack from the farthest and runs only when nearly destroyed.
const char* const standInJob = "brute";
// The pilots' sight.
const float sightRange = 500;
// Close enough to an ally to cover it.
const float coverRange = 250;
// The pilots' aim: within this many degrees either side the heading is held.
const float aimTolerance = 10;
const double degreesPerRadian = 57.29577951;

// The bands.
const double firstMissionWins = 0.9;
const double firstMissionFastest = 30, firstMissionSlowest = 180;
const double laterMissionFewest = 0.35, laterMissionMost = 0.85;
const double winnable = 0.35;
const float earliestLossAllowed = 20;

// A place the objective wants the pilot at: an area to reach, or an ally
// to stay with.
struct Goal {
	bool area = false;
	SDL_Rect rect = {0, 0, 0, 0};
	CObject* ally = nullptr;

	bool any() const { return area || ally; }
};

// The first place goal of the objective tree for the ship, outside
// negations: a TargetWithinArea of the ship itself, or a ProtectTarget of a
// fighter.
Goal goalOf(Objective* o, FightingObject* ship)
{
	Goal g;
	if (auto* within = dynamic_cast<Objective_TargetWithinArea*>(o)) {
		if (within->target == ship) {
			g.area = true;
			g.rect = within->area;
		}
	} else if (auto* protect = dynamic_cast<Objective_ProtectTarget*>(o)) {
		if (protect->target && protect->target->kind != KIND_JUNK)
			g.ally = protect->target;
	} else if (auto* all = dynamic_cast<ObjectiveOperatorAND*>(o)) {
		for (int i = 0; i < all->children.size() && !g.any(); ++i)
			g = goalOf(all->children[i], ship);
	} else if (auto* any = dynamic_cast<ObjectiveOperatorOR*>(o)) {
		for (int i = 0; i < any->children.size() && !g.any(); ++i)
			g = goalOf(any->children[i], ship);
	}
	return g;
}

// The stand-in for a new player: the game's own computer pilot, with the
// job of a fighter that goes for its opponents, at the controls of the
// player's ship. Where the pilot alone would wander, it flies as a player
// who reads the HUD: to the objective's place (the area to reach, the ally
// to cover) while no opponent is in sight, else toward the nearest of the
// HUD's arrows while nothing is on its radar.
class StandInPilot : public ComputerPlayer {
public:
	StandInPilot(FightingObject* ship, const Goal& goal) : ComputerPlayer(standInJob), goal(goal) { object = ship; }

	void comp() override
	{
		if (!enabled || !object || object->getHP() <= 0) {
			ComputerPlayer::comp();
			return;
		}
		float gx, gy;
		if (!wantsPlace(gx, gy) && !wantsArrow(gx, gy)) {
			ComputerPlayer::comp();
			return;
		}
		// The pilot scans afresh as soon as it takes over again.
		scanTimer = 0;
		target = nullptr;
		steerTo(gx, gy);
	}

private:
	// The nearest opponent within the range that the pilot's sight, or
	// (byArrows) the HUD's arrows, show; null for none.
	FightingObject* nearestOpponent(float range, bool byArrows)
	{
		FightingObject* best = nullptr;
		float bestD2 = range * range;
		const int team = object->getTeam();
		List<FightingObject*>& fighters = *env.fighters;
		fighters.pushi();
		for (fighters.reset(); fighters.ready();) {
			FightingObject* f = fighters.iterate();
			if (f == object || (team != 0 && f->getTeam() == team) || !f->isActive())
				continue;
			if (byArrows ? f->isStealthyToRadar() : f->isStealthyToSight())
				continue;
			float fx = f->x, fy = f->y;
			setRealDistance(fx, fy, fx, fy, object->x, object->y);
			const float d2 = (fx - object->x) * (fx - object->x) + (fy - object->y) * (fy - object->y);
			if (d2 < bestD2) {
				bestD2 = d2;
				best = f;
			}
		}
		fighters.popi();
		return best;
	}

	// With a place to be and no opponent in sight: where to fly, unless
	// the ship is there already (then it drifts).
	bool wantsPlace(float& gx, float& gy)
	{
		if (!goal.any() || nearestOpponent(sightRange, false))
			return false;
		if (goal.area) {
			gx = float(goal.rect.x + goal.rect.w / 2);
			gy = float(goal.rect.y + goal.rect.h / 2);
			setRealDistance(gx, gy, gx, gy, object->x, object->y);
			if (inRect(int(object->x), int(object->y), goal.rect))
				gx = object->x, gy = object->y;
			return true;
		}
		if (goal.ally->getHP() <= 0)
			return false;
		gx = goal.ally->x;
		gy = goal.ally->y;
		setRealDistance(gx, gy, gx, gy, object->x, object->y);
		if ((gx - object->x) * (gx - object->x) + (gy - object->y) * (gy - object->y) < coverRange * coverRange)
			gx = object->x, gy = object->y;
		return true;
	}

	// With nothing in sight or on the radar: the nearest arrow of the HUD.
	bool wantsArrow(float& gx, float& gy)
	{
		if (nearestOpponent(sightRange, false) || object->getTarget())
			return false;
		FightingObject* f = nearestOpponent(ContentLint::ArrowReach, true);
		if (!f)
			return false;
		gx = f->x;
		gy = f->y;
		setRealDistance(gx, gy, gx, gy, object->x, object->y);
		return true;
	}

	// As the pilot chases: turns toward the point outside the aim's
	// tolerance and thrusts while it lies ahead; at the point, nothing.
	void steerTo(float gx, float gy)
	{
		object->stopTurning();
		if (gx == object->x && gy == object->y)
			return;
		const float bearing = float(getAngle(gx - object->x, gy - object->y) * degreesPerRadian);
		float offset = bearing - object->getDirection();
		if (offset < -180)
			offset += 360;
		if (offset > 180)
			offset -= 360;
		if (offset < -aimTolerance)
			object->turnLeft();
		else if (offset > aimTolerance)
			object->turnRight();
		if (object->canMove() && offset > -90 && offset < 90)
			object->moveForward();
	}

	Goal goal;
};

float hullPercent(FightingObject* ship)
{
	const float most = fighterMaxHP(ship);
	if (most <= 0)
		return 0;
	return std::max(0.0f, std::min(100.0f, 100.0f * float(ship->getHP()) / most));
}

double median(std::vector<double> values)
{
	if (values.empty())
		return 0;
	std::sort(values.begin(), values.end());
	const size_t n = values.size();
	return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class F>
std::vector<double> each(const std::vector<BattleOutcome>& battles, F f)
{
	std::vector<double> out;
	for (const BattleOutcome& b : battles)
		out.push_back(f(b));
	return out;
}

template <class F>
double share(const std::vector<BattleOutcome>& battles, F f)
{
	if (battles.empty())
		return 0;
	return double(std::count_if(battles.begin(), battles.end(), f)) / double(battles.size());
}

} // namespace

BalanceBattle::BalanceBattle(const Mission& mission, unsigned seed) : battle(new BattleHarness(seed))
{
	testing::internal::CaptureStdout();
	built = battle->loadMission(mission);
	testing::internal::GetCapturedStdout();
	if (!built)
		return;
	ship = battle->player(0)->object;
	mostHP = fighterMaxHP(ship);
	// The pilots run in their list's order; the stand-in runs first, where
	// the player's held controls would act.
	List<ComputerPlayer*> pilots;
	env.computers->reset();
	while (env.computers->ready())
		pilots.add(env.computers->iterate());
	env.computers->clear();
	env.computers->add(new StandInPilot(ship, goalOf((*env.objectives)[0], ship)));
	for (pilots.reset(); pilots.ready();)
		env.computers->add(pilots.iterate());
	battle->loop();
}

BalanceBattle::~BalanceBattle() = default;

int BalanceBattle::frame()
{
	if (!built)
		return BattleOutcome::Lost;
	if (decided > 0)
		return decided;
	battle->frame(false);
	// The player's radar steps in the HUD's drawing, which this run leaves
	// out.
	if (Radar* radar = ship->getRadar())
		radar->comp(ship);
	if (float(ship->getHP()) < mostHP)
		touched = true;
	decided = checkEndGame(0);
	return decided;
}

BattleOutcome BalanceBattle::outcome() const
{
	BattleOutcome out;
	out.kind = built ? decided : int(BattleOutcome::Lost);
	out.seconds = built ? battleTime() : 0;
	out.hullLeft = built ? hullPercent(ship) : 0;
	out.hullTouched = touched;
	return out;
}

BattleOutcome flyMission(const Mission& mission, unsigned seed)
{
	BalanceBattle battle(mission, seed);
	const int limit = int(BalanceTimeLimit * 1000) / BattleHarness::FrameMs;
	for (int f = 0; f < limit && battle.frame() <= 0; ++f) {
	}
	return battle.outcome();
}

double MissionRecord::winShare() const
{
	return share(battles, [](const BattleOutcome& b) { return b.kind == BattleOutcome::Won; });
}

double MissionRecord::touchedShare() const
{
	return share(battles, [](const BattleOutcome& b) { return b.hullTouched; });
}

double MissionRecord::medianSeconds() const
{
	return median(each(battles, [](const BattleOutcome& b) { return double(b.seconds); }));
}

double MissionRecord::medianHullLeft() const
{
	return median(each(battles, [](const BattleOutcome& b) { return double(b.hullLeft); }));
}

float MissionRecord::earliestLoss() const
{
	float earliest = BalanceTimeLimit;
	for (const BattleOutcome& b : battles)
		if (b.kind == BattleOutcome::Lost)
			earliest = std::min(earliest, b.seconds);
	return earliest;
}

std::string MissionRecord::steps() const
{
	std::string s = std::to_string(mission.min_step);
	if (mission.max_step != mission.min_step)
		s += "-" + std::to_string(mission.max_step);
	return s;
}

std::string describeBattles(const std::vector<BattleOutcome>& battles)
{
	std::ostringstream out;
	out << battles.size();
	for (const BattleOutcome& b : battles)
		out << ' ' << b.kind << ' ' << b.seconds << ' ' << b.hullLeft << ' ' << b.hullTouched;
	return out.str();
}

bool readBattles(const std::string& text, std::vector<BattleOutcome>& battles)
{
	std::istringstream in(text);
	size_t n = 0;
	if (!(in >> n))
		return false;
	std::vector<BattleOutcome> read(n);
	for (BattleOutcome& b : read)
		if (!(in >> b.kind >> b.seconds >> b.hullLeft >> b.hullTouched))
			return false;
	battles = read;
	return true;
}

std::string balanceTable(const std::vector<MissionRecord>& records)
{
	std::string out;
	char line[200];
	std::snprintf(line, sizeof line, "%-8s %-24s %-4s %5s %11s %11s %8s\n", "id", "mission", "step", "won",
		"median time", "median hull", "hull hit");
	out += line;
	for (const MissionRecord& r : records) {
		std::snprintf(line, sizeof line, "%-8s %-24s %-4s %4.0f%% %10.0fs %10.0f%% %7.0f%%\n", r.mission.id.c_str(),
			r.mission.name.c_str(), r.steps().c_str(), r.winShare() * 100, r.medianSeconds(), r.medianHullLeft(),
			r.touchedShare() * 100);
		out += line;
	}
	return out;
}


namespace {

std::string percent(double share)
{
	return std::to_string(int(std::lround(share * 100))) + " %";
}

std::string seconds(double s)
{
	char text[32];
	std::snprintf(text, sizeof text, "%.1f s", s);
	return text;
}

std::string nameOf(const Mission& m)
{
	return "\"" + m.name + "\" (" + m.id + ")";
}

} // namespace

std::vector<std::string> bandBreaches(const MissionRecord& r)
{
	std::vector<std::string> out;
	const std::string who = nameOf(r.mission) + ": ";
	const std::string won = "won in " + percent(r.winShare()) + " of " + std::to_string(r.battles.size()) + " battles";
	if (r.mission.min_step <= 0) {
		if (r.winShare() < firstMissionWins)
			out.push_back(who + won + ", the first mission wants " + percent(firstMissionWins) + " or more");
		if (r.medianSeconds() < firstMissionFastest || r.medianSeconds() > firstMissionSlowest)
			out.push_back(
				who + "a median battle of " + seconds(r.medianSeconds()) + ", the first mission wants 30 s to 3 min");
		if (r.touchedShare() <= 0.5)
			out.push_back(who + "the hull touched in " + percent(r.touchedShare()) +
				" of the battles, the first mission must be able to hurt: in more than half");
	} else if (r.winShare() < laterMissionFewest || r.winShare() > laterMissionMost) {
		out.push_back(who + won + ", wanted 35 % to 85 %");
	}
	if (r.earliestLoss() < earliestLossAllowed)
		out.push_back(who + "a battle lost after " + seconds(r.earliestLoss()) + ", none before 20 s");
	return out;
}

std::vector<std::string> curveBreaches(const std::vector<MissionRecord>& records)
{
	std::vector<std::string> out;
	std::map<std::string, double> shares;
	int lastStep = 0;
	for (const MissionRecord& r : records) {
		shares[r.mission.id] = r.winShare();
		lastStep = std::max(lastStep, r.mission.max_step);
	}
	double before = 2;
	for (int step = 1; step <= lastStep; ++step) {
		std::vector<double> open;
		for (const MissionRecord& r : records)
			if (r.mission.min_step <= step && step <= r.mission.max_step)
				open.push_back(r.winShare());
		if (open.empty())
			continue;
		const double now = median(open);
		if (!(now < before))
			out.push_back("step " + std::to_string(step) + ": a median win share of " + percent(now) +
				", not below the step before it (" + percent(before) + ")");
		before = now;
	}
	const auto shareOf = [&](const Mission& m) { return shares.count(m.id) ? shares[m.id] : 0.0; };
	bool ended = false;
	for (const ContentLint::ReachedState& s :
		ContentLint::reachableStates([&](const Mission& m) { return shareOf(m) > 0; })) {
		ended = ended || s.ending;
		const bool way =
			std::any_of(s.offered.begin(), s.offered.end(), [&](const Mission& m) { return shareOf(m) >= winnable; });
		if (!s.ending && !way)
			out.push_back(ContentLint::describe(s.state) + ": no mission offered there is won in 35 % of the battles");
	}
	if (!ended)
		out.push_back("the ending is out of reach: no wins lead past the last step");
	return out;
}

std::string balanceKey(const Mission& mission, unsigned seeds)
{
	std::uint64_t h = 1469598103934665603ull;
	const auto mix = [&h](const std::string& bytes) {
		for (unsigned char b : bytes) {
			h ^= b;
			h *= 1099511628211ull;
		}
	};
	for (const std::string& file : {std::string(ContentLint::CampaignFile), mission.file,
			 std::string("data/Components.brd"), std::string("data/DroneComponents.brd")}) {
		std::ifstream in(file, std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		mix(file + '\n' + text.str());
	}
	struct stat program;
	if (stat("/proc/self/exe", &program) == 0)
		mix(std::to_string(program.st_size) + ' ' + std::to_string(program.st_mtime));
	mix(std::to_string(seeds));
	char hex[17];
	std::snprintf(hex, sizeof hex, "%016llx", (unsigned long long)h);
	return hex;
}
