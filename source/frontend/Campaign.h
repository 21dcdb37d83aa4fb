#ifndef BRANTORA_FRONTEND_CAMPAIGN_H
#define BRANTORA_FRONTEND_CAMPAIGN_H

#include "battle/Mission.h"

#include <list>
#include <string>

class HumanPlayer;
class TiXmlElement;

// Reading a campaign file: its missions, which of them are open to a player
// at its step, and the player's record of the missions done.

// A mission from a "Level" element; throws std::runtime_error
// "Failed to load mission" when a required part is missing. Its campaign is
// left empty.
Mission loadMissionFromElement(TiXmlElement* level);

// The most missions (Level elements) a campaign file may hold.
const int MaxCampaignMissions = 500;

// What a reading of the campaign file found besides its missions.
struct CampaignReading {
	// The root's name; empty when the file did not read.
	std::string name;
	// Why a file that did not read gave no missions (the two lines printed,
	// as one); empty otherwise.
	std::string problem;
};

// The missions of the campaign file open to the player at its step, in file
// order. Creates the player's record of the campaign when missing and stores
// its intro and step dialogs there. A file that cannot be read gives an empty
// list with two printed lines. A malformed root, Version or Dialog, or more
// than MaxCampaignMissions missions, throw std::runtime_error before the
// player's record is touched.
std::list<Mission> getAvailableMissions(
	const std::string& file, HumanPlayer& player, CampaignReading* reading = nullptr);

bool playerHasDoneMission(const HumanPlayer& player, const Mission& mission);

// Records the mission as done in the player's record of its campaign.
void completedMission(HumanPlayer& player, Mission& mission);

#endif
