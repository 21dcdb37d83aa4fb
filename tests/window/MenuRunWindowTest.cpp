// The game's executable in a real X11 window, played through its menus with
// xdotool as a person would: the splashes, the title, a new pilot with a
// random name, the introduction, the keyboard help, the first mission left
// through the pause popup, the results, the mission screen and the chooser's
// way out. Every screen is known by what the X server's screen shows before
// anything is pressed on it, and is kept as a PNG file under
// build/tests/window/menu-run/ for a person to look at.
#include "battle/Startup.h"
#include "frontend/MissionScreen.h"
#include "frontend/Popup.h"
#include "frontend/ProfileChooser.h"
#include "frontend/TitleScreen.h"
#include "media/text/Fonts.h"
#include "support/DummyScreen.h"
#include "support/GameCopy.h"
#include "support/ProgramRun.h"
#include "support/ServerScreen.h"
#include "support/TempDir.h"
#include "support/XvfbServer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long one screen may take to come, and the whole run (ms).
const int screenBudget = 30000;
const int runBudget = 100000;
// Between two looks at the screen while waiting.
const std::chrono::milliseconds lookInterval(40);
// Between two presses of the escape button while the battle counts down,
// which drops every key.
const std::chrono::milliseconds pauseRetry(250);

const std::string shotFolder = BRANTORA_TEST_OUTPUT_DIR "/window/menu-run";

