/*
 * Tests getObjectiveByType, which reads one Objective element of an XML text into a tree of
 * objectives. The fixture parses the text, passes the root, a team and its type attribute to the
 * reader, and keeps what was printed to standard output meanwhile, so the missing-attribute
 * messages can be compared line by line. The cases cover the accepted type spellings, the defaults
 * and messages of each attribute, which child elements operators take and in what order, and a
 * 200-level nesting. The helpers is and allOfTeam check exact node types and that the team reached
 * every node.
 */
#include "battle/ObjectiveReader.h"

#include "ObjectiveFixture.h"

#include "battle/Objective.h"
#include "media/core/Helpers.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <typeinfo>

using namespace objectivetest;

namespace {

// Objective trees read from a text of one Objective element; the printed
// lines of the last build are kept.
class ObjectiveReading : public ObjectiveTest {
protected:
	std::unique_ptr<Objective> build(const std::string& xml, int team = 1)
	{
		// The document is cleared before each parse, so nodes from an earlier build never stay in
		// the tree.
		document.Clear();
		document.Parse(xml.c_str());
		TiXmlElement* root = document.RootElement();
		EXPECT_NE(root, nullptr) << xml;
		// The capture starts before the call, and the type attribute is read as one of its
		// arguments, so a missing type's message lands in printedLines too.
		testing::internal::CaptureStdout();
		Objective* built = getObjectiveByType(root, team, xmlGetStringAttr(root, "type"));
		printedLines = testing::internal::GetCapturedStdout();
		// The caller owns the tree; the document stays a member, so it outlives each build.
		return std::unique_ptr<Objective>(built);
	}

	TiXmlDocument document;
	std::string printedLines;
};

template <class Kind>
bool is(Objective* o)
{
	// Compares exact dynamic types, so a subclass does not match; a null pointer gives false.
	return o && typeid(*o) == typeid(Kind);
}

// Every node of the tree is of the team.
bool allOfTeam(Objective* o, int team)
{
	// A null node fails, so a NOT without a child makes the whole tree fail the check.
	if (!o || o->team != team)
		return false;
	if (auto* a = dynamic_cast<ObjectiveOperatorAND*>(o)) {
		for (int i = 0; i < a->children.size(); ++i) {
			if (!allOfTeam(a->children[i], team))
				return false;
		}
	}
	if (auto* r = dynamic_cast<ObjectiveOperatorOR*>(o)) {
		for (int i = 0; i < r->children.size(); ++i) {
			if (!allOfTeam(r->children[i], team))
				return false;
		}
	}
	if (auto* n = dynamic_cast<ObjectiveOperatorNOT*>(o))
		return allOfTeam(n->child, team);
	return true;
}

} // namespace

TEST_F(ObjectiveReading, TypeSpellings)
{
	const struct {
		const char* type;
		const std::type_info& kind;
	} cases[] = {
		{"OperatorAND", typeid(ObjectiveOperatorAND)},
		{"AND", typeid(ObjectiveOperatorAND)},
		{"OperatorOR", typeid(ObjectiveOperatorOR)},
		{"OR", typeid(ObjectiveOperatorOR)},
		{"OperatorNOT", typeid(ObjectiveOperatorNOT)},
		{"NOT", typeid(ObjectiveOperatorNOT)},
		{"DestroyAllEnemyTurrets", typeid(Objective_DestroyAllEnemyTurrets)},
		{"DestroyAllEnemyShips", typeid(Objective_DestroyAllEnemyShips)},
		{"DestroyAllEnemies", typeid(Objective_DestroyAllEnemies)},
		{"DestroyTarget", typeid(Objective_DestroyTarget)},
		{"ProtectTarget", typeid(Objective_ProtectTarget)},
		{"TimeBefore", typeid(Objective_TimeBefore)},
		{"TimeAfter", typeid(Objective_TimeAfter)},
		{"TargetWithinArea", typeid(Objective_TargetWithinArea)},
		{"TargetOutsideArea", typeid(Objective_TargetOutsideArea)},
		// Exact and case-sensitive; anything else destroys all enemies.
		{"and", typeid(Objective_DestroyAllEnemies)},
		{"Not", typeid(Objective_DestroyAllEnemies)},
		{"AND ", typeid(Objective_DestroyAllEnemies)},
		{"destroytarget", typeid(Objective_DestroyAllEnemies)},
		{"", typeid(Objective_DestroyAllEnemies)},
	};
	for (const auto& c : cases) {
		std::unique_ptr<Objective> o =
			build(std::string("<Objective type=\"") + c.type + "\" targetID=\"1\" time=\"5\" area=\"0,0,1,1\"/>", 3);
		ASSERT_NE(o, nullptr) << c.type;
		EXPECT_EQ(typeid(*o), c.kind) << c.type;
		EXPECT_EQ(o->team, 3) << c.type;
		// Freshly read objectives are never locked.
		EXPECT_FALSE(o->locked);
		EXPECT_EQ(printedLines, "") << c.type;
	}
}

