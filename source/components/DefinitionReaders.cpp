/*
 * Turns component elements into definition records, one reader per kind. Each reader wraps the
 * element in an ElementReader, which fetches and converts required attributes and throws on the
 * first one missing; statistics are read under their keys by Upgradable<T>::load. Every kind reads
 * the common head first (name, tier, cost, mass, picture file) and then its own values in a fixed
 * order. That order decides which missing item gets reported.
 */
#include "components/DefinitionReaders.h"

#include <stdexcept>
#include <string>

#include <tinyxml.h>

#include "media/core/Helpers.h"
#include "media/core/Video.h"

namespace {

// Reads the parts of one component element in order, reporting the first
// missing required attribute as "Error loading <kind>".
class ElementReader {
public:
	ElementReader(TiXmlElement* element, const char* kind) : element(element), kind(kind) {}

	// Every typed getter goes through here, so the error names the kind but not the missing
	// attribute.
	const char* required(const char* attribute) const
	{
		const char* text = element->Attribute(attribute);
		if (!text)
			throw std::runtime_error(std::string("Error loading ") + kind);
		return text;
	}

	// Copies the text, because the returned pointer belongs to the element.
	std::string text(const char* attribute) const { return required(attribute); }
	int integer(const char* attribute) const { return toInt(required(attribute)); }
	float real(const char* attribute) const { return toFloat(required(attribute)); }
	// For example, "0" gives false and "2" gives true, after conversion by toInt.
	bool flag(const char* attribute) const { return integer(attribute) != 0; }

	// Three attributes prefix + "R", "G", "B", of which only the low 8 bits
	// count, as a pixel value of the screen's format.
	Uint32 colour(const std::string& prefix) const
	{
		// Masking keeps each channel in 0 to 255: 300 becomes 44, and -1 becomes 255.
		Uint8 r = Uint8(integer((prefix + "R").c_str()) & 0xff);
		Uint8 g = Uint8(integer((prefix + "G").c_str()) & 0xff);
		Uint8 b = Uint8(integer((prefix + "B").c_str()) & 0xff);
		// The three attributes are read before screen is checked, so a missing attribute is
		// reported ahead of an unset video mode.
		if (!screen)
			throw std::runtime_error(std::string("Error loading ") + kind + ": the video mode is not set");
		// The value depends on the screen's pixel format at load time, so it only fits surfaces of
		// that format.
		return SDL_MapRGB(screen->format, r, g, b);
	}

	template <typename T>
	Upgradable<T> stat(const char* key) const
	{
		Upgradable<T> statistic;
		// A missing or malformed statistic throws with load's own message, not "Error loading".
		statistic.load(element, key);
		return statistic;
	}

	ComponentDef head() const
	{
		std::string name = text("name");
		// The tier attribute is the only optional one in the head; when absent, the record's tier
		// is 0. The factory files records by the number of the enclosing Tier element instead.
		const char* tier = element->Attribute("tier");
		int cost = integer("cost");
		float mass = real("mass");
		// picFileName is the only attribute read inside the call, so it is still checked last.
		return ComponentDef(name, tier ? toInt(tier) : 0, cost, mass, text("picFileName"));
	}

private:
	TiXmlElement* element;
	const char* kind;
};

typedef Upgradable<float> F;
typedef Upgradable<int> I;

} // namespace

// Arguments of a constructor call are evaluated in no fixed order, so every
// reader names its values first, in the order in which the element is read.

BoostersDef getBoostersDef(TiXmlElement* element)
{
	ElementReader in(element, "boosters");
	ComponentDef head = in.head();
	F fwdPow = in.stat<float>("fwdPow");
	F bckPow = in.stat<float>("bckPow");
	F sidePow = in.stat<float>("sidePow");
	F fwdRegen = in.stat<float>("fwdRegen");
	F sideRegen = in.stat<float>("sideRegen");
	F fwdEnergy = in.stat<float>("fwdEnergy");
	F bckEnergy = in.stat<float>("bckEnergy");
	F sideEnergy = in.stat<float>("sideEnergy");
	return BoostersDef(head, fwdPow, bckPow, sidePow, fwdRegen, sideRegen, fwdEnergy, bckEnergy, sideEnergy);
}

