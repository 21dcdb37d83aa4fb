// The profile file: what a profile reads into, the messages of whatever is
// missing with what was applied before, the format's quirks, the writer's
// order, the round trip, and the writes that are refused or fail.
#include "frontend/ProfileFile.h"

#include "battle/HumanPlayer.h"
#include "battle/Ship.h"
#include "components/Boosters.h"
#include "components/ComponentFactory.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"
#include "media/core/FileUtils.h"
#include "media/draw/ScrollingList.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"
#include "weapons/WeaponTypes.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A weapon element of the profile format with the type and slot position.
TiXmlElement* weaponElement(const std::string& type, int slot)
{
	// The element is allocated with new and every caller passes it to LinkEndChild, which makes
	// the parent element its owner, so nothing here deletes it.
	TiXmlElement* e = new TiXmlElement("Weapon");
	// The name follows the slot, so slot 2 gives "Gun 2"; the slot-position case tells weapons
	// apart by these names.
	e->SetAttribute("name", "Gun " + std::to_string(slot));
	e->SetAttribute("type", type);
	e->SetAttribute("tier", 0);
	e->SetAttribute("cost", 10);
	e->SetAttribute("mass", 1);
	e->SetAttribute("picFileName", "pics/none.png");
	e->SetAttribute("slotPosition", slot);
	e->SetAttribute("direction", 0);
	fixedStat(5).save(e, "damage");
	fixedStat(400).save(e, "range");
	// The four remaining stats all get the value 2, so only damage and range differ from them.
	for (const char* key : {"speed", "recycleRate", "stallCharge", "energyUsage"})
		fixedStat(2.0f).save(e, key);
	return e;
}

// Profiles in the working folder's "profiles/", made from a saved player
// and changed through the document.
class ProfileFile : public ShipTest {
protected:
	// A pilot with a record, two campaigns, bindings, a garage and a ship.
	std::unique_ptr<HumanPlayer> samplePlayer(const std::string& name = "Ann")
	{
		// Each counter gets its own value (1234, 5678, 3, 17, 9, 31), so a load that put one field
		// into another would show in the read-back checks.
		std::unique_ptr<HumanPlayer> p(new HumanPlayer(name, 0));
		p->gender = 1;
		p->credits = 1234;
		p->earnings = 5678;
		p->rank = 3;
		p->shipsDestroyed = 17;
		p->wins = 9;
		p->age = 31;
		p->currentCampaign = "The Greater Honor";
		// "The Greater Honor" gets step 4 and two missions, while "Other" gets step 1 and none;
		// the load prints "Other" first, and the Mission.id case depends on which Campaign element
		// holds missions.
		p->campaigns["The Greater Honor"].step = 4;
		p->campaigns["The Greater Honor"].completed = {"m1", "m2"};
		p->campaigns["Other"].step = 1;
		// Only up and joyRadar are changed, so the other bindings keep the fresh player's values;
		// the round trip checks one of those, keyDown, against SDLK_s.
		p->keyUp = SDLK_i;
		p->joyRadar = 11;
		// The garage holds a hull at index 0 and an engine at index 1, and the round trip checks
		// that same order.
		p->garage->add(new Hull(hullDef(70)));
		p->garage->add(new Engine(engineDef(1, 2, 3, 4)));
		// The ship's picture id is 102, and the round trip expects 102 back in imageBlock.
		Ship* ship = new Ship(102, p.get(), name);
		ship->detailColor = {10, 20, 30, 0};
		ship->changeImage(102);
		equipPlainParts(ship);
		p->object = ship;
		return p;
	}

	// Saves the sample player and returns the profile file's document.
	void writeSample(const std::function<void(TiXmlElement* root)>& change)
	{
		// The sample is saved, reloaded as a document, changed by the callback and written back to
		// the same file, so the next load() reads the changed profile.
		std::unique_ptr<HumanPlayer> p = samplePlayer();
		ASSERT_TRUE(saveProfile(p.get()));
		TiXmlDocument doc;
		ASSERT_TRUE(doc.LoadFile(profilePath("Ann").c_str()));
		change(doc.RootElement());
		ASSERT_TRUE(doc.SaveFile(profilePath("Ann").c_str()));
	}

