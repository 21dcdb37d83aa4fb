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

// saveProfile, telling the player when it fails: the file, the reason, and
// that the file keeps what it held before.
bool saveProfileTellingPlayer(HumanPlayer* player);

#endif
