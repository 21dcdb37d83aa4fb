/*
 * Converts the value text against the variables as they stand when the action plays, then stores
 * it; update returns false, so the scene moves straight on.
 */
#include "dialog/Set.h"

#include "dialog/Scene.h"
#include "dialog/SceneText.h"

namespace Dialog {

Set::Set(const std::string& what, const std::string& how) : what(what), how(how) {}

void Set::debug(Scene& scene)
{
	const std::string value = convertEscapeCharacters(scene, how);
	printLine("Set: " + what + " = " + value);
	scene.setVariable(what, value);
}

bool Set::update(Scene& scene)
{
	scene.setVariable(what, convertEscapeCharacters(scene, how));
	return false;
}

}