	// Each step takes the first child element with that name, and an empty path returns the root
	// itself; {"Player", "Campaign"} gives the first Campaign under Player.
	TiXmlElement* at(TiXmlElement* root, const std::vector<const char*>& path)
	{
		TiXmlElement* e = root;
		for (const char* name : path)
			e = e->FirstChildElement(name);
		return e;
	}

	// Loads "Ann" into a fresh player; the message of what it threw, or empty.
	std::string load()
	{
		// A fresh "Ann" player is made for each call, so a case can only see what this load
		// applied. If loadProfile throws, result is not assigned and keeps its earlier value.
		loaded.reset(new HumanPlayer("Ann", 0));
		HumanPlayer* p = loaded.get();
		testing::internal::CaptureStdout();
		std::string message;
		try {
			result = loadProfile(p);
		} catch (const std::runtime_error& e) {
			message = e.what();
		}
		printed = testing::internal::GetCapturedStdout();
		return message;
	}

	// The loaded object is cast to Ship without a check; this is only called after a load that
	// built a ship.
	Ship* loadedShip() { return static_cast<Ship*>(loaded->object); }

	std::unique_ptr<HumanPlayer> loaded;
	bool result = false;
	std::string printed;
};

} // namespace

TEST(ProfileNames, UsableNamesAreNoPathsNorHiddenNorControlText)
{
	// The cases mark the limits: 200 characters pass and 201 do not, any slash or backslash fails,
	// a leading dot fails, control bytes 9, 10, 27 and 127 fail, and multi-byte UTF-8 passes.
	const struct {
		std::string name;
		bool usable;
	} cases[] = {
		{"Ann", true},
		{"a", true},
		{"Ann Lee.v2", true},
		{std::string(200, 'x'), true},
		{std::string(201, 'x'), false},
		{"", false},
		{"a/b", false},
		{"..\\b", false},
		{"/", false},
		{".hidden", false},
		{"tab\tname", false},
		{"line\nbreak", false},
		{std::string("del") + char(127), false},
		{std::string("esc") + char(27), false},
		{"caf\xc3\xa9", true},
	};
	for (const auto& c : cases)
		EXPECT_EQ(isUsableProfileName(c.name), c.usable) << c.name;
}

TEST_F(ProfileFile, SavedProfileReadsBackWhole)
{
	writeSample([](TiXmlElement*) {});
	ASSERT_EQ(load(), "");
	EXPECT_TRUE(result);
	HumanPlayer& p = *loaded;
	EXPECT_EQ(p.name, "Ann");
	EXPECT_EQ(p.gender, 1);
	EXPECT_EQ(p.credits, 1234);
	EXPECT_EQ(p.earnings, 5678);
	EXPECT_EQ(p.rank, 3);
	EXPECT_EQ(p.shipsDestroyed, 17);
	EXPECT_EQ(p.wins, 9);
	EXPECT_EQ(p.age, 31);
	EXPECT_EQ(p.currentCampaign, "The Greater Honor");
	ASSERT_EQ(p.campaigns.size(), 2u);
	EXPECT_EQ(p.campaigns["The Greater Honor"].step, 4);
	EXPECT_EQ(p.campaigns["The Greater Honor"].completed, (std::set<std::string>{"m1", "m2"}));
	EXPECT_EQ(p.keyUp, SDLK_i);
	// keyDown was never set on the sample, so this checks that a default binding is saved and read
	// back too.
	EXPECT_EQ(p.keyDown, SDLK_s);
	EXPECT_EQ(p.joyRadar, 11);
	ASSERT_EQ(p.garage->size(), 2);
	EXPECT_EQ(p.garage->find(0, false)->compType, COMP_HULL);
	EXPECT_EQ(p.garage->find(1, false)->compType, COMP_ENGINE);
	Ship* ship = loadedShip();
	ASSERT_NE(ship, nullptr);
	EXPECT_EQ(ship->name, "Ann");
	EXPECT_EQ(ship->imageBlock.id, 102);
	EXPECT_EQ(ship->shieldImage.id, 28);
	EXPECT_EQ(ship->detailColor.r, 10);
	EXPECT_EQ(ship->detailColor.b, 30);
	EXPECT_FLOAT_EQ(ship->mass, 10);
	EXPECT_NE(ship->engine, nullptr);
	EXPECT_NE(ship->boosters, nullptr);
	EXPECT_EQ(ship->hull->hpMax.get(), 150);
	EXPECT_NE(ship->reactor, nullptr);
	EXPECT_NE(ship->shieldGen, nullptr);
	EXPECT_NE(ship->stealth, nullptr);
	EXPECT_NE(ship->radar, nullptr);
	ASSERT_NE(ship->special, nullptr);
	EXPECT_EQ(ship->special->type, "Repel");
	// The version line comes first, followed by the campaigns in name order. Each "Completed:"
	// line ends with a space after every mission and is empty when there are none.
	EXPECT_EQ(printed,
		"Loading save from 0.3.0\n"
		"Campaign: Other, step 1\n  Completed: \n"
		"Campaign: The Greater Honor, step 4\n  Completed: m1 m2 \n");
}

