// What the scene reader does with files past its limits: the fuzzer's
// findings, nesting past the deepest a file may have, IfEqual branches nested
// as deep as that allows, and prompts with more choices than fit.
#include "SceneFixture.h"

#include "dialog/IfEqual.h"
#include "dialog/Resume.h"
#include "media/core/XmlFile.h"
#include "support/XmlInputs.h"

using Dialog::Scene;

namespace {

// IfEqual elements, each holding the next in its Then, pairs deep.
std::string nestedIfEquals(int pairs)
{
	// Each pair adds two levels, an IfEqual and its Then. With the root and the Sequence that
	// makes 2 + 2 * pairs levels, so 127 pairs reach 256 and 128 reach 258.
	std::string open, close;
	for (int i = 0; i < pairs; ++i) {
		open += "<IfEqual what='a,a'><Then>";
		close += "</Then></IfEqual>";
	}
	return "<Sequence id='1'>" + open + close + "</Sequence>";
}

std::string prompt(int choices)
{
	std::string text = "<Sequence id='1'><Prompt>";
	for (int i = 0; i < choices; ++i)
		text += "<Choice what='reply' goto='quit'/>";
	return text + "</Prompt></Sequence>";
}

} // namespace

TEST(SceneReaderLimits, FuzzFindingsAreReported)
{
	// Only .dlg findings are loaded. Those named goto-self load, since their loop shows only at
	// play. Every other one must fail with the open error as its first line, a line number after
	// it, and a final newline.
	for (const std::string& name : xmlFindings()) {
		if (name.find(".dlg") == std::string::npos)
			continue;
		Scene scene;
		const std::string path = xmlFinding(name);
		testing::internal::CaptureStdout();
		const bool ok = scene.load(path);
		const std::string output = testing::internal::GetCapturedStdout();
		if (name.find("goto-self") != std::string::npos) {
			EXPECT_TRUE(ok) << output;
			continue;
		}
		EXPECT_FALSE(ok) << name;
		const std::string first = "Failed to open Scene file: " + path + "\n";
		ASSERT_EQ(0u, output.find(first)) << output;
		EXPECT_NE(std::string::npos, output.find("(line ", first.size())) << output;
		EXPECT_EQ('\n', output.back());
	}
}

TEST(SceneReaderLimits, FilesPastTheLimitsAreRefused)
{
	const struct {
		const char* what;
		std::string text;
		std::string reason; // empty: the file loads
	} cases[] = {
		{"256 levels", sceneXml(nestedElements("Deep", 255)), ""},
		{"127 IfEqual branches in each other, 256 levels", sceneXml(nestedIfEquals(127)), ""},
		{"257 levels", sceneXml(nestedElements("Deep", 256)),
			"Refused: elements nested deeper than 256 levels (line 4)"},
		{"128 IfEqual branches in each other", sceneXml(nestedIfEquals(128)),
			"Refused: elements nested deeper than 256 levels (line 4)"},
		{"40,000 levels of IfEqual branches", sceneXml(nestedIfEquals(20000)),
			"Refused: elements nested deeper than 256 levels (line 4)"},
		{"17 MB", paddedDocument("DialogScene", 17 << 20), "Refused: the file is larger than 16 MB"},
	};
	// The 17 MB case is 17 << 20 = 17,825,792 bytes, just over the 16 MB limit. The 256-level case
	// is the root plus 255 nested elements.
	TempDir dir;
	for (const auto& c : cases) {
		Scene scene;
		const LoadOutcome outcome = loadSceneText(scene, dir, c.text);
		EXPECT_EQ(c.reason.empty(), outcome.ok) << c.what;
		// A loaded file prints only the loading line with its Version value, 7 from sceneXml. A
		// refused file prints the open failure and the reason without that line, so these limits
		// apply before the version is read.
		const std::string expected = c.reason.empty()
			? "Loading scene from 7\n"
			: "Failed to open Scene file: " + dir.file("scene.dlg") + "\n" + c.reason + "\n";
		EXPECT_EQ(expected, outcome.output) << c.what;
	}
}

