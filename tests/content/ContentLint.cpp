/*
 * Checks the game's content files and reports each problem as one line that names its file. Maps
 * are parsed with TinyXML and checked for sizes, ids, teams, fighters, pictures, objective trees
 * and whether the HUD's arrows can lead from the start to every opponent; all maps together must
 * show every listed feature. The campaign is walked breadth-first through the states a player can
 * reach, with getAvailableMissions run on a scratch HumanPlayer. Dialog scenes are checked for
 * variables, characters, jump targets, reachable ends and text that fits its box, and then loaded
 * as the front end loads them.
 */
#include "ContentLint.h"

#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "battle/Mission.h"
#include "dialog/Scene.h"
#include "frontend/Campaign.h"
#include "frontend/ProfileChooser.h"
#include "media/core/XmlFile.h"
#include "media/text/Fonts.h"

#include "support/BattleHarness.h"

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <queue>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

namespace ContentLint {

namespace {

using Problems = std::vector<std::string>;

// Readable by this process; relative paths resolve against the working directory, which is the
// game folder for these checks.
bool exists(const std::string& path)
{
	return access(path.c_str(), R_OK) == 0;
}

// A missing attribute gives the fallback; one that is present but empty gives "".
std::string attr(const TiXmlElement* e, const char* name, const std::string& otherwise = "")
{
	const char* v = e->Attribute(name);
	return v ? v : otherwise;
}

// atoi turns a present but non-numeric value into 0, not into the fallback.
int intAttr(const TiXmlElement* e, const char* name, int otherwise)
{
	const char* v = e->Attribute(name);
	return v ? std::atoi(v) : otherwise;
}

// The parsed file, or a problem line.
bool parse(const std::string& path, TiXmlDocument& doc, Problems& out)
{
	// Any status other than Parsed becomes a problem line that carries the reader's reason.
	std::string reason;
	if (readXmlFile(path, doc, reason) == XmlFileStatus::Parsed)
		return true;
	out.push_back(path + ": " + reason);
	return false;
}

template <class F>
void eachChild(const TiXmlElement* parent, const char* name, F f)
{
	// Direct children of that name only; deeper elements are not visited.
	for (const TiXmlElement* e = parent->FirstChildElement(name); e; e = e->NextSiblingElement(name))
		f(e);
}

// ---- objective trees ----

const std::set<std::string> leafKinds = {"DestroyAllEnemyTurrets", "DestroyAllEnemyShips", "DestroyAllEnemies",
	"DestroyTarget", "ProtectTarget", "TimeBefore", "TimeAfter", "TargetWithinArea", "TargetOutsideArea"};
// Each operator has two spellings; checkMaps wants both of them to appear in some map.
const std::map<std::string, char> operatorSpellings = {
	{"AND", '&'}, {"OperatorAND", '&'}, {"OR", '|'}, {"OperatorOR", '|'}, {"NOT", '!'}, {"OperatorNOT", '!'}};

char operatorOf(const TiXmlElement* e)
{
	// A leaf type gives 0, which callers treat as "not an operator".
	const auto found = operatorSpellings.find(attr(e, "type"));
	return found == operatorSpellings.end() ? 0 : found->second;
}

std::vector<const TiXmlElement*> subObjectives(const TiXmlElement* e)
{
	std::vector<const TiXmlElement*> children;
	eachChild(e, "Objective", [&](const TiXmlElement* c) { children.push_back(c); });
	// A NOT with several children is judged by its first one alone.
	if (operatorOf(e) == '!' && children.size() > 1)
		children.resize(1);
	return children;
}

bool containsNot(const TiXmlElement* e)
{
	if (operatorOf(e) == '!')
		return true;
	for (const TiXmlElement* c : subObjectives(e))
		if (containsNot(c))
			return true;
	return false;
}

// Declared ahead because surelyCompletes and surelyFails call each other.
bool surelyFails(const TiXmlElement* e);

// Completes by itself in time, whatever happens in the battle.
bool surelyCompletes(const TiXmlElement* e)
{
	// For example, AND(TimeAfter, TimeAfter) surely completes, while AND(TimeAfter, DestroyTarget)
	// does not. An AND with no children counts as complete, because all_of is true on an empty
	// range.
	const auto children = subObjectives(e);
	switch (operatorOf(e)) {
	case '!': return !children.empty() && surelyFails(children[0]);
	case '|': return std::any_of(children.begin(), children.end(), surelyCompletes);
	case '&': return std::all_of(children.begin(), children.end(), surelyCompletes);
	default: return attr(e, "type") == "TimeAfter";
	}
}

// Fails by itself in time, whatever happens in the battle.
bool surelyFails(const TiXmlElement* e)
{
	// A NOT never counts as surely failing, even when its child surely completes; this errs toward
	// reporting a tree.
	const auto children = subObjectives(e);
	switch (operatorOf(e)) {
	case '!': return false;
	case '&': return std::any_of(children.begin(), children.end(), surelyFails);
	// An empty OR is not a sure failure.
	case '|': return !children.empty() && std::all_of(children.begin(), children.end(), surelyFails);
	default: return attr(e, "type") == "TimeBefore";
	}
}

// Decided (complete or failed) in time, whatever happens in the battle.
bool surelyDecided(const TiXmlElement* e)
{
	if (surelyFails(e) || surelyCompletes(e))
		return true;
	const auto children = subObjectives(e);
	const char op = operatorOf(e);
	if (op == '&' || op == '|')
		return !children.empty() && std::all_of(children.begin(), children.end(), surelyDecided);
	const std::string type = attr(e, "type");
	// A ProtectTarget leaf counts as decided by itself; a NOT counts only through surelyFails or
	// surelyCompletes above.
	return type == "ProtectTarget";
}

// A negation can stick at "running" for good (its target gone), so a tree
// holding one needs a way out: decided in time, or an OR branch without one.
bool hasAnEnd(const TiXmlElement* root)
{
	// For example, OR(NOT(DestroyTarget), DestroyAllEnemies) passes through its NOT-free branch,
	// while AND(NOT(DestroyTarget), DestroyAllEnemies) passes only if a TimeBefore under the AND
	// makes it surely fail.
	if (!containsNot(root) || surelyDecided(root))
		return true;
	if (operatorOf(root) != '|')
		return false;
	const auto children = subObjectives(root);
	return std::any_of(children.begin(), children.end(), [](const TiXmlElement* c) { return !containsNot(c); });
}

// ---- maps ----

struct MapReport {
	// Holds references into checkMap's locals, so a report must not outlive that call.
	const std::string& file;
	Problems& out;
	std::set<std::string>& seen;
	void problem(const std::string& text) { out.push_back(file + ": " + text); }
};

void checkPicture(MapReport& r, const std::string& path, const char* what)
{
	if (!exists(path))
		r.problem(std::string(what) + " picture " + path + " is missing");
}

// Operators are only recorded and walked through; leaves must be a known kind. A targetID of 0 is
// let through without a lookup, and other ids must be the id of a FightingObject or Junk in the
// same map.
void checkObjective(MapReport& r, const TiXmlElement* e, const std::set<int>& ids)
{
	const std::string type = attr(e, "type");
	if (operatorOf(e)) {
		r.seen.insert("spelling " + type);
		for (const TiXmlElement* c : subObjectives(e))
			checkObjective(r, c, ids);
		return;
	}
	if (!leafKinds.count(type)) {
		r.problem("unknown objective type \"" + type + "\"");
		return;
	}
	r.seen.insert("leaf " + type);
	if (e->Attribute("targetID")) {
		const int target = intAttr(e, "targetID", -1);
		if (target != 0 && !ids.count(target))
			r.problem(type + " targetID " + std::to_string(target) + " finds no fighter, junk or player ship");
	}
}

void checkFighter(MapReport& r, const TiXmlElement* e)
{
	const std::string type = attr(e, "type");
	// Built once, on the first call.
	static const std::set<std::string> kinds = {"ship", "drone", "turret", "embedded"};
	if (!kinds.count(type)) {
		r.problem("FightingObject type \"" + type + "\" is no fighter kind");
		return;
	}
	r.seen.insert("fighter " + type);
	static const std::set<std::string> jobs = {"brute", "scout", "sniper", "defender", "patroller"};
	// A fighter without a job is recorded as "job none", which is one of the features checkMaps
	// wants to see.
	const std::string job = attr(e, "job", "none");
	if (job != "none" && !jobs.count(job))
		r.problem("FightingObject job \"" + job + "\" is no job");
	r.seen.insert("job " + job);
	const int team = intAttr(e, "team", 0);
	if (team == 0)
		r.seen.insert("team-0 loner");
	if (team == 1)
		r.seen.insert("allied fighter");
	if (type != "embedded")
		return;
	// The first child element of an embedded fighter is taken as its ship record, and every part
	// except Weapon must name an existing picture.
	const TiXmlElement* record = e->FirstChildElement();
	if (!record) {
		r.problem("an embedded FightingObject has no ship record");
		return;
	}
	if (record->FirstChildElement("Special"))
		r.seen.insert("embedded special");
	for (const TiXmlElement* part = record->FirstChildElement(); part; part = part->NextSiblingElement())
		if (std::string(part->Value()) != "Weapon")
			checkPicture(r, attr(part, "picFileName"), part->Value());
}

struct MapPoint {
	std::string what;
	double x, y;
};

// The map wraps around, so on each axis the shorter way is taken. For example, with width 2000, x
// values of 100 and 1900 give dx = min(1800, 200) = 200.
double wrappedDistance(const MapPoint& a, const MapPoint& b, int width, int height)
{
	double dx = std::fabs(a.x - b.x), dy = std::fabs(a.y - b.y);
	dx = std::min(dx, width - dx);
	dy = std::min(dy, height - dy);
	return std::sqrt(dx * dx + dy * dy);
}

// A pilot finds the opponents by the HUD's arrows: from the start one must
// show, and from each opponent found the next, until every one is found.
void checkArrowChain(MapReport& r, int width, int height, const MapPoint& start, const std::vector<MapPoint>& opponents)
{
	// Flood fill: reached grows while it is scanned by index, so each newly found opponent becomes
	// a new source. Each opponent is added once, and the result does not depend on the order of
	// the list.
	std::vector<bool> found(opponents.size(), false);
	std::vector<MapPoint> reached = {start};
	for (size_t next = 0; next < reached.size(); ++next)
		for (size_t i = 0; i < opponents.size(); ++i)
			if (!found[i] && wrappedDistance(reached[next], opponents[i], width, height) <= ArrowReach) {
				found[i] = true;
				reached.push_back(opponents[i]);
			}
	for (size_t i = 0; i < opponents.size(); ++i)
		if (!found[i])
			r.problem(opponents[i].what + " lies beyond the HUD's arrows: no chain of opponents within " +
				std::to_string(int(ArrowReach)) + " px of each other leads to it from the start");
}

void checkMap(const std::string& file, Problems& out, std::set<std::string>& seen)
{
	TiXmlDocument doc;
	if (!parse(file, doc, out))
		return;
	MapReport r{file, out, seen};
	const TiXmlElement* root = doc.FirstChildElement("BRT_Map");
	const TiXmlElement* level = root ? root->FirstChildElement("Level") : nullptr;
	// Without a Level element there is nothing to check further, so the map stops here.
	if (!level || !root->FirstChildElement("Version")) {
		r.problem("no BRT_Map with Version and Level");
		return;
	}
	for (const char* side : {"width", "height"}) {
		const int size = intAttr(level, side, 0);
		// A missing size reads as 0 and fails. For example, 1500 and 2000 pass, while 1400 (not
		// above the limit) and 2250 (not a multiple of 500) fail.
		if (size <= 1400 || size % 500 != 0)
			r.problem(std::string("Level ") + side + " " + std::to_string(size) +
				" must be above 1400 and a multiple of 500");
	}

	std::set<int> ids, teams;
	bool player = false, start = false;
	MapPoint startPoint{"the start", 0, 0};
	std::vector<MapPoint> opponents;
	for (const TiXmlElement* e = level->FirstChildElement(); e; e = e->NextSiblingElement()) {
		const std::string kind = e->Value();
		if (kind == "FightingObject" || kind == "Junk") {
			// Only elements that carry an id are checked. FightingObject and Junk share one id
			// set, so a junk item and a fighter with the same id also count as a duplicate.
			if (e->Attribute("id")) {
				const int id = intAttr(e, "id", -1);
				if (id < 10)
					r.problem(kind + " id " + std::to_string(id) + " is below 10");
				if (!ids.insert(id).second)
					r.problem(kind + " id " + std::to_string(id) + " is used more than once");
			}
		}
		if (kind == "FightingObject") {
			checkFighter(r, e);
			teams.insert(intAttr(e, "team", 0));
			// Every fighter not on team 1 counts as an opponent, team-0 loners included; a missing
			// x or y reads as 0.
			if (intAttr(e, "team", 0) != 1)
				opponents.push_back({"the " + attr(e, "type") + " at " + attr(e, "x") + "," + attr(e, "y"),
					double(intAttr(e, "x", 0)), double(intAttr(e, "y", 0))});
		} else if (kind == "Junk") {
			seen.insert(e->Attribute("id") ? "junk with id" : "junk without id");
			checkPicture(r, "pics/" + attr(e, "picName"), "Junk");
		} else if (kind == "Item" && intAttr(e, "type", 0) == 1) {
			seen.insert(intAttr(e, "indestructible", 0) ? "indestructible wall" : "destructible wall");
			checkPicture(r, "pics/" + attr(e, "picName"), "wall");
		} else if (kind == "Player") {
			if (intAttr(e, "id", -1) == 0 && intAttr(e, "team", 0) == 1)
				player = true;
			teams.insert(intAttr(e, "team", 0));
		} else if (kind == "StartingArea") {
			int x, y, w = 0, h = 0;
			// The area reads as "x,y,w,h". Only the first team-1 area with a positive size is
			// used, at its centre: "100,200,300,400" gives the point 250,400.
			const bool rect = std::sscanf(attr(e, "area").c_str(), "%d,%d,%d,%d", &x, &y, &w, &h) == 4;
			if (intAttr(e, "team", 0) == 1 && rect && w >= 1 && h >= 1 && !start) {
				start = true;
				startPoint.x = x + w / 2.0;
				startPoint.y = y + h / 2.0;
			}
			teams.insert(intAttr(e, "team", 0));
		}
	}
	if (!player)
		r.problem("no <Player id=\"0\" team=\"1\"/>");
	if (!start)
		r.problem("no team-1 StartingArea with a size");
	else
		checkArrowChain(r, intAttr(level, "width", 0), intAttr(level, "height", 0), startPoint, opponents);
	teams.erase(0);
	// The set is sorted and holds distinct values, so a smallest value of 1 and a largest equal to
	// the count means exactly 1..n. For example, {1,2,4} fails because 4 is not 3.
	if (!teams.empty() && (*teams.begin() != 1 || *teams.rbegin() != int(teams.size())))
		r.problem("teams are not 1.." + std::to_string(teams.size()) + " without gaps");

	// Only the first Objective is checked; a map without one is recorded as a wanted feature, not
	// as a problem.
	const TiXmlElement* objective = level->FirstChildElement("Objective");
	if (!objective) {
		seen.insert("map without objective");
		return;
	}
	checkObjective(r, objective, ids);
	if (!hasAnEnd(objective))
		r.problem("the objective tree can stay running for good: it needs a TimeBefore under its AND or an OR "
				  "branch that can be reached");
}

// The Level files of the campaign, in file order.
std::vector<std::string> levelFiles(Problems& out)
{
	// Levels at the top of the campaign and Levels inside its Groups, each by its file attribute.
	std::vector<std::string> files;
	TiXmlDocument doc;
	if (!parse(CampaignFile, doc, out) || !doc.FirstChildElement("BRT_Campaign"))
		return files;
	const TiXmlElement* root = doc.FirstChildElement("BRT_Campaign");
	const auto add = [&](const TiXmlElement* level) { files.push_back(attr(level, "file")); };
	for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
		if (std::string(e->Value()) == "Level")
			add(e);
		else if (std::string(e->Value()) == "Group")
			eachChild(e, "Level", add);
	}
	return files;
}

// ---- text fit ----

// Lines the font's drawRect breaks the text into in that width.
int wrappedLines(const Typerra& font, const std::string& text, int width)
{
	// Greedy word wrap for each newline-separated row: a word that would make the line wider than
	// the width starts a new line. A single word wider than the width still takes one line, and an
	// empty row counts as one line.
	int lines = 0;
	std::istringstream rows(text);
	for (std::string row; std::getline(rows, row);) {
		std::istringstream words(row);
		std::string current, word;
		int count = 1;
		while (words >> word) {
			const std::string longer = current.empty() ? word : current + " " + word;
			if (!current.empty() && font.textWidth(longer.c_str()) > width) {
				++count;
				current = word;
			} else {
				current = longer;
			}
		}
		lines += count;
	}
	return lines;
}

int linesHigh(const Typerra& font, int lines)
{
	// Each line costs the height of an empty string plus the font's line spacing; for example,
	// with a height of 16 and a spacing of 2, three lines are 54 px high.
	return lines * (font.getHeight("%s", "") + font.getLineSpacing());
}

// ---- scenes ----

const char* const driverVariables[] = {"player", "He", "he", "Him", "him", "His", "his", "victory"};
// Put in for @player@ so that text is measured against a long name.
const char* const longName = "Abcdefghijklmno";

std::vector<std::string> names(const std::string& who)
{
	std::vector<std::string> out;
	std::stringstream list(who);
	// Names are split on commas without trimming, which is why checkWho rejects a blank after a
	// comma.
	for (std::string name; std::getline(list, name, ',');)
		out.push_back(name);
	return out;
}

// Variables with no value are left as written, @name@ included, so the text is measured as it
// would look with the marker still in it.
std::string substitute(const std::string& text, const std::map<std::string, std::string>& values)
{
	static const std::regex variable("@([A-Za-z0-9_]+)@");
	std::string out;
	std::sregex_iterator it(text.begin(), text.end(), variable), end;
	size_t last = 0;
	for (; it != end; ++it) {
		out += text.substr(last, it->position() - last);
		const auto found = values.find((*it)[1]);
		out += found == values.end() ? it->str() : found->second;
		last = it->position() + it->length();
	}
	return out + text.substr(last);
}

struct SceneReport {
	const std::string& file;
	Problems& out;
	std::map<std::string, std::string> values;
	std::set<std::string> characters;
	std::set<std::string> sequences;
	// Sequence id -> the sequences it may go on to; "" is the scene's end.
	std::map<std::string, std::set<std::string>> next;
	void problem(const std::string& text) { out.push_back(file + ": " + text); }

