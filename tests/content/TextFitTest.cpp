// Every text of a fixed box, laid out with the game's own font sheets and
// its own layout: the title pages, the mission buttons with every mission of
// the campaign, the profile card's fields, the popups, the results screen,
// the HUD's warnings and the radar's target box with every fighter name and
// weapon the shipped data can bring into it; and the screens that no menu
// leads to yet: the controls overview, the options, the key-binding screen
// with every key's name, and the shop with every component it can show. A
// text that leaves its box, or runs off the screen, fails.
#include "ContentFixture.h"

#include "battle/ArmedFighter.h"
#include "battle/Environment.h"
#include "battle/Hud.h"
#include "battle/Startup.h"
#include "battle/HumanPlayer.h"
#include "components/Boosters.h"
#include "components/ComponentFactory.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"
#include "frontend/Campaign.h"
#include "frontend/KeyBindings.h"
#include "frontend/MissionScreen.h"
#include "frontend/OptionsScreen.h"
#include "frontend/Popup.h"
#include "frontend/ProfileChooser.h"
#include "frontend/ScreenText.h"
#include "frontend/Shop.h"
#include "frontend/ShowControls.h"
#include "frontend/TitleScreen.h"
#include "media/core/Video.h"
#include "media/draw/ImageHandler.h"
#include "media/text/Fonts.h"
#include "media/text/RandomNames.h"
#include "media/text/TextUtils.h"
#include "support/DummyScreen.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponTypes.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Pixels a text keeps from the edges of its box.
const int margin = 4;

std::string describe(const SDL_Rect& r)
{
	return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
		std::to_string(r.h) + ")";
}

// Every line of the text, drawn from (x, y) (from x on, centred on x or
// ending at x), stays inside the box.
void expectInside(
	const Typerra& font, const std::string& text, int x, int y, ScreenText::Align align, const SDL_Rect& box)
{
	int top = y;
	for (const std::string& line : explode(text, '\n')) {
		const int w = font.textWidth(line.c_str());
		const int left = align == ScreenText::Centred ? x - w / 2 : align == ScreenText::ToRight ? x - w : x;
		EXPECT_GE(left, box.x + margin) << '"' << line << "\" in " << describe(box);
		EXPECT_LE(left + w, box.x + box.w - margin) << '"' << line << "\" in " << describe(box);
		top += font.textHeight("");
	}
	EXPECT_LE(top, box.y + box.h) << '"' << text << "\" in " << describe(box);
}

void expectInside(const ScreenText& t)
{
	expectInside(*t.font, t.text, t.x, t.y, t.align, t.box);
}

SDL_Rect rectOf(const TitleBox& b)
{
	return {Sint16(b.x1), Sint16(b.y1), Uint16(b.x2 - b.x1), Uint16(b.y2 - b.y1)};
}

// Every mission of the campaign file, wherever it stands in it.
std::vector<Mission> campaignMissions()
{
	std::vector<Mission> missions;
	TiXmlDocument doc(missionCampaignFile);
	if (!doc.LoadFile())
		return missions;
	std::vector<TiXmlElement*> open = {doc.RootElement()};
	while (!open.empty()) {
		TiXmlElement* e = open.back();
		open.pop_back();
		for (TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
			if (c->ValueStr() == "Level")
				missions.push_back(loadMissionFromElement(c));
			else
				open.push_back(c);
		}
	}
	return missions;
}

// The names of fighters: those of every shipped map (random names included,
// as its loader gives them) and the random names of many more draws.
std::vector<std::string> fighterNames(const std::vector<std::string>& mapNames)
{
	std::vector<std::string> names = mapNames;
	std::srand(7);
	for (int i = 0; i < 2000; ++i)
		names.push_back(RNRandName(3, 7, 1));
	return names;
}

std::vector<std::string> shippedMaps()
{
	std::vector<std::string> maps;
	for (const Mission& m : campaignMissions())
		maps.push_back(m.file);
	std::sort(maps.begin(), maps.end());
	maps.erase(std::unique(maps.begin(), maps.end()), maps.end());
	return maps;
}

