/*
 * Lets each human player turn the two weapons of their ship, each in their own view, until all
 * players are ready or the screen is ended. Each player among the first four who has a ship gets
 * an Editor. The Editor holds the selected slot, the ready flag and an enlarged ship picture.
 * Every event goes to every editor through that player's button mapping. Up and down are read as
 * held on each frame to turn the selected weapon. The editors' pictures and the shared turret and
 * barrel pictures are freed after the loop.
 */
#include "frontend/RotateWeapons.h"

#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/HeldControls.h"
#include "battle/HumanPlayer.h"
#include "frontend/ScreenEnd.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"
#include "media/text/Fonts.h"
#include "weapons/WeaponBase.h"

namespace {

// Degrees a held up or down turns the selected weapon per frame; the wrap below keeps each
// direction turned here within 0 to 359.
const int Step = 5;
// A reading of axis 1 at or beyond this, in either direction, counts as up or down held; smaller
// deflections are ignored.
const int StickThreshold = 3201;

struct Editor {
	HumanPlayer* human;
	// While true this player's weapon no longer turns; SpecialDown switches it back off.
	bool ready = false;
	// 1 or 2, 0 with no weapon.
	int selected = 0;
	// The ship's picture turned and scaled up.
	SDL_Surface* big = nullptr;
};

FightingObject* shipOf(const Editor& e)
{
	return e.human->object;
}

WeaponBase* weapon(const Editor& e, int slot)
{
	return shipOf(e)->getWeapon(slot);
}

// Selects slot 1 when the ship has a weapon there, else slot 2, else none (0); big stays null when
// the ship has no base image.
Editor makeEditor(HumanPlayer* human)
{
	Editor e{human};
	FightingObject* ship = human->object;
	e.selected = ship->getWeapon(1) ? 1 : ship->getWeapon(2) ? 2 : 0;
	if (SDL_Surface* base = ship->getBaseImage())
		e.big = QLO_Transform(base, 0, -90, 4, 4, 0);
	return e;
}

bool upHeld(const HumanPlayer& h)
{
	// With a joystick attached, the keys are not read at all.
	if (h.joystick)
		return SDL_JoystickGetAxis(h.joystick, 1) <= -StickThreshold;
	return keyHeld(h.keyUp);
}

bool downHeld(const HumanPlayer& h)
{
	if (h.joystick)
		return SDL_JoystickGetAxis(h.joystick, 1) >= StickThreshold;
	return keyHeld(h.keyDown);
}

// Up wins when both are held. Example: a weapon at 355 turned up goes to 0, and one at 0 turned
// down goes to 355.
void turnHeld(Editor& e)
{
	if (e.ready || !e.selected)
		return;
	WeaponBase* w = weapon(e, e.selected);
	if (!w)
		return;
	if (upHeld(*e.human)) {
		w->direction += Step;
		if (w->direction >= 360)
			w->direction = 0;
	} else if (downHeld(*e.human)) {
		w->direction -= Step;
		if (w->direction < 0)
			w->direction = 360 - Step;
	}
}

// Left or Right swaps slots 1 and 2 only when a slot is selected and the other slot holds a
// weapon; this works even while ready.
void control(Editor& e, int code)
{
	if (code == HumanPlayer::Left || code == HumanPlayer::Right) {
		const int other = e.selected == 1 ? 2 : 1;
		if (e.selected && weapon(e, other))
			e.selected = other;
	} else if (code == HumanPlayer::SpecialDown)
		e.ready = !e.ready;
}

struct Pictures {
	SDL_Surface* turret;
	SDL_Surface* barrel;
};

// Slot 2's label sits in the first third of the bottom strip and slot 1's in the second. The
// barrel is turned by the weapon's direction into a temporary surface that is freed once drawn.
void drawWeapon(const Editor& e, const SDL_Rect& v, int slot, int mountX, int mountY, const Pictures& pics)
{
	const int left = slot == 1 ? v.x + v.w / 3 : v.x;
	const int right = (slot == 1 ? v.x + 2 * v.w / 3 : v.x + v.w / 3) - 5;
	WeaponBase* w = weapon(e, slot);
	if (!w) {
		RS20Font.drawRight(right, v.y + v.h - 30, "[empty]");
		return;
	}
	if (e.selected == slot)
		QLO_RectFilledBlend(
			screen, Sint16(left + 5), Sint16(v.y + v.h - 50), Sint16(right), Sint16(v.y + v.h - 10), 0xffffff, 144);
	if (pics.turret)
		QLO_DrawCenter(pics.turret, screen, Sint16(mountX), Sint16(mountY));
	if (pics.barrel)
		if (SDL_Surface* turned = QLO_Transform(pics.barrel, 0, w->direction, 1, 1, 0)) {
			QLO_DrawCenter(turned, screen, Sint16(mountX), Sint16(mountY));
			SDL_FreeSurface(turned);
		}
	RS20Font.drawRight(right, v.y + v.h - 50, "%d deg", int(w->direction));
	RS20Font.drawRight(right, v.y + v.h - 30, "%s", w->name.c_str());
}

void drawEditor(const Editor& e, const SDL_Rect& v, const Pictures& pics)
{
	const int px = v.x + v.w / 2;
	const int py = v.y + v.h / 2 - v.h / 10;
	const int sw = e.big ? e.big->w : 0;
	const int sh = e.big ? e.big->h : 0;
	if (e.big)
		QLO_DrawCenter(e.big, screen, Sint16(px), Sint16(py));
	// Indexed by slot, with entry 0 unused. Slot 1 sits 5 px inside the top of the ship picture
	// and slot 2 at its left edge; without a picture, both fall on or near px, py.
	const int mounts[3][2] = {{0, 0}, {px, py - sh / 2 + 5}, {px - sw / 2, py}};
	if (e.selected) {
		const int* m = mounts[e.selected];
		QLO_CircleFilledBlend(screen, Sint16(m[0]), Sint16(m[1]), 20, 0xffffff, 144);
		const Uint32 ring =
			e.selected == 1 ? SDL_MapRGB(screen->format, 255, 0, 0) : SDL_MapRGB(screen->format, 0, 0, 255);
		QLO_CircleBlend(screen, Sint16(m[0]), Sint16(m[1]), 23, ring, 144);
	}
	// The bottom 60 pixels form a strip split into thirds by these lines.
	const int base = v.y + v.h - 60;
	QLO_LineH(screen, v.x, Sint16(base), Sint16(v.x + v.w), 0x555555);
	QLO_LineV(screen, Sint16(v.x + v.w / 3), Sint16(v.y + v.h), Sint16(base), 0x555555);
	QLO_LineV(screen, Sint16(v.x + 2 * v.w / 3), Sint16(v.y + v.h), Sint16(base), 0x555555);
	drawWeapon(e, v, 1, mounts[1][0], mounts[1][1], pics);
	drawWeapon(e, v, 2, mounts[2][0], mounts[2][1], pics);
	if (e.ready)
		RS20Font.drawCenter(v.x + v.w / 2, v.y + v.h / 2 + 50, "READY");
	else
		RS20Font.draw(v.x + 10, v.y + v.h - 100, "Radar button = Weapon Link / Rotate");
}

// An empty list counts as all ready, so with no player who has a ship the screen closes after its
// first frame.
bool allReady(const std::vector<Editor>& editors)
{
	for (const Editor& e : editors)
		if (!e.ready)
			return false;
	return true;
}

} // namespace

