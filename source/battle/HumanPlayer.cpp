/*
 * Maps a local player's SDL keyboard or joystick events to control codes, turns those codes into
 * ship operations, and writes the player's profile out as XML. Two tables of member pointers, one
 * for keys and one for joystick buttons, pair each binding with the codes it yields on press and
 * on release. getButtonFromEvent takes the joystick path when a joystick is set and the key path
 * otherwise, and handleGameEvent acts on the ship only for the press and release codes of the
 * buttons. savePlayer writes the record first, then the campaigns, controls, garage and ship, each
 * from its own helper.
 */
#include "battle/HumanPlayer.h"

#include "battle/FightingObject.h"
#include "battle/Message.h"
#include "components/Component.h"
#include "media/core/Video.h"
#include "media/draw/ScrollingList.h"
#include "media/input/TNJoystickCalls.h"

#include <tinyxml.h>

#include <stdexcept>

namespace {

const int axisDeadZone = 3200;

// A binding and the codes of its press and release (NoControl: none).
template <class Binding>
struct ControlRow {
	// Read from the player at each lookup, so changing a binding on the player changes what the
	// table answers without touching the table.
	Binding HumanPlayer::*binding;
	int press;
	// NoControl here makes the row answer only to presses, so releasing a steering key gives no
	// code from that row.
	int release;
};

// Steering first, then the buttons; where two bindings share a key the first
// row wins.
const ControlRow<SDLKey> keyRows[] = {
	{&HumanPlayer::keyUp, HumanPlayer::Up, HumanPlayer::NoControl},
	{&HumanPlayer::keyLeft, HumanPlayer::Left, HumanPlayer::NoControl},
	{&HumanPlayer::keyRight, HumanPlayer::Right, HumanPlayer::NoControl},
	{&HumanPlayer::keyDown, HumanPlayer::Down, HumanPlayer::NoControl},
	{&HumanPlayer::keyWeapon1, HumanPlayer::Weapon1Down, HumanPlayer::Weapon1Up},
	{&HumanPlayer::keyWeapon2, HumanPlayer::Weapon2Down, HumanPlayer::Weapon2Up},
	{&HumanPlayer::keyBoost, HumanPlayer::BoostDown, HumanPlayer::BoostUp},
	{&HumanPlayer::keySpecial, HumanPlayer::SpecialDown, HumanPlayer::SpecialUp},
	{&HumanPlayer::keyRadar, HumanPlayer::StealthDown, HumanPlayer::StealthUp},
};

// Has no row for joyRadar, so that button yields NoControl; joyReactor, not joyRadar, drives
// stealth.
const ControlRow<int> buttonRows[] = {
	{&HumanPlayer::joyWeapon1, HumanPlayer::Weapon1Down, HumanPlayer::Weapon1Up},
	{&HumanPlayer::joyWeapon2, HumanPlayer::Weapon2Down, HumanPlayer::Weapon2Up},
	{&HumanPlayer::joyWeapon3, HumanPlayer::BoostDown, HumanPlayer::BoostUp},
	{&HumanPlayer::joySpecial, HumanPlayer::SpecialDown, HumanPlayer::SpecialUp},
	{&HumanPlayer::joyReactor, HumanPlayer::StealthDown, HumanPlayer::StealthUp},
};

// Rows are tried in order, and a row is skipped when its code for this direction is NoControl.
// Steering rows therefore never match a release. With keyUp equal to keyWeapon1, pressing the key
// gives Up and releasing it gives Weapon1Up.
template <class Binding, size_t N>
int findControl(const HumanPlayer& player, const ControlRow<Binding> (&rows)[N], Binding pressed, bool down)
{
	for (const ControlRow<Binding>& row : rows) {
		const int code = down ? row.press : row.release;
		if (code != HumanPlayer::NoControl && player.*row.binding == pressed)
			return code;
	}
	return HumanPlayer::NoControl;
}

// Strict comparisons: -5000 on the X axis gives Left, while exactly 3200 gives NoControl.
int axisControl(int value, int below, int above)
{
	if (value < -axisDeadZone)
		return below;
	if (value > axisDeadZone)
		return above;
	return HumanPlayer::NoControl;
}

} // namespace

// The garage list and the message queue are made here and owned by the player; the destructor
// deletes both with their contents.
HumanPlayer::HumanPlayer(const std::string& playerName, int)
	: garage(new KZ_ScrollingList<Component>(screen, 0, 0, 200, 200, nullptr)), messages(new List<Message*>)
{
	name = playerName;
}

HumanPlayer::~HumanPlayer()
{
	delete object;
	// The queue is walked with reset, ready and iterate, and each message it yields is deleted
	// before the queue itself goes.
	messages->reset();
	while (messages->ready())
		delete messages->iterate();
	delete messages;
	// Keeps asking find(0, true) for a part and deletes each one until it gives null.
	while (Component* part = garage->find(0, true))
		delete part;
	delete garage;
}

int HumanPlayer::keyControl(const SDL_KeyboardEvent& key) const
{
	// The press column is used for SDL_KEYDOWN and the release column for any other key event.
	return findControl(*this, keyRows, key.keysym.sym, key.type == SDL_KEYDOWN);
}

