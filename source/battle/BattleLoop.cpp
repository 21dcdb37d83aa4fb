/*
 * Runs a battle on the global battle state env. The constructor prepares the particle and effect
 * lists, countdown shows the frozen world, begin starts the clock, and run loops over frames until
 * done is set. Each frame reads events and runs the fixed table of simulation passes. On frames
 * that redraw, it also draws the scene, applies the end rule and flips the screen. checkEndGame
 * decides win or loss from the human players' ships and objectives, checkEndGameMain records that
 * decision and plays the closing banner, and game calls countdown, begin and run in that order.
 */
#include "battle/BattleLoop.h"

#include "battle/ComputerPass.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/FrontEndServices.h"
#include "battle/HeldControls.h"
#include "battle/Hud.h"
#include "battle/HumanPlayer.h"
#include "battle/Objective.h"
#include "battle/Pixy.h"
#include "battle/PowerupPass.h"
#include "battle/ProjectilePass.h"
#include "battle/Simulation.h"
#include "battle/Views.h"
#include "media/audio/GameSound.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/Helpers.h"
#include "media/core/PngWriter.h"
#include "media/core/Ticks.h"
#include "media/core/Video.h"
#include "media/draw/GraphicalEffect.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/Quillo.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const logoPath = "pics/logo.png";

// Dust particles drift in a shared random direction; the stars stand still and are scattered only
// at detail 0.
const int dustCount = 50;
const int starCount = 1500;
const Uint32 dustColour = 0x444444;
const Uint32 starColour = 0xFFFFFF;

const float countdownSeconds = 3.0f;
const Uint32 countdownSleep = 10;
// How long the closing banner runs after the decision, and its darkening tail.
const double closingMs = 3000;
const double darkeningMs = 1000;
// A redraw is never put off for longer than this, however late the frames.
const double longestWithoutRedraw = 250;

// Deletes the list with everything still in it and puts an empty one in
// its place.
template <class T>
void renewList(List<T*>*& list)
{
	if (list) {
		list->free();
		delete list;
	}
	list = new List<T*>();
}

// An immortal particle at a random place of the world.
void scatterPixy(float vx, float vy, Uint32 colour, bool noJitter)
{
	// Positions are whole pixels anywhere within the world's width and height.
	const int x = std::rand() % env.width;
	const int y = std::rand() % env.height;
	addPixy(env.pixies, float(x), float(y), vx, vy, colour, -1, noJitter);
}

void scatterDust()
{
	// s1 scales the x speed and s2 the y speed, with a in radians over a full turn, so all the
	// dust of one battle drifts the same way at up to 0.4 per axis.
	const float s1 = randf(0.05f, 0.4f);
	const float s2 = randf(0.05f, 0.4f);
	const float a = randf(0, 6.2831855f);
	for (int i = 0; i < dustCount; ++i)
		scatterPixy(std::cos(a) * s1, std::sin(a) * s2, dustColour, false);
	if (env.detail == 0) {
		for (int i = 0; i < starCount; ++i)
			scatterPixy(0, 0, starColour, true);
	}
}

// Reads and drops every pending event; a quit ends the program.
void dropEvents()
{
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
		if (event.type == SDL_QUIT)
			std::exit(0);
	}
}

FightingObject* shipOf(int player)
{
	HumanPlayer* p = env.players ? env.players[player] : nullptr;
	return p ? p->object : nullptr;
}

int hpOf(FightingObject* fighter)
{
	return fighter ? fighter->getHP() : 0;
}

// Whether any fighter of the battle but `self` still lives.
bool anyOtherAlive(FightingObject* self)
{
	bool alive = false;
	List<FightingObject*>* all = env.allFighters;
	// The scan sits between pushi and popi and stops at the first fighter other than self with hit
	// points above 0.
	all->pushi();
	for (all->reset(); all->ready() && !alive;) {
		FightingObject* f = all->iterate();
		alive = f != self && f->getHP() > 0;
	}
	all->popi();
	return alive;
}

// The closing banner over the scene, `left` ms before the battle ends.
void drawBanner(double left)
{
	const int x = env.screenW / 2;
	const int y = env.screenH / 2 - 200;
	GS45Font.drawPos(x, y, Typerra_wavyCenter, "Clear");
	GS45Font.drawPos(x, y + GS45Font.textHeight(""), Typerra_wavyCenter, "%.1f", left / 1000);
	if (left < darkeningMs) {
		// The darkening grows as the battle nears its end: at 500 ms left, (1 - 0.5) * 255 gives
		// alpha 127, and at 0 left it gives 255.
		const Uint8 alpha = Uint8(unsigned((1 - left / darkeningMs) * 255) % 256);
		QLO_RectFilledBlend(screen, 0, 0, Sint16(screen->w - 1), Sint16(screen->h - 1), 0, alpha);
	}
}

