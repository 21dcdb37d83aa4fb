/*
 * Runs the title screen's frame loop. Each frame it reads input, blits the title picture, moves
 * and draws the star field, blends the fade-in, advances the page timer and draws the current
 * page's boxes, then flips the screen. TitleState carries the page, its remaining time and the
 * result between readEvents and the loop. drawPage reports when the last page has been drawn, so a
 * later press can leave with MENU_SINGLE_PLAYER. StarField keeps one alpha per star in a vector
 * that runs alongside its list.
 */
#include "frontend/TitleScreen.h"

#include "battle/Pixy.h"
#include "battle/Startup.h"
#include "frontend/MenuState.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/List.h"
#include "media/core/Video.h"
#include "media/draw/Quillo.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "media/text/TextUtils.h"

#include <SDL_image.h>

#include <cstdlib>
#include <vector>

namespace {

const int starCount = 200;
// Seconds: the first page stays 2 seconds, and every later page gets pageTime.
const float firstPageTime = 2.0f;
const float pageTime = 5.0f;

const std::vector<TitleBox> pageBoxes[] = {
	{{100, 10, 700, 60}},
	{{100, 370, 700, 470}},
	{{100, 10, 700, 80}, {90, 330, 690, 460}},
};
const std::vector<TitleBox> noBoxes;

const char* const versionText = "Brantora v0.3.0\nWritten by the Brantora developers";
const char* const creditsText = "Game design and programming: the Brantora developers\n\n"
								"Character and scene art: drawn by the game's own picture generator\n\n"
								"Music and sound: synthesised by the game's own sound generator";
const char* const noticeText = "The full version of Brantora is on its way.\n"
							   "It takes the fight further than this campaign goes.\n"
							   "Watch for it!";
const char* const featuresText = "Full version features:\n"
								 "       * A huge variety of ship components to buy and upgrade.\n"
								 "       * The abilities of every component can be upgraded as you see fit.\n"
								 "       * Local and networked multiplayer with cooperative mission campaigns.\n"
								 "       * A deep plot with many branches to explore.\n"
								 "       * Relationships which depend on your actions and change the game.";

struct StarField {
	List<Pixy*> stars;
	// alphas[i] belongs to the i-th star the list yields, and each value is 50 to 199.
	std::vector<Uint8> alphas;

	StarField(int w, int h)
	{
		for (int i = 0; i < starCount; ++i) {
			const float x = float(std::rand() % w);
			const float y = float(std::rand() % h);
			addPixy(&stars, x, y, 0, 0, 0x444444, 0, false);
			alphas.push_back(Uint8(std::rand() % 150 + 50));
		}
	}
	~StarField()
	{
		// The stars are deleted here, so the field owns every star it added.
		stars.reset();
		while (stars.ready())
			delete stars.iterate();
	}

	void moveAndDraw(int w, int h)
	{
		stars.reset();
		for (size_t i = 0; stars.ready(); ++i) {
			Pixy* star = stars.iterate();
			// Each frame a star moves 2 or 3 pixels left and 1 or 2 up, with the extra pixel
			// chosen at random, so the field streams toward the top left.
			star->x -= 2;
			star->y -= 1;
			if (std::rand() % 2 == 0)
				star->x -= 1;
			if (std::rand() % 2 == 0)
				star->y -= 1;
			drawStar(int(star->x), int(star->y), star->color, alphas[i]);
			// Drawing comes before the wrap, so a star just past an edge is drawn once at its
			// off-edge position before it reappears at the opposite edge.
			if (star->x < 0)
				star->x = float(w);
			else if (star->x > w)
				star->x = 0;
			if (star->y < 0)
				star->y = float(h);
			else if (star->y > h)
				star->y = 0;
		}
	}

