/*
 * Writes a HumanPlayer to its profile file as one XML document and reads such a document back into
 * a player. Saving prints the whole document in memory first, then hands the text to
 * ioWriteReplacing. Loading parses the file, then fills the player in a fixed order: record,
 * campaigns, controls, garage and ship. The tables pair attribute names with HumanPlayer members,
 * so each reader is a loop over member pointers. Missing data throws through child and the
 * required readers, and whatever was read before the fault stays set.
 */
#include "frontend/ProfileFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <tinyxml.h>

#include "battle/HumanPlayer.h"
#include "battle/Ship.h"
#include "battle/ShipRecordReader.h"
#include "components/Component.h"
#include "media/core/FileUtils.h"
#include "media/core/Helpers.h"
#include "media/core/XmlFile.h"
#include "media/draw/ImageTables.h"
#include "media/draw/ScrollingList.h"

namespace {

// Written into every save; loadProfile prints the version it finds and accepts any value.
const char* const profileVersion = "0.3.0";
// isUsableProfileName refuses names longer than this many bytes.
const size_t longestProfileName = 200;

// The first child element of the name; throws message when there is none.
TiXmlElement* child(TiXmlNode* parent, const char* name, const char* message)
{
	TiXmlElement* found = parent->FirstChildElement(name);
	if (!found)
		throw std::runtime_error(message);
	return found;
}

// The pilot's numbers, read in this order after the name and age.
const std::pair<const char*, int HumanPlayer::*> playerNumbers[] = {
	{"credits", &HumanPlayer::credits},
	{"earnings", &HumanPlayer::earnings},
	{"rank", &HumanPlayer::rank},
	{"shipsDestroyed", &HumanPlayer::shipsDestroyed},
	{"wins", &HumanPlayer::wins},
};

// Any gender text other than exactly "male" loads as 1, so "Male", "female" or an empty value all
// give 1.
void readPlayerRecord(TiXmlElement* element, HumanPlayer& player)
{
	player.name = required(element, "Player", "name");
	player.age = requiredInt(element, "Player", "age");
	player.gender = std::strcmp(required(element, "Player", "gender"), "male") == 0 ? 0 : 1;
	// Each entry names an attribute and the int member it fills, so {"wins", &HumanPlayer::wins}
	// reads the wins attribute into player.wins.
	for (const auto& number : playerNumbers)
		player.*number.second = requiredInt(element, "Player", number.first);
	player.currentCampaign = required(element, "Player", "currentCampaign");
}

// Reads each Campaign child of Player with its completed Mission ids, then prints the whole map,
// including campaigns the player held before this load.
void readCampaigns(TiXmlElement* element, HumanPlayer& player)
{
	for (TiXmlElement* entry = element->FirstChildElement("Campaign"); entry;
		 entry = entry->NextSiblingElement("Campaign")) {
		HumanPlayer::Campaign campaign;
		campaign.name = required(entry, "Campaign", "name");
		campaign.step = requiredInt(entry, "Campaign", "step");
		for (TiXmlElement* mission = entry->FirstChildElement("Mission"); mission;
			 mission = mission->NextSiblingElement("Mission"))
			campaign.completed.insert(required(mission, "Mission", "id"));
		// A name already held keeps its first record.
		player.campaigns.emplace(campaign.name, campaign);
	}
	for (const auto& entry : player.campaigns) {
		std::printf("Campaign: %s, step %d\n  Completed: ", entry.first.c_str(), entry.second.step);
		for (const std::string& id : entry.second.completed)
			std::printf("%s ", id.c_str());
		std::printf("\n");
	}
}

// The key bindings and then the joystick bindings, in the order read.
const std::pair<const char*, SDLKey HumanPlayer::*> keyBindings[] = {
	{"up", &HumanPlayer::keyUp},
	{"down", &HumanPlayer::keyDown},
	{"left", &HumanPlayer::keyLeft},
	{"right", &HumanPlayer::keyRight},
	{"weapon1", &HumanPlayer::keyWeapon1},
	{"weapon2", &HumanPlayer::keyWeapon2},
	{"boost", &HumanPlayer::keyBoost},
	{"special", &HumanPlayer::keySpecial},
	{"reactor", &HumanPlayer::keyReactor},
	{"radar", &HumanPlayer::keyRadar},
};

const std::pair<const char*, int HumanPlayer::*> joystickBindings[] = {
	{"joyAxisX", &HumanPlayer::joyAxisX},
	{"joyAxisY", &HumanPlayer::joyAxisY},
	{"joyWeapon1", &HumanPlayer::joyWeapon1},
	{"joyWeapon2", &HumanPlayer::joyWeapon2},
	{"joyWeapon3", &HumanPlayer::joyWeapon3},
	{"joySpecial", &HumanPlayer::joySpecial},
	{"joyReactor", &HumanPlayer::joyReactor},
	{"joyRadar", &HumanPlayer::joyRadar},
};

// A key binding: one of SDL's key codes (0 for none). Anything else is no
// value of SDLKey at all and throws "Controls.<name> is no key code: <n>.".
SDLKey requiredKey(TiXmlElement* element, const char* attribute)
{
	const int code = requiredInt(element, "Controls", attribute);
	// SDLK_LAST is one past the largest key code, so SDLK_LAST itself is refused along with
	// negatives.
	if (code < 0 || code >= SDLK_LAST)
		throw std::runtime_error(
			std::string("Controls.") + attribute + " is no key code: " + std::to_string(code) + ".");
	return SDLKey(code);
}

// Reads the ten key bindings, then the eight joystick values, from one Controls element; a bad or
// missing attribute throws with the earlier bindings already set.
void readControls(TiXmlElement* element, HumanPlayer& player)
{
	for (const auto& binding : keyBindings)
		player.*binding.second = requiredKey(element, binding.first);
	for (const auto& binding : joystickBindings)
		player.*binding.second = requiredInt(element, "Controls", binding.first);
}

// Each child element of Garage goes to loadComp; a null result is skipped, and every other part is
// added to the garage.
void readGarage(TiXmlElement* element, HumanPlayer& player)
{
	for (TiXmlElement* part = element->FirstChildElement(); part; part = part->NextSiblingElement()) {
		if (Component* component = loadComp(part))
			player.garage->add(component);
	}
}

// The document as the profile file holds it.
std::string printProfile(HumanPlayer* player)
{
	TiXmlDocument document;
	document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
	TiXmlElement* root = new TiXmlElement("BRT_Profile_Save");
	document.LinkEndChild(root);
	TiXmlElement* version = new TiXmlElement("Version");
	version->SetAttribute("value", profileVersion);
	root->LinkEndChild(version);
	player->savePlayer(root);
	if (const int mended = xmlMendBrokenCharacters(root))
		std::printf(
			"Profile \"%s\": %d texts held bytes that are not UTF-8 characters; each such byte is saved as '?'.\n",
			player->name.c_str(), mended);
	TiXmlPrinter printer;
	document.Accept(&printer);
	return std::string(printer.CStr(), printer.Size());
}

} // namespace

