/*
 * Removes the converted names from the stage in one update; the side is not used.
 */
#include "dialog/Exit.h"

#include "dialog/Scene.h"
#include "dialog/SceneText.h"

namespace Dialog {

bool Exit::update(Scene& scene)
{
	for (const std::string& written : who)
		scene.onStage.erase(convertEscapeCharacters(scene, written));
	return false;
}

}