// The widest of some texts in a font.
std::string widest(const Typerra& font, const std::vector<std::string>& texts)
{
	std::string best;
	for (const std::string& t : texts)
		if (font.textWidth(t.c_str()) > font.textWidth(best.c_str()))
			best = t;
	return best;
}

// The contrast of two colours of the screen, by their relative luminance
// (1 for the same colour, 21 for black on white).
double contrast(Uint32 a, Uint32 b)
{
	auto luminance = [](Uint32 c) {
		double sum = 0;
		const double weights[3] = {0.2126, 0.7152, 0.0722};
		for (int k = 0; k < 3; ++k) {
			const double v = ((c >> (16 - 8 * k)) & 0xFF) / 255.0;
			sum += weights[k] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
		}
		return sum;
	};
	const double la = luminance(a), lb = luminance(b);
	return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Uint32 screenAt(int x, int y)
{
	return static_cast<Uint32*>(screen->pixels)[y * screen->pitch / 4 + x] & 0xFFFFFF;
}

// The texts of the screens need only the game's five fonts, read from
// their sheets in the game folder as start-up reads them.
class TextFit : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		char here[4096];
		ASSERT_NE(getcwd(here, sizeof here), nullptr);
		previous = here;
		ASSERT_EQ(chdir(BRANTORA_GAME_DIR), 0);
		loadFonts();
	}
	void TearDown() override
	{
		for (Typerra* font : {&RS20Font, &BC14Font, &BKC14Font, &RB14Font, &GS45Font})
			*font = Typerra();
		images.doneAll();
		ASSERT_EQ(chdir(previous.c_str()), 0);
	}

	std::string previous;
};

// The HUD and the target box, in a battle of the game started.
class BattleTextFit : public ContentTest {};

// The shop, with the component definitions of the game started.
class ShopTextFit : public ContentTest {};

// The widest of SDL's names of keys in a font.
SDLKey widestKey(const Typerra& font)
{
	SDLKey best = SDLK_UNKNOWN;
	for (int k = 0; k < SDLK_LAST; ++k)
		if (font.textWidth(SDL_GetKeyName(SDLKey(k))) > font.textWidth(SDL_GetKeyName(best)))
			best = SDLKey(k);
	return best;
}

// The ten key bindings, in the order of the screens' rows.
SDLKey HumanPlayer::*const keyBindings[] = {&HumanPlayer::keyUp, &HumanPlayer::keyDown, &HumanPlayer::keyLeft,
	&HumanPlayer::keyRight, &HumanPlayer::keyWeapon1, &HumanPlayer::keyWeapon2, &HumanPlayer::keyBoost,
	&HumanPlayer::keySpecial, &HumanPlayer::keyRadar, &HumanPlayer::keyReactor};

// Pilots to lay out: one without a name, shown as "Unnamed Player", and one
// of the widest name of fifteen letters; two-digit joystick buttons.
std::vector<std::unique_ptr<HumanPlayer>> pilots()
{
	std::vector<std::unique_ptr<HumanPlayer>> all;
	for (const std::string& name : {std::string(), std::string(15, 'W')}) {
		all.push_back(std::make_unique<HumanPlayer>(name, 0));
		for (int HumanPlayer::*button : {&HumanPlayer::joyWeapon1, &HumanPlayer::joyWeapon2, &HumanPlayer::joyWeapon3,
				 &HumanPlayer::joySpecial, &HumanPlayer::joyReactor, &HumanPlayer::joyRadar})
			all.back().get()->*button = 31;
	}
	return all;
}

const char* const joystickName = "Saitek P2600 Rumble Force Pad";

// One component of each definition of a kind, built as the shop gets it.
template <class Def, class Make>
void buildEach(const ComponentFactory::Tiers<Def>& tiers, Make make, std::vector<std::unique_ptr<Component>>& out)
{
	for (const auto& tier : tiers)
		for (const Def& def : tier.second)
			if (Component* c = make(def))
				out.emplace_back(c);
}

} // namespace