TEST_F(ProfileFile, MissingItemsThrowTheirMessageAfterApplyingWhatCameBefore)
{
	struct Case {
		const char* message;
		std::function<void(TiXmlElement*)> change;
		std::function<void(HumanPlayer&)> check;
	};
	// These builders return closures that capture the path and attribute by value, because the
	// closures run later inside writeSample, after the case list has been built.
	auto drop = [this](std::vector<const char*> path, const char* attribute) {
		return [this, path, attribute](TiXmlElement* root) { at(root, path)->RemoveAttribute(attribute); };
	};
	auto remove = [this](std::vector<const char*> path) {
		return [this, path](TiXmlElement* root) {
			TiXmlElement* e = at(root, path);
			e->Parent()->RemoveChild(e);
		};
	};
	auto set = [this](std::vector<const char*> path, const char* attribute, const char* value) {
		return [this, path, attribute, value](TiXmlElement* root) { at(root, path)->SetAttribute(attribute, value); };
	};
	auto nothing = [](HumanPlayer&) {};
	// Each case removes or spoils one item in file order. The check shows what the loader had
	// applied before it threw: with gender missing, age is already 31 and gender still has the
	// fresh player's 0.
	const std::vector<Case> cases = {
		{"BRT_Profile_Save not found.", [](TiXmlElement* root) { root->SetValue("Profile"); }, nothing},
		{"Profile Version not found.", remove({"Version"}), nothing},
		{"Version.value not found.", drop({"Version"}, "value"), nothing},
		{"Player not found.", remove({"Player"}), nothing},
		{"Player.name not found.", drop({"Player"}, "name"), nothing},
		{"Player.age not found.", drop({"Player"}, "age"), [](HumanPlayer& p) { EXPECT_EQ(p.age, 18); }},
		{"Player.gender not found.", drop({"Player"}, "gender"),
			[](HumanPlayer& p) {
				EXPECT_EQ(p.age, 31);
				EXPECT_EQ(p.gender, 0);
			}},
		{"Player.credits not found.", drop({"Player"}, "credits"), [](HumanPlayer& p) { EXPECT_EQ(p.gender, 1); }},
		{"Player.earnings not found.", drop({"Player"}, "earnings"),
			[](HumanPlayer& p) { EXPECT_EQ(p.credits, 1234); }},
		{"Player.rank not found.", drop({"Player"}, "rank"), nothing},
		{"Player.shipsDestroyed not found.", drop({"Player"}, "shipsDestroyed"), nothing},
		{"Player.wins not found.", drop({"Player"}, "wins"),
			[](HumanPlayer& p) {
				EXPECT_EQ(p.shipsDestroyed, 17);
				EXPECT_EQ(p.wins, 0);
			}},
		{"Player.currentCampaign not found.", drop({"Player"}, "currentCampaign"),
			[](HumanPlayer& p) {
				EXPECT_EQ(p.wins, 9);
				EXPECT_EQ(p.currentCampaign, "");
			}},
		{"Campaign.name not found.", drop({"Player", "Campaign"}, "name"),
			[](HumanPlayer& p) { EXPECT_TRUE(p.campaigns.empty()); }},
		{"Campaign.step not found.", drop({"Player", "Campaign"}, "step"), nothing},
		{"Mission.id not found.",
			[this](TiXmlElement* root) {
				// LastChild picks the later Campaign, "The Greater Honor", which holds the
				// missions. "Other" has already been read by then, so it is the only campaign
				// present.
				at(root, {"Player"})->LastChild("Campaign")->FirstChildElement("Mission")->RemoveAttribute("id");
			},
			[](HumanPlayer& p) { EXPECT_EQ(p.campaigns.count("Other"), 1u); }},
		{"Controls not found.", remove({"Player", "Controls"}),
			[](HumanPlayer& p) { EXPECT_EQ(p.campaigns.size(), 2u); }},
		{"Controls.up not found.", drop({"Player", "Controls"}, "up"), nothing},
		{"Controls.joyRadar not found.", drop({"Player", "Controls"}, "joyRadar"),
			[](HumanPlayer& p) {
				EXPECT_EQ(p.keyUp, SDLK_i);
				// joyRadar is not the saved 11, but up, which comes before it in the file, already
				// holds the saved SDLK_i.
				EXPECT_EQ(p.joyRadar, 5);
			}},
		// Key codes past SDL's keys are no SDLKey.
		{"Controls.boost is no key code: 617.", set({"Player", "Controls"}, "boost", "617"),
			[](HumanPlayer& p) {
				EXPECT_EQ(p.keyUp, SDLK_i);
				EXPECT_EQ(p.keyBoost, SDLK_j);
			}},
		{"Controls.up is no key code: -1.", set({"Player", "Controls"}, "up", "-1"), nothing},
		{"Garage not found.", remove({"Player", "Garage"}), nothing},
		{"Error loading engine", drop({"Player", "Garage", "Engine"}, "cost"),
			[](HumanPlayer& p) { EXPECT_EQ(p.garage->size(), 1); }},
		{"Ship not found.", remove({"Player", "Ship"}),
			[](HumanPlayer& p) {
				// The garage is read before the ship, so both parts are in the garage while no
				// ship object has been made.
				EXPECT_EQ(p.garage->size(), 2);
				EXPECT_EQ(p.object, nullptr);
			}},
		{"<FightingObject>.name not found.", drop({"Player", "Ship"}, "name"), nothing},
		{"<FightingObject>.mass not found.", drop({"Player", "Ship"}, "mass"), nothing},
		{"<FightingObject>.detailR not found.", drop({"Player", "Ship"}, "detailR"),
			[](HumanPlayer& p) { EXPECT_FLOAT_EQ(p.object->mass, 10); }},
		{"<FightingObject>.detailG not found.", drop({"Player", "Ship"}, "detailG"), nothing},
		{"<FightingObject>.detailB not found.", drop({"Player", "Ship"}, "detailB"), nothing},
		{"<FightingObject>.shieldImageIndex not found.", drop({"Player", "Ship"}, "shieldImageIndex"),
			[](HumanPlayer& p) { EXPECT_EQ(p.object->detailColor.b, 30); }},
		{"<FightingObject>.imageIndex not found.", drop({"Player", "Ship"}, "imageIndex"),
			[](HumanPlayer& p) {
				EXPECT_EQ(p.object->shieldImage.id, 28);
				// The shield picture has already been applied, but no engine has been fitted, so
				// the parts are read after both picture ids.
				EXPECT_EQ(p.object->getEngine(), nullptr);
			}},
		{"Error loading hull", drop({"Player", "Ship", "Hull"}, "mass"),
			[](HumanPlayer& p) { EXPECT_NE(p.object->getEngine(), nullptr); }},
	};
	// Each case rewrites the file from the sample, so damage never carries over from one case to
	// the next.
	for (const Case& c : cases) {
		writeSample(c.change);
		EXPECT_EQ(load(), c.message);
		c.check(*loaded);
	}
}