TEST_F(ObjectiveReading, AttributesAndTheirMessages)
{
	// The fighter of id 0 is what a missing targetID resolves to, since that attribute then reads
	// as 0.
	TargetFighter& zero = addFighter(2, 10, KIND_SHIP, 0);
	TargetFighter& seven = addFighter(2, 10, KIND_SHIP, 7);

	std::unique_ptr<Objective> o = build("<Objective/>");
	EXPECT_TRUE(is<Objective_DestroyAllEnemies>(o.get()));
	EXPECT_EQ(printedLines, "Failed to load attribute 'type' from 'Objective' element.\n");

	// Without targetID the target is the object of id 0.
	o = build("<Objective type=\"DestroyTarget\"/>");
	EXPECT_EQ(static_cast<Objective_DestroyTarget*>(o.get())->target, &zero);
	EXPECT_EQ(printedLines, "Failed to load attribute 'targetID' from 'Objective' element.\n");
	o = build("<Objective type=\"ProtectTarget\" targetID=\"7\"/>");
	EXPECT_EQ(static_cast<Objective_ProtectTarget*>(o.get())->target, &seven);
	EXPECT_EQ(printedLines, "");

	o = build("<Objective type=\"TimeBefore\" time=\"12.5\"/>");
	EXPECT_FLOAT_EQ(static_cast<Objective_TimeBefore*>(o.get())->limit, 12.5f);
	o = build("<Objective type=\"TimeAfter\"/>");
	// A missing time gives a limit of 0 and prints one line.
	EXPECT_FLOAT_EQ(static_cast<Objective_TimeAfter*>(o.get())->limit, 0);
	EXPECT_EQ(printedLines, "Failed to load attribute 'time' from 'Objective' element.\n");

	o = build("<Objective type=\"TargetWithinArea\" targetID=\"7\" area=\"10, 20, 30, 40\"/>");
	auto* within = static_cast<Objective_TargetWithinArea*>(o.get());
	EXPECT_EQ(within->target, &seven);
	EXPECT_EQ(within->area.x, 10);
	EXPECT_EQ(within->area.y, 20);
	EXPECT_EQ(within->area.w, 30);
	EXPECT_EQ(within->area.h, 40);
	EXPECT_EQ(printedLines, "");
	// targetID is read before area.
	o = build("<Objective type=\"TargetOutsideArea\"/>");
	auto* outside = static_cast<Objective_TargetOutsideArea*>(o.get());
	EXPECT_EQ(outside->target, &zero);
	EXPECT_EQ(outside->area.w, 0);
	// The two messages come in reading order, and the missing area reads as all zeros, so its
	// width is 0.
	EXPECT_EQ(printedLines,
		"Failed to load attribute 'targetID' from 'Objective' element.\n"
		"Failed to load attribute 'area' from 'Objective' element.\n");
}

