#ifndef BRANTORA_COMPONENTS_COMPONENT_H
#define BRANTORA_COMPONENTS_COMPONENT_H

#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "components/ComponentType.h"
#include "components/Upgradable.h"

class FightingObject;
class TiXmlElement;
struct ComponentDef;

// The base of every part a fighter carries: engine, boosters, hull, reactor,
// shield generator, radar, stealth device, special ability and weapon. It holds
// what all parts share and a registry of the part's upgradeable statistics.
//
// A subclass constructor, in this order: builds the base from its record's
// head, copies its statistics, calls loadPicture(), sets `description`, calls
// setStatsText() with its summary, sets `shopMark`, `fixed` and `compType`,
// and enters its statistics with addUpgradable(). The base destructor frees
// `statsText` and gives `pic` back to the image cache, so subclasses do neither.
class Component {
public:
	enum { StatsTextSize = 200 };

	std::string name;
	SDL_Surface* pic = nullptr;
	int tier = 0;
	int cost = 0;
	float mass = 0;
	std::string picFileName;
	std::string description;
	// StatsTextSize chars made with new[], terminating zero included; null
	// until the subclass fills it.
	char* statsText = nullptr;
	bool fixed = false;
	int compType = -1;
	bool shopMark = false;
	// The part's statistics by key; they are fields of the subclass and are not owned here.
	std::map<std::string, UpgradableBase*> upgradables;

	Component();
	Component(const std::string& name, int tier, int cost, float mass, const std::string& picFileName);
	explicit Component(const ComponentDef& head);
	virtual ~Component();

	Component(const Component&) = delete;
	Component& operator=(const Component&) = delete;

	// The part's work for one frame on behalf of the fighter that carries it.
	virtual void comp(FightingObject* owner) = 0;
	// Appends the part's component element as the last child of parent.
	virtual void saveComponent(TiXmlElement* parent) = 0;

	// Spends count random level-ups on the registered statistics.
	void upgradeRandomly(int count);

protected:
	// Takes `pic` from the image cache by `picFileName`.
	void loadPicture();
	// Makes `statsText` and prints the summary into it, shortened to fit.
	void setStatsText(const char* format, ...) __attribute__((format(printf, 2, 3)));
	// Enters a statistic under key; a key already present keeps its first entry.
	void addUpgradable(const std::string& key, UpgradableBase* statistic);

	// A statistic under the key it is registered or saved by.
	struct NamedStat {
		const char* key;
		UpgradableBase* stat;
	};
	// Enters each statistic under its key, in the order given.
	void addUpgradables(const std::vector<NamedStat>& stats);
	// shopMark false, and the subclass's kind number and fixed flag.
	void setKind(int type, bool isFixed);
	// Gives element the statistics as Upgradable children in the order
	// given, then links it as the last child of parent.
	static void linkWithStats(TiXmlElement* parent, TiXmlElement* element, const std::vector<NamedStat>& stats);

	// For saveComponent: a new component element named kind holding the
	// common attributes in their order, name, type (when given), tier, cost,
	// mass, picFileName. The caller adds the rest and links it to the parent.
	TiXmlElement* newComponentElement(const char* kind, const std::string* type = nullptr) const;
	// Writes a pixel value of the screen's format as the attributes prefix +
	// "R", "G", "B" (0 to 255 each).
	static void saveColour(TiXmlElement* element, const std::string& prefix, Uint32 pixel);
};

#endif
