/*
 * Tests HumanPlayer's input mapping and its saved record. ControlLog stands in for the ship and
 * writes each control it receives into a string, so one comparison checks both which operations
 * ran and whether they were aimed at the ship's own target. The keyboard, shared-key,
 * disabled-control and joystick tests go through getButtonFromEvent and handleGameEvent; the
 * record tests use savePlayer and getStep. printed serializes XML without indents or line breaks
 * so whole records can be compared as single strings.
 */
#include "battle/HumanPlayer.h"

#include "battle/FightingObject.h"
#include "support/FakeJoystick.h"
#include "support/InputEvents.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// A ship stand-in that writes down which of its controls were used.
class ControlLog : public FightingObject {
public:
	// Calls are appended in order, each entry ending in a space.
	std::string calls;
	// Returned by getTarget; the fire and release logs compare their target argument against it.
	CObject* aim = nullptr;
	CObject* getTarget() override { return aim; }
	void fire(int w, CObject* at) override { calls += "fire" + std::to_string(w) + aimed(at); }
	void fireRelease(int w, CObject* at) override { calls += "release" + std::to_string(w) + aimed(at); }
	void specialPress() override { calls += "special "; }
	void specialRelease() override { calls += "specialUp "; }
	void enableStealth() override { calls += "stealth "; }
	void disableStealth() override { calls += "visible "; }
	bool damage(int, bool) override { return false; }
	// Writes an empty Ship element so the save tests can see where the ship lands in the record.
	void saveToXML(TiXmlElement* parent) override { parent->LinkEndChild(new TiXmlElement("Ship")); }

private:
	// " " when the operation was aimed at the ship's target.
	std::string aimed(CObject* at) const { return at == aim ? " " : "@other "; }
};

using input_events::axis;

std::string printed(TiXmlNode* node)
{
	TiXmlPrinter printer;
	printer.SetIndent("");
	printer.SetLineBreak("");
	node->Accept(&printer);
	return printer.CStr();
}

} // namespace

// Each case builds a fresh player and ship, so the calls logged by one event never carry into the
// next.
TEST(HumanPlayerControls, DefaultKeysGiveTheirCodesAndShipOperations)
{
	using input_events::key;
	struct Case {
		SDL_Event event;
		int code;
		bool handled;
		const char* calls;
	} cases[] = {
		{key(SDL_KEYDOWN, SDLK_w), HumanPlayer::Up, true, ""},
		{key(SDL_KEYDOWN, SDLK_s), HumanPlayer::Down, true, ""},
		{key(SDL_KEYDOWN, SDLK_a), HumanPlayer::Left, true, ""},
		{key(SDL_KEYDOWN, SDLK_d), HumanPlayer::Right, true, ""},
		{key(SDL_KEYUP, SDLK_w), HumanPlayer::NoControl, false, ""},
		{key(SDL_KEYUP, SDLK_s), HumanPlayer::NoControl, false, ""},
		{key(SDL_KEYUP, SDLK_a), HumanPlayer::NoControl, false, ""},
		{key(SDL_KEYUP, SDLK_d), HumanPlayer::NoControl, false, ""},
		{key(SDL_KEYDOWN, SDLK_h), HumanPlayer::Weapon1Down, true, "fire1 "},
		{key(SDL_KEYUP, SDLK_h), HumanPlayer::Weapon1Up, true, "release1 "},
		{key(SDL_KEYDOWN, SDLK_g), HumanPlayer::Weapon2Down, true, "fire2 "},
		{key(SDL_KEYUP, SDLK_g), HumanPlayer::Weapon2Up, true, "release2 "},
		{key(SDL_KEYDOWN, SDLK_j), HumanPlayer::BoostDown, true, ""},
		{key(SDL_KEYUP, SDLK_j), HumanPlayer::BoostUp, true, ""},
		{key(SDL_KEYDOWN, SDLK_y), HumanPlayer::SpecialDown, true, "special "},
		{key(SDL_KEYUP, SDLK_y), HumanPlayer::SpecialUp, true, "specialUp "},
		{key(SDL_KEYDOWN, SDLK_t), HumanPlayer::StealthDown, true, "stealth "},
		{key(SDL_KEYUP, SDLK_t), HumanPlayer::StealthUp, true, "visible "},
		{key(SDL_KEYDOWN, SDLK_u), HumanPlayer::NoControl, false, ""},
		{input_events::mouse(SDL_MOUSEBUTTONDOWN, 1), HumanPlayer::NoControl, false, ""},
	};
	// Outlives the loop; every ship aims at it, so a logged entry without "@other" means the
	// player fired at the ship's own target.
	ControlLog target;
	for (Case& c : cases) {
		HumanPlayer player("Ana", 1);
		ControlLog* ship = new ControlLog;
		ship->aim = &target;
		player.object = ship;
		// Movement key-ups map to NoControl and are not handled, while boost is handled without
		// reaching any ControlLog override.
		EXPECT_EQ(player.getButtonFromEvent(c.event), c.code) << c.event.key.keysym.sym;
		EXPECT_EQ(player.handleGameEvent(c.event), c.handled) << c.event.key.keysym.sym;
		EXPECT_EQ(ship->calls, c.calls) << c.event.key.keysym.sym;
	}
}

