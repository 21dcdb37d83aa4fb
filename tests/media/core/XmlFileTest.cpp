// Reading XML files: what readXmlFile hands TinyXML, the files it reports or
// refuses, and the nesting count that keeps TinyXML's recursion bounded,
// checked against TinyXML itself.
#include "media/core/XmlFile.h"

#include "support/TempDir.h"
#include "support/XmlInputs.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <random>
#include <string>
#include <vector>

namespace {

// The deepest element below the node (the node itself not counted).
int elementDepth(const TiXmlNode& node)
{
	// Only element children add a level, so text, comments and declarations add nothing. For a
	// document holding <a><b/>x</a>, the result is 2.
	int deepest = 0;
	for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling())
		deepest = std::max(deepest, elementDepth(*child) + (child->ToElement() ? 1 : 0));
	return deepest;
}

// How deep TinyXML's parser went into the text: every element it entered
// stays in the document, also after an error. The text is padded as
// readXmlFile pads it; only small depths are given to it here.
int tinyXmlDepth(const std::string& text, bool* parsed = nullptr)
{
	const std::string padded = text + std::string(8, '\0');
	TiXmlDocument document;
	document.Parse(padded.c_str());
	if (parsed)
		*parsed = !document.Error();
	// Counted from the document node, so a lone root element gives 1.
	return elementDepth(document);
}

// The outcome of readFile. depth is counted even when the status is not Parsed, since the document
// may hold what was read before an error.
struct Read {
	XmlFileStatus status;
	std::string reason;
	int depth;
};

Read readFile(const std::string& path)
{
	TiXmlDocument document;
	Read read;
	// reason is filled through the reference; the document is left for elementDepth.
	read.status = readXmlFile(path, document, read.reason);
	read.depth = elementDepth(document);
	return read;
}

// Pieces of XML and of broken XML that the random texts are made of: tags,
// the constructs that hide a "<" or a ">" (values, comments, CDATA,
// declarations, other markup), character references whose ";" lies far off,
// UTF-8 lead bytes without their continuation, and byte order marks.
const char* const pieces[] = {"<a>", "</a>", "<b c='1'>", "</b>", "<a/>", "<_u d=\"x>y</a>\">", "</_u>", "<e f=g>",
	"< a>", "</a >", "text", " ", "\n", "'", "\"", "=", "<", ">", "/", "x", "1", ";", "#", "&", "&#", "&#x", "&#x1;",
	"&#12;", "&amp;", "&#x</a>x1;", "&#</b>#2;", "\xC3", "\xE3", "\xF0", "\xA9", "\xC3\xA9", "\xEF\xBB\xBF", "<!--",
	"-->", "<!-- </a> -->", "<![CDATA[", "]]>", "<![CDATA[</a>]]>", "<?xml version='1.0'?>",
	"<?xml version=\"1>\" encoding='ISO-8859-1'?>", "<?XML encoding=\"UTF-8\"?>", "<?pi </a> ?>", "<!DOCTYPE a [<!x>]>",
	"<\xEF\xBB\xBF", "<a \xEF\xBB\xBF>", "<a b=\xEF\xBB\xBF'1'>"};

std::string randomText(std::mt19937& random)
{
	std::uniform_int_distribution<int> count(1, 60);
	// uniform_int_distribution includes its upper bound, hence the count less one.
	std::uniform_int_distribution<size_t> piece(0, sizeof pieces / sizeof *pieces - 1);
	std::string text;
	for (int n = count(random); n > 0; --n)
		text += pieces[piece(random)];
	return text;
}

// A well-formed document of random elements, attributes, text, comments,
// CDATA, processing instructions and references, in ASCII.
std::string wellFormed(std::mt19937& random, int levels)
{
	const char* const names[] = {"a", "Bee", "_c", "d-1", "e.f", "g:h"};
	const char* const content[] = {
		"text &amp; more", "&#60;&#x3e;", "<!-- </a> <b> -->", "<![CDATA[</a><b>]]>", "<?pi a > b?>", " \n\t "};
	std::uniform_int_distribution<int> any(0, 5);
	const std::string name = names[any(random)];
	std::string text = "<" + name;
	if (any(random) < 3)
		text += " v='</x>' w = \"a>b/c\"";
	// At levels 0, or one time in six, the element closes itself. So levels 8 gives at most 9
	// nested elements, below MaxXmlDepth.
	if (levels == 0 || any(random) == 0)
		return text + "/>";
	text += ">";
	// n runs from 0 to 5, so 1 to 6 children. Each child is an element half the time, otherwise
	// one of the content pieces.
	for (int n = any(random); n >= 0; --n)
		text += any(random) < 3 ? wellFormed(random, levels - 1) : content[any(random)];
	// A space before '>' in an end tag is allowed, and it varies the form the nesting count has to
	// recognise.
	return text + "</" + name + " >";
}

} // namespace

