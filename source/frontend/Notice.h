#ifndef BRANTORA_FRONTEND_NOTICE_H
#define BRANTORA_FRONTEND_NOTICE_H

#include <string>

class HumanPlayer;

// What the player is told when something goes wrong where the player is: a
// damaged file, a save that failed. Each notice is one line on standard
// output and a popup with an OK button on the screen, the message wrapped to
// fit it.

// Shows the message until the player closes the popup.
void showNotice(const std::string& message);
// Prints the message (its line breaks as spaces) and shows it.
void tellPlayer(const std::string& message);

// How a failed save is told: always in a popup as well, or in the printed
// line only when the save before it failed in the same way (the menus save
// again what the mission screen has just failed to save).
enum class SaveFailureNotice { Popup, PopupUnlessJustTold };

// saveProfile, telling the player when it fails: the file, the reason, and
// that the file keeps what it held before.
bool saveProfileTellingPlayer(HumanPlayer* player, SaveFailureNotice notice = SaveFailureNotice::Popup);

#endif
