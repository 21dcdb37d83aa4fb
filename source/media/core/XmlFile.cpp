#include "media/core/XmlFile.h"

#include <tinyxml.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Zero bytes after the text: a multi-byte character that TinyXML reads on its
// lead byte alone passes at most three bytes beyond the end of the text.
const std::size_t Padding = 8;
const std::size_t Stop = std::string::npos;

bool isWhite(unsigned char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isLetter(unsigned char c)
{
	return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(unsigned char c)
{
	return c >= '0' && c <= '9';
}

bool isHexDigit(unsigned char c)
{
	return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// TinyXML takes every byte from 127 up for a letter.
bool isNameStart(unsigned char c)
{
	return c >= 127 || isLetter(c) || c == '_';
}

bool isNameChar(unsigned char c)
{
	return isNameStart(c) || isDigit(c) || c == '-' || c == '.' || c == ':';
}

// The nesting of elements as TinyXML's parser reaches it: a walk over the text
// that takes the same steps as TinyXML (where tags, comments, CDATA sections,
// declarations, attribute values, character references and multi-byte
// characters begin and end) without building anything. Where TinyXML would
// stop with an error the walk stops too, except at end tags, which close the
// open element whatever their name (TinyXML either closes it as well or stops).
class NestingScan {
public:
	NestingScan(const std::string& text, int limit) : text(text), limit(limit) {}

	// Walks the document from the top level at start; with utf8, characters
	// are read as TinyXML reads them once it parses UTF-8, otherwise byte by
	// byte. Returns where the first declaration at the top level ended, Stop
	// when none did.
	std::size_t run(std::size_t start, bool utf8);

	int deepest = 0;
	std::size_t deepestAt = 0;

private:
	unsigned char at(std::size_t i) const { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; }
	bool startsWith(std::size_t p, const char* word, bool anyCase = false) const;
	std::size_t past(std::size_t p, const char* end) const;
	std::size_t skipWhite(std::size_t p) const;
	std::size_t readName(std::size_t p) const;
	std::size_t readChar(std::size_t p) const;
	std::size_t readReference(std::size_t p) const;
	std::size_t readText(std::size_t p, unsigned char end) const;
	std::size_t readAttribute(std::size_t p) const;
	std::size_t readDeclaration(std::size_t p) const;
	std::size_t readStartTag(std::size_t p, std::size_t open);
	std::size_t readMarkup(std::size_t p, bool topLevel, std::size_t& declarationEnd);
	void opened(std::size_t open);

	const std::string& text;
	const int limit;
	bool utf8 = false;
	int depth = 0;
};

bool NestingScan::startsWith(std::size_t p, const char* word, bool anyCase) const
{
	for (; *word; ++word, ++p) {
		unsigned char c = at(p);
		if (anyCase && c >= 'A' && c <= 'Z')
			c = static_cast<unsigned char>(c - 'A' + 'a');
		if (c != static_cast<unsigned char>(*word))
			return false;
	}
	return true;
}

// The position after the next occurrence of end at or after p.
std::size_t NestingScan::past(std::size_t p, const char* end) const
{
	const std::size_t found = text.find(end, p);
	return found == std::string::npos ? Stop : found + std::strlen(end);
}

// White space; in UTF-8 also the byte order marks, which TinyXML skips as space.
std::size_t NestingScan::skipWhite(std::size_t p) const
{
	for (;;) {
		if (utf8 && at(p) == 0xEF &&
			((at(p + 1) == 0xBB && at(p + 2) == 0xBF) || (at(p + 1) == 0xBF && (at(p + 2) | 1) == 0xBF))) {
			p += 3;
		} else if (isWhite(at(p))) {
			++p;
		} else {
			return p;
		}
	}
}

std::size_t NestingScan::readName(std::size_t p) const
{
	if (!isNameStart(at(p)))
		return Stop;
	while (isNameChar(at(p)))
		++p;
	return at(p) ? p : Stop;
}

// One character of a text or an attribute value. In UTF-8 TinyXML takes as
// many bytes as the lead byte announces, whatever they are.
std::size_t NestingScan::readChar(std::size_t p) const
{
	const int length = utf8 ? TiXmlBase::utf8ByteTable[at(p)] : 1;
	if (length == 1)
		return at(p) == '&' ? readReference(p) : p + 1;
	return length > 1 ? p + length : Stop;
}

// A character reference "&#...;" runs to the next ";" anywhere after it, and
// holds when the digits just before that ";" (back to the last "x" or "#")
// are digits of its base; anything else after "&" is one character.
std::size_t NestingScan::readReference(std::size_t p) const
{
	if (at(p + 1) != '#' || !at(p + 2))
		return p + 1;
	const bool hex = at(p + 2) == 'x';
	if (hex && !at(p + 3))
		return Stop;
	const std::size_t semicolon = text.find(';', hex ? p + 3 : p + 2);
	if (semicolon == std::string::npos)
		return Stop;
	for (std::size_t q = semicolon - 1; at(q) != (hex ? 'x' : '#'); --q)
		if (!(hex ? isHexDigit(at(q)) : isDigit(at(q))))
			return Stop;
	return semicolon + 1;
}

// Characters up to the end character; the position after it, which must not
// be the end of the text.
std::size_t NestingScan::readText(std::size_t p, unsigned char end) const
{
	while (at(p) != end) {
		if (!at(p))
			return Stop;
		p = readChar(p);
		if (p == Stop)
			return Stop;
	}
	return at(p + 1) ? p + 1 : Stop;
}

// name = 'value', name = "value" or name = value.
std::size_t NestingScan::readAttribute(std::size_t p) const
{
	p = readName(skipWhite(p));
	if (p == Stop)
		return Stop;
	p = skipWhite(p);
	if (at(p) != '=')
		return Stop;
	p = skipWhite(p + 1);
	const unsigned char quote = at(p);
	if (quote == '\'' || quote == '"')
		return readText(p + 1, quote);
	for (; at(p) && !isWhite(at(p)) && at(p) != '/' && at(p) != '>'; ++p)
		if (at(p) == '\'' || at(p) == '"')
			return Stop;
	return p;
}

// The rest of "<?xml ...>": it ends at the first ">" outside the values of
// its version, encoding and standalone attributes.
std::size_t NestingScan::readDeclaration(std::size_t p) const
{
	while (at(p)) {
		if (at(p) == '>')
			return p + 1;
		p = skipWhite(p);
		if (startsWith(p, "version", true) || startsWith(p, "encoding", true) || startsWith(p, "standalone", true)) {
			p = readAttribute(p);
			if (p == Stop)
				return Stop;
		} else {
			while (at(p) && at(p) != '>' && !isWhite(at(p)))
				++p;
		}
	}
	return Stop;
}

void NestingScan::opened(std::size_t open)
{
	++depth;
	if (depth > deepest) {
		deepest = depth;
		deepestAt = open;
	}
}

// The start tag whose "<" is at open, from the byte after it: the element is
// open from here on (TinyXML has entered it even when its name then fails),
// or closed again at once by "/>".
std::size_t NestingScan::readStartTag(std::size_t p, std::size_t open)
{
	opened(open);
	p = readName(skipWhite(p));
	if (p == Stop)
		return Stop;
	for (;;) {
		p = skipWhite(p);
		if (at(p) == '/') {
			if (at(p + 1) != '>')
				return Stop;
			--depth;
			return p + 2;
		}
		if (at(p) == '>')
			return p + 1;
		if (!at(p))
			return Stop;
		p = readAttribute(p);
		if (p == Stop || !at(p))
			return Stop;
	}
}

// Whatever begins with the "<" at p.
std::size_t NestingScan::readMarkup(std::size_t p, bool topLevel, std::size_t& declarationEnd)
{
	if (at(p + 1) == '/') {
		// An end tag; at the top level TinyXML skips it like any unknown tag.
		if (depth > 0)
			--depth;
		return past(p + 2, ">");
	}
	if (startsWith(p, "<?xml", true)) {
		const std::size_t end = readDeclaration(p + 5);
		if (topLevel && declarationEnd == Stop)
			declarationEnd = end;
		return end;
	}
	if (startsWith(p, "<!--"))
		return past(p + 4, "-->");
	if (startsWith(p, "<![CDATA["))
		return past(p + 9, "]]>");
	if (isNameStart(at(p + 1)))
		return readStartTag(p + 1, p);
	return past(p + 1, ">");
}

std::size_t NestingScan::run(std::size_t start, bool utf8Text)
{
	utf8 = utf8Text;
	depth = 0;
	std::size_t declarationEnd = Stop;
	std::size_t p = start;
	while (deepest <= limit) {
		p = skipWhite(p);
		if (!at(p))
			break;
		if (at(p) == '<') {
			p = readMarkup(p, depth == 0, declarationEnd);
		} else if (depth > 0) {
			// Text, up to the "<" that ends it.
			p = readText(p, '<');
			if (p != Stop)
				--p;
		} else {
			break; // TinyXML reads no text at the top level
		}
		if (p == Stop)
			break;
	}
	return declarationEnd;
}

bool startsWithByteOrderMark(const std::string& text)
{
	return text.compare(0, 3, "\xEF\xBB\xBF") == 0;
}

enum class FileRead { Whole, TooLarge, Failed };

// The file opened for reading when it is a regular file; null, with the
// reason, otherwise. It is opened without waiting, so that a named pipe
// without a writer or a device is turned away rather than waited on.
std::FILE* openRegularFile(const std::string& path, struct stat& info, std::string& reason)
{
	const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0) {
		reason = std::strerror(errno);
		return nullptr;
	}
	const char* refusal = nullptr;
	if (fstat(fd, &info) != 0)
		refusal = std::strerror(errno);
	else if (S_ISDIR(info.st_mode))
		refusal = std::strerror(EISDIR);
	else if (!S_ISREG(info.st_mode))
		refusal = "Not a regular file";
	if (refusal) {
		reason = refusal;
		close(fd);
		return nullptr;
	}
	fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
	std::FILE* file = fdopen(fd, "rb");
	if (!file) {
		reason = std::strerror(errno);
		close(fd);
	}
	return file;
}

// The whole file, or how it failed: too large, or not a regular file, or not
// to be opened or read (with the system's reason). A file that does not tell
// its size (as those of /proc) is read up to one byte past the limit.
FileRead readWholeFile(const std::string& path, std::string& text, std::string& reason)
{
	struct stat info;
	std::FILE* file = openRegularFile(path, info, reason);
	if (!file)
		return FileRead::Failed;
	if (static_cast<unsigned long long>(info.st_size) > MaxXmlFileBytes) {
		std::fclose(file);
		return FileRead::TooLarge;
	}
	text.reserve(static_cast<std::size_t>(info.st_size) + Padding);
	char chunk[65536];
	while (text.size() <= MaxXmlFileBytes) {
		const std::size_t wanted = std::min(sizeof chunk, MaxXmlFileBytes + 1 - text.size());
		const std::size_t got = std::fread(chunk, 1, wanted, file);
		text.append(chunk, got);
		if (got < wanted)
			break;
	}
	const bool failed = std::ferror(file) != 0;
	const int error = errno;
	std::fclose(file);
	if (failed) {
		reason = std::strerror(error);
		return FileRead::Failed;
	}
	return text.size() > MaxXmlFileBytes ? FileRead::TooLarge : FileRead::Whole;
}

// The text as TinyXML's LoadFile hands it to the parser: it ends at its first
// zero byte, and CR LF and lone CR become LF.
void normaliseText(std::string& text)
{
	const std::size_t zero = text.find('\0');
	if (zero != std::string::npos)
		text.resize(zero);
	std::size_t out = 0;
	for (std::size_t in = 0; in < text.size(); ++in) {
		if (text[in] == '\r') {
			text[out++] = '\n';
			if (in + 1 < text.size() && text[in + 1] == '\n')
				++in;
		} else {
			text[out++] = text[in];
		}
	}
	text.resize(out);
}

std::string parseError(const TiXmlDocument& document)
{
	std::string description = document.ErrorDesc();
	if (document.ErrorRow() > 0)
		description +=
			" (line " + std::to_string(document.ErrorRow()) + ", column " + std::to_string(document.ErrorCol()) + ")";
	return description;
}

// Replaces every lead byte that lacks its continuation bytes; true when one was.
bool mendBrokenCharacters(std::string& text)
{
	bool mended = false;
	for (std::size_t i = 0; i < text.size(); ++i) {
		const int length = TiXmlBase::utf8ByteTable[static_cast<unsigned char>(text[i])];
		if (length <= 1)
			continue;
		int whole = 1;
		while (
			whole < length && i + whole < text.size() && (static_cast<unsigned char>(text[i + whole]) & 0xC0) == 0x80)
			++whole;
		if (whole == length) {
			i += length - 1;
		} else {
			text[i] = '?';
			mended = true;
		}
	}
	return mended;
}

} // namespace

int xmlMendBrokenCharacters(TiXmlNode* node)
{
	int mended = 0;
	if (TiXmlElement* element = node->ToElement()) {
		for (TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
			std::string value = a->ValueStr();
			if (mendBrokenCharacters(value)) {
				a->SetValue(value);
				++mended;
			}
		}
	} else if (TiXmlText* text = node->ToText()) {
		std::string value = text->ValueStr();
		if (mendBrokenCharacters(value)) {
			text->SetValue(value);
			++mended;
		}
	}
	for (TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
		mended += xmlMendBrokenCharacters(child);
	return mended;
}

int xmlNestingDepth(const std::string& text, int limit, int* line)
{
	NestingScan scan(text, limit);
	if (startsWithByteOrderMark(text)) {
		scan.run(0, true);
	} else {
		// TinyXML reads bytes until a declaration at the top level names the
		// encoding, and UTF-8 after it unless that names another: both ways
		// are walked from there.
		const std::size_t declarationEnd = scan.run(0, false);
		if (declarationEnd != Stop)
			scan.run(declarationEnd, true);
	}
	if (line)
		*line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + scan.deepestAt, '\n'));
	return std::min(scan.deepest, limit + 1);
}

