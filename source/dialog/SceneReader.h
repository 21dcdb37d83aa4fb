#ifndef BRANTORA_DIALOG_SCENEREADER_H
#define BRANTORA_DIALOG_SCENEREADER_H

#include <string>

class TiXmlElement;

// Reading the parts of a scene file.
namespace Dialog {

class Scene;
class Sequence;

// The attribute's text; throws std::runtime_error "<Element>.<name> not found"
// when the element lacks it.
std::string requireAttribute(const TiXmlElement* element, const char* name);
// Appends the actions written under the element to the sequence; an IfEqual
// adds its branch sequences to the scene.
void fillSequence(TiXmlElement* element, Sequence& sequence, Scene& scene);

}

#endif