EngineDef getEngineDef(TiXmlElement* element)
{
	ElementReader in(element, "engine");
	ComponentDef head = in.head();
	F power = in.stat<float>("power");
	F topSpeed = in.stat<float>("topSpeed");
	F drag = in.stat<float>("drag");
	F turnPower = in.stat<float>("turnPower");
	Uint32 pixyColor = in.colour("pixyColor");
	return EngineDef(head, power, topSpeed, drag, turnPower, pixyColor);
}

HullDef getHullDef(TiXmlElement* element)
{
	ElementReader in(element, "hull");
	ComponentDef head = in.head();
	I hpMax = in.stat<int>("hpMax");
	F regenRate = in.stat<float>("regenRate");
	F energyUsage = in.stat<float>("energyUsage");
	return HullDef(head, hpMax, regenRate, energyUsage);
}

RadarDef getRadarDef(TiXmlElement* element)
{
	ElementReader in(element, "radar");
	RadarDef def;
	// Assigns the head to the base part of def, then sets each field in turn, so the reading order
	// is explicit without named locals.
	static_cast<ComponentDef&>(def) = in.head();
	def.range = in.stat<int>("range");
	def.energyUsage = in.stat<float>("energyUsage");
	def.scanRate = in.stat<float>("scanRate");
	def.projectiles = in.flag("projectiles");
	def.missiles = in.flag("missiles");
	def.mines = in.flag("mines");
	def.obstacles = in.flag("obstacles");
	def.crossColor = in.colour("crossColor");
	def.precision = in.stat<float>("precision");
	// crossNum is required, but a number outside 0 to 2 gives a null crossFn without any error.
	def.crossFn = getCrossFn(in.integer("crossNum"));
	return def;
}

ReactorDef getReactorDef(TiXmlElement* element)
{
	ElementReader in(element, "reactor");
	ComponentDef head = in.head();
	F charge = in.stat<float>("charge");
	F variance = in.stat<float>("variance");
	I reliability = in.stat<int>("reliability");
	F stallCharge = in.stat<float>("stallCharge");
	F energyMax = in.stat<float>("energyMax");
	return ReactorDef(head, charge, variance, reliability, stallCharge, energyMax);
}

ShieldGenDef getShieldGenDef(TiXmlElement* element)
{
	ElementReader in(element, "shieldGen");
	ComponentDef head = in.head();
	F charge = in.stat<float>("charge");
	I shieldMax = in.stat<int>("shieldMax");
	F energyUsage = in.stat<float>("energyUsage");
	F stallCharge = in.stat<float>("stallCharge");
	I reliability = in.stat<int>("reliability");
	// The constructor takes energyUsage before shieldMax; the order of the reads above only
	// decides which missing item is reported first.
	return ShieldGenDef(head, charge, energyUsage, shieldMax, stallCharge, reliability);
}

StealthDef getStealthDef(TiXmlElement* element)
{
	ElementReader in(element, "stealth");
	ComponentDef head = in.head();
	F recharge = in.stat<float>("recharge");
	F drain = in.stat<float>("drain");
	F sight = in.stat<float>("sight");
	F radar = in.stat<float>("radar");
	F delay = in.stat<float>("delay");
	return StealthDef(head, recharge, drain, sight, radar, delay);
}

SpecialDef getSpecialDef(TiXmlElement* element)
{
	ElementReader in(element, "special");
	ComponentDef head = in.head();
	std::string type = in.text("type");
	F effectStrength = in.stat<float>("effectStrength");
	F effectStrength2 = in.stat<float>("effectStrength2");
	F restCharge = in.stat<float>("restCharge");
	F energyUsage = in.stat<float>("energyUsage");
	// The constructor takes energyUsage before restCharge, which differs from the order of the
	// reads.
	return SpecialDef(head, type, effectStrength, effectStrength2, energyUsage, restCharge);
}

WeaponDef getWeaponDef(TiXmlElement* element)
{
	ElementReader in(element, "weapon");
	ComponentDef head = in.head();
	std::string type = in.text("type");
	// slotPosition and direction are plain values, read before the upgradeable statistics.
	int slotPosition = in.integer("slotPosition");
	float direction = in.real("direction");
	I damage = in.stat<int>("damage");
	I range = in.stat<int>("range");
	F speed = in.stat<float>("speed");
	F recycleRate = in.stat<float>("recycleRate");
	F stallCharge = in.stat<float>("stallCharge");
	F energyUsage = in.stat<float>("energyUsage");
	return WeaponDef(head, type, slotPosition, direction, damage, range, speed, recycleRate, stallCharge, energyUsage);
}
