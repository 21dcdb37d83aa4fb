#ifndef BRANTORA_FRONTEND_PROFILEFILE_H
#define BRANTORA_FRONTEND_PROFILEFILE_H

#include <string>

class HumanPlayer;

// The profile file: a pilot's whole state between runs, kept at
// "profiles/" + name + ".brt" as one XML document (root BRT_Profile_Save,
// version "0.3.0") holding the Player element that HumanPlayer::savePlayer
// writes, with the campaigns, controls, garage and ship in it.
//
// The readers throw std::runtime_error naming what is missing
// ("Player.age not found.", "<FightingObject>.mass not found.", the component
// readers' own messages); what was read before the fault stays applied. The
// ship and the garage parts are read by the reader of ship records
// (battle/ShipRecordReader.h).

// The folder the profiles live in, and a profile's path there.
const char* const profileFolder = "profiles/";
std::string profilePath(const std::string& name);

// Whether a pilot's name can name its profile file: not empty, at most 200
// bytes, no '/' or '\', no control character (1 to 31, 127) and no leading '.'.
bool isUsableProfileName(const std::string& name);

// Writes the player's profile over its file in one step (the folder is made
// when missing); false, with nothing written and an old file left as it was,
// for a name that isUsableProfileName refuses (with a line saying so) or when
// the write fails. why, when given, receives the reason of a failure. Bytes
// of the texts that would not read back as written are saved as '?', with a
// line saying so.
bool saveProfile(HumanPlayer* player, std::string* why = nullptr);

// Removes the temporary files that saves stopped half way (a killed game, a
// power cut) left in the profile folder, with a line naming each; nothing
// else there is touched. Start-up calls it.
void removeUnfinishedSaves();

// Reads the profile file of the player's current name into the player: the
// record, campaigns (an entry already held keeps its own), controls, garage
// (appended) and a new ship, which replaces the one the player had. False,
// with the reason printed (and put in why, when given), when the file does
// not open or parse; true once read; throws for anything missing.
bool loadProfile(HumanPlayer*& player, std::string* why = nullptr);

#endif
