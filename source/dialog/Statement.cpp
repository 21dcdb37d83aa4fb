/*
 * Shows a spoken line until the player presses space or any mouse button. update always returns
 * true, so the scene never advances past it by itself; the event handler moves on through
 * scene.nextAction. The console form prints the names and text unconverted.
 */
#include "dialog/Statement.h"

#include "dialog/Scene.h"
#include "dialog/SceneText.h"

namespace Dialog {

Statement::Statement(const std::vector<std::string>& who, const std::string& what, const std::string& how)
	: who(who), what(what), how(how)
{}

void Statement::debug(Scene&)
{
	const std::string manner = how.empty() ? "" : "<" + how + "> ";
	printLine(joinTexts(who, " & ") + ": " + manner + what);
}

void Statement::event(Scene& scene, const SDL_Event& event)
{
	const bool space = event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_SPACE;
	if (space || event.type == SDL_MOUSEBUTTONDOWN)
		scene.nextAction();
}

void Statement::draw(Scene& scene, const SDL_Rect& textRect)
{
	const std::string names = convertEscapeCharacters(scene, joinTexts(who, " & "));
	const std::string text = convertEscapeCharacters(scene, what);
	scene.font.drawRect(textRect, "%s:\n  %s", names.c_str(), text.c_str());
}

bool Statement::update(Scene&)
{
	return true;
}

}
