/*
 * Small text helpers for scenes: the escape and variable conversion applied to shown and compared
 * text, its inverse escapeText, splitting, joining, number parsing and console output.
 */
#include "dialog/SceneText.h"

#include "dialog/Scene.h"

#include <cstdio>
#include <cstdlib>

namespace Dialog {

namespace {

// What a backslash followed by c stands for; nothing for unknown letters.
std::string escaped(char c)
{
	switch (c) {
	case '\\': return "\\";
	case 'n': return "\n";
	case 't': return "\t";
	default: return "";
	}
}

}

std::string convertEscapeCharacters(Scene& scene, const std::string& text)
{
	std::string out;
	out.reserve(text.size());
	for (size_t i = 0; i < text.size(); ++i) {
		const char c = text[i];
		if (c == '\\') {
			// A backslash at the very end is dropped.
			if (i + 1 < text.size())
				out += escaped(text[++i]);
		} else if (c == '@') {
			// A lone "@" at the very end is dropped.
			if (i + 1 >= text.size())
				continue;
			if (text[i + 1] == '@') {
				out += '@';
				++i;
				continue;
			}
			size_t close = text.find('@', i + 1);
			if (close == std::string::npos)
				close = text.size();
			// With name set to "Bo", "Hi @name@!" becomes "Hi Bo!".
			out += scene.getVariable(text.substr(i + 1, close - i - 1));
			// The loop's increment then steps past the closing "@".
			i = close;
		} else {
			out += c;
		}
	}
	return out;
}

std::vector<std::string> explodeToVector(const std::string& text, char separator)
{
	std::vector<std::string> pieces;
	size_t start = 0;
	for (;;) {
		const size_t at = text.find(separator, start);
		if (at == std::string::npos)
			break;
		pieces.push_back(text.substr(start, at - start));
		start = at + 1;
	}
	// "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
	pieces.push_back(text.substr(start));
	return pieces;
}

std::string joinTexts(const std::vector<std::string>& pieces, const std::string& separator)
{
	std::string out;
	for (size_t i = 0; i < pieces.size(); ++i) {
		if (i)
			out += separator;
		out += pieces[i];
	}
	return out;
}

std::string escapeText(const std::string& text)
{
	std::string out;
	for (char c : text) {
		if (c == '\\' || c == '@')
			out += c;
		out += c;
	}
	return out;
}

std::string toString(int value)
{
	return std::to_string(value);
}

float toFloat(const char* text)
{
	return static_cast<float>(std::atof(text));
}

void printLine(const std::string& line)
{
	std::fputs(line.c_str(), stdout);
	std::fputc('\n', stdout);
	// Flushed at once, so each line appears even when output is buffered.
	std::fflush(stdout);
}

}
