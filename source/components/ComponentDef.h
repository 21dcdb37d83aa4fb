#ifndef BRANTORA_COMPONENTS_COMPONENTDEF_H
#define BRANTORA_COMPONENTS_COMPONENTDEF_H

#include <string>

// The head of every component definition record: what all kinds of part
// have in common, as read from a component element.
struct ComponentDef {
	std::string name;
	int tier = 0;
	int cost = 0;
	float mass = 0;
	std::string picFileName;

	ComponentDef() = default;
	ComponentDef(const std::string& name, int tier, int cost, float mass, const std::string& picFileName)
		: name(name), tier(tier), cost(cost), mass(mass), picFileName(picFileName)
	{}
};

#endif
