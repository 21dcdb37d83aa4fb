/*
 * Plays a Resume: it converts its target text, refuses "quit" with an error, and makes that
 * sequence current without rewinding it, so play goes on after the action it last gave out.
 */
#include "dialog/Resume.h"

#include "dialog/Scene.h"
#include "dialog/SceneText.h"

#include <stdexcept>

namespace Dialog {

namespace {

void resumeAt(Scene& scene, const std::string& target)
{
	if (target == "quit")
		throw std::runtime_error("Resume cannot 'quit'.  Use Goto.");
	scene.jumpTo(target, false);
}

}

Resume::Resume(const std::string& where) : where(where) {}

void Resume::debug(Scene& scene)
{
	const std::string target = convertEscapeCharacters(scene, where);
	printLine("Resume: " + target);
	resumeAt(scene, target);
}

bool Resume::update(Scene& scene)
{
	resumeAt(scene, convertEscapeCharacters(scene, where));
	return false;
}

}