// A missing file does not throw: load returns false with a printed line, and credits stay at the
// fresh player's 100.
TEST_F(ProfileFile, UnreadableFilesGiveFalseWithTheirLines)
{
	EXPECT_EQ(load(), "");
	EXPECT_FALSE(result);
	EXPECT_EQ(printed.compare(0, 55, "Failed to load profile: Couldn't open profiles/Ann.brt."), 0) << printed;
	EXPECT_EQ(loaded->credits, 100);

	dir.write("profiles/Ann.brt", "<BRT_Profile_Save><Version value=\"1\">");
	EXPECT_EQ(load(), "");
	EXPECT_FALSE(result);
	EXPECT_EQ(printed.compare(0, 56, "Failed to load profile: Couldn't parse profiles/Ann.brt."), 0) << printed;
	// A truncated document also returns false, and exactly two lines are printed.
	EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2) << printed;
}

TEST_F(ProfileFile, QuirksOfTheFormat)
{
	struct Case {
		const char* what;
		std::function<void(TiXmlElement*)> change;
		std::function<void(HumanPlayer&, const std::string& printed)> check;
	};
	// None of these edits throw. Gender is 1 only for the exact text "Male", a non-numeric age
	// reads as 0, and detailR 300 keeps its low byte: 300 - 256 = 44.
	const std::vector<Case> cases = {
		{"gender Male", [](TiXmlElement* r) { r->FirstChildElement("Player")->SetAttribute("gender", "Male"); },
			[](HumanPlayer& p, const std::string&) { EXPECT_EQ(p.gender, 1); }},
		{"gender male", [](TiXmlElement* r) { r->FirstChildElement("Player")->SetAttribute("gender", "male"); },
			[](HumanPlayer& p, const std::string&) { EXPECT_EQ(p.gender, 0); }},
		{"age abc", [](TiXmlElement* r) { r->FirstChildElement("Player")->SetAttribute("age", "abc"); },
			[](HumanPlayer& p, const std::string&) { EXPECT_EQ(p.age, 0); }},
		{"detailR 300",
			[this](TiXmlElement* r) {
				at(r, {"Player", "Ship"})->SetAttribute("detailR", 300);
			},
			[](HumanPlayer& p, const std::string&) { EXPECT_EQ(p.object->detailColor.r, 44); }},
		{"version 0.2.0", [](TiXmlElement* r) { r->FirstChildElement("Version")->SetAttribute("value", "0.2.0"); },
			[](HumanPlayer& p, const std::string& out) {
				// An older version string is still accepted and the whole profile loads, with the
				// version echoed on the first line.
				EXPECT_EQ(out.substr(0, 24), "Loading save from 0.2.0\n");
				EXPECT_EQ(p.wins, 9);
				EXPECT_NE(p.object, nullptr);
			}},
		{"duplicate Campaign",
			[](TiXmlElement* r) {
				// InsertAfterChild inserts a copy of the node, so the original is deleted here.
				// The first "Other" is kept, and step 8 is neither applied nor printed.
				TiXmlElement* again = new TiXmlElement("Campaign");
				again->SetAttribute("name", "Other");
				again->SetAttribute("step", 8);
				TiXmlElement* player = r->FirstChildElement("Player");
				player->InsertAfterChild(player->LastChild("Campaign"), *again);
				delete again;
			},
			[](HumanPlayer& p, const std::string& out) {
				EXPECT_EQ(p.campaigns["Other"].step, 1);
				EXPECT_EQ(out.find("step 8"), std::string::npos);
			}},
		{"two engines",
			[this](TiXmlElement* r) {
				TiXmlElement* ship = at(r, {"Player", "Ship"});
				// A renamed copy of the Engine is appended to the ship, and the engine read last
				// is the one the ship ends up with.
				TiXmlElement second(*ship->FirstChildElement("Engine"));
				second.SetAttribute("name", "Second engine");
				ship->InsertEndChild(second);
			},
			[](HumanPlayer& p, const std::string&) { EXPECT_EQ(p.object->getEngine()->name, "Second engine"); }},
		{"unknown elements and types",
			[this](TiXmlElement* r) {
				// The garage gets an unknown element, a comment, a Special of unknown type, a
				// lower-case "hull" and two weapon types. The load must still succeed, and exactly
				// one new item, a weapon named "Gun 1", is kept.
				TiXmlElement* garage = at(r, {"Player", "Garage"});
				garage->InsertEndChild(TiXmlElement("Thruster"));
				garage->InsertEndChild(TiXmlComment("spare parts"));
				TiXmlElement odd(*at(r, {"Player", "Ship", "Special"}));
				odd.SetAttribute("type", "Bounce");
				garage->InsertEndChild(odd);
				TiXmlElement lower(*at(r, {"Player", "Ship", "Hull"}));
				lower.SetValue("hull");
				garage->InsertEndChild(lower);
				TiXmlElement* droneGun = weaponElement("DroneShellCannon", 1);
				garage->LinkEndChild(droneGun);
				garage->LinkEndChild(weaponElement("ShellCannon", 1));
			},
			[](HumanPlayer& p, const std::string&) {
				ASSERT_EQ(p.garage->size(), 3);
				EXPECT_EQ(p.garage->find(2, false)->name, "Gun 1");
			}},
		{"weapons by slot position",
			[this](TiXmlElement* r) {
				TiXmlElement* ship = at(r, {"Player", "Ship"});
				// The weapons are appended in the order 2, 3, 1, 0, yet getWeapon(1) returns "Gun
				// 1", which came third, so weapons are placed by slotPosition rather than by
				// order.
				for (int slot : {2, 3, 1, 0})
					ship->LinkEndChild(weaponElement("ShellCannon", slot));
			},
			[](HumanPlayer& p, const std::string&) {
				ASSERT_NE(p.object->getWeapon(1), nullptr);
				ASSERT_NE(p.object->getWeapon(2), nullptr);
				EXPECT_EQ(p.object->getWeapon(1)->name, "Gun 1");
				EXPECT_EQ(p.object->getWeapon(2)->name, "Gun 2");
			}},
	};
	for (const Case& c : cases) {
		writeSample(c.change);
		ASSERT_EQ(load(), "") << c.what;
		EXPECT_TRUE(result) << c.what;
		c.check(*loaded, printed);
	}
}

