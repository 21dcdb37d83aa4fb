#ifndef BRANTORA_COMPONENTS_COMPONENTFACTORY_H
#define BRANTORA_COMPONENTS_COMPONENTFACTORY_H

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "components/DefinitionReaders.h"

class Boosters;
class Engine;
class Hull;
class Radar;
class Reactor;
class ShieldGen;
class Special;
class Stealth;
class WeaponBase;

// The component definitions of one definition file, by kind and tier. The
// battle state holds two for the whole run: the ship component factory
// ("Components.brd") and the drone component factory ("DroneComponents.brd").
// Components are built from them by tier.
class ComponentFactory {
public:
	// Definitions of one kind by tier; a tier's list exists once a definition is filed under it.
	template <typename Def>
	using Tiers = std::map<int, std::vector<Def>>;

	Tiers<BoostersDef> boostersDefs;
	Tiers<EngineDef> engineDefs;
	Tiers<HullDef> hullDefs;
	Tiers<RadarDef> radarDefs;
	Tiers<ReactorDef> reactorDefs;
	Tiers<ShieldGenDef> shieldGenDefs;
	Tiers<StealthDef> stealthDefs;
	Tiers<SpecialDef> specialDefs;
	Tiers<WeaponDef> weaponDefs;

	// Reads "data/" + fileName into this factory. Throws std::runtime_error
	// at the first fault; what was filed before it stays. A file that does
	// not read has its reason printed first; the message then says whether
	// it could not be opened or not be parsed.
	void load(const std::string& fileName);

	// Append a copy of the record to the list of the tier.
	void addDef(const BoostersDef& def, int tier) { boostersDefs[tier].push_back(def); }
	void addDef(const EngineDef& def, int tier) { engineDefs[tier].push_back(def); }
	void addDef(const HullDef& def, int tier) { hullDefs[tier].push_back(def); }
	void addDef(const RadarDef& def, int tier) { radarDefs[tier].push_back(def); }
	void addDef(const ReactorDef& def, int tier) { reactorDefs[tier].push_back(def); }
	void addDef(const ShieldGenDef& def, int tier) { shieldGenDefs[tier].push_back(def); }
	void addDef(const StealthDef& def, int tier) { stealthDefs[tier].push_back(def); }
	void addDef(const SpecialDef& def, int tier) { specialDefs[tier].push_back(def); }
	void addDef(const WeaponDef& def, int tier) { weaponDefs[tier].push_back(def); }

	// New components drawn at random from a tier (see pick), owned by the
	// caller; null when the tier gives no definition.
	Boosters* randomBoosters(int tier) const;
	Engine* randomEngine(int tier) const;
	Hull* randomHull(int tier) const;
	Radar* randomRadar(int tier) const;
	Reactor* randomReactor(int tier) const;
	ShieldGen* randomShieldGen(int tier) const;
	Stealth* randomStealth(int tier) const;
	// Built by the kind that the definition's type names; a type no kind
	// answers to gives null, its random numbers drawn all the same.
	Special* randomSpecial(int tier) const;
	WeaponBase* randomWeapon(int tier) const;

	// The builders of specials and weapons by type name (makeSpecial and
	// makeWeapon); while one is unset, every definition of its kind gives null.
	static Special* (*specialMaker)(const SpecialDef& def);
	static WeaponBase* (*weaponMaker)(const WeaponDef& def, bool fromProfile);

	// The definition a random component of the tier is built from, null when
	// there is none. No tier at all: null without a draw. A negative tier
	// becomes rand() % the number of tiers held (a tier number, which may be
	// absent when the file's tiers have gaps); then one definition of the
	// tier is drawn with rand() % its count.
	template <typename Def>
	static const Def* pick(const Tiers<Def>& tiers, int tier)
	{
		if (tiers.empty())
			return nullptr;
		if (tier < 0)
			tier = std::rand() % int(tiers.size());
		auto found = tiers.find(tier);
		if (found == tiers.end() || found->second.empty())
			return nullptr;
		const std::vector<Def>& defs = found->second;
		return &defs[std::rand() % int(defs.size())];
	}
};

#endif