	static void drawStar(int x, int y, Uint32 colour, Uint8 alpha)
	{
		// A five-pixel plus: the centre and its four neighbours.
		const int offsets[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
		for (const auto& o : offsets)
			QLO_PixelBlend(screen, Sint16(x + o[0]), Sint16(y + o[1]), colour, alpha);
	}
};

void drawBox(const TitleText& box, int w)
{
	const TitleBox& at = box.box;
	QLO_RectRoundFilledBlend(screen, Sint16(at.x1), Sint16(at.y1), Sint16(at.x2), Sint16(at.y2), 10,
		SDL_MapRGB(screen->format, 255, 255, 255), 150);
	QLO_RectRound(screen, Sint16(at.x1), Sint16(at.y1), Sint16(at.x2), Sint16(at.y2), 10, 0);
	// A left of 0 or more draws left-aligned lines from (left, top), each line stepping down by
	// the font's line height plus its spacing. Otherwise the text is centred on w/2 from 10 pixels
	// below the box's top.
	if (box.left >= 0) {
		int y = box.top;
		for (const std::string& line : explode(box.text, '\n')) {
			BC14Font.drawToSurface(box.left, y, line.c_str());
			y += BC14Font.textHeight("") + BC14Font.getLineSpacing();
		}
	} else
		drawCentredLines(BC14Font, w / 2, at.y1 + 10, box.text);
}

// Draws the page; true when it is the last one.
bool drawPage(int page, int w)
{
	for (const TitleText& box : titlePageTexts(page, w))
		drawBox(box, w);
	return page == 2;
}

struct TitleState {
	int page = 0;
	float pageTime = firstPageTime;
	bool lastPageShown = false;
	int result = MENU_TITLE;
	bool done = false;
};

void readEvents(TitleState& state)
{
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
		SDL_GetMouseState(&mx, &my);
		// A quit uses continue rather than return, so the rest of the event queue is still drained
		// this frame.
		if (event.type == SDL_QUIT || escapeButton.checkDown(event)) {
			state.result = MENU_QUIT;
			state.done = true;
			continue;
		}
		const bool press = event.type == SDL_MOUSEBUTTONDOWN ||
			(event.type == SDL_KEYDOWN && (event.key.keysym.sym == SDLK_SPACE || event.key.keysym.sym == SDLK_RETURN));
		if (!press)
			continue;
		// A press moves to the next page and gives it the full pageTime. Once page 2 has been
		// drawn, a press ends the screen instead.
		++state.page;
		state.pageTime = pageTime;
		if (state.lastPageShown) {
			state.result = MENU_SINGLE_PLAYER;
			state.done = true;
			return;
		}
	}
}

} // namespace

std::vector<TitleText> titlePageTexts(int page, int w)
{
	switch (page) {
	case 0: return {{pageBoxes[0][0], versionText, -1, -1}};
	case 1: return {{pageBoxes[1][0], creditsText, -1, -1}};
	case 2:
		return {{pageBoxes[2][0], noticeText, -1, -1},
			{pageBoxes[2][1], featuresText, w / 2 - 300, pageBoxes[2][1].y1 + 10}};
	default: return {};
	}
}

const std::vector<TitleBox>& titlePageBoxes(int page)
{
	// Pages out of range get the shared empty vector, so the returned reference stays valid.
	return page >= 0 && page < titlePageCount ? pageBoxes[page] : noBoxes;
}

int titleScreen(bool firstTime)
{
	// If the picture fails to load, title is null and each frame skips the blit.
	SDL_Surface* title = IMG_Load("pics/title.jpg");
	const int w = screen->w, h = screen->h;
	StarField field(w, h);
	TitleState state;
	// A fade of 1 starts the screen fully black.
	float fade = firstTime ? 1.0f : 0.0f;

	for (int frame = 0; !state.done; ++frame) {
		timer.start();
		frameHook("title", frame);
		readEvents(state);
		if (title)
			SDL_BlitSurface(title, nullptr, screen, nullptr);
		field.moveAndDraw(w, h);
		if (fade > 0) {
			// A fade of 1 gives alpha 255. The fade falls by 0.002 per unit of workTime, so at 16
			// per frame it loses 0.032 a frame and ends after about 32 frames.
			QLO_RectFilledBlend(screen, 0, 0, Sint16(w - 1), Sint16(h - 1), 0, Uint8(unsigned(fade * 255) & 0xFF));
			fade -= 0.002f * timer.workTime;
		}
		// workTime is divided by 1000 here to count the page time down in seconds.
		state.pageTime -= timer.workTime / 1000.0f;
		if (state.pageTime < 0) {
			// When a page's time runs out, page 2 wraps to 0, so the pages cycle until a press
			// comes after the last one.
			state.page = state.page >= 2 ? 0 : state.page + 1;
			state.pageTime = pageTime;
		}
		if (drawPage(state.page, w))
			state.lastPageShown = true;
		SDL_Flip(screen);
		timer.stop();
		timer.delay();
	}
	SDL_FreeSurface(title);
	return state.result;
}