Uint32 pixel(SDL_Surface* s, int x, int y)
{
	return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

SDL_Color colourAt(SDL_Surface* s, int x, int y)
{
	SDL_Color c = {0, 0, 0, 0};
	if (x >= 0 && y >= 0 && x < s->w && y < s->h)
		SDL_GetRGB(pixel(s, x, y), s->format, &c.r, &c.g, &c.b);
	return c;
}

bool near(const SDL_Color& a, const SDL_Color& b)
{
	return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

SDL_Color rgbOf(Uint32 value)
{
	return {Uint8(value >> 16), Uint8(value >> 8), Uint8(value), 0};
}

// A picture of the game folder as the screens draw it, centred on the
// 800x480 screen, known by a grid of its points.
class ShownPicture {
public:
	explicit ShownPicture(const std::string& path);
	bool loaded() const { return !probes.empty(); }
	// The share of its points that the screen shows in the picture's colours.
	double share(SDL_Surface* shot) const;

private:
	struct Probe {
		int x, y;
		SDL_Color colour;
	};
	std::vector<Probe> probes;
};

ShownPicture::ShownPicture(const std::string& path)
{
	SDL_Surface* file = IMG_Load(path.c_str());
	if (!file)
		return;
	SDL_Surface* argb = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xff0000, 0xff00, 0xff, 0xff000000u);
	SDL_Surface* picture = SDL_ConvertSurface(file, argb->format, SDL_SWSURFACE);
	SDL_FreeSurface(file);
	SDL_FreeSurface(argb);
	if (!picture)
		return;
	const int left = 400 - picture->w / 2, top = 240 - picture->h / 2;
	for (int y = 4; y < picture->h; y += 8)
		for (int x = 4; x < picture->w; x += 8) {
			const Uint32 p = pixel(picture, x, y);
			const SDL_Color c = rgbOf(p);
			// Black and see-through points tell nothing of the picture.
			if (p >> 24 == 255 && c.r + c.g + c.b > 30)
				probes.push_back({left + x, top + y, c});
		}
	SDL_FreeSurface(picture);
}

double ShownPicture::share(SDL_Surface* shot) const
{
	if (probes.empty())
		return 0;
	const auto same = std::count_if(
		probes.begin(), probes.end(), [&](const Probe& p) { return near(colourAt(shot, p.x, p.y), p.colour); });
	return double(same) / double(probes.size());
}

// A screen whose picture shows at more than half of its points is up; the
// text and buttons drawn over it cover the rest.
bool showing(SDL_Surface* shot, const ShownPicture& picture)
{
	return picture.share(shot) > 0.5;
}

// The points just inside the top, left and right edges of a title box, off
// its round corners and clear of its text (which starts 10 pixels in).
std::vector<SDL_Rect> edgePoints(const TitleBox& box)
{
	std::vector<SDL_Rect> points;
	for (int x = box.x1 + 12; x <= box.x2 - 12; x += 4)
		points.push_back({Sint16(x), Sint16(box.y1 + 4), 0, 0});
	for (int y = box.y1 + 12; y <= box.y2 - 12; y += 4) {
		points.push_back({Sint16(box.x1 + 4), Sint16(y), 0, 0});
		points.push_back({Sint16(box.x2 - 4), Sint16(y), 0, 0});
	}
	return points;
}

bool insideAny(const SDL_Rect& point, const std::vector<TitleBox>& boxes)
{
	return std::any_of(boxes.begin(), boxes.end(),
		[&](const TitleBox& b) { return point.x >= b.x1 && point.x <= b.x2 && point.y >= b.y1 && point.y <= b.y2; });
}

// The share of the points where the screen is light, as a white box at
// alpha 150 leaves whatever lies under it.
double lightShare(SDL_Surface* shot, const std::vector<SDL_Rect>& points)
{
	if (points.empty())
		return 0;
	const auto light = std::count_if(points.begin(), points.end(), [&](const SDL_Rect& p) {
		const SDL_Color c = colourAt(shot, p.x, p.y);
		return c.r >= 140 && c.g >= 140 && c.b >= 140;
	});
	return double(light) / double(points.size());
}

// The title page on the screen: the one whose boxes are all there while no
// other page's boxes show where they reach beyond it; -1 for none.
int titlePage(SDL_Surface* shot)
{
	for (int page = 0; page < titlePageCount; ++page) {
		const std::vector<TitleBox>& own = titlePageBoxes(page);
		std::vector<SDL_Rect> points;
		for (const TitleBox& box : own) {
			const std::vector<SDL_Rect> edge = edgePoints(box);
			points.insert(points.end(), edge.begin(), edge.end());
		}
		bool alone = lightShare(shot, points) >= 0.9;
		for (int other = 0; alone && other < titlePageCount; ++other) {
			if (other == page)
				continue;
			std::vector<SDL_Rect> beyond;
			for (const TitleBox& box : titlePageBoxes(other))
				for (const SDL_Rect& p : edgePoints(box))
					if (!insideAny(p, own))
						beyond.push_back(p);
			alone = lightShare(shot, beyond) < 0.5;
		}
		if (alone)
			return page;
	}
	return -1;
}

// A popup of the game as it stands on the screen: its box and buttons in
// their own colours.
struct ShownPopup {
	PopupLayout layout;

	bool on(SDL_Surface* shot) const
	{
		const PopupLayout& p = layout;
		const SDL_Color box = rgbOf(0x555577), button = rgbOf(0x778877);
		bool seen = near(colourAt(shot, p.x0 + 3, p.y0 + 3), box) &&
			near(colourAt(shot, p.x0 + p.w - 3, p.y0 + 3), box) &&
			near(colourAt(shot, p.x0 + 3, p.y0 + p.h - 3), box) &&
			near(colourAt(shot, p.x0 + p.w - 3, p.y0 + p.h - 3), box);
		for (const SDL_Rect& b : p.buttons)
			seen = seen && near(colourAt(shot, p.x0 + b.x + 3, p.y0 + b.y + 3), button) &&
				near(colourAt(shot, p.x0 + b.x + b.w - 3, p.y0 + b.y + b.h - 3), button);
		return seen;
	}
	SDL_Rect button(int i) const
	{
		const SDL_Rect& b = layout.buttons[size_t(i)];
		return {Sint16(layout.x0 + b.x), Sint16(layout.y0 + b.y), b.w, b.h};
	}
};

// The popups of the run, laid out by the game's own code in its own font,
// which needs a screen to load on.
struct Popups {
	ShownPopup pause;
	ShownPopup quit;
};

Popups layOutPopups()
{
	DummyScreen display;
	loadFonts();
	Popups popups{{layOutPopup(RS20Font, "Paused", {"Resume", "Mute", "Quit"})},
		{layOutPopup(RS20Font, "Quit Brantora?", {"Yes", "No"})}};
	shutDown();
	return popups;
}

// The pictures that tell the screens apart, read from the game folder.
struct Pictures {
	ShownPicture splash{"pics/splash_800.png"};
	ShownPicture sponsor{"pics/sponsor_800.png"};
	ShownPicture logo{"pics/Menu/Logo_Splash_Screen.png"};
	ShownPicture card{"pics/Menu/Index_Card.png"};
	ShownPicture scene{"pics/Hangar_BG.png"};
	ShownPicture keyboardHelp{"pics/keyboard-demo1.png"};
	ShownPicture missions{"pics/Menu/Mission_Select_BG.png"};
	ShownPicture results{"pics/victory.jpg"};

	bool loaded() const
	{
		return splash.loaded() && sponsor.loaded() && logo.loaded() && card.loaded() && scene.loaded() &&
			keyboardHelp.loaded() && missions.loaded() && results.loaded();
	}
};

// Why the run through the menus stopped.
struct RunStop {
	std::string why;
};

// Plays the menus on the X server's screen from a thread of its own, while
// the program runs; each wait is bounded and names its screen when it fails.
class MenuDriver {
public:
	MenuDriver(const std::string& framebuffer, const Pictures& pictures, const Popups& popups)
		: view(framebuffer), pictures(pictures), popups(popups)
	{}
	~MenuDriver() { finish(); }
	MenuDriver(const MenuDriver&) = delete;
	MenuDriver& operator=(const MenuDriver&) = delete;

	void start()
	{
		worker = std::thread([this] { play(); });
	}
	// Waits for the thread; called once the program has ended.
	void finish()
	{
		programEnded = true;
		if (worker.joinable())
			worker.join();
	}
	// False once the run cannot go on, so that the program is stopped.
	bool goingOn() const { return !stopped; }
	bool completed() const { return done; }
	const std::string& failure() const { return problem; }
	const std::vector<std::string>& shots() const { return saved; }

private:
	void play();
	void passSplashes();
	void leaveTitle();
	void createPilot();
	void pauseAndQuit();
	void backToTheMissions();

	SDL_Surface* look();
	// Looks at the screen until shown() holds, at most screenBudget ms.
	void waitFor(const std::string& screen, const std::function<bool(SDL_Surface*)>& shown);
	// Saves the last look as the next numbered PNG file; its path, empty
	// when it could not be written.
	std::string shoot(const std::string& screen);
	void send(const std::string& xdotoolArguments);
	void key(const char* name) { send("key " + std::string(name)); }
	void click(const SDL_Rect& r)
	{
		send("mousemove " + std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2) + " click 1");
	}

	ServerScreen view;
	const Pictures& pictures;
	const Popups& popups;
	std::thread worker;
	std::atomic<bool> programEnded{false};
	std::atomic<bool> stopped{false};
	std::atomic<bool> done{false};
	std::string problem;
	std::vector<std::string> saved;
};