// getButtonFromEvent checks the bindings in a fixed order, so when two controls share a key the
// earlier binding always wins.
TEST(HumanPlayerControls, SharedKeysGoToTheFirstBinding)
{
	HumanPlayer player("Ana", 1);
	// keyDown is set to the same key as left, and on key down left is the one reported.
	player.keyDown = SDLK_a; // shares the left key: left wins on key down
	// keyBoost is set to the same key as weapon 1, and weapon 1 is reported for both press and
	// release.
	player.keyBoost = SDLK_h; // shares weapon 1: weapon 1 wins both ways
	EXPECT_EQ(player.getButtonFromEvent(input_events::key(SDL_KEYDOWN, SDLK_a)), HumanPlayer::Left);
	EXPECT_EQ(player.getButtonFromEvent(input_events::key(SDL_KEYDOWN, SDLK_h)), HumanPlayer::Weapon1Down);
	EXPECT_EQ(player.getButtonFromEvent(input_events::key(SDL_KEYUP, SDLK_h)), HumanPlayer::Weapon1Up);
}

// Without an object, handleGameEvent returns false; with controlsEnabled false it also returns
// false and the ship receives nothing.
TEST(HumanPlayerControls, NothingActsWithoutAShipOrWithControlsOff)
{
	SDL_Event fire = input_events::key(SDL_KEYDOWN, SDLK_h);
	HumanPlayer noShip("Ana", 1);
	EXPECT_FALSE(noShip.handleGameEvent(fire));

	HumanPlayer off("Bo", 1);
	ControlLog* ship = new ControlLog;
	off.object = ship;
	off.controlsEnabled = false;
	EXPECT_FALSE(off.handleGameEvent(fire));
	EXPECT_EQ(ship->calls, "");
}

// Once a joystick is set, keyboard events give NoControl, and only axes and buttons from that
// stick's index count.
TEST(HumanPlayerControls, JoystickModeReadsOnlyItsOwnStickAndButtons)
{
	FakeJoystick stick(0);
	HumanPlayer player("Ana", 1);
	player.joystick = stick.handle();
	struct Case {
		SDL_Event event;
		int code;
	} cases[] = {
		{input_events::key(SDL_KEYDOWN, SDLK_h), HumanPlayer::NoControl},
		{axis(0, 0, 3200), HumanPlayer::NoControl},
		{axis(0, 0, -3200), HumanPlayer::NoControl},
		{axis(0, 0, 3201), HumanPlayer::Right},
		{axis(0, 0, -3201), HumanPlayer::Left},
		{axis(0, 1, -4000), HumanPlayer::Up},
		{axis(0, 1, 4000), HumanPlayer::Down},
		{axis(0, 2, 30000), HumanPlayer::NoControl},
		{axis(1, 0, 30000), HumanPlayer::NoControl},
		{input_events::joyButton(SDL_JOYBUTTONDOWN, 0, 1), HumanPlayer::Weapon1Down},
		{input_events::joyButton(SDL_JOYBUTTONUP, 0, 3), HumanPlayer::BoostUp},
		{input_events::joyButton(SDL_JOYBUTTONDOWN, 0, 4), HumanPlayer::StealthDown},
		{input_events::joyButton(SDL_JOYBUTTONDOWN, 0, 5), HumanPlayer::NoControl},
		{input_events::joyButton(SDL_JOYBUTTONDOWN, 1, 1), HumanPlayer::NoControl},
	};
	// The event type is streamed because keyboard and joystick cases share the table.
	for (const Case& c : cases)
		EXPECT_EQ(player.getButtonFromEvent(c.event), c.code) << int(c.event.type);
	// Cleared before the fake stick goes out of scope, so the player no longer holds its handle.
	player.joystick = nullptr;
}

