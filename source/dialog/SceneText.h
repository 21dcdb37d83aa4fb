#ifndef BRANTORA_DIALOG_SCENETEXT_H
#define BRANTORA_DIALOG_SCENETEXT_H

#include <string>
#include <vector>

// Text helpers of the dialog scenes: the conversion that every shown or
// compared text passes through, and the small splitting and number helpers.
namespace Dialog {

class Scene;

// One left-to-right pass over the text: "\\" gives a backslash, "\n" a newline,
// "\t" a TAB, a backslash before anything else drops both characters; "@@"
// gives "@" and "@name@" (or "@name" at the end) the value of the scene
// variable name, which throws when the variable is not defined. Inserted values
// are not converted again.
std::string convertEscapeCharacters(Scene& scene, const std::string& text);

// The pieces of the text between the separators; n separators give n + 1 pieces.
std::vector<std::string> explodeToVector(const std::string& text, char separator);
// The pieces joined with the separator text between them.
std::string joinTexts(const std::vector<std::string>& pieces, const std::string& separator);

// The text that converts back to itself: backslashes and at-signs doubled.
std::string escapeText(const std::string& text);

std::string toString(int value);
// atof of the text, as float.
float toFloat(const char* text);

// One console line on standard output.
void printLine(const std::string& line);

}

#endif
