/*
 * Evaluates a comma-separated equality test on the converted text and jumps to the Then or Else
 * sequence. debug prints the result as 1 or 0 before jumping.
 */
#include "dialog/IfEqual.h"

#include "dialog/Scene.h"
#include "dialog/SceneText.h"

#include <algorithm>
#include <stdexcept>

namespace Dialog {

IfEqual::IfEqual(const std::string& what, const std::string& thenId, const std::string& elseId)
	: what(what), thenId(thenId), elseId(elseId)
{}

bool IfEqual::test(Scene& scene)
{
	const std::vector<std::string> values = explodeToVector(convertEscapeCharacters(scene, what), ',');
	if (values.size() < 2)
		throw std::runtime_error("IfEqual.what does not have at least 2 arguments");
	// "3,3,3" gives true and "3,4" gives false.
	return std::all_of(values.begin(), values.end(), [&](const std::string& v) { return v == values[0]; });
}

void IfEqual::branch(Scene& scene, bool result) const
{
	const std::string& id = result ? thenId : elseId;
	// An empty branch id makes no jump, so play continues with the next action.
	if (!id.empty())
		scene.jumpTo(id, true);
}

void IfEqual::debug(Scene& scene)
{
	const std::string values = convertEscapeCharacters(scene, what);
	const bool result = test(scene);
	printLine("IfEqual: " + values + " -> " + (result ? "1" : "0"));
	branch(scene, result);
}

bool IfEqual::update(Scene& scene)
{
	branch(scene, test(scene));
	return false;
}

}
