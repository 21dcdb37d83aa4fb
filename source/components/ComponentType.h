#ifndef BRANTORA_COMPONENTS_COMPONENTTYPE_H
#define BRANTORA_COMPONENTS_COMPONENTTYPE_H

// The kind numbers of components (Component::compType). They choose the slot
// a part goes into in a fighter and the shop cell that accepts it; 1, 4 and 5
// belong to no kind.
enum ComponentType {
	COMP_REACTOR = 0,
	COMP_SHIELDGEN = 2,
	COMP_ENGINE = 3,
	COMP_BOOSTERS = 6,
	COMP_RADAR = 7,
	COMP_HULL = 8,
	COMP_STEALTH = 9,
	COMP_SPECIAL = 10,
	COMP_WEAPON = 11,
};

#endif
