/*
 * Supplies XML test inputs: paths to stored fuzzer findings under the source tree, and generated
 * strings that test nesting depth and document size.
 */
#include "support/XmlInputs.h"

std::string xmlFinding(const std::string& name)
{
	// BRANTORA_SOURCE_DIR must be defined at compile time, so the path does not depend on the
	// working directory.
	return std::string(BRANTORA_SOURCE_DIR) + "/tests/media/core/xml-findings/" + name;
}

std::vector<std::string> xmlFindings()
{
	return {"fuzzer-crash-c5e8e1a4-tinyxml-readname.dlg", "goto-self-console-player-hang.dlg",
		"tinyxml-utf8-overread.brd", "tinyxml-utf8-overread.dlg"};
}

std::string nestedElements(const std::string& name, int levels)
{
	if (levels <= 0)
		return "";
	std::string text;
	for (int i = 1; i < levels; ++i)
		text += "<" + name + ">";
	text += "<" + name + "/>";
	for (int i = 1; i < levels; ++i)
		text += "</" + name + ">";
	return text;
}

std::string paddedDocument(const std::string& root, std::size_t bytes)
{
	const std::string head = "<" + root + ">", tail = "</" + root + ">\n";
	// bytes must be at least the head plus the tail: root "r" gives 3 + 5 bytes, so 20 bytes
	// leaves 12 spaces.
	return head + std::string(bytes - head.size() - tail.size(), ' ') + tail;
}
