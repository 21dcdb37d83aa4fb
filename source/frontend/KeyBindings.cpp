#include "frontend/KeyBindings.h"

#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "battle/Startup.h"
#include "frontend/Popup.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/Quillo.h"
#include "media/input/GameButtons.h"
#include "media/input/TNJoystickCalls.h"
#include "media/text/Fonts.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const controlPath = "pics/control.png";
const char* const checkMarkPath = "pics/checkMark.png";
// The size of the shipped control picture: the layout keeps to it when the
// picture cannot be read.
const int pictureW = 490;
const int pictureH = 486;
const int rowStep = 28;
const Uint32 promptBoxColour = 0x333333;
// Pixels a key's name keeps from the edges of its cell.
const int cellRoom = 4;

// The bindings in the order of the screen's rows.
SDLKey HumanPlayer::*const keyRows[] = {
	&HumanPlayer::keyUp,
	&HumanPlayer::keyDown,
	&HumanPlayer::keyLeft,
	&HumanPlayer::keyRight,
	&HumanPlayer::keyWeapon1,
	&HumanPlayer::keyWeapon2,
	&HumanPlayer::keyBoost,
	&HumanPlayer::keySpecial,
	&HumanPlayer::keyRadar,
	&HumanPlayer::keyReactor,
};
int HumanPlayer::*const axisRows[] = {&HumanPlayer::joyAxisX, &HumanPlayer::joyAxisY};
int HumanPlayer::*const buttonRows[] = {
	&HumanPlayer::joyWeapon1,
	&HumanPlayer::joyWeapon2,
	&HumanPlayer::joyWeapon3,
	&HumanPlayer::joySpecial,
	&HumanPlayer::joyReactor,
	&HumanPlayer::joyRadar,
};

// The cells of the rows, relative to the picture: a click in one assigns
// its row, and its key, axis or button stands in it.
SDL_Rect keyCell(int row)
{
	return {169, Sint16(124 + rowStep * row), 142, 27};
}
SDL_Rect axisCell(int axis)
{
	return {334, Sint16(128 + rowStep * axis), 142, 27};
}
SDL_Rect buttonCell(int button)
{
	return {334, Sint16(236 + rowStep * button), 142, 27};
}

// A rectangle of the control picture, on the screen.
SDL_Rect onScreen(const SDL_Rect& r, int x0, int y0)
{
	return {Sint16(x0 + r.x), Sint16(y0 + r.y), r.w, r.h};
}

// What an assignment waits for.
enum class Input { Key, Axis, Button };

// SDL's name of a key; a number outside SDL's table is an unknown key (SDL
// would read beyond its table for it).
const char* keyName(int key)
{
	if (key < 0 || key >= SDLK_LAST)
		return "unknown key";
	return SDL_GetKeyName(SDLKey(key));
}

// Switches joystick events on or off. SDL drops every pending event when it
// is told, so it is told only of a change.
void setJoystickEvents(int state)
{
	if (SDL_JoystickEventState(SDL_QUERY) != state)
		SDL_JoystickEventState(state);
}

class ControlsScreen {
public:
	explicit ControlsScreen(HumanPlayer* player);
	~ControlsScreen();
	ControlsScreen(const ControlsScreen&) = delete;
	ControlsScreen& operator=(const ControlsScreen&) = delete;

	void run();

private:
	bool joystickMode() const { return player->joystick && SDL_NumJoysticks() > 0; }
	// The stored mouse position lies in the area, relative to the picture.
	bool at(int x1, int y1, int x2, int y2) const { return mouseAt(x0 + x1, y0 + y1, x0 + x2, y0 + y2); }
	bool at(const SDL_Rect& r) const { return at(r.x, r.y, r.x + r.w, r.y + r.h); }
	void readEvents();
	void onPress();
	bool pressKeyRow();
	bool pressJoystickRow();
	void toggleJoystick();
	void switchJoystick(int index);
	// The number, key or axis pressed next, or -1 when the wait is cancelled.
	int waitFor(Input input, const char* prompt) const;
	void draw();
	void drawCheckMark(int x, int y);

	HumanPlayer* player;
	SDL_Surface* picture;
	SDL_Surface* checkMark;
	int x0, y0;
	int joyIndex;
	int eventState;
	bool done = false;
};

ControlsScreen::ControlsScreen(HumanPlayer* p)
	: player(p), picture(IMG_Load(controlPath)), checkMark(images.load(checkMarkPath, nullptr)),
	  x0(400 - (picture ? picture->w : pictureW) / 2), y0(240 - (picture ? picture->h : pictureH) / 2),
	  joyIndex(p->joystick ? TN::joystickCalls().index(p->joystick) : 0), eventState(SDL_JoystickEventState(SDL_QUERY))
{
	if (joyIndex < 0)
		joyIndex = 0;
	setJoystickEvents(SDL_ENABLE);
}

