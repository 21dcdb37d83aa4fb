// Component definition files through ComponentFactory::load, then one random
// component of each kind from every tier the file gave and from a random tier.
#include "FuzzSupport.h"

#include "components/Boosters.h"
#include "components/ComponentFactory.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"
#include "weapons/WeaponBase.h"

#include <stdexcept>

namespace {

template <typename Def, typename Part>
void buildEachTier(const ComponentFactory& factory, const ComponentFactory::Tiers<Def>& tiers,
	Part* (ComponentFactory::*build)(int) const)
{
	for (const auto& tier : tiers)
		delete (factory.*build)(tier.first);
	delete (factory.*build)(-1);
}

void readDefinitions(const std::string&)
{
	ComponentFactory factory;
	try {
		factory.load("fuzz-input.brd");
	} catch (const std::runtime_error&) {
		// What was filed before the fault stays, and is built below.
	}
	buildEachTier(factory, factory.boostersDefs, &ComponentFactory::randomBoosters);
	buildEachTier(factory, factory.engineDefs, &ComponentFactory::randomEngine);
	buildEachTier(factory, factory.hullDefs, &ComponentFactory::randomHull);
	buildEachTier(factory, factory.radarDefs, &ComponentFactory::randomRadar);
	buildEachTier(factory, factory.reactorDefs, &ComponentFactory::randomReactor);
	buildEachTier(factory, factory.shieldGenDefs, &ComponentFactory::randomShieldGen);
	buildEachTier(factory, factory.stealthDefs, &ComponentFactory::randomStealth);
	buildEachTier(factory, factory.specialDefs, &ComponentFactory::randomSpecial);
	buildEachTier(factory, factory.weaponDefs, &ComponentFactory::randomWeapon);
}

} // namespace

const FuzzTarget fuzzTarget = {"data/fuzz-input.brd", readDefinitions, nullptr};
