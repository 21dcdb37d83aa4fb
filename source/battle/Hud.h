#ifndef BRANTORA_BATTLE_HUD_H
#define BRANTORA_BATTLE_HUD_H

#include <SDL.h>

#include <cstddef>

#include "media/text/Typerra.h"

class FightingObject;

// The head-up display of every view: distress circles, the radar display
// (the human ships' radar step), arrows to fighters beyond the view, the
// objective markers, the hull, shield and energy bars, the stealth gauge,
// the status lamps and the speed.
void drawIndicators(int numViews, FightingObject** focus, SDL_Rect* views);
// Each player's radar target box in a corner of the player's view.
void drawTargetInfo(int numViews, SDL_Rect* views);
// Each player's radar cross-hair on the radar's target, led by the radar's
// precision against the target's motion.
void drawRadarTargets(int numViews, SDL_Rect* views);
// Every player's message queue in the lower left of the player's view: the
// oldest line counts down and goes, the next one then starts its time.
void drawPlayerMessages();
// The battle's global messages centred below the top of the screen, each
// going when its own time is up.
void drawGlobalMessages();

// Glyph callbacks: the text centred on the pen's start x; the same with
// every glyph bobbing up and down by up to 20 px in a wave over the text.
void Typerra_spreadingCenter(int& x, int& y, Typerra::AnimData& data);
void Typerra_wavyCenter(int& x, int& y, Typerra::AnimData& data);

// The arrow picture of a team: NULL outside the arrows that the battle's
// set-up made (one in game mode 0, else topTeam + 2).
SDL_Surface* getTeamArrow(int team);

// Empties the HUD's kept pictures (turned arrows and rendered texts); at
// each battle's start and end, and at shutdown.
void resetHudCaches();
// The bytes of the turned arrows kept now; they fill up to one per team,
// 5-degree heading and 0.1 scale step seen.
size_t hudArrowBytes();
// Keeps the HUD's pictures between frames (the default) or makes every one
// afresh as it is drawn.
void setHudCaching(bool on);
bool hudCaching();

#endif