// The passes that take no players.
template <void (*pass)()>
void plain(HumanPlayer**, int)
{
	pass();
}

void shipCollisions()
{
	detectShipCollisions(env.pixies);
}

void junkCollisions()
{
	detectJunkCollisions(env.pixies);
}

} // namespace

// playerRepeatControls alone takes the players; the collision passes run after compShips within
// the same frame.
const BattlePass battlePasses[] = {
	{"playerRepeatControls", playerRepeatControls},
	{"compComputers", plain<compComputers>},
	{"compPixys", plain<compPixys>},
	{"compWallsJunk", plain<compWallsJunk>},
	{"compShips", plain<compShips>},
	{"detectShipCollisions", plain<shipCollisions>},
	{"detectJunkCollisions", plain<junkCollisions>},
	{"compProjectiles", plain<compProjectiles>},
	{"compPowerups", plain<compPowerups>},
};
const int battlePassCount = int(sizeof battlePasses / sizeof battlePasses[0]);

BattleLoop::BattleLoop(SDL_Surface* background, HumanPlayer** players, int numPlayers)
	: background(background), players(players), numPlayers(numPlayers)
{
	logo = images.load(logoPath, nullptr);
	renewList(env.effects);
	// The particle list is deleted and renewed directly rather than through renewList, since it is
	// a PixyList.
	delete env.pixies;
	env.pixies = new PixyList();
	scatterDust();
	env.halfWidth = env.width / 2;
	env.halfHeight = env.height / 2;
	setMusicDucked(true);
}

BattleLoop::~BattleLoop()
{
	if (background)
		SDL_FreeSurface(background);
	images.done(logoPath, 0);
	setMusicDucked(false);
}

void BattleLoop::countdown()
{
	// Nothing moves while it counts: steps that run inside the drawing
	// (the human ships' radars) see an empty frame.
	env.dt = 0;
	float left = countdownSeconds;
	// The countdown runs on real ticks, including each pass's drawing and its 10 ms sleep, so it
	// ends once about three seconds have really passed.
	for (int pass = 0; !(left < 0); ++pass) {
		const Uint32 t0 = getTicks();
		frameHook("countdown", pass);
		dropEvents();
		drawScene();
		GS45Font.drawCenter(screen->w / 2, screen->h / 2 - 60, "Ready?\n\n%.1f", left);
		SDL_Flip(screen);
		delayTicks(countdownSleep);
		left -= float((getTicks() - t0) / 1000.0);
	}
}

void BattleLoop::begin()
{
	// A positive lastDelay lets the very first frame redraw as soon as the draw interval has
	// passed.
	lastDelay = 1;
	setEnvTimer();
	done = false;
}

bool BattleLoop::redrawDue() const
{
	const double sinceDraw = env.clock - env.lastDraw;
	// For example, after a late frame (lastDelay at or below 0), a redraw 100 ms after the last
	// one is skipped, but one 250 ms after it happens anyway.
	return (sinceDraw > env.drawInterval && lastDelay > 0) || sinceDraw >= longestWithoutRedraw;
}

void BattleLoop::battleFrame(bool draw)
{
	readEvents();
	simulate();
	if (!draw)
		return;
	// The redraw time is taken before drawing, so the interval is measured from the start of each
	// redraw.
	env.lastDraw = int(env.clock);
	drawScene();
	// The end rule runs only on redrawn frames, so the banner it draws lands on the fresh scene
	// before the flip.
	checkEndGameMain(done, result, endTime);
	SDL_Flip(screen);
}

int BattleLoop::run()
{
	for (frame = 0; !done; ++frame) {
		envTimer();
		timer.start();
		frameHook("battle", frame);
		battleFrame(redrawDue());
		timer.stop();
		// The timer's wait for this frame decides, through redrawDue, whether the next frame may
		// redraw on the interval.
		lastDelay = timer.delay();
	}
	return result;
}

