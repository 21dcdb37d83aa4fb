#ifndef BRANTORA_MEDIA_XMLFILE_H
#define BRANTORA_MEDIA_XMLFILE_H

#include <cstddef>
#include <string>

class TiXmlDocument;
class TiXmlNode;

// Reading an XML file of the game safely. Every reader of an XML file (the
// component definitions, dialog scenes, battle maps with their objective
// trees, the campaign, profiles) reads it through readXmlFile, never through
// TiXmlDocument::LoadFile:
//
//     TiXmlDocument document;
//     std::string reason;
//     const XmlFileStatus status = readXmlFile(path, document, reason);
//     if (status != XmlFileStatus::Parsed) {
//         // the reader's own message, e.g. xmlFileFailure("campaign", status, path),
//         // and on its own line the reason; then return or throw as the reader does
//     }
//
// readXmlFile reads the whole file itself and refuses what no file of the
// game approaches: more than MaxXmlFileBytes, or elements nested deeper than
// MaxXmlDepth (TinyXML parses by recursion and would run out of stack, and
// its time grows much faster than the depth). It hands TinyXML a text that
// ends in zero bytes enough that no multi-byte character read can leave it.
// A reader that descends the document by recursion therefore never goes
// deeper than MaxXmlDepth elements either.

// What became of reading an XML file.
enum class XmlFileStatus {
	Parsed, // read and parsed: the document holds the file
	NotOpened, // the file could not be opened or read, or is no regular file
	Refused, // too large or nested too deep; TinyXML never saw it
	NotParsed, // not well-formed XML
};

// The most bytes an XML file may have.
const std::size_t MaxXmlFileBytes = 16u * 1024 * 1024;
// The deepest nesting of elements a file may have (the root is level 1).
const int MaxXmlDepth = 256;

// Reads the file at path into document (emptied first; its value becomes the
// path, as LoadFile does). Line ends are read as LoadFile reads them and the
// text ends at its first zero byte. Anything but Parsed leaves a one-line
// reason: the system's error for a file that could not be opened or read,
// "Not a regular file" for a named pipe, a device or the like (never waited
// on), the limit that was passed, or TinyXML's description with its line and
// column.
XmlFileStatus readXmlFile(const std::string& path, TiXmlDocument& document, std::string& reason);

// The first line of a reader's report on a file that did not read, for the
// readers whose messages take this form: "Failed to load " + what +
// ": Couldn't open " + path + "." when the file could not be opened or read,
// ": Couldn't parse " in its place when it was refused or is not XML.
std::string xmlFileFailure(const std::string& what, XmlFileStatus status, const std::string& path);

// Makes the attribute values and texts below the node read back as written.
// TinyXML writes bytes from 128 up as they are, but reads a byte that opens a
// multi-byte UTF-8 character together with as many bytes as it announces,
// whatever they are: a lead byte not followed by its continuation bytes
// (0x80 to 0xBF) swallows what follows, so that the text changes, and grows,
// with every save and load. Each such lead byte becomes '?', which keeps the
// text's length. The number of values and texts changed.
int xmlMendBrokenCharacters(TiXmlNode* node);

// The deepest nesting of elements that TinyXML reaches while it parses the
// text (as readXmlFile hands it over), counted once past limit only as
// limit + 1. Where the text is not well-formed the count may exceed what
// TinyXML reaches before it gives up, never fall short of it. line, when
// given, receives the line of the element that first reached the count.
int xmlNestingDepth(const std::string& text, int limit, int* line = nullptr);

#endif