SDL_Surface* MenuDriver::look()
{
	if (programEnded)
		throw RunStop{"the program ended"};
	return view.grab() ? view.surface() : nullptr;
}

void MenuDriver::waitFor(const std::string& screen, const std::function<bool(SDL_Surface*)>& shown)
{
	const auto until = Clock::now() + std::chrono::milliseconds(screenBudget);
	for (;;) {
		SDL_Surface* shot = look();
		if (shot && shown(shot))
			return;
		if (Clock::now() > until) {
			const std::string shot = shoot("no-" + screen);
			throw RunStop{"no " + screen + " within " + std::to_string(screenBudget / 1000) +
				" s; the screen then: " + (shot.empty() ? "not saved" : shot)};
		}
		std::this_thread::sleep_for(lookInterval);
	}
}

std::string MenuDriver::shoot(const std::string& screen)
{
	char name[16];
	std::snprintf(name, sizeof name, "%02d-", int(saved.size()) + 1);
	const std::string path = shotFolder + "/" + name + screen + ".png";
	if (!view.save(path))
		return "";
	saved.push_back(path);
	return path;
}

void MenuDriver::send(const std::string& xdotoolArguments)
{
	if (std::system(("xdotool " + xdotoolArguments + " >/dev/null 2>&1").c_str()) != 0)
		throw RunStop{"xdotool " + xdotoolArguments + " failed"};
}

