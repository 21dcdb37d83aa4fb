#ifndef BRANTORA_COMPONENTS_UPGRADABLE_H
#define BRANTORA_COMPONENTS_UPGRADABLE_H

#include <climits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <tinyxml.h>

#include "media/core/Helpers.h"

// What every upgradeable statistic shares, whatever its number type: the
// price of a level, the highest level and the current level. Components keep
// a registry of their statistics through this base. Statistics are fields of
// records and components and are never deleted through this base.
class UpgradableBase {
public:
	int upgradeCost;
	int maxLevel;
	int level;

	UpgradableBase(int upgradeCost, int maxLevel, int level)
		: upgradeCost(upgradeCost), maxLevel(maxLevel), level(level)
	{}

	// Ends a temporary override, bringing back the value it replaced.
	virtual void reset() = 0;
	// n < 0: one level up (nothing at the top); n >= 0: to level n, at most maxLevel.
	virtual void upgrade(int n) = 0;
	// Appends <Upgradable name=key .../> with the stored attributes to parent.
	virtual void save(TiXmlElement* parent, const std::string& key) const = 0;

protected:
	~UpgradableBase() = default;
	UpgradableBase(const UpgradableBase&) = default;
	UpgradableBase& operator=(const UpgradableBase&) = default;
};

// An upgradeable statistic: a value on the line from `min` at level 0 to `max`
// at `maxLevel`, with a temporary override that power-ups set and reset.
// T is float or int.
template <typename T>
class Upgradable : public UpgradableBase {
	static_assert(std::is_same<T, float>::value || std::is_same<T, int>::value, "Upgradable<T> is for float or int");

public:
	T value = 0;
	T savedValue = 0;
	bool temporary = false;
	T min = 0;
	T max = 0;

	Upgradable() : UpgradableBase(100, 10, 0) {}

	T get() const { return value; }

	void set(T v)
	{
		value = v;
		temporary = false;
	}

	void setTemp(T v)
	{
		if (!temporary)
			savedValue = value;
		value = v;
		temporary = true;
	}

	void reset() override
	{
		if (temporary)
			value = savedValue;
		temporary = false;
	}

	void upgrade(int n) override
	{
		int target;
		if (n < 0) {
			if (level >= maxLevel)
				return;
			target = level + 1;
		} else {
			target = n > maxLevel ? maxLevel : n;
		}
		level = target;
		set(getValueAtLevel(target));
	}

	T getValueAtLevel(int L) const
	{
		if (maxLevel == 0)
			return min;
		if constexpr (std::is_same<T, float>::value) {
			return min + ((max - min) * L) / maxLevel;
		} else {
			// The span is taken wide so that extreme stored values cannot overflow it.
			float v = float(min) + (float((long long)max - min) * float(L)) / float(maxLevel);
			// A level far beyond maxLevel in a stored file must not overflow the conversion.
			if (!(v > float(INT_MIN)))
				return INT_MIN;
			if (!(v < float(INT_MAX)))
				return INT_MAX;
			return int(v);
		}
	}

	// Appends <Upgradable name=key min max upgradeCost maxLevel level/> to parent.
	void save(TiXmlElement* parent, const std::string& key) const override
	{
		TiXmlElement* element = new TiXmlElement("Upgradable");
		element->SetAttribute("name", key);
		if constexpr (std::is_same<T, float>::value) {
			element->SetDoubleAttribute("min", min);
			element->SetDoubleAttribute("max", max);
		} else {
			element->SetAttribute("min", min);
			element->SetAttribute("max", max);
		}
		element->SetAttribute("upgradeCost", upgradeCost);
		element->SetAttribute("maxLevel", maxLevel);
		element->SetAttribute("level", level);
		parent->LinkEndChild(element);
	}

	// Fills the statistic from the first <Upgradable name=key> child of
	// element. The attributes are read in the order min, max, upgradeCost,
	// maxLevel, level; the read stops quietly at the first missing one, and
	// only a complete read sets the value to the level's value.
	void load(TiXmlElement* element, const std::string& key)
	{
		TiXmlElement* child = element->FirstChildElement("Upgradable");
		if (!child)
			throw std::runtime_error("Upgradable::load() found no Upgradable element.");
		for (; child; child = child->NextSiblingElement("Upgradable")) {
			const char* name = child->Attribute("name");
			if (name && key == name)
				break;
		}
		if (!child)
			throw std::runtime_error("Upgradable::load() found no Upgradable element named " + key);

		const char* text;
		if (!(text = child->Attribute("min")))
			return;
		min = parse(text);
		if (!(text = child->Attribute("max")))
			return;
		max = parse(text);
		if (!(text = child->Attribute("upgradeCost")))
			return;
		upgradeCost = toInt(text);
		if (!(text = child->Attribute("maxLevel")))
			return;
		maxLevel = toInt(text);
		if (!(text = child->Attribute("level")))
			return;
		level = toInt(text);
		set(getValueAtLevel(level));
	}

private:
	static T parse(const char* text)
	{
		if constexpr (std::is_same<T, float>::value)
			return toFloat(text);
		else
			return toInt(text);
	}
};

#endif