TEST_F(TextFit, TitlePages)
{
	for (int page = 0; page < titlePageCount; ++page)
		for (const TitleText& t : titlePageTexts(page, 800)) {
			SCOPED_TRACE(page);
			if (t.left >= 0)
				expectInside(BC14Font, t.text, t.left, t.top, ScreenText::FromLeft, rectOf(t.box));
			else
				expectInside(BC14Font, t.text, 400, t.box.y1 + 10, ScreenText::Centred, rectOf(t.box));
		}
}

// Each mission's name on its button's top line, and its description wrapped
// into the rest of the button in the game's lines.
TEST_F(TextFit, MissionButtons)
{
	const std::vector<Mission> missions = campaignMissions();
	ASSERT_GT(missions.size(), 3u);
	const SDL_Rect button = missionButtonRect(0), text = missionDescriptionRect(button);
	for (const Mission& m : missions) {
		SCOPED_TRACE(m.name);
		expectInside(
			RS20Font, m.name, button.x + margin, button.y, ScreenText::FromLeft, {button.x, button.y, button.w, 25});
		int y = text.y;
		for (const std::string& line : RS20Font.rectLines(m.description, text.w)) {
			EXPECT_LE(RS20Font.textWidth(line.c_str()), text.w) << '"' << line << '"';
			y += RS20Font.textHeight("");
		}
		EXPECT_LE(y, text.y + text.h) << m.description;
	}
}

// The card's texts in the chooser's fonts: the new card's, every value a
// card can show within reason, and the longest names the chooser takes.
TEST_F(TextFit, ProfileCard)
{
	using namespace chooserLayout;
	Typerra white, grey;
	ASSERT_TRUE(white.load(fontFile, fontSize, SDL_Color{255, 255, 255, 0}, TTF_STYLE_NORMAL));
	ASSERT_TRUE(grey.load(fontFile, fontSize, SDL_Color{180, 180, 180, 0}, TTF_STYLE_NORMAL));
	const struct {
		const SDL_Rect& field;
		std::vector<std::string> texts;
	} fields[] = {
		{ageField, {"18", "99", "88"}},
		{genderField, {"Male", "Female"}},
		{winsField, {"0", "99999"}},
		{shipsField, {"0", "999999"}},
		{creditsField, {"100", "-9999999", "99999999"}},
		{campaignField, {"N/A", newProfileCampaign}},
	};
	for (const auto& f : fields)
		for (const std::string& text : f.texts)
			expectInside(grey, text, f.field.x, f.field.y, ScreenText::FromLeft,
				{Sint16(f.field.x - margin), f.field.y, Uint16(f.field.w + margin), f.field.h});
	std::vector<std::string> names = fighterNames({"New Profile"});
	// The widest letters, typed one at a time while the chooser takes them.
	for (char c : {'W', 'M', 'm', 'w', '@'}) {
		std::string name;
		while (name.size() < 15 && nameFitsField(white, name + c))
			name += c;
		EXPECT_GE(name.size(), 8u) << c << ": room for a name";
		names.push_back(name);
	}
	EXPECT_TRUE(nameFitsField(white, "Kestrel Varonda")) << "a name of fifteen letters and a space";
	for (const std::string& name : names)
		expectInside(white, name, nameField.x + nameField.w / 2, nameField.y, ScreenText::Centred, nameField);
	SDL_FreeSurface(white.getSurface());
	SDL_FreeSurface(grey.getSurface());
}

TEST_F(TextFit, Popups)
{
	const struct {
		const char* message;
		std::vector<std::string> labels;
	} popups[] = {
		{"Paused", {"Resume", "Unmute", "Quit"}},
		{"Really delete profile?", {"Delete It", "Cancel"}},
		{"Quit Brantora?", {"Yes", "No"}},
		{"This profile's name cannot be deleted.", {"OK"}},
		{unusableNameMessage, {"OK"}},
		{"A profile of that name already exists.", {"OK"}},
		{"The new profile could not be saved.", {"OK"}},
	};
	for (const auto& p : popups) {
		const PopupLayout l = layOutPopup(RS20Font, p.message, p.labels);
		EXPECT_GE(l.x0, 0) << p.message;
		EXPECT_LE(l.x0 + l.w, 799) << p.message;
		for (size_t i = 0; i < p.labels.size(); ++i)
			EXPECT_LE(RS20Font.textWidth(p.labels[i].c_str()), l.buttons[i].w) << p.labels[i];
	}
}

