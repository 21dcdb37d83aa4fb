/*
 * Shows each player's control bindings inside that player's view, over a tinted snapshot of the
 * screen, until endsScreen ends the loop. controlsTitle and controlsTexts lay the texts out as
 * ScreenText values, and the loop only draws them each frame. A player with a joystick gets axis
 * and button rows; one without gets the ten keyboard rows. Every text's box is the tinted plate
 * clipped to the view.
 */
#include "frontend/ShowControls.h"

#include <algorithm>
#include <string>

#include "battle/HumanPlayer.h"
#include "frontend/ScreenEnd.h"
#include "frontend/TintedPlate.h"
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

// Where the columns stand in a view: the keyboard rows' labels end at
// keyLabelRight and their keys begin at keyX; the joystick rows' labels end
// at joyLabelRight and their buttons begin at buttonX. The axis rows take
// the first four lines of the keyboard rows, the button rows the six below.
const int keyLabelRight = 206, keyX = 238;
const int joyLabelRight = 365, buttonX = 405;
// The button rows start four rows down, at y 68 + 112 = 180, so the ten joystick rows sit on the
// same lines as the ten keyboard rows.
const int firstRowY = 68, firstButtonY = firstRowY + 4 * RowPitch;

// The part of the plate within the view.
SDL_Rect plateIn(const SDL_Rect& v)
{
	const SDL_Rect p = tintedPlate(screen->w, screen->h);
	// Intersects plate and view; a view clear of the plate gives zero width or height. Example:
	// plate {20, 40, 760, 400} and view {400, 0, 400, 480} give {400, 40, 380, 400}.
	const int x1 = std::max<int>(p.x, v.x), y1 = std::max<int>(p.y, v.y);
	const int x2 = std::min(p.x + p.w, v.x + v.w), y2 = std::min(p.y + p.h, v.y + v.h);
	return {Sint16(x1), Sint16(y1), Uint16(std::max(0, x2 - x1)), Uint16(std::max(0, y2 - y1))};
}

SDL_Surface* tintedCopy()
{
	// The copy is taken once, so the overview stands over the frame shown when it opened. If the
	// copy fails, this returns null and the loop draws the texts over the old screen without
	// clearing it.
	SDL_Surface* copy = SDL_DisplayFormat(screen);
	if (!copy)
		return nullptr;
	tintWithPlate(copy);
	return copy;
}

void addKeyboardRows(std::vector<ScreenText>& texts, const HumanPlayer& player, const SDL_Rect& v)
{
	const SDL_Rect box = plateIn(v);
	for (int j = 0; j < Rows; ++j) {
		// Example: the last row, j = 9, lies at v.y + 68 + 252 = v.y + 320.
		const int y = v.y + firstRowY + RowPitch * j;
		texts.push_back({&RS20Font, labels[j], v.x + keyLabelRight, y, ScreenText::ToRight, box});
		texts.push_back({&RS20Font, SDL_GetKeyName(player.*keys[j]), v.x + keyX, y, ScreenText::FromLeft, box});
	}
}

void addJoystickRows(std::vector<ScreenText>& texts, const HumanPlayer& player, const SDL_Rect& v, const char* name)
{
	const SDL_Rect box = plateIn(v);
	for (int j = 0; j < 4; ++j)
		texts.push_back({&RS20Font, std::string(labels[j]) + "   " + axes[j], v.x + joyLabelRight,
			v.y + firstRowY + RowPitch * j, ScreenText::ToRight, box});
	for (int j = 0; j < 6; ++j) {
		const int y = v.y + firstButtonY + RowPitch * j;
		texts.push_back({&RS20Font, labels[j + 4], v.x + joyLabelRight, y, ScreenText::ToRight, box});
		// Button rows pair labels 4..9 with the buttons table, index by index.
		texts.push_back({&RS20Font, std::to_string(player.*buttons[j]), v.x + buttonX, y, ScreenText::FromLeft, box});
	}
	// The joystick's name sits at a fixed y of 420 in the view, below the last button row at 320.
	texts.push_back({&RS20Font, name, v.x + 40, v.y + 420, ScreenText::FromLeft, box});
}

} // namespace

ScreenText controlsTitle()
{
	// The band spans the full width, from the top of the screen down to the plate's top.
	const SDL_Rect band = {0, 0, Uint16(screen->w), Uint16(tintedPlate(screen->w, screen->h).y)};
	return {&RS20Font, "CONTROLS", screen->w / 2, 6, ScreenText::Centred, band};
}

std::vector<ScreenText> controlsTexts(const HumanPlayer& player, const SDL_Rect& view, const char* joystickName)
{
	std::vector<ScreenText> texts;
	// An empty name shows as Unnamed Player, centred at x 243 of the view.
	texts.push_back({&RS20Font, player.name.empty() ? "Unnamed Player" : player.name, view.x + 243, view.y + 39,
		ScreenText::Centred, plateIn(view)});
	// An empty joystick name still selects the joystick rows; only null selects the keyboard rows.
	if (joystickName)
		addJoystickRows(texts, player, view, joystickName);
	else
		addKeyboardRows(texts, player, view);
	return texts;
}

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
		drawScreenText(controlsTitle());
		for (int p = 0; p < count; ++p) {
			// A null player is skipped. Without views, no player is drawn, only the title.
			if (!players[p] || !views)
				continue;
			const HumanPlayer& player = *players[p];
			const char* stick = nullptr;
			if (player.joystick) {
				const char* name = SDL_JoystickName(SDL_JoystickIndex(player.joystick));
				// A joystick without a name is given an empty one, so it still gets its joystick
				// rows.
				stick = name ? name : "";
			}
			for (const ScreenText& t : controlsTexts(player, views[p], stick))
				drawScreenText(t);
		}
		SDL_Flip(screen);
		timer.stop();
		timer.delay();
	}
	if (copy)
		SDL_FreeSurface(copy);
}
