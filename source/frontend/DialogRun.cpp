/*
 * Plays a dialog scene file full screen between missions. doDialogScene restarts the dialog music,
 * fills the scene's variables from the first human player, and loads the font and hangar
 * background. It then runs playScene's poll, update and draw loop until the scene's update returns
 * false.
 */
#include "frontend/DialogRun.h"

#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "dialog/Scene.h"
#include "media/audio/AXMixer.h"
#include "media/audio/GameSound.h"
#include "media/core/FrameHook.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"

#include <SDL_image.h>

#include <cstdlib>

namespace {

struct Pronoun {
	const char* name;
	const char* male;
	const char* female;
};

// Each variable is set to the male form when gender is 0 and to the female form otherwise.
const Pronoun pronouns[] = {
	{"He", "He", "She"},
	{"he", "he", "she"},
	{"Him", "Him", "Her"},
	{"him", "him", "her"},
	{"His", "His", "Her"},
	{"his", "his", "her"},
};

void playScene(Dialog::Scene& scene, SDL_Surface* background)
{
	scene.begin();
	bool running = true;
	for (int frame = 0; running; ++frame) {
		frameHook("dialog", frame);
		SDL_Event event;
		while (SDL_PollEvent(&event)) {
			if (event.type == SDL_QUIT)
				std::exit(0);
			scene.event(event);
		}
		// update runs before drawing, so the frame drawn after the scene finishes is its last.
		running = scene.update();
		if (background)
			SDL_BlitSurface(background, nullptr, screen, nullptr);
		else
			SDL_FillRect(screen, nullptr, 0);
		scene.draw();
		SDL_Flip(screen);
	}
	scene.end();
}

} // namespace

void restartMusic(std::size_t entry)
{
	AX::Aurelix::instance().stopMusic();
	if (entry < music.size())
		playMusic(music[entry]);
}

void setSceneVariables(Dialog::Scene& scene, const HumanPlayer& player, bool victory)
{
	scene.setVariable("player", player.name);
	for (const Pronoun& pronoun : pronouns)
		scene.setVariable(pronoun.name, player.gender == 0 ? pronoun.male : pronoun.female);
	scene.setVariable("victory", victory ? "true" : "false");
}

void doDialogScene(const std::string& file, bool victory)
{
	if (file.empty())
		return;
	restartMusic(0);
	Dialog::Scene scene;
	// Without a first player only "victory" is set.
	if (env.players && env.players[0])
		setSceneVariables(scene, *env.players[0], victory);
	else
		scene.setVariable("victory", victory ? "true" : "false");
	scene.load(file);
	scene.screen = screen;
	scene.font.load(screen, IMG_Load("pics/fonts/BlueComic14.png"));
	SDL_Surface* background = QLO_DisplayFormat(IMG_Load("pics/Hangar_BG.png"));
	playScene(scene, background);
	scene.font.freeSurface();
	QLO_Free(background);
}

// Every campaign gets the same intro scene file; the name is not used.
std::string getCampaignIntro(const std::string&)
{
	return "data/intro_scene.dlg";
}
