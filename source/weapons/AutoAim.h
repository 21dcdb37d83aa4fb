#ifndef BRANTORA_WEAPONS_AUTOAIM_H
#define BRANTORA_WEAPONS_AUTOAIM_H

class CObject;
class FightingObject;

// How far ahead of a moving target a shot is aimed, in seconds of its flight.
extern const float autoAimLead;

// The heading (degrees) of a shot from the muzzle point (x, y) whose weapon
// points along `heading`: turned toward the point a moving target will
// reach, taken at its image nearest the muzzle, when that point lies within
// the owner's auto-aim cone (half-widths of 11.25, 22.5 and 45 degrees for
// levels 1 to 3, the edge included). The turned heading lies in -180 to 180.
// Without an owner or a target, at any other level, or outside the cone, the
// heading is kept.
float getAutoAimDirection(FightingObject* owner, CObject* target, float heading, float x, float y);

#endif