// One pilot's column of the results screen on its picture's panel, with the
// most kills a shipped map allows.
TEST_F(TextFit, ResultsColumn)
{
	const SDL_Rect panel = {44, 34, 712, 402};
	size_t mostFighters = 0;
	for (const std::string& map : shippedMaps()) {
		TiXmlDocument doc(map);
		ASSERT_TRUE(doc.LoadFile()) << map;
		size_t n = 0;
		for (TiXmlElement* e = doc.RootElement()->FirstChildElement("Level")->FirstChildElement(); e;
			 e = e->NextSiblingElement())
			n += e->ValueStr() == "FightingObject";
		mostFighters = std::max(mostFighters, n);
	}
	const std::vector<std::string> names = fighterNames({});
	const std::string pilot(15, 'W');
	for (const std::string& line : {pilot + " loses...", std::string("Current Credits: -99999999"),
			 std::string("Total Earnings: 99999999"), std::string("Winnings: +99999999")})
		expectInside(RS20Font, line, 200, 80, ScreenText::FromLeft, panel);
	for (size_t row = 0; row < mostFighters; ++row)
		expectInside(RS20Font, widest(RS20Font, names), 200, int(260 + 20 * row), ScreenText::FromLeft, panel);
}

// The controls overview of a keyboard and of a joystick pilot in the whole
// screen's view: the title in the band above the plate, the rows on it.
TEST_F(TextFit, ControlsOverview)
{
	expectInside(controlsTitle());
	const SDL_Rect view = {0, 0, 800, 480};
	for (const auto& pilot : pilots()) {
		for (SDLKey HumanPlayer::*binding : keyBindings)
			pilot.get()->*binding = widestKey(RS20Font);
		for (const char* stick : {static_cast<const char*>(nullptr), joystickName}) {
			SCOPED_TRACE(stick ? "joystick" : "keyboard");
			for (const ScreenText& t : controlsTexts(*pilot, view, stick))
				expectInside(t);
		}
	}
}

TEST_F(TextFit, OptionsScreen)
{
	expectInside(optionsLabel());
}

// The key-binding screen around the control picture in the screen's
// middle: every key's name in its cell, the axes and buttons in theirs, the
// labels on the picture and the prompts in their box.
TEST_F(TextFit, KeyBindingScreen)
{
	const int x0 = 400 - 490 / 2, y0 = 240 - 486 / 2;
	for (const auto& pilot : pilots())
		for (bool joystick : {false, true})
			for (const ScreenText& t : keyBindingTexts(*pilot, x0, y0, joystick, joystick ? joystickName : nullptr))
				expectInside(t);
	// Each key in one row, each row with a share of the keys.
	HumanPlayer pilot("", 0);
	for (int key = 0; key < SDLK_LAST; ++key) {
		SCOPED_TRACE(SDL_GetKeyName(SDLKey(key)));
		SDLKey& row = pilot.*keyBindings[key % 10];
		const SDLKey was = row;
		row = SDLKey(key);
		for (const ScreenText& t : keyBindingTexts(pilot, x0, y0, false, nullptr))
			expectInside(t);
		row = was;
	}
	for (const char* prompt :
		{"Press a key to assign", "Press the X axis", "Press the Y axis", "Press a button to assign"})
		expectInside(keyBindingPrompt(prompt));
}

