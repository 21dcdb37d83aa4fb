/*
 * Reads a campaign XML file with TinyXML and turns its Level elements, found at top level or
 * inside Group elements, into the missions a player may fly now. getAvailableMissions first checks
 * the root, Version, Dialog entries and mission count. Only then does it write the intro and
 * dialogs into the player's campaign record and pass each Level to offer. offer loads the Level
 * with loadMissionFromElement and keeps the mission when the player's step lies in its range and
 * it is not yet done. Completion is kept as a set of mission ids in the player's record of each
 * campaign.
 */
#include "frontend/Campaign.h"

#include "battle/HumanPlayer.h"
#include "media/core/Helpers.h"
#include "media/core/XmlFile.h"

#include <tinyxml.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const missionFailure = "Failed to load mission";

// The attribute's text; throws message when it is missing.
std::string required(TiXmlElement* element, const char* name, const std::string& message)
{
	const char* value = element->Attribute(name);
	if (!value)
		throw std::runtime_error(message);
	return value;
}

// An absent attribute leaves the field as it was, so Mission's own defaults hold; the overloads
// pick toInt, toBool or the raw text by the field's type.
void readOptional(TiXmlElement* element, const char* name, int& field)
{
	if (const char* value = element->Attribute(name))
		field = toInt(value);
}

void readOptional(TiXmlElement* element, const char* name, bool& field)
{
	if (const char* value = element->Attribute(name))
		field = toBool(value);
}

void readOptional(TiXmlElement* element, const char* name, std::string& field)
{
	if (const char* value = element->Attribute(name))
		field = value;
}

// The Dialog entries in file order, (at_step, file); throws for a missing part.
std::vector<std::pair<int, std::string>> readDialogs(TiXmlElement* root)
{
	std::vector<std::pair<int, std::string>> dialogs;
	for (TiXmlElement* dialog = root->FirstChildElement("Dialog"); dialog;
		 dialog = dialog->NextSiblingElement("Dialog")) {
		const std::string file = required(dialog, "file", "Dialog.file not found.");
		// file is read first, so a Dialog missing both parts reports the missing file.
		const int step = toInt(required(dialog, "at_step", "Dialog.at_step not found.").c_str());
		dialogs.push_back({step, file});
	}
	return dialogs;
}

// The Level elements of the root and of its groups.
int countMissions(TiXmlElement* root)
{
	int count = 0;
	// Counts exactly the elements the mission loop in getAvailableMissions visits: top-level
	// Levels and Levels directly inside a Group.
	for (TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
		if (child->ValueStr() == "Level")
			++count;
		else if (child->ValueStr() == "Group")
			for (TiXmlElement* level = child->FirstChildElement("Level"); level;
				 level = level->NextSiblingElement("Level"))
				++count;
	}
	return count;
}

// Reads a mission and lists it when it is open; a mission that fails to
// load is reported and left out.
void offer(TiXmlElement* level, const std::string& campaign, const int* groupTiers, int step, const HumanPlayer& player,
	std::list<Mission>& missions)
{
	Mission mission;
	// The exception is caught and printed, so one bad Level drops only that mission and the rest
	// are still offered.
	try {
		mission = loadMissionFromElement(level);
	} catch (const std::exception& e) {
		std::printf("%s\n", e.what());
		return;
	}
	mission.campaign = campaign;
	// A group's tiers replace the Level's own: a Group without cpuTier gives 0 even when its Level
	// says cpuTier 3.
	if (groupTiers) {
		mission.cpuTier = groupTiers[0];
		mission.droneTier = groupTiers[1];
	}
	// The step range is inclusive at both ends: step 2 opens a mission with min_step 2 and
	// max_step 2.
	if (mission.min_step <= step && step <= mission.max_step && !playerHasDoneMission(player, mission))
		missions.push_back(mission);
}

} // namespace

