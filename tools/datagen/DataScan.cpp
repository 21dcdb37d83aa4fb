/*
 * Collects the pictures that the hand-written data names, by reading the XML files below the
 * source folder. Component pictures come from the .brd files and from ship parts embedded in maps,
 * wall sizes and junk radii come from the maps, and character images come from the .dlg scenes.
 * Everything goes into one Wanted value, which scanData returns. Files are visited in sorted
 * order, and a file that fails to parse is reported on stderr and skipped.
 */
#include "Art.h"

#include "media/core/XmlFile.h"

#include <dirent.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

std::vector<std::string> filesIn(const std::string& dir, const std::string& ext)
{
	std::vector<std::string> names;
	// If the folder can't be opened the list stays empty. Names starting with a dot, . and ..
	// among them, are skipped; an empty ext matches every other name.
	if (DIR* d = opendir(dir.c_str())) {
		while (dirent* e = readdir(d)) {
			std::string n = e->d_name;
			if (n[0] != '.' && n.size() > ext.size() && n.compare(n.size() - ext.size(), ext.size(), ext) == 0)
				names.push_back(dir + "/" + n);
		}
		closedir(d);
	}
	std::sort(names.begin(), names.end());
	return names;
}

bool parse(TiXmlDocument& doc, const std::string& path)
{
	std::string reason;
	if (readXmlFile(path, doc, reason) == XmlFileStatus::Parsed)
		return true;
	fprintf(stderr, "datagen: skipping %s: %s\n", path.c_str(), reason.c_str());
	return false;
}

// Every element below e, depth first.
template <class F>
void walk(TiXmlElement* e, F f)
{
	// Visits e, the siblings that follow it and all their descendants, each parent before its
	// children.
	for (; e; e = e->NextSiblingElement()) {
		f(e);
		walk(e->FirstChildElement(), f);
	}
}

int intAttr(TiXmlElement* e, const char* name)
{
	int v = 0;
	// A missing or non-integer attribute leaves v at 0.
	e->QueryIntAttribute(name, &v);
	return v;
}

// A component element's picture, wherever the element stands.
void addComponent(TiXmlElement* e, Wanted& w)
{
	const char* pic = e->Attribute("picFileName");
	// Weapons draw their projectile's picture; their own is never loaded.
	if (pic && *pic && std::string(e->Value()) != "Weapon")
		w.components.emplace(pic, e->Value());
}

void scanComponents(const std::string& path, Wanted& w)
{
	TiXmlDocument doc;
	if (!parse(doc, path))
		return;
	walk(doc.RootElement(), [&](TiXmlElement* e) { addComponent(e, w); });
}

void scanMap(const std::string& path, Wanted& w)
{
	TiXmlDocument doc;
	if (!parse(doc, path))
		return;
	walk(doc.RootElement(), [&](TiXmlElement* e) {
		// The parts of ships embedded in the map.
		addComponent(e, w);
		const char* pic = e->Attribute("picName");
		if (!pic || !*pic)
			return;
		std::string file = std::string("pics/") + pic;
		std::string kind = e->Value();
		// An Item of type 1 counts as a wall: its picture must cover the item's rect, so the
		// wanted size grows to the largest x + w and y + h seen.
		if (kind == "Item" && intAttr(e, "type") == 1) {
			auto& size = w.walls[file];
			size.first = std::max(size.first, intAttr(e, "rectX") + intAttr(e, "rectW"));
			size.second = std::max(size.second, intAttr(e, "rectY") + intAttr(e, "rectH"));
		} else if (kind == "Junk") {
			double r = 0;
			e->QueryDoubleAttribute("radius", &r);
			float& radius = w.junk[file];
			radius = std::max(radius, static_cast<float>(r));
		}
	});
}

void scanScene(const std::string& path, Wanted& w)
{
	TiXmlDocument doc;
	if (!parse(doc, path) || !doc.RootElement())
		return;
	for (TiXmlElement* c = doc.RootElement()->FirstChildElement("Character"); c;
		 c = c->NextSiblingElement("Character")) {
		const char* name = c->Attribute("name");
		for (TiXmlElement* i = c->FirstChildElement("Image"); i; i = i->NextSiblingElement("Image")) {
			const char* id = i->Attribute("id");
			const char* file = i->Attribute("file");
			// A file named twice keeps its first character and id.
			if (name && id && file && *file)
				w.characters.emplace(file, std::make_pair(name, id));
		}
	}
}

} // namespace

Wanted scanData(const std::string& sourceDir)
{
	Wanted w;
	for (const auto& f : filesIn(sourceDir + "/data", ".brd"))
		scanComponents(f, w);
	for (const auto& f : filesIn(sourceDir + "/data", ".dlg"))
		scanScene(f, w);
	// Maps may have any name; the campaign file simply names no pictures.
	for (const auto& f : filesIn(sourceDir + "/maps", ""))
		scanMap(f, w);
	return w;
}