TEST(SceneReaderLimits, BranchesNestedAsDeepAsAFileAllowsResumeInTurn)
{
	TempDir dir;
	Scene scene;
	const LoadOutcome outcome = loadSceneText(scene, dir, sceneXml(nestedIfEquals(127)));
	ASSERT_TRUE(outcome.ok) << outcome.output;
	// 127 nested branches give 128 sequences: sequence 1 plus one for each Then.
	ASSERT_EQ(128u, scene.sequences.size());
	std::string id = "1";
	for (int level = 0; level < 127; ++level) {
		const Dialog::Sequence& sequence = scene.sequences.at(id);
		// Sequence 1 holds only the outer IfEqual. Each Then sequence holds its inner IfEqual
		// followed by the Resume back to its parent.
		ASSERT_EQ(level == 0 ? 1u : 2u, sequence.actions.size()) << id;
		const auto* branch = dynamic_cast<const Dialog::IfEqual*>(sequence.actions[0]);
		ASSERT_NE(nullptr, branch) << id;
		const Dialog::Sequence& inner = scene.sequences.at(branch->thenId);
		const auto* back = dynamic_cast<const Dialog::Resume*>(inner.actions.back());
		ASSERT_NE(nullptr, back) << branch->thenId;
		EXPECT_EQ(id, back->where);
		id = branch->thenId;
	}
	EXPECT_EQ(1u, scene.sequences.at(id).actions.size()) << "the innermost branch only resumes";
}

TEST(SceneReaderLimits, PromptsOfferNoMoreChoicesThanFitOnTheScreen)
{
	TempDir dir;
	for (int choices : {71, 72, 1100}) {
		Scene scene;
		const LoadOutcome outcome = loadSceneText(scene, dir, sceneXml(prompt(choices)));
		EXPECT_EQ(choices <= 71, outcome.ok) << choices;
		if (outcome.ok)
			continue;
		EXPECT_EQ("Loading scene from 7\nFailed to load Scene: Prompt at line 4 in sequence 1 has " +
				std::to_string(choices) + " choices; no more than 71 fit on the screen\n",
			outcome.output);
	}
}

TEST(SceneReaderLimits, SequencesHoldNoMoreStatementsThanTheLimit)
{
	// Each Statement carries its text as element content rather than a what attribute.
	auto statements = [](const char* id, int n) {
		std::string text = std::string("<Sequence id='") + id + "'>";
		for (int i = 0; i < n; ++i)
			text += "<Statement who='A'>Line.</Statement>";
		return text + "</Sequence>";
	};
	const int most = Scene::MaxStatements;
	// In the last case, 4998 statements plus a prompt with two choices is reported as 5001, so the
	// prompt counts as one and each choice adds one. Split across sequences, 2500 + 2501 also
	// makes 5001.
	const struct {
		const char* what;
		std::string body;
		int count; // 0: the file loads
	} cases[] = {
		{"at the limit", statements("1", most), 0},
		{"one more", statements("1", most + 1), most + 1},
		{"over two sequences", statements("1", most / 2) + statements("2", most / 2 + 1), most + 1},
		{"a prompt's choices count", statements("1", most - 2) + prompt(2), most + 1},
	};
	TempDir dir;
	for (const auto& c : cases) {
		Scene scene;
		const LoadOutcome outcome = loadSceneText(scene, dir, sceneXml(c.body));
		EXPECT_EQ(c.count == 0, outcome.ok) << c.what;
		const std::string expected = c.count == 0 ? "Loading scene from 7\n"
												  : "Loading scene from 7\nFailed to load Scene: the scene holds " +
				std::to_string(c.count) + " statements; a scene may hold 5000 at most\n";
		EXPECT_EQ(expected, outcome.output) << c.what;
		// A refused scene keeps no sequences at all, including those read before the count went
		// over.
		EXPECT_EQ(c.count == 0, !scene.sequences.empty()) << c.what;
	}
}
