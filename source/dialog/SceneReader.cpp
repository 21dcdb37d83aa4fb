/*
 * Turns the child elements of a Sequence, Then or Else element into heap-allocated actions through
 * a table of element names and reader functions, appending them in file order. Readers throw
 * std::runtime_error on a missing attribute or too many choices. An IfEqual reads its Then and
 * Else blocks into new sequences placed straight into the scene, each ending with a Resume of the
 * enclosing sequence.
 */
#include "dialog/SceneReader.h"

#include "dialog/Delay.h"
#include "dialog/Enter.h"
#include "dialog/Exit.h"
#include "dialog/Goto.h"
#include "dialog/IfEqual.h"
#include "dialog/Prompt.h"
#include "dialog/Resume.h"
#include "dialog/Scene.h"
#include "dialog/SceneLayout.h"
#include "dialog/SceneText.h"
#include "dialog/Set.h"
#include "dialog/Statement.h"

#include <tinyxml.h>

#include <cstring>
#include <stdexcept>

namespace Dialog {

namespace {

std::string optionalAttribute(const TiXmlElement* element, const char* name)
{
	const char* value = element->Attribute(name);
	return value ? value : "";
}

std::vector<std::string> names(const TiXmlElement* element)
{
	// "Ann,Bo" gives two names; spaces are kept, and an empty who gives one empty name.
	return explodeToVector(requireAttribute(element, "who"), ',');
}

Action* readStatement(TiXmlElement* element, Sequence&, Scene&)
{
	std::vector<std::string> who = names(element);
	const char* what = element->Attribute("what");
	std::string text;
	// A what attribute wins over the element's text, which is used only when it is the element's
	// first child node.
	if (what)
		text = what;
	else if (element->FirstChild() && element->FirstChild()->ToText())
		text = element->FirstChild()->Value();
	return new Statement(who, text, optionalAttribute(element, "how"));
}

template <class Move>
Action* readMove(TiXmlElement* element, Sequence&, Scene&)
{
	std::vector<std::string> who = names(element);
	const std::string where = requireAttribute(element, "where");
	return new Move(who, where, optionalAttribute(element, "how"));
}

Action* readPrompt(TiXmlElement* element, Sequence& sequence, Scene&)
{
	std::vector<Choice> choices;
	for (TiXmlElement* child = element->FirstChildElement("Choice"); child;
		 child = child->NextSiblingElement("Choice")) {
		const std::string what = requireAttribute(child, "what");
		choices.emplace_back(what, requireAttribute(child, "goto"));
	}
	// A prompt offers no more choices than rows fit on the screen.
	const int most = maxChoices(SceneScreenWidth, SceneScreenHeight);
	// At 800 by 480 the limit is 71.
	if (choices.size() > static_cast<size_t>(most))
		throw std::runtime_error("Prompt at line " + toString(element->Row()) + " in sequence " + sequence.id +
			" has " + toString(static_cast<int>(choices.size())) + " choices; no more than " + toString(most) +
			" fit on the screen");
	return new Prompt(choices);
}

Action* readDelay(TiXmlElement* element, Sequence&, Scene&)
{
	// A how that atof cannot read gives a delay of 0.
	return new Delay(toFloat(requireAttribute(element, "how").c_str()));
}

template <class Jump>
Action* readJump(TiXmlElement* element, Sequence&, Scene&)
{
	return new Jump(requireAttribute(element, "where"));
}

Action* readSet(TiXmlElement* element, Sequence&, Scene&)
{
	const std::string what = requireAttribute(element, "what");
	return new Set(what, requireAttribute(element, "how"));
}

// Reads the first child tag of an IfEqual into a new branch sequence that
// resumes the enclosing sequence when it ends; its id, or "" without the tag.
// Each level of this recursion is two elements deeper in the file, so it goes
// no deeper than the nesting that readXmlFile lets a file have.
std::string readBranch(TiXmlElement* element, const char* tag, const char* prefix, Sequence& enclosing, Scene& scene)
{
	TiXmlElement* block = element->FirstChildElement(tag);
	if (!block)
		return "";
	// The branch is placed in the scene before it is filled, so an IfEqual nested in it sees a
	// larger count and a taken id and gets another one; map references stay valid as more are
	// added.
	const std::string id = scene.branchId(prefix);
	Sequence& branch = scene.sequences.emplace(id, Sequence(id)).first->second;
	fillSequence(block, branch, scene);
	// The id may hold characters that the text conversion would read.
	branch.add(new Resume(escapeText(enclosing.id)));
	return id;
}

Action* readIfEqual(TiXmlElement* element, Sequence& sequence, Scene& scene)
{
	const std::string what = requireAttribute(element, "what");
	const std::string thenId = readBranch(element, "Then", "IfEqualThen", sequence, scene);
	// Then is read first: with 5 sequences held, no clashes and both blocks present, Then gets
	// "IfEqualThen5" and Else "IfEqualElse6".
	const std::string elseId = readBranch(element, "Else", "IfEqualElse", sequence, scene);
	return new IfEqual(what, thenId, elseId);
}

typedef Action* (*ActionReader)(TiXmlElement*, Sequence&, Scene&);

const struct {
	const char* name;
	ActionReader read;
} actionReaders[] = {
	{"Statement", readStatement},
	{"Enter", readMove<Enter>},
	{"Exit", readMove<Exit>},
	{"Prompt", readPrompt},
	{"Delay", readDelay},
	{"Goto", readJump<Goto>},
	{"Resume", readJump<Resume>},
	{"Set", readSet},
	{"IfEqual", readIfEqual},
};

}

std::string requireAttribute(const TiXmlElement* element, const char* name)
{
	const char* value = element->Attribute(name);
	if (!value)
		throw std::runtime_error(std::string(element->Value()) + "." + name + " not found");
	return value;
}

void fillSequence(TiXmlElement* element, Sequence& sequence, Scene& scene)
{
	for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
		// Element names not in the table are skipped, so an unknown element adds nothing; a
		// reader's exception leaves the actions added so far in the sequence.
		for (const auto& reader : actionReaders) {
			if (std::strcmp(child->Value(), reader.name) == 0) {
				sequence.add(reader.read(child, sequence, scene));
				break;
			}
		}
	}
}

}