	void checkTarget(const std::string& what, const std::string& target)
	{
		// "quit" is always a valid target, apart from the scene's own sequence ids.
		if (target != "quit" && !sequences.count(target))
			problem(what + " target \"" + target + "\" is no sequence");
	}
	// Each @name@ must be a driver variable or have a top-level Set default.
	void checkVariables(const std::string& text)
	{
		static const std::regex variable("@([A-Za-z0-9_]+)@");
		for (std::sregex_iterator it(text.begin(), text.end(), variable), end; it != end; ++it)
			if (!values.count((*it)[1]))
				problem("@" + (*it)[1].str() + "@ is neither the driver's nor given a default");
	}
	void checkWho(const TiXmlElement* e)
	{
		const std::string who = attr(e, "who");
		if (who.find(", ") != std::string::npos)
			problem(std::string(e->Value()) + " who=\"" + who + "\" has a blank after a comma");
		const std::string kind = e->Value();
		// Only Enter and Exit must name characters that have both pictures; other actions only get
		// the comma check.
		if (kind != "Enter" && kind != "Exit")
			return;
		for (const auto& name : names(who))
			if (!characters.count(name))
				problem(kind + " names \"" + name + "\", no character with both pictures");
	}
	void checkStatement(const TiXmlElement* e)
	{
		const char* text = e->GetText();
		checkVariables(text ? text : "");
		std::string who;
		for (const auto& name : names(attr(e, "who")))
			who += (who.empty() ? "" : " & ") + name;
		// Measured as the box shows it: the speakers joined by " & ", then a new line and the
		// indented text, with variables filled in, in BC14Font within 760 by 124 px.
		const std::string shown = substitute(who + ":\n  " + (text ? text : ""), values);
		const int width = 760, height = 124;
		if (linesHigh(BC14Font, wrappedLines(BC14Font, shown, width)) > height)
			problem("statement \"" + std::string(text ? text : "") + "\" does not fit the text box");
	}
	void checkPrompt(const TiXmlElement* e, const std::string& sequence, std::set<std::string>& to)
	{
		int count = 0;
		eachChild(e, "Choice", [&](const TiXmlElement* c) {
			++count;
			const std::string what = attr(c, "what");
			checkVariables(what);
			checkTarget("Choice", attr(c, "goto"));
			to.insert(attr(c, "goto") == "quit" ? "" : attr(c, "goto"));
			const std::string shown = substitute(std::to_string(count) + ") " + what, values);
			// Each choice, numbered as it is shown, must fit in one 760 px row; a prompt may hold
			// at most four choices.
			if (wrappedLines(BC14Font, shown, 760) > 1)
				problem("choice \"" + what + "\" takes more than one row");
		});
		if (count > 4)
			problem("a prompt in sequence " + sequence + " has " + std::to_string(count) + " choices; at most 4");
	}