Mission loadMissionFromElement(TiXmlElement* level)
{
	Mission mission;
	mission.name = required(level, "name", missionFailure);
	mission.file = required(level, "file", missionFailure);
	mission.id = required(level, "id", missionFailure);
	readOptional(level, "summary", mission.summary);
	// The element's text is required as the description; a Level with no text throws like a
	// missing attribute.
	const char* text = level->GetText();
	if (!text)
		throw std::runtime_error(missionFailure);
	mission.description = text;
	readOptional(level, "min_step", mission.min_step);
	mission.max_step = toInt(required(level, "max_step", missionFailure).c_str());
	readOptional(level, "step_increase", mission.step_increase);
	readOptional(level, "step_decrease", mission.step_decrease);
	readOptional(level, "reward", mission.reward);
	readOptional(level, "free_repair", mission.free_repair);
	readOptional(level, "hide_on_failure", mission.hide_on_failure);
	readOptional(level, "cpuTier", mission.cpuTier);
	readOptional(level, "droneTier", mission.droneTier);
	readOptional(level, "dialog_before", mission.dialog_before);
	readOptional(level, "dialog_after", mission.dialog_after);
	return mission;
}

std::list<Mission> getAvailableMissions(const std::string& file, HumanPlayer& player, CampaignReading* reading)
{
	std::list<Mission> missions;
	TiXmlDocument document;
	std::string reason;
	const XmlFileStatus status = readXmlFile(file, document, reason);
	// A file that cannot be read returns an empty list rather than throwing; reading->problem
	// joins the two printed lines with a space.
	if (status != XmlFileStatus::Parsed) {
		const std::string failure = xmlFileFailure("campaign", status, file);
		std::printf("%s\n%s\n", failure.c_str(), reason.c_str());
		if (reading)
			reading->problem = failure + " " + reason;
		return missions;
	}

	// Everything that can abandon the reading comes before the pilot's
	// record is touched, so that a damaged file leaves the profile as it was.
	TiXmlElement* root = document.FirstChildElement("BRT_Campaign");
	if (!root)
		throw std::runtime_error("BRT_Campaign not found.");
	const std::string name = required(root, "name", "BRT_Campaign.name not found.");
	const char* intro = root->Attribute("intro");
	TiXmlElement* version = root->FirstChildElement("Version");
	if (!version)
		throw std::runtime_error("Campaign Version not found.");
	std::printf("Loading campaign from %s\n", required(version, "value", "Version.value not found.").c_str());
	const std::vector<std::pair<int, std::string>> dialogs = readDialogs(root);
	const int count = countMissions(root);
	// The mission count is checked before the record is created, so an oversized file leaves the
	// player's campaigns unchanged.
	if (count > MaxCampaignMissions)
		throw std::runtime_error("the file holds " + std::to_string(count) + " missions; a campaign may hold " +
			std::to_string(MaxCampaignMissions) + " at most.");
	if (reading)
		reading->name = name;

	// operator[] creates the campaign's record on first reading.
	HumanPlayer::Campaign& record = player.campaigns[name];
	record.intro = intro ? intro : "";
	record.dialogs.insert(dialogs.begin(), dialogs.end());
	// The step is read once, and every mission is judged against that value.
	const int step = record.step;

	for (TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
		const std::string kind = child->ValueStr();
		if (kind == "Level")
			offer(child, name, nullptr, step, player, missions);
		else if (kind == "Group") {
			// A Group attribute that is absent reads as tier 0.
			const int tiers[2] = {xmlGetIntAttr(child, "cpuTier", 0), xmlGetIntAttr(child, "droneTier", 0)};
			for (TiXmlElement* level = child->FirstChildElement("Level"); level;
				 level = level->NextSiblingElement("Level"))
				offer(level, name, tiers, step, player, missions);
		}
	}
	return missions;
}

bool playerHasDoneMission(const HumanPlayer& player, const Mission& mission)
{
	// find is used so that asking about an unknown campaign does not create a record, unlike
	// completedMission.
	auto record = player.campaigns.find(mission.campaign);
	return record != player.campaigns.end() && record->second.completed.count(mission.id) > 0;
}

void completedMission(HumanPlayer& player, Mission& mission)
{
	// operator[] creates the record when this is the campaign's first completion.
	player.campaigns[mission.campaign].completed.insert(mission.id);
}