// getStep throws std::runtime_error for a campaign that does not exist and otherwise returns a
// reference, so writing through it changes the stored step.
TEST(HumanPlayerRecord, StepOfAnUnknownCampaignThrows)
{
	HumanPlayer player("Ana", 1);
	try {
		player.getStep("Nowhere");
		FAIL() << "no exception";
	} catch (const std::runtime_error& e) {
		EXPECT_STREQ(e.what(), "getStep() passed a nonexistant campaign.");
	}
	// Indexing campaigns creates the entry, so "Tale" exists before getStep is called.
	player.campaigns["Tale"].step = 2;
	player.getStep("Tale") = 5;
	EXPECT_EQ(player.campaigns["Tale"].step, 5);
}

// A player with no object writes an empty Garage and no Ship; the control attributes are the
// default bindings written as numeric codes.
TEST(HumanPlayerRecord, FreshPlayerSavesItsDefaults)
{
	HumanPlayer player("Ana", 1);
	TiXmlElement root("Profile");
	player.savePlayer(&root);
	EXPECT_EQ(printed(root.FirstChildElement("Player")),
		"<Player name=\"Ana\" gender=\"male\" credits=\"100\" earnings=\"0\" rank=\"0\" shipsDestroyed=\"0\" "
		"wins=\"0\" age=\"18\" currentCampaign=\"\"><Controls up=\"119\" down=\"115\" left=\"97\" right=\"100\" "
		"weapon1=\"104\" weapon2=\"103\" boost=\"106\" special=\"121\" reactor=\"117\" radar=\"116\" "
		"joyAxisX=\"0\" joyAxisY=\"1\" joyWeapon1=\"1\" joyWeapon2=\"0\" joyWeapon3=\"3\" joySpecial=\"2\" "
		"joyReactor=\"4\" joyRadar=\"5\" /><Garage /></Player>");
}

// gender 1 is written as female, and a campaign with no completed missions becomes a self-closing
// Campaign element.
TEST(HumanPlayerRecord, CampaignsInNameOrderThenControlsGarageAndShip)
{
	HumanPlayer player("Bea", 1);
	player.gender = 1;
	player.campaigns["B"].step = 1;
	// The missions are inserted as m2 then m10 but saved m10 first, which is string order, not
	// insertion order.
	player.campaigns["A"].completed = {"m2", "m10"};
	// Intro and dialog text are kept only in memory; the record leaves them out.
	player.campaigns["A"].intro = "not saved";
	player.campaigns["A"].dialogs[1] = "not saved either";
	player.object = new ControlLog;
	TiXmlElement root("Profile");
	player.savePlayer(&root);
	const std::string saved = printed(&root);
	EXPECT_NE(saved.find("gender=\"female\""), std::string::npos);
	EXPECT_NE(saved.find("<Campaign name=\"A\" step=\"0\"><Mission id=\"m10\" /><Mission id=\"m2\" /></Campaign>"
						 "<Campaign name=\"B\" step=\"1\" /><Controls"),
		std::string::npos)
		<< saved;
	EXPECT_NE(saved.find("<Garage /><Ship /></Player>"), std::string::npos) << saved;
	EXPECT_EQ(saved.find("not saved"), std::string::npos);
	EXPECT_EQ(saved.find("unnamed"), std::string::npos) << "the record's own name is not written";
}
