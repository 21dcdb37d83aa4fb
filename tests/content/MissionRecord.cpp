/*
 * Turns the recorded battles of each mission into balance figures and checks them against fixed
 * bands. The share and median helpers of MissionRecord feed balanceTable, bandBreaches (one
 * mission, judged by its place in the campaign) and curveBreaches (the whole campaign, walking the
 * states that ContentLint::reachableStates yields). describeBattles and readBattles write a battle
 * list as a count followed by four fields per battle, and read it back. balanceKey hashes the
 * files, the program and the seed count that a record depends on.
 */
#include "MissionRecord.h"
#include "ContentLint.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The bands that bandBreaches and curveBreaches hold the records to.
const double firstMissionWins = 0.9;
const double firstMissionFastest = 30, firstMissionSlowest = 180;
const double laterMissionFewest = 0.35, laterMissionMost = 0.85;
const double winnable = 0.35;
const float earliestLossAllowed = 20;

// Takes the values by copy, so sorting leaves the caller's vector alone. An empty list gives 0.
// For example, {3, 1, 2, 10} sorts to {1, 2, 3, 10}; n is 4, which is even, so the result is (2 +
// 3) / 2 = 2.5.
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
	// For example, 3 matching battles of 4 give 0.75. An empty list returns 0 before any division
	// by zero.
	return double(std::count_if(battles.begin(), battles.end(), f)) / double(battles.size());
}

} // namespace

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
	// Starting at BalanceTimeLimit means a mission with no loss reports the limit itself.
	float earliest = BalanceTimeLimit;
	for (const BattleOutcome& b : battles)
		if (b.kind == BattleOutcome::Lost)
			earliest = std::min(earliest, b.seconds);
	return earliest;
}

std::string MissionRecord::steps() const
{
	std::string s = std::to_string(mission.min_step);
	// For example, min_step 1 and max_step 2 give "1-2", while equal steps give just "1".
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
	// Parsing goes into a temporary list, so the caller's battles stay untouched when a field
	// fails to read partway through.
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
		// Win share and touched share are scaled by 100 to become percentages. The median hull
		// left is printed as it stands.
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
	// Rounds to a whole percent, so a share of 0.875 becomes "88 %".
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
	// A min_step of 0 or below marks the first mission, which gets its own, stricter bands.
	if (r.mission.min_step <= 0) {
		if (r.winShare() < firstMissionWins)
			out.push_back(who + won + ", the first mission wants " + percent(firstMissionWins) + " or more");
		if (r.medianSeconds() < firstMissionFastest || r.medianSeconds() > firstMissionSlowest)
			out.push_back(
				who + "a median battle of " + seconds(r.medianSeconds()) + ", the first mission wants 30 s to 3 min");
		// The share must exceed one half, so exactly 0.5 counts as a breach.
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
	// Starting above any possible share lets step 1 always pass the falling check.
	double before = 2;
	for (int step = 1; step <= lastStep; ++step) {
		std::vector<double> open;
		for (const MissionRecord& r : records)
			if (r.mission.min_step <= step && step <= r.mission.max_step)
				open.push_back(r.winShare());
		// A step with no open mission is skipped, and before keeps the last step that had
		// missions.
		if (open.empty())
			continue;
		const double now = median(open);
		// An equal median is also a breach. For example, 0.6 at step 2 after 0.6 at step 1 is
		// reported.
		if (!(now < before))
			out.push_back("step " + std::to_string(step) + ": a median win share of " + percent(now) +
				", not below the step before it (" + percent(before) + ")");
		before = now;
	}
	// A mission with no record counts as never won, with share 0.
	const auto shareOf = [&](const Mission& m) { return shares.count(m.id) ? shares[m.id] : 0.0; };
	bool ended = false;
	// Missions with no win are given to reachableStates as never won, so only states that real
	// wins and losses lead to are walked.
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
	// The 64-bit FNV-1a offset basis and prime. Each byte is xored in, then multiplied.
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
		// The file's name is mixed in before its text, so moving text from one file to another
		// changes the key. A missing file adds only its name.
		mix(file + '\n' + text.str());
	}
	struct stat program;
	// The program's size and modification time stand in for the build. When stat fails, they are
	// left out of the key.
	if (stat("/proc/self/exe", &program) == 0)
		mix(std::to_string(program.st_size) + ' ' + std::to_string(program.st_mtime));
	mix(std::to_string(seeds));
	char hex[17];
	// 16 hex digits plus the terminator fill the 17 bytes.
	std::snprintf(hex, sizeof hex, "%016llx", (unsigned long long)h);
	return hex;
}