TEST_F(ProfileFile, UnknownPictureIdsFallBackWithALine)
{
	// Neither id names a picture: the shield falls back to 28, and the hull picture falls back to
	// an id from 100 to 110 with a loaded image. Each fallback prints a line giving the file and
	// row.
	writeSample([this](TiXmlElement* r) {
		TiXmlElement* ship = at(r, {"Player", "Ship"});
		ship->SetAttribute("imageIndex", 999);
		ship->SetAttribute("shieldImageIndex", -4);
	});
	ASSERT_EQ(load(), "");
	Ship* ship = loadedShip();
	EXPECT_EQ(ship->shieldImage.id, 28);
	EXPECT_GE(ship->imageBlock.id, 100);
	EXPECT_LE(ship->imageBlock.id, 110);
	EXPECT_NE(ship->imageBlock.base, nullptr);
	const std::string row = "profiles/Ann.brt, Ship (row ";
	EXPECT_NE(printed.find(row), std::string::npos) << printed;
	EXPECT_NE(printed.find("): shieldImageIndex -4 is no picture; 28 is used.\n"), std::string::npos) << printed;
	EXPECT_NE(printed.find("): imageIndex 999 is no picture; " + std::to_string(ship->imageBlock.id) + " is used.\n"),
		std::string::npos)
		<< printed;
}