// What the shop says of every component of the ship component definitions,
// in each player's quarter: the description above its statistics, both in
// their column.
TEST_F(ShopTextFit, EveryComponentInEachQuarter)
{
	const ComponentFactory& f = env.shipFactory;
	std::vector<std::unique_ptr<Component>> parts;
	buildEach(
		f.boostersDefs, [](const BoostersDef& d) { return new Boosters(d); }, parts);
	buildEach(
		f.engineDefs, [](const EngineDef& d) { return new Engine(d); }, parts);
	buildEach(
		f.hullDefs, [](const HullDef& d) { return new Hull(d); }, parts);
	buildEach(
		f.radarDefs, [](const RadarDef& d) { return new Radar(d); }, parts);
	buildEach(
		f.reactorDefs, [](const ReactorDef& d) { return new Reactor(d); }, parts);
	buildEach(
		f.shieldGenDefs, [](const ShieldGenDef& d) { return new ShieldGen(d); }, parts);
	buildEach(
		f.stealthDefs, [](const StealthDef& d) { return new Stealth(d); }, parts);
	buildEach(
		f.specialDefs, [](const SpecialDef& d) { return makeSpecial(d); }, parts);
	buildEach(
		f.weaponDefs, [](const WeaponDef& d) { return makeWeapon(d, false); }, parts);
	ASSERT_GT(parts.size(), 20u);
	for (const auto& part : parts)
		for (int quarter = 0; quarter < 4; ++quarter) {
			SCOPED_TRACE(part->description);
			const std::vector<ScreenText> texts = shopFocusTexts(quarter, *part);
			EXPECT_EQ(texts.size(), 2u) << "a description and the statistics";
			for (const ScreenText& t : texts)
				expectInside(t);
		}
}

// The HUD of the player's ship with every warning on, in the real fonts:
// each text stays in the view and off the lamps and the bars.
TEST_F(BattleTextFit, HudWarnings)
{
	BattleHarness battle(3);
	testing::internal::CaptureStdout();
	ASSERT_TRUE(battle.loadMap("maps/exodus.brm", 1, 0));
	testing::internal::GetCapturedStdout();
	ArmedFighter& ship = *static_cast<ArmedFighter*>(env.playerShips[0]);
	ASSERT_TRUE(ship.getShieldGen() && ship.getRadar() && ship.getReactor());
	const SDL_Rect view = env.views[0];
	auto shot = [&]() {
		SDL_FillRect(screen, nullptr, 0);
		drawIndicators(1, env.playerShips, env.views);
		std::vector<Uint32> out(800 * 480);
		for (int y = 0; y < 480; ++y)
			for (int x = 0; x < 800; ++x)
				out[size_t(y * 800 + x)] = static_cast<Uint32*>(screen->pixels)[y * screen->pitch / 4 + x];
		return out;
	};
	ship.vx = 999;
	const std::vector<Uint32> quiet = shot();
	ship.getShieldGen()->stalled = true;
	ship.getRadar()->enabled = false;
	ship.getReactor()->on = false;
	const std::vector<Uint32> warned = shot();
	// The lamps (shield, radar, reactor) and the two bars of the single view.
	const SDL_Rect lamps[] = {{160, 432, 11, 13}, {180, 432, 11, 13}, {180, 456, 11, 13}};
	const SDL_Rect bars[] = {{200, 432, 401, 13}, {200, 456, 401, 13}};
	auto in = [](const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; };
	int text = 0;
	for (int y = 0; y < 480; ++y)
		for (int x = 0; x < 800; ++x) {
			const Uint32 before = quiet[size_t(y * 800 + x)], after = warned[size_t(y * 800 + x)];
			for (const SDL_Rect& l : lamps) {
				if (in(l, x, y)) {
					EXPECT_EQ(after, warned[size_t(l.y * 800 + l.x)])
						<< "the lamp at " << l.x << ", " << l.y << " not wholly red: covered at " << x << ", " << y;
				}
			}
			if (before == after || in(lamps[0], x, y) || in(lamps[1], x, y) || in(lamps[2], x, y))
				continue;
			for (const SDL_Rect& b : bars)
				EXPECT_FALSE(in(b, x, y)) << "a warning over a bar at " << x << ", " << y;
			EXPECT_TRUE(x > view.x && x < view.x + view.w - 1) << "a warning off the view at " << x;
			++text;
		}
	EXPECT_GT(text, 100) << "the three warnings";
}

