/*
 * Jumps play to the converted target sequence, in both console and normal play, and lets the scene
 * go on from there.
 */
#include "dialog/Goto.h"

#include "dialog/Scene.h"
#include "dialog/SceneText.h"

namespace Dialog {

Goto::Goto(const std::string& where) : where(where) {}

void Goto::debug(Scene& scene)
{
	const std::string target = convertEscapeCharacters(scene, where);
	printLine("Goto: " + target);
	scene.jumpTo(target, true);
}

bool Goto::update(Scene& scene)
{
	scene.jumpTo(convertEscapeCharacters(scene, where), true);
	return false;
}

}
