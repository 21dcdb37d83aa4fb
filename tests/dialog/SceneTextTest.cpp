/*
 * Tests the text helpers behind scene loading: convertEscapeCharacters with backslash escapes and
 * @name@ variables looked up in a Scene, its error for an undefined name, the escapeText round
 * trip, comma splitting and number conversion.
 */
#include "dialog/Scene.h"
#include "dialog/SceneText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Dialog::Scene;

// An unknown escape drops both characters, and a trailing backslash vanishes. '@@' gives one
// at-sign, a name runs to the next at-sign or to the end of the text, and a lone at-sign at the
// end gives nothing.
TEST(SceneText, ConvertsEscapesAndVariablesInOnePass)
{
	const struct {
		const char* text;
		const char* expected;
	} cases[] = {
		{"plain text", "plain text"},
		{"a\\\\b", "a\\b"},
		{"one\\ntwo", "one\ntwo"},
		{"col\\tumn", "col\tumn"},
		{"dr\\op", "drp"},
		{"ends\\", "ends"},
		{"mail@@home", "mail@home"},
		{"Hi @player@!", "Hi Ann!"},
		{"Hi @player", "Hi Ann"},
		{"at end @", "at end "},
		{"@He@ and @him@", "She and her"},
		// Inserted values are not converted again.
		{"@odd@", "x@y\\n"},
		{"@@player@@", "@player@"},
		{"", ""},
	};
	Scene scene;
	scene.setVariable("player", "Ann");
	scene.setVariable("He", "She");
	scene.setVariable("him", "her");
	scene.setVariable("odd", "x@y\\n");
	for (const auto& c : cases)
		EXPECT_EQ(c.expected, Dialog::convertEscapeCharacters(scene, c.text)) << c.text;
}

// The message names the variable whether or not it is closed by an at-sign. unsetVariable removes
// a name, so getVariable throws again.
TEST(SceneText, UndefinedVariableThrowsItsName)
{
	Scene scene;
	for (const char* text : {"@ghost@", "before @ghost", "@ghost@ after"}) {
		try {
			Dialog::convertEscapeCharacters(scene, text);
			ADD_FAILURE() << text << " did not throw";
		} catch (const std::runtime_error& error) {
			EXPECT_STREQ("Variable ghost not defined in scene.", error.what()) << text;
		}
	}
	EXPECT_THROW(scene.getVariable("ghost"), std::runtime_error);
	scene.setVariable("ghost", "boo");
	scene.unsetVariable("ghost");
	EXPECT_THROW(scene.getVariable("ghost"), std::runtime_error);
}

TEST(SceneText, EscapedTextConvertsBackToItself)
{
	Scene scene;
	const std::string id = "odd\\id@with@signs";
	EXPECT_EQ(id, Dialog::convertEscapeCharacters(scene, Dialog::escapeText(id)));
}

// Empty pieces are kept, so '' gives one piece and ',' gives two. toFloat reads a leading number
// and gives 0 when there is none.
TEST(SceneText, SplitsKeepingEmptyPieces)
{
	const struct {
		const char* text;
		std::vector<std::string> pieces;
	} cases[] = {
		{"", {""}},
		{"a", {"a"}},
		{"a,b", {"a", "b"}},
		{"a, b", {"a", " b"}},
		{"a,,b", {"a", "", "b"}},
		{",", {"", ""}},
	};
	for (const auto& c : cases)
		EXPECT_EQ(c.pieces, Dialog::explodeToVector(c.text, ',')) << c.text;
	EXPECT_EQ("-12", Dialog::toString(-12));
	EXPECT_FLOAT_EQ(1.5f, Dialog::toFloat("1.5s"));
	EXPECT_FLOAT_EQ(0.0f, Dialog::toFloat("soon"));
}