TEST_F(ProfileFile, WriterOrdersCampaignsAndMissionsByteWiseAndMassWithG)
{
	std::unique_ptr<HumanPlayer> p(new HumanPlayer("Bo", 0));
	// Missions are compared byte by byte, so "m10" comes before "m2" because '1' sorts before '2'.
	// Campaign "A" is written before "B".
	p->campaigns["B"].completed = {"m2", "m10"};
	p->campaigns["A"].step = 2;
	Ship* ship = new Ship(100, p.get(), "Bo");
	p->object = ship;
	ASSERT_TRUE(saveProfile(p.get()));
	const std::string text = fileText(profilePath("Bo"));
	// The XML declaration is the first line of the file.
	EXPECT_EQ(text.substr(0, 23), "<?xml version=\"1.0\" ?>\n");
	EXPECT_LT(text.find("name=\"A\""), text.find("name=\"B\""));
	EXPECT_LT(text.find("m10"), text.find("m2"));
	EXPECT_NE(text.find("mass=\"10\""), std::string::npos) << text;

	const struct {
		float mass;
		const char* written;
	} masses[] = {{12.5f, "mass=\"12.5\""}, {1.0f / 3, "mass=\"0.333333\""}, {1234567.0f, "mass=\"1.23457e+06\""}};
	for (const auto& m : masses) {
		ship->mass = m.mass;
		ASSERT_TRUE(saveProfile(p.get()));
		EXPECT_NE(fileText(profilePath("Bo")).find(m.written), std::string::npos) << m.written;
	}
}