	// Walks the actions of a sequence (or branch); true when they may run off
	// the end, the jumps they may take added to "to".
	bool walk(const TiXmlElement* block, const std::string& sequence, std::set<std::string>& to)
	{
		// Goto and Prompt end the block; Resume records its target but lets the actions go on.
		// Both branches of an IfEqual are walked for their jumps, but whether a branch runs off
		// its end is ignored, so the walk carries on after the IfEqual.
		for (const TiXmlElement* e = block->FirstChildElement(); e; e = e->NextSiblingElement()) {
			const std::string kind = e->Value();
			if (e->Attribute("who"))
				checkWho(e);
			if (kind == "Statement") {
				checkStatement(e);
			} else if (kind == "Goto" || kind == "Resume") {
				checkTarget(kind, attr(e, "where"));
				to.insert(attr(e, "where") == "quit" ? "" : attr(e, "where"));
				if (kind == "Goto")
					return false;
			} else if (kind == "Prompt") {
				checkPrompt(e, sequence, to);
				return false;
			} else if (kind == "IfEqual") {
				checkVariables(attr(e, "what"));
				for (const char* side : {"Then", "Else"})
					if (const TiXmlElement* branch = e->FirstChildElement(side))
						walk(branch, sequence, to);
			} else if (kind == "Set") {
				checkVariables(attr(e, "how"));
			}
		}
		return true;
	}