// The target box with the widest name and weapons a fighter can bring, on
// a bright and on a dark ground: nothing drawn beyond the box, the box in
// the view.
TEST_F(BattleTextFit, TargetBox)
{
	std::vector<std::string> mapNames, weaponNames;
	for (const std::string& map : shippedMaps()) {
		BattleHarness battle(11);
		testing::internal::CaptureStdout();
		ASSERT_TRUE(battle.loadMap(map, 1, 3)) << map;
		testing::internal::GetCapturedStdout();
		env.allFighters->reset();
		while (env.allFighters->ready()) {
			FightingObject* f = env.allFighters->iterate();
			mapNames.push_back(f->getName());
			for (int k = 1; k <= 2; ++k)
				if (WeaponBase* w = f->getWeapon(k))
					weaponNames.push_back(w->name);
		}
	}
	for (const ComponentFactory* factory : {&env.shipFactory, &env.droneFactory})
		for (const auto& tier : factory->weaponDefs)
			for (const WeaponDef& def : tier.second)
				weaponNames.push_back(def.name);
	const std::string name = widest(RB14Font, fighterNames(mapNames));
	const std::string weapon = widest(BC14Font, weaponNames);

	BattleHarness battle(5);
	testing::internal::CaptureStdout();
	ASSERT_TRUE(battle.loadMap("maps/exodus.brm", 1, 3));
	testing::internal::GetCapturedStdout();
	ArmedFighter& ship = *static_cast<ArmedFighter*>(env.playerShips[0]);
	Radar* radar = ship.getRadar();
	ASSERT_TRUE(radar);
	ArmedFighter* target = nullptr;
	env.cpuFighters->reset();
	while (env.cpuFighters->ready() && !target)
		if (FightingObject* f = env.cpuFighters->iterate(); f->getWeapon(1) && f->getWeapon(2))
			target = static_cast<ArmedFighter*>(f);
	ASSERT_TRUE(target);
	target->name = name;
	target->getWeapon(1)->name = weapon;
	target->getWeapon(2)->name = weapon;
	radar->currentTarget = target;
	radar->infoFlags = 125;
	radar->targetDistSq = 99999.0f * 99999.0f;
	const SDL_Rect view = env.views[0], box = radar->targetInfoBox(view);
	EXPECT_GE(box.x, view.x);
	EXPECT_LE(box.x + box.w, view.x + view.w);
	EXPECT_LE(box.y + box.h, view.y + view.h);
	// Over a bright planet and over empty space: every band of rows with ink
	// in the box (the picture, the name, each weapon, the distance) has ink
	// that stands out from the box's own ground at least 3 : 1.
	for (Uint32 ground : {0xF0F0E0u, 0x000000u}) {
		SDL_FillRect(screen, nullptr, ground);
		drawTargetInfo(1, env.views);
		const Uint32 boxGround = screenAt(box.x + box.w - 2, box.y + box.h - 2);
		int bands = 0;
		double bandBest = 0;
		for (int y = box.y; y < box.y + box.h; ++y) {
			double rowBest = 0;
			for (int x = box.x + 1; x < box.x + box.w - 1; ++x)
				if (screenAt(x, y) != boxGround)
					rowBest = std::max(rowBest, contrast(screenAt(x, y), boxGround));
			if (rowBest > 0) {
				bandBest = std::max(bandBest, rowBest);
				continue;
			}
			if (bandBest > 0) {
				EXPECT_GE(bandBest, 3.0) << "the band of rows ending at " << y << " over 0x" << std::hex << ground;
				++bands;
			}
			bandBest = 0;
		}
		EXPECT_GE(bands, 5) << "picture, name, two weapons, distance";
		int outside = 0, inside = 0;
		for (int y = 0; y < 480; ++y)
			for (int x = 0; x < 800; ++x) {
				const bool in =
					x >= box.x + margin && x <= box.x + box.w - margin && y >= box.y && y <= box.y + box.h - margin;
				const bool inkless = static_cast<Uint32*>(screen->pixels)[y * screen->pitch / 4 + x] == ground;
				const bool onBox = x >= box.x && x <= box.x + box.w && y >= box.y && y <= box.y + box.h;
				outside += !onBox && !inkless;
				inside += in;
			}
		EXPECT_EQ(outside, 0) << '"' << name << "\" with \"" << weapon << "\" in " << describe(box);
		EXPECT_GT(inside, 0);
	}
}
