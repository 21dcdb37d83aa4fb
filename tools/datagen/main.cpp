// brantora-datagen: draws, renders and synthesises the game's data set.
//   brantora-datagen SOURCE_DIR GAME_DIR [WORK_DIR]
// reads the hand-written data below SOURCE_DIR (data/, maps/) for the
// pictures they name and writes every generated file below GAME_DIR. The
// same sources always give byte-identical files.
#include "Art.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
	if (argc < 3) {
		fprintf(stderr, "usage: %s SOURCE_DIR GAME_DIR [WORK_DIR]\n", argv[0]);
		return 2;
	}
	std::string source = argv[1], game = argv[2];
	std::string work = argc > 3 ? argv[3] : game + "/.datagen";
	try {
		Output out(game);
		Wanted wanted = scanData(source);
		makeShips(out);
		makeEffects(out);
		makeItems(out);
		makeScreens(out);
		makeComponents(out, wanted);
		makeWallsAndJunk(out, wanted);
		makeCharacters(out, wanted);
		makeFonts(out);
		makeSounds(out);
		makeMusic(out, work);
		out.replaceManifest(".datagen-files");
		printf("datagen: %zu files written below %s\n", out.count(), game.c_str());
	} catch (const std::exception& e) {
		fprintf(stderr, "datagen: %s\n", e.what());
		return 1;
	}
	if (TTF_WasInit())
		TTF_Quit();
	return 0;
}
