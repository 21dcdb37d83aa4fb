// Objective trees through getObjectiveByType, from a file whose root is an
// Objective element, in the world of a shipped map (so that target ids find
// its fighters); each tree is asked, locked, asked again and deleted.
#include "FuzzSupport.h"

#include "battle/Objective.h"
#include "battle/ObjectiveReader.h"
#include "media/core/Helpers.h"
#include "media/core/XmlFile.h"
#include "support/BattleHarness.h"

#include <tinyxml.h>

#include <memory>

namespace {

const char* const worldMap = "maps/beacon.brm";
const int team = 2;

void loadWorld()
{
	// Kept for the whole run.
	static BattleHarness* world = new BattleHarness(1);
	if (!world->loadMap(worldMap, 1, 1))
		fuzzFault(std::string("the world map ") + worldMap + " did not load");
}

void readObjectives(const std::string& path)
{
	TiXmlDocument document;
	std::string reason;
	if (readXmlFile(path, document, reason) != XmlFileStatus::Parsed)
		return;
	TiXmlElement* root = document.RootElement();
	if (!root)
		return;
	std::unique_ptr<Objective> tree(getObjectiveByType(root, team, xmlGetStringAttr(root, "type")));
	tree->isComplete();
	tree->lock();
	tree->isComplete();
}

} // namespace

const FuzzTarget fuzzTarget = {"fuzz-objective.xml", readObjectives, loadWorld};