ControlsScreen::~ControlsScreen()
{
	if (picture)
		SDL_FreeSurface(picture);
	images.done(checkMarkPath, 0);
	// Back as it was: a joystick player's events must keep coming in battle.
	setJoystickEvents(eventState);
}

void ControlsScreen::run()
{
	for (int frame = 0; !done; ++frame) {
		timer.start();
		frameHook("controls", frame);
		readEvents();
		draw();
		timer.stop();
		timer.delay();
	}
}

void ControlsScreen::readEvents()
{
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
		if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && escapeButton.checkDown(event)))
			std::exit(0);
		if (event.type == SDL_MOUSEBUTTONDOWN)
			onPress();
	}
}

void ControlsScreen::onPress()
{
	SDL_GetMouseState(&mx, &my);
	if (pressKeyRow() || pressJoystickRow())
		return;
	const int sticks = SDL_NumJoysticks();
	if (at(29, 418, 46, 435)) {
		if (sticks > 0)
			toggleJoystick();
	} else if (at(199, 418, 216, 435)) {
		player->controlStyle = player->controlStyle == 0 ? 1 : 0;
	} else if (at(7, 457, 27, 484)) {
		if (joyIndex > 0)
			switchJoystick(joyIndex - 1);
	} else if (at(468, 457, 488, 484)) {
		if (joyIndex < sticks - 1)
			switchJoystick(joyIndex + 1);
	} else if (at(6, 7, 77, 39)) {
		done = true;
	}
}

bool ControlsScreen::pressKeyRow()
{
	if (joystickMode())
		return false;
	for (int r = 0; r < int(sizeof keyRows / sizeof keyRows[0]); ++r) {
		if (!at(keyCell(r)))
			continue;
		const int key = waitFor(Input::Key, "Press a key to assign");
		if (key >= 0)
			player->*keyRows[r] = SDLKey(key);
		return true;
	}
	return false;
}

bool ControlsScreen::pressJoystickRow()
{
	if (!joystickMode())
		return false;
	for (int a = 0; a < 2; ++a) {
		if (!at(axisCell(a)))
			continue;
		char prompt[32];
		std::snprintf(prompt, sizeof prompt, "Press the %s axis", a == 0 ? "X" : "Y");
		const int axis = waitFor(Input::Axis, prompt);
		if (axis >= 0)
			player->*axisRows[a] = axis;
		return true;
	}
	for (int b = 0; b < int(sizeof buttonRows / sizeof buttonRows[0]); ++b) {
		if (!at(buttonCell(b)))
			continue;
		const int button = waitFor(Input::Button, "Press a button to assign");
		if (button >= 0)
			player->*buttonRows[b] = button;
		return true;
	}
	return false;
}

void ControlsScreen::toggleJoystick()
{
	if (player->joystick) {
		SDL_JoystickClose(player->joystick);
		player->joystick = nullptr;
		return;
	}
	// A joystick that does not open leaves the player on the keyboard.
	player->joystick = SDL_JoystickOpen(joyIndex);
}

void ControlsScreen::switchJoystick(int index)
{
	joyIndex = index;
	if (player->joystick)
		SDL_JoystickClose(player->joystick);
	player->joystick = SDL_JoystickOpen(joyIndex);
}

int ControlsScreen::waitFor(Input input, const char* prompt) const
{
	const SDL_Rect& b = keyBindingPromptBox;
	QLO_RectFilled(screen, b.x, b.y, Sint16(b.x + b.w), Sint16(b.y + b.h), promptBoxColour);
	drawScreenText(keyBindingPrompt(prompt));
	SDL_Flip(screen);
	for (int frame = 0;; ++frame) {
		timer.start();
		frameHook("controls-assign", frame);
		SDL_Event event;
		int got = -2;
		while (got == -2 && SDL_PollEvent(&event)) {
			switch (event.type) {
			case SDL_QUIT: std::exit(0);
			case SDL_MOUSEBUTTONDOWN: got = -1; break;
			case SDL_KEYDOWN:
				if (escapeButton.checkDown(event))
					got = -1;
				else if (input == Input::Key)
					got = event.key.keysym.sym;
				break;
			case SDL_JOYAXISMOTION:
				if (input == Input::Axis && event.jaxis.which == joyIndex)
					got = event.jaxis.axis;
				break;
			case SDL_JOYBUTTONDOWN:
				if (input == Input::Button && event.jbutton.which == joyIndex)
					got = event.jbutton.button;
				break;
			default: break;
			}
		}
		timer.stop();
		if (got != -2)
			return got;
		timer.delay();
	}
}

