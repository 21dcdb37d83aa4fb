#ifndef BRANTORA_COMPONENTS_SPECIAL_H
#define BRANTORA_COMPONENTS_SPECIAL_H

#include <string>

#include "components/Component.h"
#include "components/SpecialDef.h"

class CObject;
class FightingObject;

// A fighter's special ability: the part that acts when the pilot presses or
// releases the special control. The ability kinds derive from it; a use sets
// the cooldown to 1, which runs down by restCharge a second.
class Special : public Component {
public:
	explicit Special(const SpecialDef& def);

	// Meaning by kind.
	Upgradable<float> effectStrength;
	Upgradable<float> effectStrength2;
	// Energy per use for one-shot kinds, per second for held and toggled kinds.
	Upgradable<float> energyUsage;
	// Cooldown recovery per second.
	Upgradable<float> restCharge;
	// The held or toggled effect is on.
	bool active = false;
	// 1 right after a use; ready at 0 or below.
	float cooldown = 0;
	// The kind's type name.
	std::string type;

	// The cooldown step: while positive it drops by restCharge x dt, unclamped.
	void comp(FightingObject* owner) override;
	// Appends a "Special" element with its type and the four statistics.
	void saveComponent(TiXmlElement* parent) override;
	// The special control was pressed; target is the fighter's current target.
	virtual void buttonDown(FightingObject* owner, CObject* target) = 0;
	// The special control was released.
	virtual void buttonUp(FightingObject*, CObject*) {}
	// The ability's own pictures in one split-screen view.
	virtual void draw(FightingObject*, int) {}
	// Prepares the ability for a battle: off and ready.
	virtual void reset(FightingObject* owner);
	// Ends whatever the ability has going when its fighter is disabled or the battle is over.
	virtual void end(FightingObject* owner);
	// The picture the fighter is to be drawn with, unturned, in place of its
	// own; null to draw it as usual.
	virtual SDL_Surface* getAppearance() { return nullptr; }

	bool ready() const { return cooldown <= 0; }

protected:
	// The kind's description, and its summary with the energy price when withDrain.
	void setTexts(const char* text, bool withDrain);
	// Enters the kind's strength statistics under their display names; a null name enters nothing.
	void addStrengthKeys(const char* first, const char* second);
	// A one-shot use: when ready and the owner's energy is above the price (or
	// at least the price when orEqual), starts the cooldown, charges the price
	// and answers true; otherwise changes nothing.
	bool useOnce(FightingObject* owner, bool orEqual);
	// The running cost of a held or toggled effect for one frame: charges
	// energyUsage x dt when the owner has that much, else switches the effect
	// off with the cooldown started and answers false.
	bool payWhileOn(FightingObject* owner);
	// The object when it is a fighter (a ship, drone or turret), else null.
	static FightingObject* asFighter(CObject* o);
};

// The special ability kind named by the record's type (compared exactly), or
// null for a name no kind has.
Special* makeSpecial(const SpecialDef& def);

#endif