TEST_F(ProfileFile, SaveLoadSaveIsByteIdentical)
{
	const char* const specials[] = {"Deflect", "DrainAll", "Drain", "BallChain", "ForceField", "Massive", "ColorSwap",
		"Reverse", "Flip", "Teleport", "Dash", "Mirage", "Vorlash", "Magma", "Ambush", "Illusion", "Repel"};
	std::unique_ptr<HumanPlayer> p = samplePlayer();
	// strength goes up by 1 for each special, so no two specials are saved with the same numbers.
	float strength = 1;
	for (const char* type : specials) {
		Special* special = makeSpecial(specialDef(type, strength, strength + 0.5f, 20, 0.25f));
		ASSERT_NE(special, nullptr) << type;
		p->garage->add(special);
		strength += 1;
	}
	const char* const weapons[] = {"ShellCannon", "SlugCannon", "SpreadCannon", "GatlingCannon", "Chaingun",
		"ProjectorCannon", "WaveCannon", "PulseCannon", "PulseLauncher", "RippleCannon", "ArgonLaser", "PulseLaser",
		"BlueRocket", "HomingMissile", "RebelMissile", "RipperCannon", "RemoteBombPack", "AssaultCannon",
		"SniperCannon", "ChargeLauncher", "SwarmMissile", "BeeMissile", "RicochetCannon", "HomingPlasma"};
	int slot = 0;
	for (const char* type : weapons) {
		// slot++ % 3 cycles the garage weapons through slots 0, 1 and 2.
		WeaponDef def = weaponDef(slot++ % 3, 15, 2, 3);
		def.type = type;
		WeaponBase* weapon = makeWeapon(def, true);
		ASSERT_NE(weapon, nullptr) << type;
		p->garage->add(weapon);
	}
	WeaponDef mounted = weaponDef(1, 0, 2, 3);
	mounted.type = "PulseLaser";
	// One weapon is also mounted in slot 1, so the file holds both garage parts and a fitted
	// weapon.
	p->object->setWeapon(1, makeWeapon(mounted, true));
	ASSERT_NE(p->object->getWeapon(1), nullptr);
	ASSERT_TRUE(saveProfile(p.get()));
	const std::string first = fileText(profilePath("Ann"));
	ASSERT_EQ(load(), "");
	EXPECT_EQ(loaded->garage->size(), p->garage->size());
	ASSERT_TRUE(saveProfile(loaded.get()));
	// The second save must match the first byte for byte, so every special and weapon type must
	// read back exactly as it was written.
	EXPECT_EQ(fileText(profilePath("Ann")), first);
}

TEST_F(ProfileFile, TextsThatWouldNotReadBackAreSavedWithAQuestionMarkAndALine)
{
	std::unique_ptr<HumanPlayer> p = samplePlayer();
	// \xE8 starts a multi-byte sequence that never completes, and a lone \xC3 at the end of the
	// ship's name does the same. Each becomes '?', giving the "2 texts" of the line, while \x03 is
	// written as a character reference.
	p->currentCampaign = "Tale\xE8\x03";
	p->object->setName("Vex\xC3");
	testing::internal::CaptureStdout();
	ASSERT_TRUE(saveProfile(p.get()));
	EXPECT_EQ(testing::internal::GetCapturedStdout(),
		"Profile \"Ann\": 2 texts held bytes that are not UTF-8 characters; each such byte is saved as '?'.\n");
	const std::string first = fileText(profilePath("Ann"));
	EXPECT_NE(first.find("currentCampaign=\"Tale?&#x03;\""), std::string::npos) << first;
	ASSERT_EQ(load(), "");
	// The control byte survives the round trip and only the bad bytes change, so a second save
	// writes the same text.
	EXPECT_EQ(loaded->currentCampaign, "Tale?\x03");
	EXPECT_EQ(loaded->object->name, "Vex?");
	ASSERT_TRUE(saveProfile(loaded.get()));
	EXPECT_EQ(fileText(profilePath("Ann")), first);
}