void ControlsScreen::drawCheckMark(int x, int y)
{
	if (checkMark)
		QLO_Draw(checkMark, screen, Sint16(x0 + x), Sint16(y0 + y));
}

void ControlsScreen::draw()
{
	if (picture)
		QLO_Draw(picture, screen, Sint16(x0), Sint16(y0));
	else
		SDL_FillRect(screen, nullptr, SDL_MapRGB(RGB_getFormat(), 0, 0, 0));
	const int sticks = SDL_NumJoysticks();
	const char* stick = nullptr;
	if (sticks > 0) {
		if (joyIndex >= sticks)
			joyIndex = 0;
		const char* name = SDL_JoystickName(joyIndex);
		stick = name ? name : "";
	}
	if (joystickMode())
		drawCheckMark(30, 419);
	QLO_Rect(screen, Sint16(x0 + 199), Sint16(y0 + 418), Sint16(x0 + 216), Sint16(y0 + 435),
		SDL_MapRGB(RGB_getFormat(), 0, 0, 0));
	if (player->controlStyle == 0)
		drawCheckMark(200, 419);
	for (const ScreenText& t : keyBindingTexts(*player, x0, y0, joystickMode(), stick))
		drawScreenText(t);
	SDL_Flip(screen);
}

// A key's name or a button's number centred in its cell; one too wide for
// the cell in the rows' font is set in the smaller one.
ScreenText cellText(const std::string& name, const SDL_Rect& cell)
{
	const int middle = cell.x + cell.w / 2;
	if (RS20Font.textWidth(name.c_str()) <= cell.w - 2 * cellRoom)
		return {&RS20Font, name, middle, cell.y + 4, ScreenText::Centred, cell};
	return {&RB14Font, name, middle, cell.y + 7, ScreenText::Centred, cell};
}

void addJoystickCells(std::vector<ScreenText>& texts, const HumanPlayer& player, int x0, int y0)
{
	for (int a = 0; a < 2; ++a)
		texts.push_back({&RS20Font, "Axis " + std::to_string(player.*axisRows[a]), x0 + 405, y0 + 128 + rowStep * a,
			ScreenText::Centred, onScreen(axisCell(a), x0, y0)});
	for (int b = 0; b < int(sizeof buttonRows / sizeof buttonRows[0]); ++b)
		texts.push_back(cellText(std::to_string(player.*buttonRows[b]), onScreen(buttonCell(b), x0, y0)));
}

void addKeyCells(std::vector<ScreenText>& texts, const HumanPlayer& player, int x0, int y0)
{
	for (int r = 0; r < int(sizeof keyRows / sizeof keyRows[0]); ++r)
		texts.push_back(cellText(keyName(player.*keyRows[r]), onScreen(keyCell(r), x0, y0)));
}

} // namespace

const SDL_Rect keyBindingPromptBox = {220, 200, 360, 200};

ScreenText keyBindingPrompt(const char* prompt)
{
	const SDL_Rect& b = keyBindingPromptBox;
	return {&RS20Font, prompt, b.x + 30, b.y + 50, ScreenText::FromLeft, b};
}

std::vector<ScreenText> keyBindingTexts(
	const HumanPlayer& player, int x0, int y0, bool joystickMode, const char* joystickName)
{
	const SDL_Rect whole = onScreen({0, 0, pictureW, pictureH}, x0, y0);
	std::vector<ScreenText> texts;
	if (joystickName)
		texts.push_back({&RS20Font, joystickName, x0 + 30, y0 + 459, ScreenText::FromLeft, whole});
	if (joystickMode)
		addJoystickCells(texts, player, x0, y0);
	else
		addKeyCells(texts, player, x0, y0);
	// The style box's label, in the smaller font that fits beside the box.
	texts.push_back({&RB14Font, "Use Natural Style controls", x0 + 225, y0 + 420, ScreenText::FromLeft, whole});
	texts.push_back({&RS20Font, player.name.empty() ? "Unnamed Player" : player.name, x0 + 243, y0 + 59,
		ScreenText::Centred, onScreen({133, 44, 220, 36}, x0, y0)});
	return texts;
}

void controls(HumanPlayer* player)
{
	if (!player)
		return;
	ControlsScreen(player).run();
}

void chooseControls()
{
	if (env.players && env.players[0])
		env.players[0]->controlStyle = 0;
}