void BattleLoop::readEvents()
{
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
		if (event.type == SDL_QUIT)
			std::exit(0);
		if (event.type == SDL_KEYDOWN) {
			if (escapeButton.checkDown(event))
				pausePopup();
			// The 0 key saves a screenshot; the m key prints a marker line to standard output.
			if (event.key.keysym.sym == SDLK_0)
				screenShot();
			if (event.key.keysym.sym == SDLK_m)
				std::printf("\nMARK\n\n");
		}
		// Every event, including the keys handled above, also reaches each present player.
		for (int i = 0; i < numPlayers; ++i) {
			if (players[i])
				players[i]->handleGameEvent(event);
		}
	}
}

void BattleLoop::pausePopup()
{
	// Without a popup service, escape does nothing.
	const auto popup = frontEndServices().popup;
	if (!popup)
		return;
	const Uint32 pausedAt = getTicks();
	const double started = env.startTime;
	for (;;) {
		// Answer 1 toggles the sound and shows the popup again. Any other answer closes it, and
		// only answer 2 (Quit) ends the battle, leaving result as it was.
		const int answer = popup(RS20Font, "Paused", 3, "Resume", isMuted() ? "Unmute" : "Mute", "Quit");
		if (answer != 1) {
			done = done || answer == 2;
			break;
		}
		if (isMuted())
			unmute(music.size() > 1 ? music[1] : AX::MusicID());
		else
			mute();
	}
	// The clock goes on from now, so the pause is not simulated; the time
	// objectives keep what had passed before it.
	const Uint32 pauseLength = getTicks() - pausedAt;
	// Restarting the clock and shifting startTime by the pause length keeps the pause out of both
	// the simulation and the time objectives.
	setEnvTimer();
	env.startTime = started + pauseLength;
}

void BattleLoop::simulate()
{
	for (int i = 0; i < battlePassCount; ++i)
		battlePasses[i].run(players, numPlayers);
}

void BattleLoop::drawScene()
{
	::drawScene(background, logo);
}

void BattleLoop::drawScenePass(int i)
{
	scenePasses[i].draw(background, logo);
}

int game(SDL_Surface* background, HumanPlayer** players, int numPlayers)
{
	BattleLoop battle(background, players, numPlayers);
	battle.countdown();
	battle.begin();
	return battle.run();
}

int checkEndGame(int state)
{
	if (state > 0)
		return -1;
	int out = 0;
	for (int i = 0; i < env.numPlayers; ++i) {
		FightingObject* ship = shipOf(i);
		if (ship && ship->getTeam() == 0) {
			// A team 0 player wins as soon as their ship lives and every other fighter is dead.
			// For example, in a battle of two ships the survivor wins once the other's hit points
			// reach 0.
			if (hpOf(ship) <= 0) {
				++out;
			} else if (!anyOtherAlive(ship)) {
				lockObjectives();
				return 1;
			}
			continue;
		}
		// A player beyond the objective list, or with a null entry, has no objective and counts as
		// undecided (0).
		Objective* goal = i < env.objectives->size() ? (*env.objectives)[i] : nullptr;
		const int r = goal ? goal->isComplete() : 0;
		if (r == 1) {
			lockObjectives();
			return 1;
		}
		// Any nonzero result other than 1 counts as failed. For example, with two players, one
		// dead and one whose objective failed, out reaches 2 and the battle is lost.
		if (hpOf(ship) <= 0 || r != 0)
			++out;
	}
	if (out >= env.numPlayers) {
		lockObjectives();
		return 2;
	}
	return 0;
}

void checkEndGameMain(bool& done, int& result, int& endTime)
{
	// Once result is above 0, checkEndGame answers -1, so the decision and its time are recorded
	// only on the first deciding frame. For example, a decision at clock 10000 shows 0.5 left at
	// 12500 and sets done after 13000.
	const int a = checkEndGame(result);
	if (a >= 0) {
		result = a;
		if (a > 0)
			endTime = int(env.clock);
		return;
	}
	const double sinceDecision = env.clock - endTime;
	if (sinceDecision > closingMs) {
		done = true;
		// The black screen is what the following flip shows as the battle closes.
		SDL_FillRect(screen, nullptr, 0);
		return;
	}
	drawBanner(closingMs - sinceDecision);
}

void lockObjectives()
{
	// The loop is bounded by both the player count and the objective list, and null entries are
	// skipped.
	for (int i = 0; i < env.numPlayers && i < env.objectives->size(); ++i) {
		Objective* goal = (*env.objectives)[i];
		if (goal)
			goal->lock();
	}
}
