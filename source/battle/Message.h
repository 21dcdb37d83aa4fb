#ifndef BRANTORA_BATTLE_MESSAGE_H
#define BRANTORA_BATTLE_MESSAGE_H

#include <string>

class Typerra;

// A line of text shown for a while during a battle, in one player's view or
// at the top of the screen. Its creator sets the font and the times.
class Message {
public:
	Message() {}

	std::string text;
	// Not owned.
	Typerra* font = nullptr;
	// Battle clock (ms) when the message was posted.
	int startTime = 0;
	// Milliseconds the message stays.
	int duration = 0;
};

#endif