	// First the sequences that can reach the end are grown backwards to a fixed point, then
	// sequences are visited breadth-first from "1". Sequences that "1" never reaches are not
	// reported. For example, with 1→2 and 2→2 only, "2" never joins the ending set, so both 1 and
	// 2 are reported.
	void checkEnds()
	{
		// Sequences from which the end can be reached, growing backwards.
		std::set<std::string> ending = {""};
		for (bool grew = true; grew;) {
			grew = false;
			for (const auto& entry : next)
				if (!ending.count(entry.first))
					for (const auto& to : entry.second)
						if (ending.count(to) && ending.insert(entry.first).second) {
							grew = true;
							break;
						}
		}
		std::set<std::string> reached;
		std::queue<std::string> todo;
		todo.push("1");
		while (!todo.empty()) {
			const std::string id = todo.front();
			todo.pop();
			// Skips the end marker, targets with no sequence (checkTarget has already reported
			// those) and sequences already visited.
			if (id.empty() || !next.count(id) || !reached.insert(id).second)
				continue;
			if (!ending.count(id))
				problem("no end can be reached from sequence " + id);
			for (const auto& to : next[id])
				todo.push(to);
		}
	}
};

// Loads the scene as the front end does; the problems it printed or threw.
void loadScene(SceneReport& r)
{
	Dialog::Scene scene;
	// The same values used for measuring are set before loading, so the scene is loaded with the
	// long name and victory "false".
	for (const auto& value : r.values)
		scene.setVariable(value.first, value.second);
	testing::internal::CaptureStdout();
	const bool loaded = scene.load(r.file);
	const std::string said = testing::internal::GetCapturedStdout();
	// The loader reports through stdout, so captured output that contains "Failed" counts as a
	// problem even when the load returns true.
	if (!loaded || said.find("Failed") != std::string::npos)
		r.problem("does not load: " + said);
}

template <class T>
std::string joined(const T& items)
{
	std::string out;
	for (const auto& item : items)
		out += (out.empty() ? "" : ", ") + std::string(item);
	return out;
}

std::set<std::string> characterPictures(const TiXmlElement* root)
{
	std::set<std::string> files;
	eachChild(root, "Character", [&](const TiXmlElement* c) {
		eachChild(c, "Image", [&](const TiXmlElement* i) { files.insert(attr(i, "file")); });
	});
	return files;
}

std::vector<std::string> filesIn(const std::string& dir, const std::string& ext)
{
	std::vector<std::string> out;
	if (DIR* d = opendir(dir.c_str())) {
		while (dirent* e = readdir(d)) {
			const std::string n = e->d_name;
			// Names starting with a dot are skipped. With an empty ext the size test always
			// passes, so every other file is listed. The result is sorted.
			if (n[0] != '.' && n.size() > ext.size() && n.compare(n.size() - ext.size(), ext.size(), ext) == 0)
				out.push_back(dir + "/" + n);
		}
		closedir(d);
	}
	std::sort(out.begin(), out.end());
	return out;
}

// ---- campaign ----

std::list<Mission> missionsAt(HumanPlayer& player, const std::string& campaign, const CampaignState& s)
{
	// Overwrites the player's record of that campaign with the state, so each call depends only on
	// its state and not on earlier calls; the loader's output is swallowed.
	HumanPlayer::Campaign& record = player.campaigns[campaign];
	record.step = s.step;
	record.completed = s.completed;
	testing::internal::CaptureStdout();
	std::list<Mission> missions = getAvailableMissions(CampaignFile, player);
	testing::internal::GetCapturedStdout();
	return missions;
}

void walkCampaign(Problems& out)
{
	bool ended = false;
	// Every mission is assumed winnable here, so every state a player could reach is checked for
	// offering one to three missions.
	for (const ReachedState& r : reachableStates([](const Mission&) { return true; })) {
		ended = ended || r.ending;
		if (!r.ending && (r.offered.empty() || r.offered.size() > 3))
			out.push_back(std::string(CampaignFile) + ": " + std::to_string(r.offered.size()) +
				" missions offered at " + describe(r.state) + "; 1 to 3 wanted");
	}
	if (!ended)
		out.push_back(std::string(CampaignFile) + ": no wins lead past the last step");
}

// True when some IfEqual of the scene compares @victory@.
bool branchesOnVictory(const std::string& file)
{
	TiXmlDocument doc;
	Problems ignored;
	if (!parse(file, doc, ignored) || !doc.RootElement())
		return false;
	bool found = false;
	// Walks siblings in a loop and children by recursion, so an IfEqual nested anywhere in the
	// scene is found.
	std::function<void(const TiXmlElement*)> look = [&](const TiXmlElement* e) {
		for (; e; e = e->NextSiblingElement()) {
			if (std::string(e->Value()) == "IfEqual" && attr(e, "what").find("@victory@") != std::string::npos)
				found = true;
			look(e->FirstChildElement());
		}
	};
	look(doc.RootElement());
	return found;
}

bool hasTier(const ComponentFactory& f, int tier)
{
	// A tier is complete only if hull, engine, reactor and weapon definitions all exist for it.
	return f.hullDefs.count(tier) && f.engineDefs.count(tier) && f.reactorDefs.count(tier) && f.weaponDefs.count(tier);
}

void checkMission(const Mission& m, Problems& out)
{
	const std::string where = std::string(CampaignFile) + ": mission " + m.id + ": ";
	// Both the CPU tier and the drone tier must be complete in the ship factory and in the drone
	// factory.
	for (int tier : {m.cpuTier, m.droneTier})
		if (!hasTier(env.shipFactory, tier) || !hasTier(env.droneFactory, tier))
			out.push_back(where + "tier " + std::to_string(tier) + " lacks definitions in a factory");
	if (RS20Font.textWidth(m.name.c_str()) > 500)
		out.push_back(where + "name \"" + m.name + "\" is wider than its button");
	// The description is indented by four blanks, as it is measured in RS20Font within 500 px, and
	// may be at most 75 px high.
	if (linesHigh(RS20Font, wrappedLines(RS20Font, "    " + m.description, 500)) > 75)
		out.push_back(where + "description \"" + m.description + "\" does not fit its button");
}

} // namespace