// Any key cuts a splash or the logo short; x means nothing to the title.
void MenuDriver::passSplashes()
{
	const ShownPicture* shownBefore = nullptr;
	const std::vector<std::pair<const ShownPicture*, const char*>> splashes = {
		{&pictures.splash, "splash"}, {&pictures.sponsor, "sponsor"}, {&pictures.logo, "logo"}};
	waitFor("title", [&](SDL_Surface* shot) {
		if (titlePage(shot) >= 0)
			return true;
		for (const auto& splash : splashes)
			if (splash.first != shownBefore && showing(shot, *splash.first)) {
				shownBefore = splash.first;
				shoot(splash.second);
				key("x");
			}
		return false;
	});
}

// One press of Return per page that shows, until a press after the last
// page leaves the title. The pages also turn by themselves in time, which
// changes nothing: each new page gets its press.
void MenuDriver::leaveTitle()
{
	int pressedOn = -1;
	waitFor("profile chooser", [&](SDL_Surface* shot) {
		if (showing(shot, pictures.card))
			return true;
		const int page = titlePage(shot);
		if (page >= 0 && page != pressedOn) {
			pressedOn = page;
			shoot("title-page" + std::to_string(page));
			key("Return");
		}
		return false;
	});
}

// Accept on the new profile card gives it a random name; Accept again makes
// the pilot.
void MenuDriver::createPilot()
{
	shoot("chooser");
	const SDL_Rect& field = chooserLayout::nameField;
	std::vector<Uint32> before;
	for (int y = field.y; y < field.y + field.h; ++y)
		for (int x = field.x; x < field.x + field.w; ++x)
			before.push_back(pixel(view.surface(), x, y));
	click(chooserLayout::acceptButton);
	waitFor("random name on the new profile card", [&](SDL_Surface* shot) {
		size_t i = 0, changed = 0;
		for (int y = field.y; y < field.y + field.h; ++y)
			for (int x = field.x; x < field.x + field.w; ++x)
				changed += pixel(shot, x, y) != before[i++];
		return changed > 20 && showing(shot, pictures.card);
	});
	shoot("chooser-random-name");
	click(chooserLayout::acceptButton);
}

// The battle counts down first, dropping every key, so the escape button is
// pressed again and again until the pause popup shows; the popup takes in
// any press that comes while it is open.
void MenuDriver::pauseAndQuit()
{
	auto pressed = Clock::now() - pauseRetry;
	waitFor("pause popup", [&](SDL_Surface* shot) {
		if (popups.pause.on(shot))
			return true;
		if (Clock::now() - pressed >= pauseRetry) {
			// Each look replaces the one before, under the same number: the
			// one kept is the battle as the popup found it.
			if (!saved.empty() && saved.back().find("-battle.png") != std::string::npos)
				saved.pop_back();
			shoot("battle");
			pressed = Clock::now();
			key("Control_L");
		}
		return false;
	});
	shoot("pause-popup");
	click(popups.pause.button(2));
}

// A scene may play after the results; the escape button skips it.
void MenuDriver::backToTheMissions()
{
	bool sceneSkipped = false;
	waitFor("mission screen after the results", [&](SDL_Surface* shot) {
		if (showing(shot, pictures.missions))
			return true;
		if (!sceneSkipped && showing(shot, pictures.scene)) {
			sceneSkipped = true;
			shoot("scene-after-results");
			key("Control_L");
		}
		return false;
	});
}

