#ifndef BRANTORA_BATTLE_OBJECTIVEREADER_H
#define BRANTORA_BATTLE_OBJECTIVEREADER_H

#include <string>

class Objective;
class TiXmlElement;

// Builds the objective tree of a battle map's Objective element for one
// team: type names the kind ("AND" or "OperatorAND", "OR", "NOT",
// "DestroyAllEnemies", "DestroyTarget", "TimeBefore", "TargetWithinArea" and
// the others; exactly, case-sensitively); an unknown or empty type gives
// Objective_DestroyAllEnemies. The operators take the child elements named
// Objective, whose own type attributes are read here; the leaves read their
// attributes with a message for each missing one, which then counts as 0.
// Every node gets the team; the caller owns the root. Targets are looked up
// in the battle state as it is now.
Objective* getObjectiveByType(TiXmlElement* element, int team, const std::string& type);

#endif
