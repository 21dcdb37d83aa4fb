#ifndef BRANTORA_DIALOG_CHARACTER_H
#define BRANTORA_DIALOG_CHARACTER_H

#include <map>
#include <string>

namespace Dialog {

// A person of a scene: the picture file of each image id ("left", "right")
// and the side of the stage an Enter put it on ("left", anything else is right).
class Character {
public:
	std::string name;
	std::map<std::string, std::string> imageFiles;
	std::string side;
};

}

#endif