std::vector<std::string> mapFiles()
{
	std::vector<std::string> maps;
	// Every file under maps except the campaign file; sorted, so it can be compared with the
	// sorted list of Level files.
	for (const auto& f : filesIn("maps", ""))
		if (f != CampaignFile)
			maps.push_back(f);
	return maps;
}

std::vector<std::string> checkMaps()
{
	Problems out;
	std::set<std::string> seen;
	const std::vector<std::string> maps = mapFiles();
	for (const auto& file : maps)
		checkMap(file, out, seen);

	std::vector<std::string> levels = levelFiles(out);
	std::sort(levels.begin(), levels.end());
	// Any difference is one problem, including a map that two Levels both name.
	if (levels != maps)
		out.push_back("maps/ holds {" + joined(maps) + "} but the campaign's Levels name {" + joined(levels) + "}");

	// Features that at least one map must show, each recorded in seen by checkMap, checkFighter
	// and checkObjective under the same spelling.
	std::set<std::string> wanted = {"destructible wall", "indestructible wall", "fighter ship", "fighter drone",
		"fighter turret", "fighter embedded", "embedded special", "job none", "team-0 loner", "allied fighter",
		"junk with id", "junk without id", "map without objective"};
	for (const char* job : {"brute", "scout", "sniper", "defender", "patroller"})
		wanted.insert(std::string("job ") + job);
	for (const auto& leaf : leafKinds)
		wanted.insert("leaf " + leaf);
	for (const auto& spelling : operatorSpellings)
		wanted.insert("spelling " + spelling.first);
	for (const auto& item : wanted)
		if (!seen.count(item))
			out.push_back("no map has: " + item);
	return out;
}