XmlFileStatus readXmlFile(const std::string& path, TiXmlDocument& document, std::string& reason)
{
	document.Clear();
	document.ClearError();
	document.SetValue(path);
	reason.clear();

	std::string text;
	switch (readWholeFile(path, text, reason)) {
	case FileRead::Failed: return XmlFileStatus::NotOpened;
	case FileRead::TooLarge:
		reason = "Refused: the file is larger than " + std::to_string(MaxXmlFileBytes >> 20) + " MB";
		return XmlFileStatus::Refused;
	case FileRead::Whole: break;
	}
	normaliseText(text);
	int line = 0;
	if (xmlNestingDepth(text, MaxXmlDepth, &line) > MaxXmlDepth) {
		reason = "Refused: elements nested deeper than " + std::to_string(MaxXmlDepth) + " levels (line " +
			std::to_string(line) + ")";
		return XmlFileStatus::Refused;
	}
	text.append(Padding, '\0');
	document.Parse(text.c_str());
	if (document.Error()) {
		reason = parseError(document);
		return XmlFileStatus::NotParsed;
	}
	return XmlFileStatus::Parsed;
}

std::string xmlFileFailure(const std::string& what, XmlFileStatus status, const std::string& path)
{
	const char* verb = status == XmlFileStatus::NotOpened ? "open" : "parse";
	return "Failed to load " + what + ": Couldn't " + verb + " " + path + ".";
}
