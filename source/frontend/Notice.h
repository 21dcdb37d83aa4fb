#ifndef BRANTORA_FRONTEND_NOTICE_H
#define BRANTORA_FRONTEND_NOTICE_H

#include <string>

// What the player is told when something goes wrong where the player is: a
// damaged file. Each notice is one line on standard
// output and a popup with an OK button on the screen, the message wrapped to
// fit it.

// Shows the message until the player closes the popup.
void showNotice(const std::string& message);
// Prints the message (its line breaks as spaces) and shows it.
void tellPlayer(const std::string& message);

#endif
