#include "frontend/ShowControls.h"


#include "battle/HumanPlayer.h"
#include "frontend/ScreenEnd.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"
#include "media/text/Fonts.h"

namespace {

const int Rows = 10;
const int RowPitch = 28;

const char* const labels[Rows] = {"Forward", "Brake", "Turn Left", "Turn Right", "Fire Weap1", "Fire Weap2",
	"Fire Weap3", "Use Special", "Toggle Radar", "Toggle Reactor"};

// Key bindings in the order of the labels.
SDLKey HumanPlayer::*const keys[Rows] = {&HumanPlayer::keyUp, &HumanPlayer::keyDown, &HumanPlayer::keyLeft,
	&HumanPlayer::keyRight, &HumanPlayer::keyWeapon1, &HumanPlayer::keyWeapon2, &HumanPlayer::keyBoost,
	&HumanPlayer::keySpecial, &HumanPlayer::keyRadar, &HumanPlayer::keyReactor};

// Joystick buttons of the six button rows.
int HumanPlayer::*const buttons[6] = {&HumanPlayer::joyWeapon1, &HumanPlayer::joyWeapon2, &HumanPlayer::joyWeapon3,
	&HumanPlayer::joySpecial, &HumanPlayer::joyReactor, &HumanPlayer::joyRadar};

const char* const axes[4] = {"Joy Y-axis", "Joy Y-axis", "Joy X-axis", "Joy X-axis"};

SDL_Surface* tintedCopy()
{
	SDL_Surface* copy = SDL_DisplayFormat(screen);
	if (!copy)
		return nullptr;
	QLO_RectFilledBlend(copy, 0, 0, Sint16(copy->w), Sint16(copy->h), SDL_MapRGB(copy->format, 0, 0, 255), 100);
	QLO_RectFilledBlend(
		copy, 30, 30, Sint16(copy->w - 31), Sint16(copy->h - 31), SDL_MapRGB(copy->format, 0, 0, 0), 200);
	return copy;
}

void drawKeyboard(const HumanPlayer& player, const SDL_Rect& v)
{
	for (int j = 0; j < Rows; ++j) {
		const int y = v.y + 68 + RowPitch * j;
		RS20Font.drawRight(v.x + 198, y, "%s", labels[j]);
		RS20Font.draw(v.x + 238, y, "%s", SDL_GetKeyName(player.*keys[j]));
	}
}

// The four axis rows, then the six button rows on the lines below them.
void drawJoystick(const HumanPlayer& player, const SDL_Rect& v)
{
	const char* name = SDL_JoystickName(SDL_JoystickIndex(player.joystick));
	RS20Font.draw(v.x + 30, v.y + 439, "%s", name ? name : "");
	for (int j = 0; j < 4; ++j)
		RS20Font.drawRight(v.x + 365, v.y + 180 + RowPitch * j, "%s   %s", labels[j], axes[j]);
	for (int j = 0; j < 6; ++j) {
		const int y = v.y + 180 + RowPitch * (j + 4);
		RS20Font.drawRight(v.x + 365, y, "%s", labels[j + 4]);
		RS20Font.draw(v.x + 405, y, "%d", player.*buttons[j]);
	}
}

} // namespace

void showControls(HumanPlayer** players, int count, SDL_Rect* views)
{
	SDL_Surface* copy = tintedCopy();
	bool done = false;
	for (int frame = 0; !done; ++frame) {
		timer.start();
		frameHook("controls", frame);
		SDL_Event event;
		while (SDL_PollEvent(&event))
			if (endsScreen(event))
				done = true;
		if (copy)
			QLO_Draw(copy, screen, 0, 0);
		RS20Font.drawCenter(screen->w / 2, 6, "CONTROLS");
		for (int p = 0; p < count; ++p) {
			if (!players[p] || !views)
				continue;
			const HumanPlayer& player = *players[p];
			const SDL_Rect& v = views[p];
			if (player.joystick)
				drawJoystick(player, v);
			else
				drawKeyboard(player, v);
			RS20Font.drawCenter(
				v.x + 243, v.y + 39, "%s", player.name.empty() ? "Unnamed Player" : player.name.c_str());
		}
		SDL_Flip(screen);
		timer.stop();
		timer.delay();
	}
	if (copy)
		SDL_FreeSurface(copy);
}
