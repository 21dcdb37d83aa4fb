// The shipped component definition files: they load, every statistic is
// complete, only known type names appear, every kind is present at every
// tier the campaign uses, and every picture they name exists in the game folder.
#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "components/ComponentFactory.h"
#include "support/DummyScreen.h"

namespace {

// campaignTiers builds the expected list {0, 1, 2, 3} from this count.
const int tiers = 4; // the campaign uses tiers 0 to 3

// A Weapon's type must match one of these names exactly, with case, for count to return 1.
const std::set<std::string> weaponTypes = {"ShellCannon", "SlugCannon", "SpreadCannon", "GatlingCannon", "Chaingun",
	"ProjectorCannon", "WaveCannon", "PulseCannon", "PulseLauncher", "RippleCannon", "ArgonLaser", "PulseLaser",
	"BlueRocket", "HomingMissile", "RebelMissile", "RipperCannon", "RemoteBombPack", "AssaultCannon", "SniperCannon",
	"ChargeLauncher", "SwarmMissile", "BeeMissile", "RicochetCannon", "HomingPlasma", "DroneShellCannon"};

const std::set<std::string> specialTypes = {"Deflect", "DrainAll", "Drain", "BallChain", "ForceField", "Massive",
	"ColorSwap", "Reverse", "Flip", "Teleport", "Dash", "Mirage", "Vorlash", "Magma", "Ambush", "Illusion", "Repel"};

// BRANTORA_SOURCE_DIR comes from the build as a compile definition.
std::string sourcePath(const std::string& name)
{
	return std::string(BRANTORA_SOURCE_DIR) + "/" + name;
}

// Every element of a definition file below the root, depth first.
void walk(TiXmlElement* element, const std::function<void(TiXmlElement*)>& visit)
{
	// Visits the given element itself, then its siblings in order, and goes into each element's
	// children right after visiting it.
	for (; element; element = element->NextSiblingElement()) {
		visit(element);
		walk(element->FirstChildElement(), visit);
	}
}

class ComponentData : public DummyScreenTest {
protected:
	ComponentFactory ships, drones;

	void SetUp() override
	{
		DummyScreenTest::SetUp();
		// The factories load only after the working folder is the source folder. If chdir fails,
		// the ASSERT ends SetUp before either load runs.
		ASSERT_EQ(chdir(BRANTORA_SOURCE_DIR), 0);
		// Captures whatever the loaders print, so test output stays quiet.
		testing::internal::CaptureStdout();
		ships.load("Components.brd");
		drones.load("DroneComponents.brd");
		// The captured text is thrown away; capturing only silences it.
		testing::internal::GetCapturedStdout();
	}

	// Collects the tier keys in the container's own order. Comparing this list to campaignTiers
	// therefore also requires ascending order with no missing or extra tiers.
	template <typename Def>
	static std::vector<int> heldTiers(const ComponentFactory::Tiers<Def>& defs)
	{
		std::vector<int> held;
		for (const auto& tier : defs)
			held.push_back(tier.first);
		return held;
	}

	static std::vector<int> campaignTiers()
	{
		std::vector<int> all;
		for (int t = 0; t < tiers; ++t)
			all.push_back(t);
		return all;
	}

	// A kind's average of one value per tier.
	template <typename Def>
	static std::vector<double> average(const ComponentFactory::Tiers<Def>& defs, float (*value)(const Def&))
	{
		std::vector<double> averages;
		for (const auto& tier : defs) {
			double sum = 0;
			for (const Def& d : tier.second)
				sum += value(d);
			// Gives one average per tier, in the same order as heldTiers.
			averages.push_back(sum / tier.second.size());
		}
		return averages;
	}

	template <typename Def>
	static float cost(const Def& d)
	{
		return float(d.cost);
	}

	// A kind in both files, with the averages per tier that must grow with the
	// tier: the price, and the statistic that matters most for the kind.
	struct Kind {
		const char* name;
		std::vector<int> ship, drone;
		std::vector<std::vector<double>> growing;
	};

