// Writes the battle scene of a map as "scene-1.png", "scene-2.png" and
// "scene-4.png" (1, 2 and 4 human players) in the working folder, which
// must be a game folder: `sceneshots [map file]`, by default the first map
// below "maps/". Runs on any SDL video driver (dummy included).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ScenePreview.h"
#include "battle/Ship.h"
#include "media/core/PngWriter.h"
#include "media/core/Video.h"

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "dummy", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	if (!initSDL(800, 480, 0)) {
		std::printf("No screen: %s\n", SDL_GetError());
		return 1;
	}
	int status = 0;
	{
		ScenePreview preview;
		const std::string map = argc > 1 ? argv[1] : ScenePreview::firstMap();
		if (map.empty() || !preview.start()) {
			std::printf("Nothing to draw: %s\n", map.empty() ? "no map below maps/" : "the game did not start");
			status = 1;
		}
		for (int players : {1, 2, 4}) {
			if (status)
				break;
			if (!preview.load(map, players)) {
				std::printf("The map %s did not load.\n", map.c_str());
				status = 1;
				break;
			}
			preview.draw();
			const std::string out = "scene-" + std::to_string(players) + ".png";
			if (PngSaveSurface(out.c_str(), screen) != 0)
				status = 1;
			else
				std::printf("%s: %s with %d player(s)\n", out.c_str(), map.c_str(), players);
			preview.unload();
		}
	}
	SDL_Quit();
	return status;
}
