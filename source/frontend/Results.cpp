/*
 * Settles a finished battle for each human player and shows each player's figures in a column of
 * the results screen until it is dismissed. settle fills one Settlement per player by index and
 * works in a set order. It records the starting credits, credits kills and bounties, copies the
 * ship's credits into the profile, counts wins and then charges repairs. Winnings are measured
 * against the starting credits, and repairs come off afterwards. endGame settles once and then
 * only redraws the same figures each frame.
 */
#include "frontend/Results.h"

#include <cstdlib>
#include <vector>

#include <SDL_image.h>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/HumanPlayer.h"
#include "battle/Objective.h"
#include "components/Hull.h"
#include "media/audio/AXMixer.h"
#include "media/audio/GameSound.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/List.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"

namespace {

const char* const resultsPicture = "pics/victory.jpg";
// Index into music; endGame plays this track only when the list is long enough to hold it.
const int resultsMusic = 2;
const int screenWidth = 800;
const int screenHeight = 480;
// Tally rows go down lineStep pixels each and are drawn only while above screenHeight, so at most
// 11 rows show, from 260 to 460.
const int tallyTop = 260;
const int lineStep = 20;

// What one battle brought a human player.
struct Settlement {
	// The fighters its ship destroyed (not owned).
	List<FightingObject*> tally;
	int startCredits = 0;
	int winnings = 0;
	int repairs = 0;
	bool won = false;
};

FightingObject* shipOf(HumanPlayer* player)
{
	return player ? player->object : nullptr;
}

// No objective list, an index past its end, a null entry or an isComplete result other than 1 all
// count as not won.
bool objectiveComplete(int player)
{
	if (!env.objectives || player >= env.objectives->size())
		return false;
	Objective* objective = (*env.objectives)[player];
	return objective && objective->isComplete() == 1;
}

// Credits every destroyed fighter to the player whose ship destroyed it,
// with a tenth of what it carried as the bounty.
void creditKills(HumanPlayer** players, int n, std::vector<Settlement>& results)
{
	List<FightingObject*>* all = env.allFighters;
	if (!all)
		return;
	for (int f = 0; f < all->size(); ++f) {
		FightingObject* fighter = (*all)[f];
		for (int k = 0; k < n; ++k) {
			FightingObject* ship = shipOf(players[k]);
			// A fighter counts for player k only when k's ship is its recorded killer and it has
			// fewer than 1 HP left.
			if (!ship || fighter->killer != ship || fighter->getHP() >= 1)
				continue;
			results[k].tally.add(fighter);
			++players[k]->shipsDestroyed;
			// Example: a fighter carrying 95 credits gives a bounty of 9 and keeps 86; one with 0
			// or fewer credits gives nothing.
			const int bounty = fighter->credits > 0 ? (int)(fighter->credits / 10) : 0;
			fighter->credits -= bounty;
			// The bounty goes into the ship's credits, which settle copies into the profile, and
			// into the player's lifetime earnings.
			ship->credits += bounty;
			players[k]->earnings += bounty;
		}
	}
}

// A quarter of the hit points the hull lost; a hull destroyed outright
// (-1000 or below) costs its maximum and 100 more, one merely below 0 is
// taken as empty (and set so).
int repairCost(FightingObject* ship)
{
	Hull* hull = ship ? ship->getHull() : nullptr;
	if (!hull)
		return 0;
	const int hpMax = hull->hpMax.get();
	int cost;
	if (hull->hp <= -1000) {
		cost = hpMax + 100;
	} else {
		if (hull->hp < 0)
			hull->hp = 0;
		cost = (int)(hpMax - hull->hp);
	}
	// Example: hpMax 400 at hp 100 costs 300/4 = 75; a hull at -1000 costs (400+100)/4 = 125.
	return cost < 0 ? 0 : cost / 4;
}

void settle(HumanPlayer** players, int n, std::vector<Settlement>& results)
{
	for (int i = 0; i < n; ++i)
		results[i].startCredits = players[i]->credits;
	creditKills(players, n, results);
	for (int i = 0; i < n; ++i) {
		// The profile's credits are overwritten with the ship's credits as they stand after the
		// bounties.
		if (FightingObject* ship = shipOf(players[i]))
			players[i]->credits = (int)ship->credits;
	}
	for (int i = 0; i < n; ++i) {
		results[i].won = objectiveComplete(i);
		if (results[i].won)
			++players[i]->wins;
	}
	for (int j = 0; j < n; ++j) {
		FightingObject* ship = shipOf(players[j]);
		Settlement& s = results[j];
		s.winnings = ship ? (int)(ship->credits - s.startCredits) : 0;
		s.repairs = repairCost(ship);
		// Repairs come off after winnings are measured, so they show as their own line; nothing
		// stops credits going below zero.
		players[j]->credits -= s.repairs;
	}
}

void drawColumn(const HumanPlayer& player, Settlement& s, int x)
{
	const char* name = player.name.c_str();
	if (s.won)
		RS20Font.draw(x, 80, "%s Wins!", name);
	else
		RS20Font.draw(x, 80, "%s loses...", name);
	// A negative value prints its own '-', so the space only fills the place of the sign.
	RS20Font.draw(x, 120, "Winnings: %c%d", s.winnings >= 0 ? '+' : ' ', s.winnings);
	RS20Font.draw(x, 140, "Repairs: -%d", s.repairs);
	RS20Font.draw(x, 160, "Earnings: %d", s.winnings - s.repairs);
	RS20Font.draw(x, 180, "Current Credits: %d", player.credits);
	RS20Font.draw(x, 200, "Total Earnings: %d", player.earnings);
	RS20Font.draw(x, 240, "Tallies:");
	// Rows below the screen would show nothing.
	for (int r = 0; r < s.tally.size() && tallyTop + lineStep * r < screenHeight; ++r) {
		FightingObject* fighter = s.tally[r];
		RS20Font.draw(x, tallyTop + lineStep * r, "%s", fighter->getName().c_str());
	}
}

void drawResults(SDL_Surface* picture, HumanPlayer** players, int n, std::vector<Settlement>& results)
{
	// Without its picture the screen shows the figures on black.
	QLO_Fill(screen, 0);
	if (picture)
		QLO_Draw(picture, screen, Sint16(screenWidth / 2 - picture->w / 2), Sint16(screenHeight / 2 - picture->h / 2));
	for (int i = 0; i < n; ++i)
		drawColumn(*players[i], results[i], 200 / n + (screenWidth / n) * i);
}

// Reads the frame's events; true when one of them ends the screen.
bool readClose()
{
	bool close = false;
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
		if (event.type == SDL_QUIT)
			std::exit(0);
		if (event.type == SDL_MOUSEBUTTONDOWN)
			close = true;
		if (event.type == SDL_KEYDOWN && (escapeButton.checkDown(event) || event.key.keysym.sym == SDLK_RETURN))
			close = true;
	}
	return close;
}

} // namespace

void endGame(HumanPlayer** players, int n)
{
	if (n < 1)
		return;
	AX::Aurelix::instance().stopMusic();
	if ((int)music.size() > resultsMusic)
		playMusic(music[resultsMusic]);
	QLO_Fill(screen, 0);
	// When the picture fails to load it stays null; drawResults skips it, and SDL_FreeSurface
	// accepts null.
	SDL_Surface* picture = IMG_Load(resultsPicture);

	std::vector<Settlement> results((size_t)n);
	settle(players, n, results);

	bool close = false;
	for (int frame = 0; !close; ++frame) {
		timer.start();
		frameHook("results", frame);
		// Events are read before drawing, so the frame that sees the closing click is still drawn
		// and flipped.
		close = readClose();
		drawResults(picture, players, n, results);
		SDL_Flip(screen);
		timer.stop();
		timer.delay();
	}
	SDL_FreeSurface(picture);
}
