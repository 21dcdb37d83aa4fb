/*
 * Builds the console line for entrances and exits: the names joined with " & ", the optional
 * manner, the subclass's verb phrase, then the side, each converted.
 */
#include "dialog/StageMove.h"

#include "dialog/SceneText.h"

namespace Dialog {

StageMove::StageMove(const std::vector<std::string>& who, const std::string& where, const std::string& how)
	: who(who), where(where), how(how)
{}

void StageMove::debug(Scene& scene)
{
	std::string line = convertEscapeCharacters(scene, joinTexts(who, " & "));
	if (!how.empty())
		line += " " + convertEscapeCharacters(scene, how);
	printLine(line + " " + verb() + " " + convertEscapeCharacters(scene, where));
}

}
