/*
 * Holds what every component shares: name, tier, cost, mass and picture, plus a text of statistics
 * built with printf formatting. It keeps a keyed list of upgradable statistics, from which
 * upgradeRandomly picks. For saving, newComponentElement writes the head attributes, and
 * linkWithStats then adds each statistic and attaches the element to its parent.
 */
#include "components/Component.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "components/ComponentDef.h"
#include "media/draw/ImageHandler.h"
#include "media/core/Video.h"

#include <tinyxml.h>

Component::Component() = default;

Component::Component(const std::string& name, int tier, int cost, float mass, const std::string& picFileName)
	: name(name), tier(tier), cost(cost), mass(mass), picFileName(picFileName)
{}

Component::Component(const ComponentDef& head) : Component(head.name, head.tier, head.cost, head.mass, head.picFileName)
{}

Component::~Component()
{
	delete[] statsText;
	// The picture is handed back to the image handler rather than freed here.
	if (pic)
		images.done(pic, 0);
}

void Component::upgradeRandomly(int count)
{
	// With nothing to upgrade, count is ignored.
	if (upgradables.empty())
		return;
	for (int i = 0; i < count; ++i) {
		// Each round picks any entry, so one statistic can be upgraded several times in one call.
		int k = std::rand() % int(upgradables.size());
		auto entry = upgradables.begin();
		std::advance(entry, k);
		entry->second->upgrade(-1);
	}
}

void Component::loadPicture()
{
	pic = images.load(picFileName, nullptr);
}

void Component::setStatsText(const char* format, ...)
{
	// The buffer is made once and reused; longer text is cut at StatsTextSize.
	if (!statsText)
		statsText = new char[StatsTextSize];
	va_list args;
	va_start(args, format);
	int written = std::vsnprintf(statsText, StatsTextSize, format, args);
	va_end(args);
	// On a formatting error the text is left empty.
	if (written < 0)
		statsText[0] = '\0';
}

void Component::addUpgradable(const std::string& key, UpgradableBase* statistic)
{
	upgradables.insert({key, statistic});
}

void Component::addUpgradables(const std::vector<NamedStat>& stats)
{
	for (const NamedStat& s : stats)
		addUpgradable(s.key, s.stat);
}

void Component::setKind(int type, bool isFixed)
{
	// Every kind set clears the shop mark.
	shopMark = false;
	fixed = isFixed;
	compType = type;
}

void Component::linkWithStats(TiXmlElement* parent, TiXmlElement* element, const std::vector<NamedStat>& stats)
{
	for (const NamedStat& s : stats)
		s.stat->save(element, s.key);
	// LinkEndChild hands the element to parent, which then owns it.
	parent->LinkEndChild(element);
}

TiXmlElement* Component::newComponentElement(const char* kind, const std::string* type) const
{
	TiXmlElement* element = new TiXmlElement(kind);
	element->SetAttribute("name", name);
	// The type attribute is written only when one is given.
	if (type)
		element->SetAttribute("type", *type);
	element->SetAttribute("tier", tier);
	element->SetAttribute("cost", cost);
	element->SetDoubleAttribute("mass", mass);
	element->SetAttribute("picFileName", picFileName);
	return element;
}

void Component::saveColour(TiXmlElement* element, const std::string& prefix, Uint32 pixel)
{
	Uint8 r = 0, g = 0, b = 0;
	// Without a screen format, the colour is saved as 0, 0, 0.
	if (screen)
		SDL_GetRGB(pixel, screen->format, &r, &g, &b);
	element->SetAttribute(prefix + "R", r);
	element->SetAttribute(prefix + "G", g);
	element->SetAttribute(prefix + "B", b);
}
