/*
 * Checks how a Dialog::Scene is read from XML text. loadSceneText writes the text into a TempDir,
 * loads it into the given scene and returns a LoadOutcome, whose ok flag and printed output the
 * tests compare exactly. Most tests pass their body through sceneXml, then inspect
 * scene.sequences, characters, variables and pictures, reaching single actions through actionAt.
 * The cases cover missing attributes and headers, unreadable files, what survives a failed load,
 * each action kind, duplicate ids, IfEqual branches turned into generated sequences, and character
 * images loaded under a dummy screen.
 */
#include "SceneFixture.h"

#include "dialog/Delay.h"
#include "dialog/Enter.h"
#include "dialog/Exit.h"
#include "dialog/Goto.h"
#include "dialog/IfEqual.h"
#include "dialog/Prompt.h"
#include "dialog/Resume.h"
#include "dialog/SceneText.h"
#include "dialog/Set.h"
#include "dialog/Statement.h"
#include "support/DummyScreen.h"

using Dialog::Scene;

namespace {

// Returns the action at index in the sequence with that id, downcast to T. The id and index go
// into any failure message, so the failing case can be told apart from the others.
template <class T>
T& actionAt(Scene& scene, const std::string& id, size_t index)
{
	// at() throws std::out_of_range for an id the scene lacks, which gtest reports as a failed
	// test rather than handing back a default sequence.
	Dialog::Sequence& sequence = scene.sequences.at(id);
	EXPECT_LT(index, sequence.actions.size()) << id;
	// dynamic_cast gives null when the stored action is of another kind, which the next check
	// reports.
	T* action = dynamic_cast<T*>(sequence.actions.at(index));
	EXPECT_NE(nullptr, action) << id << " action " << index;
	return *action;
}

}

// Each case leaves out or spoils one part and expects loading to stop there. The output is the
// load banner, then 'Failed to load Scene: ' and that part's message, and nothing more. The cases
// show that an error inside an IfEqual's Then surfaces the same way. They also show that a
// top-level Set converts its how text while loading, so an undefined @nobody@ fails, and that
// 'quit' is refused as a Sequence id.
TEST(SceneReader, ReportsEveryMissingPart)
{
	const struct {
		const char* body;
		const char* message;
	} cases[] = {
		{"<Sequence id='1'><Statement what='x'/></Sequence>", "Statement.who not found"},
		{"<Sequence id='1'><Enter/></Sequence>", "Enter.who not found"},
		{"<Sequence id='1'><Enter who='A'/></Sequence>", "Enter.where not found"},
		{"<Sequence id='1'><Exit where='left'/></Sequence>", "Exit.who not found"},
		{"<Sequence id='1'><Exit who='A'/></Sequence>", "Exit.where not found"},
		{"<Sequence id='1'><Prompt><Choice/></Prompt></Sequence>", "Choice.what not found"},
		{"<Sequence id='1'><Prompt><Choice what='a'/></Prompt></Sequence>", "Choice.goto not found"},
		{"<Sequence id='1'><Delay/></Sequence>", "Delay.how not found"},
		{"<Sequence id='1'><Goto/></Sequence>", "Goto.where not found"},
		{"<Sequence id='1'><Resume/></Sequence>", "Resume.where not found"},
		{"<Sequence id='1'><IfEqual/></Sequence>", "IfEqual.what not found"},
		{"<Sequence id='1'><IfEqual what='a,a'><Then><Goto/></Then></IfEqual></Sequence>", "Goto.where not found"},
		{"<Sequence id='1'><Set/></Sequence>", "Set.what not found"},
		{"<Sequence id='1'><Set what='a'/></Sequence>", "Set.how not found"},
		{"<Set how='1'/>", "Set.what not found"},
		{"<Set what='a'/>", "Set.how not found"},
		{"<Set what='a' how='@nobody@'/>", "Variable nobody not defined in scene."},
		{"<Character/>", "Character.name not found"},
		{"<Character name='A'><Image file='a.png'/></Character>", "Image.id not found"},
		{"<Character name='A'><Image id='left'/></Character>", "Image.file not found"},
		{"<Sequence/>", "Sequence.id not found"},
		{"<Sequence id='quit'/>", "'quit' is an invalid Sequence id."},
	};
	TempDir dir;
	for (const auto& c : cases) {
		// A fresh scene per case keeps one case's partial content from reaching the next, while
		// the one TempDir is reused.
		Scene scene;
		const LoadOutcome outcome = loadSceneText(scene, dir, sceneXml(c.body));
		EXPECT_FALSE(outcome.ok) << c.body;
		EXPECT_EQ("Loading scene from 7\nFailed to load Scene: " + std::string(c.message) + "\n", outcome.output)
			<< c.body;
	}
}

