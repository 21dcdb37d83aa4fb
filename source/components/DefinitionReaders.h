#ifndef BRANTORA_COMPONENTS_DEFINITIONREADERS_H
#define BRANTORA_COMPONENTS_DEFINITIONREADERS_H

#include "components/BoostersDef.h"
#include "components/EngineDef.h"
#include "components/HullDef.h"
#include "components/RadarDef.h"
#include "components/ReactorDef.h"
#include "components/ShieldGenDef.h"
#include "components/SpecialDef.h"
#include "components/StealthDef.h"
#include "components/WeaponDef.h"

class TiXmlElement;

// Readers of the component element, one per kind. Each takes the element
// (not null) and returns the filled record, or throws std::runtime_error at
// the first missing item: "Error loading <kind>" for an attribute, or the
// messages of Upgradable<T>::load for a statistic. Colours are mapped with the
// pixel format of the video surface `screen`, which must be set first.
BoostersDef getBoostersDef(TiXmlElement* element);
EngineDef getEngineDef(TiXmlElement* element);
HullDef getHullDef(TiXmlElement* element);
RadarDef getRadarDef(TiXmlElement* element);
ReactorDef getReactorDef(TiXmlElement* element);
ShieldGenDef getShieldGenDef(TiXmlElement* element);
StealthDef getStealthDef(TiXmlElement* element);
SpecialDef getSpecialDef(TiXmlElement* element);
WeaponDef getWeaponDef(TiXmlElement* element);

#endif