TEST_F(ProfileFile, ALoadedProfileSavesUnderItsPlayerName)
{
	writeSample([](TiXmlElement*) {});
	// The file is now named Bob but still holds pilot Ann, so the loaded name comes from inside
	// the file. Saving then writes Ann.brt and leaves Bob.brt where it was.
	ASSERT_TRUE(ioRename(profilePath("Ann"), profilePath("Bob")));
	loaded.reset(new HumanPlayer("Bob", 0));
	HumanPlayer* p = loaded.get();
	testing::internal::CaptureStdout();
	ASSERT_TRUE(loadProfile(p));
	testing::internal::GetCapturedStdout();
	EXPECT_EQ(p->name, "Ann");
	ASSERT_TRUE(saveProfile(p));
	EXPECT_TRUE(ioIsFile(profilePath("Ann")));
	EXPECT_TRUE(ioIsFile(profilePath("Bob")));
}

TEST_F(ProfileFile, RefusedNamesWriteNothing)
{
	// Parent paths, slashes, a leading dot, a control byte, a backslash and the empty name are
	// each refused with the same reason.
	for (const char* name : {"../Ann", "a/b", ".Ann", "bad\x01name", "back\\slash", ""}) {
		std::unique_ptr<HumanPlayer> p(new HumanPlayer(name, 0));
		std::string why;
		EXPECT_FALSE(saveProfile(p.get(), &why)) << name;
		EXPECT_EQ(why, "the pilot's name cannot name a profile file") << name;
	}
	// A refused name fails before anything is created, so no "profiles" folder exists afterwards.
	EXPECT_FALSE(ioExists("profiles")) << "nothing is made for a refused name";
	EXPECT_FALSE(ioExists("Ann.brt"));
}

TEST_F(ProfileFile, AFailedWriteReturnsFalseAndKeepsTheOldFile)
{
	std::unique_ptr<HumanPlayer> p = samplePlayer();
	ASSERT_TRUE(saveProfile(p.get()));
	const std::string before = fileText(profilePath("Ann"));
	// The saved file is over 600 bytes, so a second save with credits 1 cannot fit under a
	// 512-byte limit.
	ASSERT_GT(before.size(), 600u);
	p->credits = 1;

	// Too large for the file-size limit: the write fails part way.
	struct rlimit saved;
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
	// SIGXFSZ is ignored so that exceeding the limit makes the write fail with EFBIG ("File too
	// large") instead of ending the process.
	void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
	struct rlimit small = saved;
	small.rlim_cur = 512;
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
	std::string why;
	const bool saved_ok = saveProfile(p.get(), &why);
	// The limit and the handler are restored right after the save and before any check, so gtest
	// output and later writes are not capped.
	setrlimit(RLIMIT_FSIZE, &saved);
	std::signal(SIGXFSZ, oldHandler);

	EXPECT_FALSE(saved_ok);
	EXPECT_EQ(why, "File too large");
	EXPECT_EQ(fileText(profilePath("Ann")), before);
	// The failed save leaves the old text in place, and "profiles" holds only Ann.brt.
	EXPECT_EQ(ioList("profiles", false, true), (std::list<std::string>{"Ann.brt"})) << "no temporary file is left";

	// The folder is made when missing.
	ASSERT_TRUE(ioDelete(profilePath("Ann")));
	// With both the file and the folder removed, the save still succeeds and creates the folder.
	ASSERT_EQ(rmdir("profiles"), 0);
	EXPECT_TRUE(saveProfile(p.get()));
	EXPECT_TRUE(ioIsFile(profilePath("Ann")));
}
