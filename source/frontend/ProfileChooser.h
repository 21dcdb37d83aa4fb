#ifndef BRANTORA_FRONTEND_PROFILECHOOSER_H
#define BRANTORA_FRONTEND_PROFILECHOOSER_H

#include <SDL.h>

#include <list>
#include <string>

class HumanPlayer;
class Typerra;

// What one index card of the profile chooser shows of a profile.
struct Profile {
	std::string name;
	std::string age;
	std::string gender;
	std::string wins;
	std::string shipsDestroyed;
	std::string credits;
	std::string currentCampaign;
};

// The card that stands last in the chooser, for a new profile: its name and
// age are the player's to change; its figures are those a new pilot starts
// with.
Profile newProfileCard();

// The campaign every new profile starts in; it names a campaign of the
// campaign file.
extern const char* const newProfileCampaign;

// What the chooser says when Accept meets a new name that cannot name a
// profile file.
extern const char* const unusableNameMessage;

// The chooser's TrueType face and its size, and where the chooser's fields
// and buttons lie on the screen. Each text is drawn from its field's
// top-left corner (the name centred in its field) and cut at its edges.
namespace chooserLayout {
extern const char* const fontFile;
extern const int fontSize;
extern const SDL_Rect nameField;
extern const SDL_Rect ageField;
extern const SDL_Rect genderField;
extern const SDL_Rect winsField;
extern const SDL_Rect shipsField;
extern const SDL_Rect creditsField;
extern const SDL_Rect campaignField;
extern const SDL_Rect deleteButton;
extern const SDL_Rect exitButton;
extern const SDL_Rect acceptButton;
extern const SDL_Rect nextButton;
} // namespace chooserLayout

// Whether a name fits its field, a few pixels inside its edges, in the
// chooser's name font: the chooser takes no character that would take a
// name typed on the new profile card past that.
bool nameFitsField(const Typerra& font, const std::string& name);

// Appends a card for each profile file in "profiles/" that reads completely
// and whose pilot's name can name a file, in the folder's sorted order; the
// card is named after the file. Every other file ending in ".brt" gets a line
// saying why it was left out.
void loadExistingProfiles(std::list<Profile>& cards);

// The profile chooser screen: the saved profiles as cards, then the new
// profile card. True when a profile was chosen or created and now stands as
// human player 0 of the battle state; false when the player chose to quit.
// A quit event ends the program; a missing "pics/fonts/Fontana.ttf" ends it
// with status 1.
bool chooseProfile();

// Gives the player a ship when it has none and fills every slot with a new
// random tier-0 part of the ship component factory (a kind without one
// leaves its slot empty); each weapon's slot position is its slot.
void shipSetup(HumanPlayer*& player);

#endif