std::vector<std::string> checkMapLoad(const std::string& file)
{
	Problems out;
	BattleHarness battle(11);
	testing::internal::CaptureStdout();
	// Loader output lines about failed attributes, or lines starting with Map ", count as problems
	// even when the load succeeds.
	const bool loaded = battle.loadMap(file, 1, 0);
	const std::string said = testing::internal::GetCapturedStdout();
	if (!loaded)
		out.push_back(file + ": the map loader refused it: " + said);
	std::istringstream lines(said);
	for (std::string line; std::getline(lines, line);)
		if (line.find("Failed to load attribute") != std::string::npos || line.compare(0, 5, "Map \"") == 0)
			out.push_back(file + ": " + line);
	return out;
}

bool CampaignState::operator<(const CampaignState& o) const
{
	// Orders states by step and then by completed set, so that std::set can tell which states have
	// already been seen.
	return std::tie(step, completed) < std::tie(o.step, o.completed);
}

std::string describe(const CampaignState& s)
{
	return "step " + std::to_string(s.step) + " with {" + joined(s.completed) + "} done";
}

std::vector<ReachedState> reachableStates(const std::function<bool(const Mission&)>& winnable)
{
	const std::vector<Mission> missions = campaignMissions();
	if (missions.empty())
		return {};
	int lastStep = 0;
	for (const Mission& m : missions)
		lastStep = std::max(lastStep, m.max_step);
	HumanPlayer player("Lint", 0);
	std::vector<ReachedState> reached;
	std::set<CampaignState> seen;
	std::queue<CampaignState> todo;
	// Breadth-first from step 0 with nothing completed; a state is expanded only the first time it
	// is met.
	todo.push({0, {}});
	while (!todo.empty()) {
		const CampaignState s = todo.front();
		todo.pop();
		if (!seen.insert(s).second)
			continue;
		// Past the last step of any mission, the campaign has ended, and the state is recorded
		// with no offers.
		if (s.step > lastStep) {
			reached.push_back({s, {}, true});
			continue;
		}
		reached.push_back({s, missionsAt(player, missions.front().campaign, s), false});
		for (const Mission& m : reached.back().offered) {
			// A win raises the step and completes the mission. A loss lowers the step and
			// completes the mission only when it hides on failure. Lost states are always
			// explored, while won states are explored only for missions the filter calls winnable.
			CampaignState won = s, lost = s;
			won.step += m.step_increase;
			won.completed.insert(m.id);
			lost.step -= m.step_decrease;
			if (m.hide_on_failure)
				lost.completed.insert(m.id);
			if (winnable(m))
				todo.push(won);
			todo.push(lost);
		}
	}
	return reached;
}