// These texts skip sceneXml so that the root or Version can be absent. The expected output has no
// 'Loading scene from' line, so these checks come before that banner is printed.
TEST(SceneReader, ReportsMissingRootAndVersion)
{
	const struct {
		const char* text;
		const char* output;
	} cases[] = {
		{"<Other><Version value='1'/></Other>", "Failed to load Scene: NULL root (DialogScene)\n"},
		{"<DialogScene><Sequence id='1'/></DialogScene>", "Failed to load Scene: NULL Version\n"},
		{"<DialogScene><Version/></DialogScene>", "Failed to load Scene: Version.value not found\n"},
	};
	TempDir dir;
	for (const auto& c : cases) {
		Scene scene;
		const LoadOutcome outcome = loadSceneText(scene, dir, c.text);
		EXPECT_FALSE(outcome.ok) << c.text;
		EXPECT_EQ(c.output, outcome.output) << c.text;
	}
}

// Both an absent file and malformed XML report 'Failed to open Scene file: ' with the full path
// first. A find() result of 0 checks that this message starts the output.
TEST(SceneReader, UnreadableFileGivesPathAndParserMessage)
{
	TempDir dir;
	Scene scene;
	testing::internal::CaptureStdout();
	EXPECT_FALSE(scene.load(dir.file("absent.dlg")));
	const std::string missing = testing::internal::GetCapturedStdout();
	EXPECT_EQ(0u, missing.find("Failed to open Scene file: " + dir.file("absent.dlg") + "\n")) << missing;

	const LoadOutcome broken = loadSceneText(scene, dir, "<DialogScene><Version value='1'>\n</Dialog>");
	EXPECT_FALSE(broken.ok);
	const std::string first = "Failed to open Scene file: " + dir.file("scene.dlg") + "\n";
	// ASSERT rather than EXPECT, because the substr below relies on the prefix being there.
	ASSERT_EQ(0u, broken.output.find(first)) << broken.output;
	const std::string second = broken.output.substr(first.size());
	EXPECT_NE(std::string::npos, second.find("line 2")) << second;
	EXPECT_EQ('\n', second.back());
}

// Sequence 2 fails on its Delay without how. Everything read before it stays in the scene,
// including sequence 1 with its Goto to the absent 2. Sequence 2 itself is never added, so a
// sequence enters the scene only once all of its actions were read.
TEST(SceneReader, ContentBeforeAnErrorStays)
{
	TempDir dir;
	Scene scene;
	const LoadOutcome outcome = loadSceneText(scene, dir,
		sceneXml("<Character name='A'/><Set what='mood' how='calm'/>"
				 "<Sequence id='1'><Goto where='2'/></Sequence><Sequence id='2'><Delay/></Sequence>"));
	EXPECT_FALSE(outcome.ok);
	EXPECT_EQ(1u, scene.characters.count("A"));
	EXPECT_EQ("calm", scene.getVariable("mood"));
	EXPECT_EQ(1u, scene.sequences.count("1"));
	EXPECT_EQ(0u, scene.sequences.count("2"));
}