	// Wrapping the stat type in std::common_type makes that parameter non-deduced. Def then comes
	// only from the Tiers arguments, and a captureless lambda or nullptr converts to the function
	// pointer.
	template <typename Def>
	static Kind kind(const char* name, const ComponentFactory::Tiers<Def>& ship,
		const ComponentFactory::Tiers<Def>& drone, typename std::common_type<float (*)(const Def&)>::type stat)
	{
		// Cost averages for ships and drones always go into growing.
		Kind k{name, heldTiers(ship), heldTiers(drone), {average(ship, cost), average(drone, cost)}};
		// The stat pair is added only when a stat is given, so Weapon, passed nullptr, is checked
		// on price alone.
		if (stat) {
			k.growing.push_back(average(ship, stat));
			k.growing.push_back(average(drone, stat));
		}
		return k;
	}
};

} // namespace

TEST_F(ComponentData, EveryKindAtEveryCampaignTier)
{
	const std::vector<int> all = campaignTiers();
	const Kind kinds[] = {
		kind("Boosters", ships.boostersDefs, drones.boostersDefs, [](const BoostersDef& d) { return d.fwdPow.min; }),
		kind("Engine", ships.engineDefs, drones.engineDefs, [](const EngineDef& d) { return d.topSpeed.min; }),
		kind("Hull", ships.hullDefs, drones.hullDefs, [](const HullDef& d) { return float(d.hpMax.min); }),
		kind("Radar", ships.radarDefs, drones.radarDefs, [](const RadarDef& d) { return float(d.range.min); }),
		kind("Reactor", ships.reactorDefs, drones.reactorDefs, [](const ReactorDef& d) { return d.charge.min; }),
		kind("ShieldGen", ships.shieldGenDefs, drones.shieldGenDefs,
			[](const ShieldGenDef& d) { return float(d.shieldMax.min); }),
		kind("Stealth", ships.stealthDefs, drones.stealthDefs, [](const StealthDef& d) { return d.sight.min; }),
		kind("Weapon", ships.weaponDefs, drones.weaponDefs, nullptr),
	};
	for (const Kind& k : kinds) {
		EXPECT_EQ(k.ship, all) << k.name << " in Components.brd";
		EXPECT_EQ(k.drone, all) << k.name << " in DroneComponents.brd";
		// Each series must rise strictly. Averages of 10, 20, 15 fail at tier 2.
		for (const std::vector<double>& values : k.growing) {
			for (size_t t = 1; t < values.size(); ++t)
				EXPECT_GT(values[t], values[t - 1]) << k.name << ": tier " << t << " outdoes tier " << t - 1;
		}
	}
	// Specials come only from the ship file and are checked on price alone.
	EXPECT_EQ(heldTiers(ships.specialDefs), all) << "Special in Components.brd";
	std::vector<double> specialCost = average(ships.specialDefs, cost);
	for (size_t t = 1; t < specialCost.size(); ++t)
		EXPECT_GT(specialCost[t], specialCost[t - 1]) << "Special: tier " << t << " costs more";
	// The drone file must hold no Special entries at all.
	EXPECT_TRUE(drones.specialDefs.empty()) << "drones and turrets carry no special";
}

TEST_F(ComponentData, OnlyKnownTypesAndCompleteStatistics)
{
	for (const char* name : {"data/Components.brd", "data/DroneComponents.brd"}) {
		// Picks out the ship file, the only one that must not hold the drone cannon.
		const bool shipFile = std::string(name) == "data/Components.brd";
		TiXmlDocument document(sourcePath(name));
		ASSERT_TRUE(document.LoadFile()) << name << ": " << document.ErrorDesc();
		// Reads the XML directly, independent of the factories, so even elements the loader might
		// skip get checked.
		walk(document.RootElement(), [&](TiXmlElement* e) {
			const std::string kind = e->Value();
			const char* type = e->Attribute("type");
			if (kind == "Upgradable") {
				for (const char* attribute : {"name", "min", "max", "upgradeCost", "maxLevel", "level"})
					EXPECT_NE(e->Attribute(attribute), nullptr)
						<< name << " row " << e->Row() << ": Upgradable without " << attribute;
			} else if (kind == "Weapon") {
				ASSERT_NE(type, nullptr) << name << " row " << e->Row();
				EXPECT_EQ(weaponTypes.count(type), 1u) << name << ": unknown weapon type " << type;
				if (shipFile) {
					EXPECT_STRNE(type, "DroneShellCannon") << "the drone cannon stays with the drones";
				}
				// DroneShellCannon maps to DroneCannon, giving
				// pics/projectiles/DroneCannonProj.png. Every other type's picture is its own name
				// plus Proj.png.
				std::string projectile = std::string(type) == "DroneShellCannon" ? "DroneCannon" : type;
				EXPECT_EQ(e->Attribute("picFileName"), "pics/projectiles/" + projectile + "Proj.png")
					<< name << ": a weapon shows its projectile's picture";
			} else if (kind == "Special") {
				ASSERT_NE(type, nullptr) << name << " row " << e->Row();
				EXPECT_EQ(specialTypes.count(type), 1u) << name << ": unknown special type " << type;
			}
			// Applies only to parts directly inside a Tier. EXPECT_STREQ also passes when both
			// attributes are missing.
			if (e->Parent() && std::string(e->Parent()->Value()) == "Tier") {
				EXPECT_STREQ(e->Attribute("tier"), e->Parent()->ToElement()->Attribute("value"))
					<< name << " row " << e->Row() << ": the part's own tier is its Tier's";
			}
		});
	}
}