std::vector<Mission> campaignMissions()
{
	TiXmlDocument doc;
	Problems ignored;
	if (!parse(CampaignFile, doc, ignored) || !doc.FirstChildElement("BRT_Campaign"))
		return {};
	const TiXmlElement* root = doc.FirstChildElement("BRT_Campaign");
	const std::string name = attr(root, "name");
	// Every mission once, from the file itself, as getAvailableMissions
	// reads it at a step that opens it (with its group's tiers).
	std::vector<std::string> ids;
	std::map<std::string, int> firstSteps;
	const auto read = [&](const TiXmlElement* level) {
		// The loader takes a non-const element, so the const is cast away for it. The first
		// occurrence of an id keeps its min_step.
		const Mission m = loadMissionFromElement(const_cast<TiXmlElement*>(level));
		if (firstSteps.emplace(m.id, m.min_step).second)
			ids.push_back(m.id);
	};
	for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
		if (std::string(e->Value()) == "Level")
			read(e);
		else if (std::string(e->Value()) == "Group")
			eachChild(e, "Level", read);
	}
	HumanPlayer player("Lint", 0);
	std::vector<Mission> missions;
	// Each mission is taken as getAvailableMissions gives it at its first step, so group values
	// are filled in. A mission that is not offered at that step is left out.
	for (const std::string& id : ids)
		for (const Mission& offered : missionsAt(player, name, {firstSteps[id], {}}))
			if (offered.id == id) {
				missions.push_back(offered);
				break;
			}
	return missions;
}