// Variables set before loading are visible to the file's Set elements, and a top-level Set
// overwrites an existing one, so 'rank' becomes ensign. The sequence's fourteen children give
// thirteen actions, because Unknown is skipped, as is the Other child inside the first Prompt.
TEST(SceneReader, ReadsEveryActionKind)
{
	TempDir dir;
	Scene scene;
	scene.setVariable("player", "Ann");
	scene.setVariable("rank", "cadet");
	const LoadOutcome outcome = loadSceneText(scene, dir,
		sceneXml("<Set what='greeting' how='Hello @player@'/>"
				 "<Set what='rank' how='ensign'/>"
				 "<Character name='Vel'/>"
				 "<Sequence id='1'>"
				 "  <Statement who='Vel, Ann' what='Ready?' how='quietly'/>"
				 "  <Statement who=''>Words inside</Statement>"
				 "  <Statement who='Vel'/>"
				 "  <Enter who='Vel' where='left' how='fast'/>"
				 "  <Exit who='Vel' where='right'/>"
				 "  <Prompt><Choice what='Yes' goto='2'/><Other/><Choice what='No' goto='quit'/></Prompt>"
				 "  <Prompt/>"
				 "  <Delay how='1.5'/><Delay how='soon'/>"
				 "  <Goto where='quit'/><Resume where='2'/>"
				 "  <Set what='x' how='@player@'/>"
				 "  <IfEqual what='a,b'/>"
				 "  <Unknown who='skipped'/>"
				 "</Sequence>"));
	ASSERT_TRUE(outcome.ok) << outcome.output;
	EXPECT_EQ("Loading scene from 7\n", outcome.output);
	EXPECT_EQ("Hello Ann", scene.getVariable("greeting"));
	EXPECT_EQ("ensign", scene.getVariable("rank"));
	ASSERT_EQ(13u, scene.sequences.at("1").actions.size());

	auto& said = actionAt<Dialog::Statement>(scene, "1", 0);
	// who is split on commas with the spaces kept, so 'Vel, Ann' gives 'Vel' and ' Ann'.
	EXPECT_EQ((std::vector<std::string>{"Vel", " Ann"}), said.who);
	EXPECT_EQ("Ready?", said.what);
	EXPECT_EQ("quietly", said.how);
	auto& inner = actionAt<Dialog::Statement>(scene, "1", 1);
	// An empty who still yields one empty name, and without a what attribute the element's text
	// becomes what.
	EXPECT_EQ((std::vector<std::string>{""}), inner.who);
	EXPECT_EQ("Words inside", inner.what);
	// With neither a what attribute nor text, what is empty.
	EXPECT_EQ("", actionAt<Dialog::Statement>(scene, "1", 2).what);

	auto& enter = actionAt<Dialog::Enter>(scene, "1", 3);
	EXPECT_EQ("left", enter.where);
	EXPECT_EQ("fast", enter.how);
	EXPECT_EQ("right", actionAt<Dialog::Exit>(scene, "1", 4).where);

	auto& prompt = actionAt<Dialog::Prompt>(scene, "1", 5);
	ASSERT_EQ(2u, prompt.choices.size());
	EXPECT_EQ("Yes", prompt.choices[0].what);
	EXPECT_EQ("2", prompt.choices[0].target);
	EXPECT_EQ("quit", prompt.choices[1].target);
	EXPECT_FALSE(prompt.chosen);
	// No attribute sets lockTime here, so 0.4 is what a freshly read Prompt starts with.
	EXPECT_FLOAT_EQ(0.4f, prompt.lockTime);
	EXPECT_TRUE(actionAt<Dialog::Prompt>(scene, "1", 6).choices.empty());

	EXPECT_FLOAT_EQ(1.5f, actionAt<Dialog::Delay>(scene, "1", 7).seconds);
	// Delay's how is read as a number, and 'soon' gives 0.
	EXPECT_FLOAT_EQ(0.0f, actionAt<Dialog::Delay>(scene, "1", 8).seconds);
	EXPECT_EQ("quit", actionAt<Dialog::Goto>(scene, "1", 9).where);
	EXPECT_EQ("2", actionAt<Dialog::Resume>(scene, "1", 10).where);
	auto& set = actionAt<Dialog::Set>(scene, "1", 11);
	// A top-level Set converted 'Hello @player@' while loading, but a Set inside a sequence keeps
	// its how text unconverted.
	EXPECT_EQ("@player@", set.how);
	auto& test = actionAt<Dialog::IfEqual>(scene, "1", 12);
	// An IfEqual without Then or Else gets no generated sequences, so both ids stay empty.
	EXPECT_EQ("", test.thenId);
	EXPECT_EQ("", test.elseId);
}