void rotateWeapons()
{
	std::vector<Editor> editors;
	std::vector<int> slots;
	// slots keeps each editor's player index, which selects that player's view in env.views.
	for (int p = 0; p < 4 && env.players; ++p)
		if (HumanPlayer* h = env.players[p])
			if (h->object) {
				editors.push_back(makeEditor(h));
				slots.push_back(p);
			}
	const Pictures pics{IMG_Load("pics/weapTurret.png"), IMG_Load("pics/weapBarrel.png")};
	setEnvTimer();
	bool done = false;
	for (int frame = 0; !done; ++frame) {
		envTimer();
		timer.start();
		frameHook("rotate weapons", frame);
		SDL_FillRect(screen, nullptr, 0x111133);
		SDL_Event event;
		while (SDL_PollEvent(&event)) {
			if (endsScreen(event))
				done = true;
			// Every event reaches every editor; a negative code from getButtonFromEvent is
			// ignored.
			for (Editor& e : editors) {
				const int code = e.human->getButtonFromEvent(event);
				if (code >= 0)
					control(e, code);
			}
		}
		for (size_t i = 0; i < editors.size(); ++i) {
			turnHeld(editors[i]);
			// Without views nothing is drawn, but held buttons still turn the weapons.
			if (env.views)
				drawEditor(editors[i], env.views[slots[i]], pics);
		}
		if (allReady(editors))
			done = true;
		SDL_Flip(screen);
		timer.stop();
		timer.delay();
	}
	for (Editor& e : editors)
		if (e.big)
			SDL_FreeSurface(e.big);
	if (pics.turret)
		SDL_FreeSurface(pics.turret);
	if (pics.barrel)
		SDL_FreeSurface(pics.barrel);
}
