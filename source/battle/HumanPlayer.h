#ifndef BRANTORA_BATTLE_HUMANPLAYER_H
#define BRANTORA_BATTLE_HUMANPLAYER_H

#include "battle/ObjectController.h"
#include "media/core/List.h"

#include <SDL.h>

#include <map>
#include <set>
#include <string>

class Component;
class Message;
class TiXmlElement;
template <class T>
class KZ_ScrollingList;

// A local human player with the profile data the front end loads and saves:
// the pilot's record, campaign progress, key and joystick bindings, the garage
// of spare components, the battle message queue and the ship. In battle it
// turns SDL events into operations of its ship.
class HumanPlayer : public ObjectController {
public:
	// A player's progress in one campaign.
	struct Campaign {
		std::string name = "unnamed";
		int step = 0;
		// Ids of the missions done.
		std::set<std::string> completed;
		// Read from the campaign file each time; never saved.
		std::string intro;
		std::map<int, std::string> dialogs;
	};

	// Control codes of getButtonFromEvent.
	enum Control {
		NoControl = -1,
		Up = 0,
		Down = 1,
		Left = 2,
		Right = 3,
		Weapon1Down = 4,
		Weapon2Down = 5,
		BoostDown = 6,
		SpecialDown = 7,
		StealthDown = 8,
		Weapon1Up = 10,
		Weapon2Up = 11,
		BoostUp = 12,
		SpecialUp = 13,
		StealthUp = 14,
	};

	// The int plays no part.
	HumanPlayer(const std::string& name, int);
	// Deletes the ship, the garage with its components and the message queue
	// with its messages.
	~HumanPlayer() override;
	HumanPlayer(const HumanPlayer&) = delete;
	HumanPlayer& operator=(const HumanPlayer&) = delete;

	void comp() override {}
	// Appends a "Player" element with the profile's record, campaigns,
	// controls, garage and ship to parent.
	virtual void savePlayer(TiXmlElement* parent);

	// The control code of an event of this player's device, NoControl for any
	// other event. A keyboard player (no joystick) answers only to keys.
	int getButtonFromEvent(const SDL_Event& event) const;
	// Acts on the ship for a control event; false, and nothing done, for other
	// events, with controls disabled or without a ship.
	bool handleGameEvent(const SDL_Event& event);
	// The step reached in the named campaign; throws std::runtime_error when
	// the player has no record of it.
	int& getStep(const std::string& campaign);

	// What a new pilot has to spend.
	static constexpr int startingCredits = 100;

	int gender = 0;
	int wins = 0;
	int shipsDestroyed = 0;
	int rank = 0;
	int credits = startingCredits;
	int earnings = 0;
	bool controlsEnabled = true;
	std::string currentCampaign;
	int age = 18;
	std::map<std::string, Campaign> campaigns;
	// 0 natural, 1 the other steering style of the held controls.
	int controlStyle = 0;
	KZ_ScrollingList<Component>* garage;
	List<Message*>* messages;
	// Set in joystick mode; a keyboard player has none.
	SDL_Joystick* joystick = nullptr;
	int joyAxisX = 0;
	int joyAxisY = 1;
	int joyWeapon1 = 1;
	int joyWeapon2 = 0;
	int joyWeapon3 = 3;
	int joySpecial = 2;
	int joyReactor = 4;
	int joyRadar = 5;
	SDLKey keyUp = SDLK_w;
	SDLKey keyDown = SDLK_s;
	SDLKey keyLeft = SDLK_a;
	SDLKey keyRight = SDLK_d;
	SDLKey keyWeapon1 = SDLK_h;
	SDLKey keyWeapon2 = SDLK_g;
	SDLKey keyBoost = SDLK_j;
	SDLKey keySpecial = SDLK_y;
	// Held, makes the ship stealthy.
	SDLKey keyRadar = SDLK_t;
	// Stored and saved; drives nothing.
	SDLKey keyReactor = SDLK_u;

private:
	int keyControl(const SDL_KeyboardEvent& key) const;
	int joystickControl(const SDL_Event& event) const;
};

#endif
