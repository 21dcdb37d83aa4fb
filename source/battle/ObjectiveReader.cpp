/*
 * Turns an Objective element of a battle map into an objective tree. getObjectiveByType looks the
 * type up in a table of names and builder functions. The operator builders walk the element's
 * Objective children and send each one back through getObjectiveByType with the child's own type.
 * The tree is therefore built depth first in document order, and every node gets the caller's
 * team.
 */
#include "battle/ObjectiveReader.h"

#include <tinyxml.h>

#include "battle/Objective.h"
#include "media/core/Helpers.h"

namespace {

// The signature every table row's builder shares, so that one loop can dispatch on the type name
// alone.
typedef Objective* (*Builder)(TiXmlElement* element, int team);

TiXmlElement* firstChild(TiXmlElement* element)
{
	// A null element has no children, so an operator built from one ends up with none.
	return element ? element->FirstChildElement("Objective") : nullptr;
}

Objective* childObjective(TiXmlElement* child, int team)
{
	// The child gets the parent's team; a child element cannot name a team of its own.
	return getObjectiveByType(child, team, xmlGetStringAttr(child, "type"));
}

template <class Operator>
Objective* buildList(TiXmlElement* element, int team)
{
	Operator* op = new Operator(team);
	// Only elements named Objective count and others are skipped. The children keep document
	// order, which is the order combine asks them in.
	for (TiXmlElement* child = firstChild(element); child; child = child->NextSiblingElement("Objective"))
		op->children.add(childObjective(child, team));
	return op;
}

Objective* buildNot(TiXmlElement* element, int team)
{
	ObjectiveOperatorNOT* op = new ObjectiveOperatorNOT(team);
	TiXmlElement* child = firstChild(element);
	// A NOT with no child element gets a DestroyAllEnemies child. It is then complete until no
	// opponent is left, and running from then on.
	op->child = child ? childObjective(child, team) : new Objective_DestroyAllEnemies(team);
	return op;
}

template <class Kind>
Objective* buildPlain(TiXmlElement*, int team)
{
	return new Kind(team);
}

template <class Kind>
Objective* buildTarget(TiXmlElement* element, int team)
{
	return new Kind(team, xmlGetIntAttr(element, "targetID"));
}

template <class Kind>
Objective* buildTime(TiXmlElement* element, int team)
{
	return new Kind(team, xmlGetFloatAttr(element, "time"));
}

template <class Kind>
Objective* buildArea(TiXmlElement* element, int team)
{
	const int id = xmlGetIntAttr(element, "targetID");
	const SDL_Rect area = xmlGetRectAttr(element, "area");
	return new Kind(team, id, area);
}

// Each operator has two spellings. Names compare exactly, and the first matching row wins.
const struct {
	const char* type;
	Builder build;
} kinds[] = {
	{"OperatorAND", buildList<ObjectiveOperatorAND>},
	{"AND", buildList<ObjectiveOperatorAND>},
	{"OperatorOR", buildList<ObjectiveOperatorOR>},
	{"OR", buildList<ObjectiveOperatorOR>},
	{"OperatorNOT", buildNot},
	{"NOT", buildNot},
	{"DestroyAllEnemyTurrets", buildPlain<Objective_DestroyAllEnemyTurrets>},
	{"DestroyAllEnemyShips", buildPlain<Objective_DestroyAllEnemyShips>},
	{"DestroyAllEnemies", buildPlain<Objective_DestroyAllEnemies>},
	{"DestroyTarget", buildTarget<Objective_DestroyTarget>},
	{"ProtectTarget", buildTarget<Objective_ProtectTarget>},
	{"TimeBefore", buildTime<Objective_TimeBefore>},
	{"TimeAfter", buildTime<Objective_TimeAfter>},
	{"TargetWithinArea", buildArea<Objective_TargetWithinArea>},
	{"TargetOutsideArea", buildArea<Objective_TargetOutsideArea>},
};

} // namespace

Objective* getObjectiveByType(TiXmlElement* element, int team, const std::string& type)
{
	for (const auto& kind : kinds) {
		if (type == kind.type)
			return kind.build(element, team);
	}
	// Any type the table lacks, the empty one included, falls back to this leaf, so every call
	// builds some objective.
	return new Objective_DestroyAllEnemies(team);
}
