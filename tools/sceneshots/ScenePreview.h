#ifndef BRANTORA_TOOLS_SCENEPREVIEW_H
#define BRANTORA_TOOLS_SCENEPREVIEW_H

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

class Ship;

// A battle map set up to look at its scene: the game started as far as a
// battle needs (fonts, battle state, component definitions, image tables)
// in the working folder, then for each look human ships with random parts of
// tier 0, the map loaded around them, the views laid out as the battle's
// set-up lays them out, one arrow picture per team, and the world frozen.
class ScenePreview {
public:
	ScenePreview() {}
	~ScenePreview();
	ScenePreview(const ScenePreview&) = delete;
	ScenePreview& operator=(const ScenePreview&) = delete;

	// False (with the reason printed) when the game cannot start here.
	bool start();
	// Loads the map for n human players (1 to 4); false when it does not load.
	bool load(const std::string& mapFile, int players);
	// drawScene of the loaded battle onto the screen.
	void draw();
	// Frees what load made.
	void unload();

	// The view rectangles of n players.
	static SDL_Rect viewOf(int players, int index);
	// The first battle map below "maps/" in name order ("" for none).
	static std::string firstMap();

private:
	void makeArrows();

	bool started = false;
	bool loaded = false;
	SDL_Surface* background = nullptr;
	SDL_Surface* logo = nullptr;
	std::vector<std::unique_ptr<Ship>> humans;
};

#endif