void MenuDriver::play()
{
	try {
		passSplashes();
		leaveTitle();
		createPilot();
		waitFor("introduction", [&](SDL_Surface* shot) { return showing(shot, pictures.scene); });
		shoot("introduction");
		key("Control_L");
		waitFor("keyboard help", [&](SDL_Surface* shot) { return showing(shot, pictures.keyboardHelp); });
		shoot("keyboard-help");
		key("x");
		waitFor("mission screen", [&](SDL_Surface* shot) { return showing(shot, pictures.missions); });
		shoot("missions");
		click(missionButtonRect(0));
		waitFor("battle", [&](SDL_Surface* shot) { return !showing(shot, pictures.missions); });
		pauseAndQuit();
		waitFor("results", [&](SDL_Surface* shot) { return showing(shot, pictures.results); });
		shoot("results");
		key("Return");
		backToTheMissions();
		shoot("missions-again");
		key("Control_L");
		waitFor("profile chooser again", [&](SDL_Surface* shot) { return showing(shot, pictures.card); });
		shoot("chooser-again");
		click(chooserLayout::exitButton);
		waitFor("quit popup", [&](SDL_Surface* shot) { return popups.quit.on(shot); });
		shoot("quit-popup");
		click(popups.quit.button(0));
		done = true;
	} catch (const RunStop& stop) {
		problem = stop.why;
		stopped = true;
	}
}

// The saved profiles in the game copy's "profiles/".
std::vector<fs::path> savedProfiles()
{
	std::vector<fs::path> found;
	std::error_code missing;
	for (const fs::directory_entry& entry : fs::directory_iterator("profiles", missing))
		if (entry.path().extension() == ".brt")
			found.push_back(entry.path());
	return found;
}

} // namespace

TEST(MenuRunWindow, ANewPilotQuitsTheFirstBattleAndLeavesThroughTheChooser)
{
	GameCopy copy;
	ASSERT_TRUE(copy.ok());
	for (const fs::path& old : savedProfiles())
		fs::remove(old);
	fs::remove_all(shotFolder);
	fs::create_directories(shotFolder);
	const Pictures pictures;
	ASSERT_TRUE(pictures.loaded()) << IMG_GetError();
	const Popups popups = layOutPopups();

	TempDir framebuffer;
	XvfbServer server(800, 480, 24, framebuffer.path());
	ASSERT_TRUE(server.running());
	MenuDriver driver(server.framebufferFile(), pictures, popups);
	// The thread starts once the program runs: no thread of this process is
	// about while it forks.
	bool started = false;
	ProgramResult run = runProgramWhile({brantoraProgram()}, copy.path(), {}, runBudget, [&] {
		if (!started)
			driver.start();
		started = true;
		return driver.goingOn();
	});
	driver.finish();

	EXPECT_TRUE(driver.completed()) << driver.failure() << "\n" << run.output;
	EXPECT_FALSE(run.timedOut) << run.output;
	EXPECT_EQ(run.status, 0) << run.output;
	const std::vector<fs::path> profiles = savedProfiles();
	ASSERT_EQ(profiles.size(), 1u);
	TiXmlDocument doc;
	ASSERT_TRUE(doc.LoadFile(profiles[0].string().c_str())) << profiles[0];
	TiXmlElement* player = doc.RootElement() ? doc.RootElement()->FirstChildElement("Player") : nullptr;
	ASSERT_NE(player, nullptr) << profiles[0];
	int wins = -1, step = -1;
	player->QueryIntAttribute("wins", &wins);
	TiXmlElement* campaign = player->FirstChildElement("Campaign");
	ASSERT_NE(campaign, nullptr) << profiles[0];
	campaign->QueryIntAttribute("step", &step);
	EXPECT_EQ(wins, 0);
	EXPECT_EQ(step, 0);
	std::printf("Screenshots of the run (%.1f s):\n", run.seconds);
	for (const std::string& shot : driver.shots())
		std::printf("  %s\n", shot.c_str());
}
