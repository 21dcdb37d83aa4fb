#ifndef BRANTORA_BATTLE_SHIPRECORDREADER_H
#define BRANTORA_BATTLE_SHIPRECORDREADER_H

class Boosters;
class Component;
class Engine;
class FightingObject;
class Hull;
class Radar;
class Reactor;
class ShieldGen;
class Special;
class Stealth;
class TiXmlElement;
class WeaponBase;

// The reader of ship records: a Ship element of the profile format (as
// Ship::saveToXML writes it) read into an existing fighter, with the
// component elements inside it. The profile file reads the pilot's ship and
// garage with it, the map loader the fighters a map describes in full.
//
// The readers throw std::runtime_error naming what is missing
// ("<FightingObject>.mass not found.", the component readers' own messages);
// what was read before the fault stays applied.

// The text of a required attribute; throws owner + "." + attribute + " not found.".
const char* required(TiXmlElement* element, const char* owner, const char* attribute);
int requiredInt(TiXmlElement* element, const char* owner, const char* attribute);

// Reads a Ship element into the fighter: name, mass, detail colour, shield
// picture and picture in that order, then the parts of its children, each
// into the slot of its kind (a later part of a kind replacing an earlier
// one). A picture id the registry does not hold gives a random ship picture,
// a shield picture id it does not hold picture 28, each with a line naming
// the file and element.
void loadFightingObject(TiXmlElement* element, FightingObject* fighter);

// A new part from a component element, owned by the caller; null for an
// element name that is no kind or a kind that builds nothing of the record.
Component* loadComp(TiXmlElement* element);

Boosters* loadBoosters(TiXmlElement* element);
Engine* loadEngine(TiXmlElement* element);
Hull* loadHull(TiXmlElement* element);
Radar* loadRadar(TiXmlElement* element);
Stealth* loadStealth(TiXmlElement* element);
Reactor* loadReactor(TiXmlElement* element);
ShieldGen* loadShieldGen(TiXmlElement* element);
// Null for a type no special ability kind answers to.
Special* loadSpecial(TiXmlElement* element);
// Null for a type no weapon kind answers to and for the kinds a profile may
// not hold ("DroneShellCannon").
WeaponBase* loadWeapon(TiXmlElement* element);

// Installs the weapon as weapon 1 or 2 by its slot position, replacing (and
// deleting) the weapon held there; a weapon of any other slot position is
// deleted.
void loadWeaponSlot(FightingObject* fighter, WeaponBase* weapon);

#endif