std::vector<std::string> checkCampaign()
{
	Problems out;
	TiXmlDocument doc;
	if (!parse(CampaignFile, doc, out))
		return out;
	const TiXmlElement* root = doc.FirstChildElement("BRT_Campaign");
	if (!root)
		return {std::string(CampaignFile) + ": no BRT_Campaign"};
	const std::string name = attr(root, "name");
	// The campaign's name must equal the one that new profiles start with.
	if (name != newProfileCampaign)
		out.push_back(
			std::string(CampaignFile) + ": named \"" + name + "\", new profiles start \"" + newProfileCampaign + "\"");

	HumanPlayer player("Lint", 0);
	std::set<std::string> scenes;
	// Scenes to check: the intro, every Dialog, and each mission's before and after scenes. Each
	// after scene must branch on @victory@.
	if (root->Attribute("intro"))
		scenes.insert(attr(root, "intro"));
	eachChild(root, "Dialog", [&](const TiXmlElement* d) { scenes.insert(attr(d, "file")); });

	for (const Mission& m : campaignMissions()) {
		checkMission(m, out);
		for (const std::string& scene : {m.dialog_before, m.dialog_after})
			if (!scene.empty())
				scenes.insert(scene);
		if (!m.dialog_after.empty() && !branchesOnVictory(m.dialog_after))
			out.push_back(m.dialog_after + ": an after scene that never tests @victory@ in an IfEqual");
	}

	// The first mission is the one the menu flow's own run plays.
	const std::list<Mission> first = missionsAt(player, name, {0, {}});
	if (first.empty()) {
		out.push_back(std::string(CampaignFile) + ": nothing is open at step 0");
	} else {
		const Mission& m = first.front();
		TiXmlDocument map;
		Problems ignored;
		const TiXmlElement* level = nullptr;
		if (parse(m.file, map, ignored) && map.FirstChildElement("BRT_Map"))
			level = map.FirstChildElement("BRT_Map")->FirstChildElement("Level");
		if (!level || level->FirstChildElement("Objective"))
			out.push_back(m.file + ": the first mission's map must keep the default objective");
		if (m.step_increase != 1)
			out.push_back(std::string(CampaignFile) + ": the first mission must raise the step by 1");
		// The dialogs are read from the player after getAvailableMissions has run on it in
		// missionsAt.
		if (!player.campaigns[name].dialogs.count(1))
			out.push_back(std::string(CampaignFile) + ": no Dialog at step 1");
	}

	walkCampaign(out);
	// Each scene must live under data/; its own problems are added after the campaign's.
	for (const std::string& scene : scenes) {
		if (scene.compare(0, 5, "data/") != 0)
			out.push_back(std::string(CampaignFile) + ": scene " + scene + " is not under data/");
		const Problems found = checkScene(scene);
		out.insert(out.end(), found.begin(), found.end());
	}
	return out;
}

std::vector<std::string> checkScene(const std::string& file)
{
	Problems out;
	TiXmlDocument doc;
	if (!parse(file, doc, out))
		return out;
	const TiXmlElement* root = doc.FirstChildElement("DialogScene");
	if (!root)
		return {file + ": no DialogScene"};
	SceneReport r{file, out, {}, {}, {}, {}};
	// Driver variables stand for themselves, except @player@, which gets the long name.
	for (const char* v : driverVariables)
		r.values[v] = v == std::string("player") ? longName : v;
	// Set after the loop, so the loop's value for "victory" is replaced by "false".
	r.values["victory"] = "false";
	// emplace does not replace, so a scene's Set cannot override a driver variable or an earlier
	// Set.
	eachChild(root, "Set", [&](const TiXmlElement* s) { r.values.emplace(attr(s, "what"), attr(s, "how")); });
	eachChild(root, "Character", [&](const TiXmlElement* c) {
		std::map<std::string, std::string> images;
		eachChild(c, "Image", [&](const TiXmlElement* i) { images[attr(i, "id")] = attr(i, "file"); });
		bool both = true;
		for (const char* side : {"left", "right"}) {
			// A character counts for Enter and Exit only if both its left and right pictures
			// exist.
			if (!images.count(side) || !exists(images[side])) {
				r.problem("character " + attr(c, "name") + " has no " + side + " picture in the game folder");
				both = false;
			}
		}
		if (both)
			r.characters.insert(attr(c, "name"));
	});
	eachChild(root, "Sequence", [&](const TiXmlElement* s) { r.sequences.insert(attr(s, "id")); });
	if (!r.sequences.count("1"))
		r.problem("no sequence \"1\"");
	eachChild(root, "Sequence", [&](const TiXmlElement* s) {
		std::set<std::string>& to = r.next[attr(s, "id")];
		// A sequence that can run off its end leads to "", the scene's end.
		if (r.walk(s, attr(s, "id"), to))
			to.insert("");
	});
	r.checkEnds();
	loadScene(r);
	return out;
}

std::vector<std::string> checkScenePictureList()
{
	std::set<std::string> named;
	// Picture files named by the Character elements of every parseable scene under data;
	// unreadable scenes add nothing.
	for (const auto& file : filesIn("data", ".dlg")) {
		TiXmlDocument doc;
		Problems ignored;
		if (parse(file, doc, ignored) && doc.FirstChildElement("DialogScene")) {
			const auto pictures = characterPictures(doc.FirstChildElement("DialogScene"));
			named.insert(pictures.begin(), pictures.end());
		}
	}
	std::set<std::string> listed;
	std::ifstream list("data/scene-pictures.txt");
	for (std::string line; std::getline(list, line);)
		if (!line.empty())
			listed.insert(line);
	// The list must match exactly, with blank lines ignored; any difference is reported once, with
	// both sets in full.
	if (listed != named)
		return {"data/scene-pictures.txt lists {" + joined(listed) + "}, the scenes name {" + joined(named) + "}"};
	return {};
}

}