TEST(XmlFile, ReadsTheTextAsLoadFileDoes)
{
	TempDir dir;
	const struct {
		const char* what;
		std::string text;
		const char* value;
	} cases[] = {
		{"CR LF becomes LF", "<a v='x\r\ny'/>", "x\ny"},
		{"a lone CR becomes LF", "<a v='x\ry'/>", "x\ny"},
		{"the text ends at a zero byte", std::string("<a v='x'/>\0<broken", 18), "x"},
		{"a byte order mark is passed over", "\xEF\xBB\xBF<a v='\xC3\xA9'/>", "\xC3\xA9"},
	};
	for (const auto& c : cases) {
		TiXmlDocument document;
		// Preset, so the test proves a successful read empties the reason.
		std::string reason = "stale";
		const std::string path = dir.write("f.xml", c.text);
		ASSERT_EQ(readXmlFile(path, document, reason), XmlFileStatus::Parsed) << c.what << ": " << reason;
		EXPECT_EQ(reason, "") << c.what;
		// The document's value is set to the path it was read from.
		EXPECT_EQ(document.Value(), path) << c.what;
		ASSERT_NE(document.RootElement(), nullptr) << c.what;
		EXPECT_STREQ(document.RootElement()->Attribute("v"), c.value) << c.what;
	}
}

TEST(XmlFile, ReportsWhatItCannotReadWithAReason)
{
	TempDir dir;
	dir.write("sub/x", "");
	// One level past MaxXmlDepth. In the next case, the declaration and blank line before it put
	// the reported line at 3.
	const std::string deep = nestedElements("n", 257);
	const struct {
		const char* what;
		std::string path;
		XmlFileStatus status;
		std::string reason;
	} cases[] = {
		{"missing", dir.file("absent.xml"), XmlFileStatus::NotOpened, "No such file or directory"},
		{"a folder", dir.file("sub"), XmlFileStatus::NotOpened, "Is a directory"},
		{"empty", dir.write("empty.xml", ""), XmlFileStatus::NotParsed, "Error document empty."},
		{"not well-formed", dir.write("broken.xml", "<a>\n  <b></a>"), XmlFileStatus::NotParsed,
			"Error reading end tag. (line 2, column 6)"},
		{"one byte too many", dir.write("large.xml", paddedDocument("a", MaxXmlFileBytes + 1)), XmlFileStatus::Refused,
			"Refused: the file is larger than 16 MB"},
		{"17 MB", dir.write("larger.xml", paddedDocument("a", 17 << 20)), XmlFileStatus::Refused,
			"Refused: the file is larger than 16 MB"},
		{"a device", "/dev/zero", XmlFileStatus::NotOpened, "Not a regular file"},
		{"257 levels", dir.write("deep.xml", "<?xml version='1.0'?>\n\n" + deep), XmlFileStatus::Refused,
			"Refused: elements nested deeper than 256 levels (line 3)"},
		{"40,000 levels", dir.write("deeper.xml", nestedElements("n", 40000)), XmlFileStatus::Refused,
			"Refused: elements nested deeper than 256 levels (line 1)"},
	};
	for (const auto& c : cases) {
		const Read read = readFile(c.path);
		EXPECT_EQ(read.status, c.status) << c.what;
		EXPECT_EQ(read.reason, c.reason) << c.what;
	}
}

TEST(XmlFile, ANamedPipeIsTurnedAwayWithoutWaitingForAWriter)
{
	TempDir dir;
	const std::string pipe = dir.file("pipe.xml");
	ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
	// Opening a FIFO for reading waits for a writer. Running the read on another thread keeps the
	// test from hanging with it.
	std::future<Read> read = std::async(std::launch::async, [&] { return readFile(pipe); });
	// If the reader is stuck, opening and closing the pipe for writing lets its open return, so
	// get() below can finish.
	if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
		ADD_FAILURE() << "the reader waits for a writer";
		// Be that writer, so that the reader gets to the end.
		close(open(pipe.c_str(), O_WRONLY));
	}
	const Read r = read.get();
	EXPECT_EQ(r.status, XmlFileStatus::NotOpened);
	EXPECT_EQ(r.reason, "Not a regular file");
}

TEST(XmlFile, FilesAtTheLimitsRead)
{
	TempDir dir;
	// Both limits are inclusive: exactly MaxXmlDepth levels and exactly MaxXmlFileBytes bytes
	// still read. The padding adds no elements, so large has depth 1.
	const Read deep = readFile(dir.write("deep.xml", nestedElements("n", MaxXmlDepth)));
	EXPECT_EQ(deep.status, XmlFileStatus::Parsed) << deep.reason;
	EXPECT_EQ(deep.depth, MaxXmlDepth);
	const Read large = readFile(dir.write("large.xml", paddedDocument("a", MaxXmlFileBytes)));
	EXPECT_EQ(large.status, XmlFileStatus::Parsed) << large.reason;
	EXPECT_EQ(large.depth, 1);
}

TEST(XmlFile, FuzzFindingsAreReportedOrRead)
{
	// Files whose names hold "goto-self" must parse. Every other finding must fail with a reason
	// that gives a line position.
	for (const std::string& name : xmlFindings()) {
		const Read read = readFile(xmlFinding(name));
		if (name.find("goto-self") != std::string::npos) {
			EXPECT_EQ(read.status, XmlFileStatus::Parsed) << name << ": " << read.reason;
			continue;
		}
		EXPECT_EQ(read.status, XmlFileStatus::NotParsed) << name;
		EXPECT_NE(read.reason.find("(line "), std::string::npos) << name << ": " << read.reason;
	}
}

