#ifndef BRANTORA_DATAGEN_ART_H
#define BRANTORA_DATAGEN_ART_H

#include "Output.h"

#include <map>
#include <set>
#include <string>

// What the hand-written data files name and the generator must draw for
// them: component pictures by kind, wall and junk pictures with the size
// they need, and the character pictures of the dialog scenes.
struct Wanted {
	// Picture path -> component kind (the element name: "Engine", "Hull", ...).
	std::map<std::string, std::string> components;
	// Picture path -> the smallest width and height that covers every wall
	// rectangle cut from it.
	std::map<std::string, std::pair<int, int>> walls;
	// Picture path -> the largest junk radius drawn with it.
	std::map<std::string, float> junk;
	// Picture path -> (character name, image id).
	std::map<std::string, std::pair<std::string, std::string>> characters;
};

// Reads the component definitions, the maps and the dialog scenes below the
// source folder and fills in what they name. Files that do not parse are
// reported and skipped: the game reports them properly itself.
Wanted scanData(const std::string& sourceDir);

// The drawing and synthesis steps, one per family of files.
void makeShips(Output& out);
void makeEffects(Output& out);
void makeItems(Output& out);
void makeScreens(Output& out);
void makeComponents(Output& out, const Wanted& wanted);
void makeWallsAndJunk(Output& out, const Wanted& wanted);
void makeCharacters(Output& out, const Wanted& wanted);
void makeFonts(Output& out);
void makeSounds(Output& out);
void makeMusic(Output& out, const std::string& workDir);

#endif
