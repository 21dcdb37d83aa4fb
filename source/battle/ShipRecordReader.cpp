/*
 * Reads fighter records from TinyXML. loadFightingObject takes the Ship element's attributes
 * through required and requiredInt, then hands each child element to loadComp, which picks a
 * reader from the kinds table by element name. install then routes each new part by its compType
 * through the slots table, either to the matching setter or, for weapons, to loadWeaponSlot.
 * Ownership passes along each step, so a part that no slot accepts is deleted.
 */
#include "battle/ShipRecordReader.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include <tinyxml.h>

#include "battle/FightingObject.h"
#include "components/Boosters.h"
#include "components/DefinitionReaders.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"
#include "media/core/Helpers.h"
#include "media/draw/ImageHolder.h"
#include "media/draw/ImageTables.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponTypes.h"

namespace {

const int fallbackShieldPicture = 28;

// Where a Ship element stands, for the lines of its readers.
std::string placeOf(TiXmlElement* element)
{
	const TiXmlDocument* document = element->GetDocument();
	// The document's name is used when it is non-empty, so an element from an unnamed document
	// gives "(no file), Ship (row 3)".
	std::string where = document && document->Value() && *document->Value() ? document->Value() : "(no file)";
	return where + ", " + element->Value() + " (row " + std::to_string(element->Row()) + ")";
}

// Wraps the constant so it fits the same fallback pointer type as randShipPic.
int shieldFallback()
{
	return fallbackShieldPicture;
}

// The id of the attribute when the object-image registry holds a picture
// under it, else the fallback's, with a line.
int registeredPicture(TiXmlElement* element, const char* owner, const char* attribute, int (*fallback)())
{
	// A missing attribute throws here, so the fallback covers only ids that are present but
	// unregistered, or registered without a base surface.
	const int id = requiredInt(element, owner, attribute);
	const ImageBlock* held = objectImages.find(id);
	if (held && held->base)
		return id;
	// The fallback is called only on a miss, so randShipPic draws a random picture only then.
	const int chosen = fallback();
	std::printf("%s: %s %d is no picture; %d is used.\n", placeOf(element).c_str(), attribute, id, chosen);
	return chosen;
}

// Puts the part into the fighter's slot of its kind, deleting what the slot
// held; a fighter whose slot does not take it leaves it deleted too.
template <class Part, Part* (FightingObject::*get)(), void (FightingObject::*set)(Part*)>
void installPart(FightingObject* fighter, Component* component)
{
	Part* part = static_cast<Part*>(component);
	// The slot is read back after the setter, since the setter may not take the part. If the slot
	// now holds part, previous was replaced and is deleted; otherwise part is. A null previous
	// makes the delete a no-op.
	Part* previous = (fighter->*get)();
	(fighter->*set)(part);
	delete ((fighter->*get)() == part ? previous : part);
}

void installWeapon(FightingObject* fighter, Component* component)
{
	// Weapons are placed by their own slot position, so they go through loadWeaponSlot instead of
	// a get/set pair.
	loadWeaponSlot(fighter, static_cast<WeaponBase*>(component));
}

const struct {
	int compType;
	void (*install)(FightingObject*, Component*);
} slots[] = {
	{COMP_REACTOR, installPart<Reactor, &FightingObject::getReactor, &FightingObject::setReactor>},
	{COMP_SHIELDGEN, installPart<ShieldGen, &FightingObject::getShieldGen, &FightingObject::setShieldGen>},
	{COMP_ENGINE, installPart<Engine, &FightingObject::getEngine, &FightingObject::setEngine>},
	{COMP_BOOSTERS, installPart<Boosters, &FightingObject::getBoosters, &FightingObject::setBoosters>},
	{COMP_RADAR, installPart<Radar, &FightingObject::getRadar, &FightingObject::setRadar>},
	{COMP_HULL, installPart<Hull, &FightingObject::getHull, &FightingObject::setHull>},
	{COMP_STEALTH, installPart<Stealth, &FightingObject::getStealth, &FightingObject::setStealth>},
	{COMP_SPECIAL, installPart<Special, &FightingObject::getSpecial, &FightingObject::setSpecial>},
	{COMP_WEAPON, installWeapon},
};

void install(FightingObject* fighter, Component* component)
{
	// The first entry whose compType matches is used; each compType appears once in the table.
	for (const auto& slot : slots) {
		if (slot.compType == component->compType) {
			slot.install(fighter, component);
			return;
		}
	}
	// A component of no listed type is deleted, so the caller keeps nothing it passed in.
	delete component;
}

// A part of the kind built from the record its reader makes of the element.
template <class Part, class Def>
Part* readPart(TiXmlElement* element, Def (*read)(TiXmlElement*))
{
	// The reader builds a definition record from the element, and the part is constructed from
	// that record.
	return new Part(read(element));
}

// The lambdas convert each reader's own pointer type to Component*. Lookup is by exact,
// case-sensitive element name.
const struct {
	const char* element;
	Component* (*load)(TiXmlElement*);
} kinds[] = {
	{"Reactor", [](TiXmlElement* e) -> Component* { return loadReactor(e); }},
	{"ShieldGen", [](TiXmlElement* e) -> Component* { return loadShieldGen(e); }},
	{"Engine", [](TiXmlElement* e) -> Component* { return loadEngine(e); }},
	{"Boosters", [](TiXmlElement* e) -> Component* { return loadBoosters(e); }},
	{"Radar", [](TiXmlElement* e) -> Component* { return loadRadar(e); }},
	{"Hull", [](TiXmlElement* e) -> Component* { return loadHull(e); }},
	{"Stealth", [](TiXmlElement* e) -> Component* { return loadStealth(e); }},
	{"Special", [](TiXmlElement* e) -> Component* { return loadSpecial(e); }},
	{"Weapon", [](TiXmlElement* e) -> Component* { return loadWeapon(e); }},
};

} // namespace