TEST_F(ObjectiveReading, OperatorsTakeTheirObjectiveChildrenInOrder)
{
	// Only the Objective elements become children: the Goal element, the text and the comment are
	// skipped, leaving three children of team 4.
	std::unique_ptr<Objective> o = build("<Objective type=\"AND\">"
										 "  <Objective type=\"TimeBefore\" time=\"60\"/>"
										 "  <Goal type=\"TimeAfter\" time=\"1\"/>"
										 "  text <!-- comment -->"
										 "  <Objective type=\"OR\">"
										 "    <Objective type=\"DestroyAllEnemyShips\"/>"
										 "    <Objective type=\"NOT\"/>"
										 "  </Objective>"
										 "  <Objective type=\"DestroyAllEnemies\">"
										 "    <Objective type=\"AND\"/>"
										 "  </Objective>"
										 "</Objective>",
		4);
	auto* a = dynamic_cast<ObjectiveOperatorAND*>(o.get());
	ASSERT_NE(a, nullptr);
	ASSERT_EQ(a->children.size(), 3);
	EXPECT_TRUE(is<Objective_TimeBefore>(a->children[0]));
	auto* r = dynamic_cast<ObjectiveOperatorOR*>(a->children[1]);
	ASSERT_NE(r, nullptr);
	ASSERT_EQ(r->children.size(), 2);
	EXPECT_TRUE(is<Objective_DestroyAllEnemyShips>(r->children[0]));
	// A bare NOT negates a fresh DestroyAllEnemies of the same team.
	auto* n = dynamic_cast<ObjectiveOperatorNOT*>(r->children[1]);
	ASSERT_NE(n, nullptr);
	EXPECT_TRUE(is<Objective_DestroyAllEnemies>(n->child));
	// Children of a leaf are ignored.
	EXPECT_TRUE(is<Objective_DestroyAllEnemies>(a->children[2]));
	EXPECT_TRUE(allOfTeam(o.get(), 4));
	EXPECT_EQ(printedLines, "");

	// A NOT takes its first Objective child only; an AND of other elements is empty and complete.
	o = build("<Objective type=\"NOT\"><Other/><Objective type=\"TimeAfter\" time=\"1\"/>"
			  "<Objective type=\"AND\"/></Objective>");
	EXPECT_TRUE(is<Objective_TimeAfter>(static_cast<ObjectiveOperatorNOT*>(o.get())->child));
	// Objectives is a different element name, so neither it nor Item is taken, and the AND ends up
	// with no children.
	o = build("<Objective type=\"OperatorAND\"><Objectives type=\"TimeBefore\"/><Item/></Objective>");
	EXPECT_EQ(static_cast<ObjectiveOperatorAND*>(o.get())->children.size(), 0);
	// An AND with no children reads as complete, 1.
	EXPECT_EQ(o->isComplete(), 1);
}

TEST_F(ObjectiveReading, DeepNesting)
{
	const int depth = 200;
	std::string xml;
	for (int i = 0; i < depth; ++i)
		xml += i % 2 ? "<Objective type=\"NOT\">" : "<Objective type=\"AND\">";
	xml += "<Objective type=\"TimeAfter\" time=\"1\"/>";
	for (int i = 0; i < depth; ++i)
		xml += "</Objective>";
	std::unique_ptr<Objective> o = build(xml, 2);
	Objective* node = o.get();
	int levels = 0;
	while (node) {
		++levels;
		if (auto* a = dynamic_cast<ObjectiveOperatorAND*>(node)) {
			ASSERT_EQ(a->children.size(), 1);
			node = a->children[0];
		} else if (auto* n = dynamic_cast<ObjectiveOperatorNOT*>(node)) {
			node = n->child;
		} else {
			EXPECT_TRUE(is<Objective_TimeAfter>(node));
			node = nullptr;
		}
	}
	// The walk counts the 200 operators plus the leaf, 201 levels, each with a single child.
	EXPECT_EQ(levels, depth + 1);
	EXPECT_TRUE(allOfTeam(o.get(), 2));
}