int HumanPlayer::joystickControl(const SDL_Event& event) const
{
	// Only events whose which field equals this joystick's index are answered; events from other
	// joysticks give NoControl.
	const int device = TN::joystickCalls().index(joystick);
	switch (event.type) {
	case SDL_JOYAXISMOTION:
		if (event.jaxis.which != device)
			return NoControl;
		// X is checked first, so with both axes bound to the same axis its motion steers left and
		// right. An axis back inside the dead zone gives NoControl.
		if (event.jaxis.axis == joyAxisX)
			return axisControl(event.jaxis.value, Left, Right);
		if (event.jaxis.axis == joyAxisY)
			return axisControl(event.jaxis.value, Up, Down);
		return NoControl;
	case SDL_JOYBUTTONDOWN:
	case SDL_JOYBUTTONUP:
		if (event.jbutton.which != device)
			return NoControl;
		// The button is cast to int so that Binding is deduced as int from both the rows and the
		// argument; the raw button type would make the deduction conflict.
		return findControl(*this, buttonRows, int(event.jbutton.button), event.type == SDL_JOYBUTTONDOWN);
	default: return NoControl;
	}
}

int HumanPlayer::getButtonFromEvent(const SDL_Event& event) const
{
	// With a joystick set, key events are not looked at at all.
	if (joystick)
		return joystickControl(event);
	if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
		return keyControl(event.key);
	return NoControl;
}

bool HumanPlayer::handleGameEvent(const SDL_Event& event)
{
	// Checked before the event is read, so a disabled or shipless player consumes nothing.
	if (!controlsEnabled || !object)
		return false;
	FightingObject* ship = object;
	switch (getButtonFromEvent(event)) {
	case NoControl: return false;
	// The target is read at the moment of the press and passed with the shot.
	case Weapon1Down: ship->fire(1, ship->getTarget()); break;
	case Weapon2Down: ship->fire(2, ship->getTarget()); break;
	case SpecialDown: ship->specialPress(); break;
	case StealthDown: ship->enableStealth(); break;
	case Weapon1Up: ship->fireRelease(1, ship->getTarget()); break;
	case Weapon2Up: ship->fireRelease(2, ship->getTarget()); break;
	case SpecialUp: ship->specialRelease(); break;
	case StealthUp: ship->disableStealth(); break;
	default:
		// Steering and boosting are held controls, read each frame.
		break;
	}
	// True for every control code, steering and boost included, although those do nothing here.
	return true;
}

// Returns a reference so callers can advance the step in place. find, unlike operator[], adds no
// empty Campaign on a miss.
int& HumanPlayer::getStep(const std::string& campaign)
{
	auto found = campaigns.find(campaign);
	if (found == campaigns.end())
		throw std::runtime_error("getStep() passed a nonexistant campaign.");
	return found->second.step;
}

namespace {

// Writes the name, the step and one Mission per completed id, in the set's sorted order. intro and
// dialogs are not written.
void saveCampaign(TiXmlElement* player, const std::string& name, const HumanPlayer::Campaign& campaign)
{
	TiXmlElement* element = new TiXmlElement("Campaign");
	element->SetAttribute("name", name);
	element->SetAttribute("step", campaign.step);
	for (const std::string& id : campaign.completed) {
		TiXmlElement* mission = new TiXmlElement("Mission");
		mission->SetAttribute("id", id);
		element->LinkEndChild(mission);
	}
	player->LinkEndChild(element);
}

// Every binding is written as an int, including keyReactor and joyRadar, which have no row in the
// control tables.
void saveControls(TiXmlElement* player, const HumanPlayer& p)
{
	TiXmlElement* controls = new TiXmlElement("Controls");
	const std::pair<const char*, int> values[] = {
		{"up", p.keyUp},
		{"down", p.keyDown},
		{"left", p.keyLeft},
		{"right", p.keyRight},
		{"weapon1", p.keyWeapon1},
		{"weapon2", p.keyWeapon2},
		{"boost", p.keyBoost},
		{"special", p.keySpecial},
		{"reactor", p.keyReactor},
		{"radar", p.keyRadar},
		{"joyAxisX", p.joyAxisX},
		{"joyAxisY", p.joyAxisY},
		{"joyWeapon1", p.joyWeapon1},
		{"joyWeapon2", p.joyWeapon2},
		{"joyWeapon3", p.joyWeapon3},
		{"joySpecial", p.joySpecial},
		{"joyReactor", p.joyReactor},
		{"joyRadar", p.joyRadar},
	};
	for (const auto& value : values)
		controls->SetAttribute(value.first, value.second);
	player->LinkEndChild(controls);
}

} // namespace

void HumanPlayer::savePlayer(TiXmlElement* parent)
{
	TiXmlElement* player = new TiXmlElement("Player");
	// Linked to the parent first and filled in afterwards, so the parent owns the element from the
	// start.
	parent->LinkEndChild(player);
	player->SetAttribute("name", name);
	// Any nonzero gender is written as "female".
	player->SetAttribute("gender", gender ? "female" : "male");
	const std::pair<const char*, int> record[] = {
		{"credits", credits},
		{"earnings", earnings},
		{"rank", rank},
		{"shipsDestroyed", shipsDestroyed},
		{"wins", wins},
		{"age", age},
	};
	for (const auto& value : record)
		player->SetAttribute(value.first, value.second);
	player->SetAttribute("currentCampaign", currentCampaign);
	// Campaigns come out in the map's order, sorted by name.
	for (const auto& campaign : campaigns)
		saveCampaign(player, campaign.first, campaign.second);
	saveControls(player, *this);
	TiXmlElement* parts = new TiXmlElement("Garage");
	player->LinkEndChild(parts);
	// Each garage part, from index 0 up, writes itself into the Garage element.
	for (int i = 0; i < garage->size(); ++i)
		garage->find(i, false)->saveComponent(parts);
	// A ship, when there is one, is written last, after the Garage element.
	if (object)
		object->saveToXML(player);
}