// The text of a required attribute; throws owner + "." + attribute + " not found.".
const char* required(TiXmlElement* element, const char* owner, const char* attribute)
{
	const char* text = element->Attribute(attribute);
	if (!text)
		throw std::runtime_error(std::string(owner) + "." + attribute + " not found.");
	return text;
}

int requiredInt(TiXmlElement* element, const char* owner, const char* attribute)
{
	return toInt(required(element, owner, attribute));
}

void loadFightingObject(TiXmlElement* element, FightingObject* fighter)
{
	const char* const owner = "<FightingObject>";
	fighter->setName(required(element, owner, "name"));
	fighter->mass = toFloat(required(element, owner, "mass"));
	// Only the low 8 bits are kept, so a stored 300 becomes 44.
	fighter->detailColor.r = Uint8(requiredInt(element, owner, "detailR") & 0xff);
	fighter->detailColor.g = Uint8(requiredInt(element, owner, "detailG") & 0xff);
	fighter->detailColor.b = Uint8(requiredInt(element, owner, "detailB") & 0xff);
	fighter->changeShieldImage(registeredPicture(element, owner, "shieldImageIndex", shieldFallback));
	// Last, as the picture is painted in the detail colour.
	fighter->changeImage(registeredPicture(element, owner, "imageIndex", randShipPic));

	// Elements loadComp does not know are skipped. An exception from a component reader ends the
	// loop, with the earlier parts already installed.
	for (TiXmlElement* part = element->FirstChildElement(); part; part = part->NextSiblingElement()) {
		if (Component* component = loadComp(part))
			install(fighter, component);
	}
}

Component* loadComp(TiXmlElement* element)
{
	for (const auto& kind : kinds) {
		if (std::strcmp(element->Value(), kind.element) == 0)
			return kind.load(element);
	}
	return nullptr;
}

Boosters* loadBoosters(TiXmlElement* element)
{
	return readPart<Boosters>(element, getBoostersDef);
}

Engine* loadEngine(TiXmlElement* element)
{
	return readPart<Engine>(element, getEngineDef);
}

Hull* loadHull(TiXmlElement* element)
{
	return readPart<Hull>(element, getHullDef);
}

Radar* loadRadar(TiXmlElement* element)
{
	return readPart<Radar>(element, getRadarDef);
}

Stealth* loadStealth(TiXmlElement* element)
{
	return readPart<Stealth>(element, getStealthDef);
}

Reactor* loadReactor(TiXmlElement* element)
{
	return readPart<Reactor>(element, getReactorDef);
}

ShieldGen* loadShieldGen(TiXmlElement* element)
{
	return readPart<ShieldGen>(element, getShieldGenDef);
}

Special* loadSpecial(TiXmlElement* element)
{
	// Specials go through makeSpecial, which chooses the class from the definition and may return
	// null.
	return makeSpecial(getSpecialDef(element));
}

WeaponBase* loadWeapon(TiXmlElement* element)
{
	return makeWeapon(getWeaponDef(element), true);
}

void loadWeaponSlot(FightingObject* fighter, WeaponBase* weapon)
{
	const int slot = weapon->slotPosition;
	// Slot positions other than 1 and 2 are dropped here, before the fighter is touched.
	if (slot != 1 && slot != 2) {
		delete weapon;
		return;
	}
	WeaponBase* previous = fighter->getWeapon(slot);
	fighter->setWeapon(slot, weapon);
	// This is the same read-back as installPart: the previous weapon is deleted only when the new
	// one took its place.
	delete (fighter->getWeapon(slot) == weapon ? previous : weapon);
}