// The load result is not checked, only the content. The second Sequence '1' is dropped whole,
// leaving one action rather than two. The second 'left' image of A is dropped, and so is the
// second Character A along with its 'right' image.
TEST(SceneReader, FirstOfDuplicateNamesAndIdsWins)
{
	TempDir dir;
	Scene scene;
	loadSceneText(scene, dir,
		sceneXml("<Sequence id='1'><Statement who='A' what='first'/></Sequence>"
				 "<Sequence id='1'><Statement who='A' what='second'/><Delay how='1'/></Sequence>"
				 "<Character name='A'><Image id='left' file='a1.png'/><Image id='left' file='a2.png'/></Character>"
				 "<Character name='A'><Image id='right' file='b.png'/></Character>"));
	ASSERT_EQ(1u, scene.sequences.at("1").actions.size());
	EXPECT_EQ("first", actionAt<Dialog::Statement>(scene, "1", 0).what);
	const auto& files = scene.characters.at("A").imageFiles;
	EXPECT_EQ((std::map<std::string, std::string>{{"left", "a1.png"}}), files);
}

// Each Then or Else becomes a sequence named IfEqualThen or IfEqualElse plus a counter that runs
// over the whole scene in reading order. The outer Then takes 0, the IfEqual nested in it takes 1,
// and the Else, read after the nested one finished, takes 2. The second Then is ignored and makes
// no sequence, hence four sequences in all.
TEST(SceneReader, BranchesBecomeNumberedSequencesThatResume)
{
	TempDir dir;
	Scene scene;
	const LoadOutcome outcome = loadSceneText(scene, dir,
		sceneXml("<Sequence id='1'>"
				 "  <IfEqual what='a,a'>"
				 "    <Then><Statement who='A' what='then'/><IfEqual what='b,b'><Then><Delay "
				 "how='1'/></Then></IfEqual></Then>"
				 "    <Else><Statement who='A' what='else'/></Else>"
				 "    <Then><Statement who='A' what='ignored second Then'/></Then>"
				 "  </IfEqual>"
				 "  <Statement who='A' what='after'/>"
				 "</Sequence>"));
	ASSERT_TRUE(outcome.ok) << outcome.output;
	auto& outer = actionAt<Dialog::IfEqual>(scene, "1", 0);
	EXPECT_EQ("IfEqualThen0", outer.thenId);
	EXPECT_EQ("IfEqualElse2", outer.elseId);
	auto& nested = actionAt<Dialog::IfEqual>(scene, "IfEqualThen0", 1);
	EXPECT_EQ("IfEqualThen1", nested.thenId);
	EXPECT_EQ("", nested.elseId);

	const struct {
		const char* id;
		size_t length;
		const char* resumes;
	} branches[] = {{"IfEqualThen0", 3, "1"}, {"IfEqualThen1", 2, "IfEqualThen0"}, {"IfEqualElse2", 2, "1"}};
	for (const auto& b : branches) {
		ASSERT_EQ(b.length, scene.sequences.at(b.id).actions.size()) << b.id;
		EXPECT_EQ(b.resumes, actionAt<Dialog::Resume>(scene, b.id, b.length - 1).where) << b.id;
	}
	EXPECT_EQ(4u, scene.sequences.size());
}