TEST_F(ComponentData, EveryPictureIsListedAndGenerated)
{
	std::set<std::string> listed;
	std::ifstream list(sourcePath("data/component-pictures.txt"));
	for (std::string line; std::getline(list, line);)
		listed.insert(line);
	// A missing or unreadable list fails here. Otherwise an empty list would still match files
	// that name no pictures.
	ASSERT_FALSE(listed.empty());

	std::set<std::string> named;
	for (const char* name : {"data/Components.brd", "data/DroneComponents.brd"}) {
		TiXmlDocument document(sourcePath(name));
		ASSERT_TRUE(document.LoadFile());
		walk(document.RootElement(), [&](TiXmlElement* e) {
			const char* pic = e->Attribute("picFileName");
			// Weapons are left out because their pictures are the projectile pictures checked by
			// the test before.
			if (pic && std::string(e->Value()) != "Weapon")
				named.insert(pic);
		});
	}
	// Both directions are checked: an unlisted picture fails, and so does a listed one that no
	// part names.
	EXPECT_EQ(named, listed) << "data/component-pictures.txt lists exactly the parts' pictures";

	const std::string game = BRANTORA_GAME_DIR;
	// Without a generated pics folder, the file checks are skipped rather than failed.
	if (access((game + "/pics").c_str(), F_OK) != 0)
		GTEST_SKIP() << "the game folder has not been generated";
	// R_OK needs each picture to be readable, not just present.
	for (const std::string& pic : named) {
		EXPECT_EQ(access((game + "/" + pic).c_str(), R_OK), 0) << pic << " is missing from " << game;
	}
}

TEST_F(ComponentData, EveryStealthDeviceHidesAtLevelZero)
{
	// Ships and drones hide from a value of 0.9 on, turrets only above it;
	// the values compare as they are stored, in single precision.
	const struct {
		const char* file;
		const ComponentFactory& factory;
		// strict is true only for the drone file, so a value of exactly 0.9f passes for ships and
		// fails for drones.
		bool strict;
	} files[] = {{"Components.brd", ships, false}, {"DroneComponents.brd", drones, true}};
	for (const auto& f : files) {
		// These carry across every device and tier of one file and reset per file. Each device
		// must outdo the one read just before it, even within the same tier.
		float lastSight = 0, lastRadar = 0;
		for (const auto& tier : f.factory.stealthDefs) {
			for (const StealthDef& d : tier.second) {
				for (float value : {d.sight.getValueAtLevel(0), d.radar.getValueAtLevel(0)}) {
					EXPECT_TRUE(f.strict ? value > 0.9f : value >= 0.9f) << f.file << ": " << d.name << " " << value;
				}
				// Sight and radar must each rise strictly. Two devices with equal sight fail,
				// whatever their tiers.
				EXPECT_GT(d.sight.getValueAtLevel(0), lastSight)
					<< f.file << ": " << d.name << " outdoes the tier before";
				EXPECT_GT(d.radar.getValueAtLevel(0), lastRadar)
					<< f.file << ": " << d.name << " outdoes the tier before";
				lastSight = d.sight.getValueAtLevel(0);
				lastRadar = d.radar.getValueAtLevel(0);
			}
		}
	}
}
