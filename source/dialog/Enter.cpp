/*
 * Puts the converted character names on stage and records the converted side on each one, all
 * within a single update.
 */
#include "dialog/Enter.h"

#include "dialog/Scene.h"
#include "dialog/SceneText.h"

namespace Dialog {

bool Enter::update(Scene& scene)
{
	const std::string side = convertEscapeCharacters(scene, where);
	for (const std::string& written : who) {
		const std::string name = convertEscapeCharacters(scene, written);
		scene.findCharacter(name).side = side;
		scene.onStage.insert(name);
	}
	return false;
}

}