// Authored ids that match the generated pattern keep their own content, and the generated Then id
// differs from both of them.
TEST(SceneReader, BranchIdsAvoidTheAuthorsIds)
{
	TempDir dir;
	Scene scene;
	const LoadOutcome outcome = loadSceneText(scene, dir,
		sceneXml("<Sequence id='1'><IfEqual what='a,a'><Then><Delay how='1'/></Then></IfEqual></Sequence>"
				 "<Sequence id='IfEqualThen0'><Statement who='A' what='mine'/></Sequence>"
				 "<Sequence id='IfEqualThen1'><Statement who='A' what='mine too'/></Sequence>"
				 "<Sequence id='odd@id'><IfEqual what='a,a'><Else><Delay how='1'/></Else></IfEqual></Sequence>"));
	ASSERT_TRUE(outcome.ok) << outcome.output;
	const std::string thenId = actionAt<Dialog::IfEqual>(scene, "1", 0).thenId;
	EXPECT_NE("IfEqualThen0", thenId);
	EXPECT_NE("IfEqualThen1", thenId);
	// The generated Then holds its Delay plus the closing Resume.
	EXPECT_EQ(2u, scene.sequences.at(thenId).actions.size());
	EXPECT_EQ(1u, scene.sequences.at("IfEqualThen0").actions.size());
	EXPECT_EQ("mine too", actionAt<Dialog::Statement>(scene, "IfEqualThen1", 0).what);

	// The branch's way back names its sequence even when the id holds an at-sign.
	const std::string elseId = actionAt<Dialog::IfEqual>(scene, "odd@id", 0).elseId;
	// Index 1 is the Resume after the Else's Delay. Its where is stored escaped, so it reads as
	// 'odd@id' only after conversion rather than being taken as a variable.
	auto& back = actionAt<Dialog::Resume>(scene, elseId, 1);
	EXPECT_EQ("odd@id", Dialog::convertEscapeCharacters(scene, back.where));
}

// No sequence '1' is required for a load to succeed.
TEST(SceneReader, FileWithoutFirstSequenceStillLoads)
{
	TempDir dir;
	Scene scene;
	EXPECT_TRUE(loadSceneText(scene, dir, sceneXml("<Sequence id='2'/>")).ok);
}

// Runs on a dummy screen so that character images can be loaded into surfaces.
class ScenePictures : public DummyScreenTest {};

// Pictures are stored under 'name.id' and announced in id order, left before right, whatever their
// order in the file. The surfaces keep the 16 by 24 size that was written.
TEST_F(ScenePictures, LoadsEachImageUnderNameAndId)
{
	TempDir dir;
	const std::string left = writePicture(dir, "vel_left.bmp", 16, 24, 255, 0, 0);
	const std::string right = writePicture(dir, "vel_right.bmp", 16, 24, 0, 255, 0);
	Scene scene;
	const LoadOutcome outcome = loadSceneText(scene, dir,
		sceneXml("<Character name='Vel'><Image id='right' file='" + right + "'/><Image id='left' file='" + left +
			"'/></Character>"));
	ASSERT_TRUE(outcome.ok) << outcome.output;
	EXPECT_EQ("Loading scene from 7\nAdding image: Vel.left\nAdding image: Vel.right\n", outcome.output);
	ASSERT_EQ(2u, scene.pictures.size());
	EXPECT_EQ(16, scene.pictures.at("Vel.left")->w);
	EXPECT_EQ(24, scene.pictures.at("Vel.right")->h);
}

// One image file is absent and one holds text that is not a picture. The load fails with a single
// message joining both failures by '; '. Still, the good picture and the sequence read after the
// characters are both kept.
TEST_F(ScenePictures, MissingPictureFailsTheLoadButKeepsTheOthers)
{
	TempDir dir;
	const std::string left = writePicture(dir, "vel_left.bmp", 16, 24, 255, 0, 0);
	const std::string absent = dir.file("vel_right.png");
	const std::string broken = dir.write("ora_left.png", "not a picture");
	Scene scene;
	const LoadOutcome outcome = loadSceneText(scene, dir,
		sceneXml("<Character name='Vel'><Image id='left' file='" + left + "'/><Image id='right' file='" + absent +
			"'/></Character>"
			"<Character name='Ora'><Image id='left' file='" +
			broken +
			"'/></Character>"
			"<Sequence id='1'><Statement who='Vel' what='hi'/></Sequence>"));
	EXPECT_FALSE(outcome.ok);
	EXPECT_NE(std::string::npos,
		outcome.output.find("Failed to load Scene: Failed to load " + broken + "; Failed to load " + absent + "\n"))
		<< outcome.output;
	EXPECT_EQ(1u, scene.pictures.count("Vel.left"));
	EXPECT_EQ(1u, scene.sequences.count("1"));
}