TEST(XmlNesting, CountsWellFormedDocumentsAsTinyXmlNestsThem)
{
	// A fixed seed, so that a failing text comes back on every run.
	std::mt19937 random(39);
	for (int i = 0; i < 3000; ++i) {
		const std::string text = "<?xml version='1.0'?>" + wellFormed(random, 8);
		bool parsed = false;
		const int depth = tinyXmlDepth(text, &parsed);
		ASSERT_TRUE(parsed) << text;
		// On well-formed text, below the limit, the count must equal TinyXML's exactly.
		ASSERT_EQ(xmlNestingDepth(text, MaxXmlDepth), depth) << text;
	}
}

TEST(XmlNesting, NeverFallsShortOfTinyXmlOnBrokenText)
{
	std::mt19937 random(2024);
	for (int i = 0; i < 40000; ++i) {
		const std::string text = randomText(random);
		// On broken text the count may be higher but never lower, so a refusal at the limit keeps
		// TinyXML's recursion within it. No text of at most 60 pieces nests near 1000, so this
		// limit never cuts the count short.
		ASSERT_GE(xmlNestingDepth(text, 1000), tinyXmlDepth(text)) << testing::PrintToString(text);
	}
}

TEST(XmlNesting, EndTagsThatTinyXmlDoesNotSeeDoNotClose)
{
	// Each step opens an element and writes what looks like its end tag, in a
	// form after which TinyXML goes on inside the element.
	const struct {
		const char* what;
		const char* head;
		const char* step;
	} cases[] = {
		{"a hex reference running to a far ';'", "", "<a>&#x</a>x1;"},
		{"a decimal reference running to a far ';'", "", "<a>&#</a>#1;"},
		{"a reference in a value", "", "<a v='&#x'/></a>x1;'>"},
		{"a UTF-8 lead byte before the end tag", "<?xml version='1.0'?>", "<a>\xC3</a>"},
		{"a lead byte after a byte order mark", "\xEF\xBB\xBF", "<a>\xE3</a>"},
		{"a lead byte in a value", "<?xml version='1.0'?>", "<a v='\xC3'></a>'>"},
		{"a value holding an end tag", "", "<a v='</a>'>"},
		{"a comment holding an end tag", "", "<a><!--</a>-->"},
		{"CDATA holding an end tag", "", "<a><![CDATA[</a>]]>"},
		{"a declaration's value holding '>'", "", "<a><?xml version='></a>'?>"},
	};
	for (const auto& c : cases) {
		std::string text = c.head;
		// 300 elements that TinyXML never closes take it past 256 levels.
		for (int i = 0; i < 300; ++i)
			text += c.step;
		const int depth = tinyXmlDepth(text);
		EXPECT_GT(depth, MaxXmlDepth) << c.what;
		// The count stops one past the limit, at MaxXmlDepth + 1, rather than running to 300.
		EXPECT_EQ(xmlNestingDepth(text, MaxXmlDepth), MaxXmlDepth + 1) << c.what;
	}
}

TEST(XmlFile, BrokenCharactersAreMendedSoThatTextsReadBackAsWritten)
{
	const struct {
		std::string text, mended;
	} cases[] = {
		{"plain", "plain"},
		{"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80"},
		{"Tale\xE8\x03", "Tale?\x03"},
		{"Tale\xE8&#x03;", "Tale?&#x03;"},
		{"cut \xE2\x82", "cut ?\x82"},
		{"\xC3", "?"},
		{"\xF0\x9F\x98 x", "?\x9F\x98 x"},
		{"lone \x80 and \xFF", "lone \x80 and \xFF"},
	};
	auto print = [](const TiXmlDocument& d) {
		TiXmlPrinter printer;
		d.Accept(&printer);
		return std::string(printer.CStr());
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.text);
		TiXmlDocument document;
		document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
		TiXmlElement* root = new TiXmlElement("Root");
		root->SetAttribute("value", c.text);
		root->LinkEndChild(new TiXmlText(c.text));
		document.LinkEndChild(root);
		// Two strings were mended when anything changed: the attribute and the text. In
		// "Tale\xE8\x03", the lead byte \xE8 wants two continuation bytes, \x03 is none, so only
		// \xE8 becomes '?'. Lone continuation bytes and \xFF are left as they are.
		EXPECT_EQ(xmlMendBrokenCharacters(&document), c.text == c.mended ? 0 : 2);
		EXPECT_EQ(root->Attribute("value"), c.mended);
		EXPECT_EQ(root->GetText(), c.mended);
		// Written and read again, the texts are what was written.
		const std::string first = print(document);
		TiXmlDocument again;
		again.Parse(first.c_str());
		ASSERT_FALSE(again.Error()) << first;
		EXPECT_EQ(again.RootElement()->Attribute("value"), c.mended);
		// Printing the document that was read back must give the same bytes as the first print.
		EXPECT_EQ(print(again), first);
	}
}
