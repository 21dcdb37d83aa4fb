/*
 * Fills the factory's per-kind tier lists from a definition file and builds random components from
 * them. load walks the Tier elements under the BRT_Components root. fileElement sends each child,
 * by its element name, through the kinds table to the matching reader, and addDef appends the
 * record under the tier's number. The random methods draw a record with pick: plain kinds are
 * constructed from it directly, while specials and weapons go through the replaceable maker
 * pointers.
 */
#include "components/ComponentFactory.h"

#include "components/Boosters.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"
#include "weapons/WeaponTypes.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <tinyxml.h>

#include "media/core/Helpers.h"
#include "media/core/XmlFile.h"

namespace {

// Binds one reader to the matching addDef overload at compile time, so every entry of kinds shares
// one function signature. If the reader throws, nothing is filed for that element.
template <typename Def, Def (*read)(TiXmlElement*)>
void file(ComponentFactory& factory, TiXmlElement* element, int tier)
{
	factory.addDef(read(element), tier);
}

// The component elements a definition file may hold; element names are
// compared exactly, so any other name is passed over.
const struct {
	const char* element;
	void (*file)(ComponentFactory&, TiXmlElement*, int);
} kinds[] = {
	{"Boosters", file<BoostersDef, getBoostersDef>},
	{"Engine", file<EngineDef, getEngineDef>},
	{"Hull", file<HullDef, getHullDef>},
	{"Radar", file<RadarDef, getRadarDef>},
	{"Reactor", file<ReactorDef, getReactorDef>},
	{"ShieldGen", file<ShieldGenDef, getShieldGenDef>},
	{"Stealth", file<StealthDef, getStealthDef>},
	{"Special", file<SpecialDef, getSpecialDef>},
	{"Weapon", file<WeaponDef, getWeaponDef>},
};

// A new part of the kind built from a definition drawn from the tier, or null.
template <typename Part, typename Def>
Part* build(const ComponentFactory::Tiers<Def>& tiers, int tier)
{
	// The new part is owned by the caller; when pick finds nothing, nothing is allocated.
	const Def* def = ComponentFactory::pick(tiers, tier);
	return def ? new Part(*def) : nullptr;
}

void fileElement(ComponentFactory& factory, TiXmlElement* element, int tier)
{
	// The first entry whose name matches handles the element, and the search stops there.
	for (const auto& kind : kinds) {
		if (std::strcmp(element->Value(), kind.element) == 0) {
			kind.file(factory, element, tier);
			return;
		}
	}
}

} // namespace

void ComponentFactory::load(const std::string& fileName)
{
	// The name is taken relative to "data/", e.g. "Components.brd" reads "data/Components.brd".
	const std::string path = "data/" + fileName;
	TiXmlDocument document;
	std::string reason;
	const XmlFileStatus status = readXmlFile(path, document, reason);
	// Any status but Parsed stops the load before the factory is changed.
	if (status != XmlFileStatus::Parsed) {
		std::printf("%s\n", reason.c_str());
		throw std::runtime_error(xmlFileFailure("component definitions", status, path));
	}

	// Only the first child node named BRT_Components is examined; if that node is not an element,
	// the load fails.
	TiXmlNode* rootNode = document.FirstChild("BRT_Components");
	TiXmlElement* root = rootNode ? rootNode->ToElement() : nullptr;
	if (!root)
		throw std::runtime_error("Failed to load component definitions.");

	// The version value is only printed, but a missing Version element or value attribute still
	// stops the load.
	TiXmlElement* version = root->FirstChildElement("Version");
	const char* versionText = version ? version->Attribute("value") : nullptr;
	if (!versionText)
		throw std::runtime_error("Loading version failed");
	std::printf("Loading components from %s\n", versionText);

	// Tiers are read in document order, and two Tier elements with the same value add to the same
	// lists.
	for (TiXmlElement* tier = root->FirstChildElement("Tier"); tier; tier = tier->NextSiblingElement("Tier")) {
		const char* tierText = tier->Attribute("value");
		// A Tier without a value attribute is skipped together with all its children.
		if (!tierText)
			continue;
		const int number = toInt(tierText);
		for (TiXmlElement* element = tier->FirstChildElement(); element; element = element->NextSiblingElement()) {
			const char* name = element->Attribute("name");
			// The name is checked for every child, so even an element that no kind matches stops
			// the load when it has no name.
			if (!name) {
				std::printf("In %s, Tier %d, element %s without a name (row %d):\n", path.c_str(), number,
					element->Value(), element->Row());
				throw std::runtime_error("Loading component name failed");
			}
			// Only std::runtime_error is caught, to print where the fault is; the bare throw
			// passes the same exception on, with its type and message intact.
			try {
				fileElement(*this, element, number);
			} catch (const std::runtime_error&) {
				// Say where the fault is; the caller reports the message itself.
				std::printf("In %s, Tier %d, element %s named \"%s\" (row %d):\n", path.c_str(), number,
					element->Value(), name, element->Row());
				throw;
			}
		}
	}
}

// These are the default builders; they can be reassigned at run time, and setting one to null
// makes its random method return null.
Special* (*ComponentFactory::specialMaker)(const SpecialDef&) = makeSpecial;
WeaponBase* (*ComponentFactory::weaponMaker)(const WeaponDef&, bool) = makeWeapon;

Boosters* ComponentFactory::randomBoosters(int tier) const
{
	return build<Boosters>(boostersDefs, tier);
}

Engine* ComponentFactory::randomEngine(int tier) const
{
	return build<Engine>(engineDefs, tier);
}

Hull* ComponentFactory::randomHull(int tier) const
{
	return build<Hull>(hullDefs, tier);
}

Radar* ComponentFactory::randomRadar(int tier) const
{
	return build<Radar>(radarDefs, tier);
}

Reactor* ComponentFactory::randomReactor(int tier) const
{
	return build<Reactor>(reactorDefs, tier);
}

ShieldGen* ComponentFactory::randomShieldGen(int tier) const
{
	return build<ShieldGen>(shieldGenDefs, tier);
}

Stealth* ComponentFactory::randomStealth(int tier) const
{
	return build<Stealth>(stealthDefs, tier);
}

Special* ComponentFactory::randomSpecial(int tier) const
{
	const SpecialDef* def = pick(specialDefs, tier);
	// pick runs before the maker is checked, so the random numbers are drawn even when
	// specialMaker is null.
	return def && specialMaker ? specialMaker(*def) : nullptr;
}

WeaponBase* ComponentFactory::randomWeapon(int tier) const
{
	const WeaponDef* def = pick(weaponDefs, tier);
	// Passes false as fromProfile for every weapon drawn here.
	return def && weaponMaker ? weaponMaker(*def, false) : nullptr;
}