// For example, "Pilot" gives "profiles/Pilot.brt"; the name is not checked here.
std::string profilePath(const std::string& name)
{
	return profileFolder + name + ".brt";
}

// A name that passes is a single path component: it has no separators and no control bytes, and
// the leading-'.' rule also refuses "." and "..". Bytes of 128 and up pass, so UTF-8 names are
// kept.
bool isUsableProfileName(const std::string& name)
{
	if (name.empty() || name.size() > longestProfileName || name[0] == '.')
		return false;
	for (char c : name) {
		const unsigned char u = (unsigned char)c;
		if (c == '/' || c == '\\' || (u >= 1 && u <= 31) || u == 127)
			return false;
	}
	return true;
}

bool saveProfile(HumanPlayer* player, std::string* why)
{
	if (!player)
		return false;
	if (!isUsableProfileName(player->name)) {
		std::printf(
			"Not saving the profile: the pilot's name \"%s\" cannot name a profile file.\n", player->name.c_str());
		if (why)
			*why = "the pilot's name cannot name a profile file";
		return false;
	}
	// The text is complete before the folder or file is touched, so the file is opened only to
	// receive finished content.
	const std::string text = printProfile(player);
	if (!ioIsDir(profileFolder))
		mkdir(profileFolder, 0755);
	// Cleared so that a reason left by some earlier call is never reported; a failure that sets no
	// errno gets the general text instead.
	errno = 0;
	// The writer succeeds only when fwrite wrote every byte of the text; a short write counts as
	// failure.
	const bool saved = ioWriteReplacing(profilePath(player->name),
		[&](FILE* file) { return std::fwrite(text.data(), 1, text.size(), file) == text.size(); });
	if (!saved && why)
		*why = errno ? std::strerror(errno) : "the file could not be written";
	return saved;
}

void removeUnfinishedSaves()
{
	for (const std::string& name : ioRemoveWriteTemps(profileFolder, ".brt"))
		std::printf("Removed %s%s, left by a save that did not finish.\n", profileFolder, name.c_str());
}

// player must not be null, and its name must already be set, because the path comes from it. A
// file that does not open or parse returns false before the player changes.
bool loadProfile(HumanPlayer*& player, std::string* why)
{
	const std::string path = profilePath(player->name);
	TiXmlDocument document;
	std::string reason;
	const XmlFileStatus status = readXmlFile(path, document, reason);
	if (status != XmlFileStatus::Parsed) {
		const std::string failure = xmlFileFailure("profile", status, path);
		std::printf("%s\n%s\n", failure.c_str(), reason.c_str());
		if (why)
			*why = failure + " " + reason;
		return false;
	}
	// A parsed document without this root throws rather than returning false.
	TiXmlNode* rootNode = document.FirstChild("BRT_Profile_Save");
	if (!rootNode)
		throw std::runtime_error("BRT_Profile_Save not found.");
	TiXmlElement* version = child(rootNode, "Version", "Profile Version not found.");
	std::printf("Loading save from %s\n", required(version, "Version", "value"));

	TiXmlElement* record = child(rootNode, "Player", "Player not found.");
	readPlayerRecord(record, *player);
	readCampaigns(record, *player);
	readControls(child(record, "Controls", "Controls not found."), *player);
	readGarage(child(record, "Garage", "Garage not found."), *player);
	TiXmlElement* shipElement = child(record, "Ship", "Ship not found.");
	// The old ship is deleted before its replacement is made. The new ship gets a random picture
	// and the pilot's name, then loadFightingObject fills it from the Ship element.
	delete player->object;
	player->object = new Ship(randShipPic(), player, player->name);
	loadFightingObject(shipElement, player->object);
	return true;
}
