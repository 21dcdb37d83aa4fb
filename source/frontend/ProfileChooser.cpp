/*
 * Lets the pilot pick, create or delete a profile on an index card before single play. The Chooser
 * builds a card for each readable profile file that loadExistingProfiles finds, plus a blank
 * new-profile card that stays last. It then loops, drawing the current card and handling clicks
 * and keys, until a profile is accepted or quitting is confirmed. Only the last card can be
 * edited: accepting it creates and saves a new pilot, while accepting another card reloads its
 * file. The resulting HumanPlayer replaces env.players[0], and shipSetup fits its ship with random
 * tier-0 parts and two weapons.
 */
#include "frontend/ProfileChooser.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "battle/Ship.h"
#include "components/Boosters.h"
#include "components/ComponentFactory.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "components/Special.h"
#include "components/Stealth.h"
#include "frontend/Notice.h"
#include "frontend/Popup.h"
#include "frontend/ProfileFile.h"
#include "media/core/FileUtils.h"
#include "media/core/FrameHook.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "media/text/RandomNames.h"
#include "media/text/TextInput.h"
#include "media/text/Typerra.h"
#include "weapons/WeaponBase.h"

// This is the campaign a new pilot starts in; acceptSaved also sets it before reading the file.
const char* const newProfileCampaign = "The Greater Honor";
const char* const unusableNameMessage =
	"A profile's name cannot begin with '.'\nnor hold '/', '\\' or control characters.";

namespace chooserLayout {
const char* const fontFile = "pics/fonts/Fontana.ttf";
const int fontSize = 40;
// These rectangles serve both for drawing a card's texts and for hit-testing clicks in click.
const SDL_Rect nameField = {132, 18, 220, 64};
const SDL_Rect ageField = {168, 110, 101, 43};
const SDL_Rect genderField = {416, 110, 122, 43};
// The figures and the campaign, as far as the portrait frame and the Accept
// button leave room.
const SDL_Rect winsField = {404, 168, 180, 43};
const SDL_Rect shipsField = {368, 225, 216, 43};
const SDL_Rect creditsField = {217, 285, 367, 43};
const SDL_Rect campaignField = {273, 342, 341, 43};
const SDL_Rect deleteButton = {565, 11, 54, 52};
const SDL_Rect exitButton = {620, 11, 54, 52};
const SDL_Rect acceptButton = {620, 350, 125, 121};
const SDL_Rect nextButton = {363, 11, 56, 58};
} // namespace chooserLayout

namespace {

const char* const extension = ".brt";
// This must equal the length of extension; loadExistingProfiles cuts this many characters to get a
// name.
const size_t extensionLength = 4;
// These are the most characters the name and age inputs take, and the farthest the cursor moves
// right in each.
const int nameLength = 15;
const int ageLength = 2;

using namespace chooserLayout;

} // namespace

Profile newProfileCard()
{
	// The name "New Profile" is also what acceptNew treats as not yet chosen.
	return Profile{"New Profile", "18", "Male", "0", "0", std::to_string(HumanPlayer::startingCredits), "N/A"};
}

namespace {

Profile cardOf(const std::string& name, const HumanPlayer& player)
{
	// A gender of 0 shows as Male, and any other value as Female.
	return Profile{name, std::to_string(player.age), player.gender ? "Female" : "Male", std::to_string(player.wins),
		std::to_string(player.shipsDestroyed), std::to_string(player.credits), player.currentCampaign};
}

// Reads the profile file over the player and checks that its pilot's name
// can name a file; throws for anything else, the file's name when it does
// not read at all.
void readWhole(HumanPlayer*& player, const std::string& entry)
{
	// A file that does not load yields only its entry name as the error text.
	if (!loadProfile(player))
		throw std::runtime_error(entry);
	if (!isUsableProfileName(player->name))
		throw std::runtime_error("the pilot's name \"" + player->name + "\" cannot name a profile file.");
}

void reportUnreadable(const std::string& entry, const std::exception& error)
{
	std::printf("Error loading profile from '%s': %s\n", entry.c_str(), error.what());
}

// Empties the slot of its kind and puts a new random part of tier 0 in it.
template <class Part, Part* (FightingObject::*get)(), void (FightingObject::*set)(Part*),
	Part* (ComponentFactory::*make)(int) const>
void refill(FightingObject* ship, const ComponentFactory& factory)
{
	// The part the slot held is deleted here; a null part makes this do nothing, as deleting null
	// does.
	delete (ship->*get)();
	(ship->*set)((factory.*make)(0));
}

// The slots in the order their parts are drawn.
void (*const refills[])(FightingObject*, const ComponentFactory&) = {
	refill<Stealth, &FightingObject::getStealth, &FightingObject::setStealth, &ComponentFactory::randomStealth>,
	refill<ShieldGen, &FightingObject::getShieldGen, &FightingObject::setShieldGen, &ComponentFactory::randomShieldGen>,
	refill<Boosters, &FightingObject::getBoosters, &FightingObject::setBoosters, &ComponentFactory::randomBoosters>,
	refill<Reactor, &FightingObject::getReactor, &FightingObject::setReactor, &ComponentFactory::randomReactor>,
	refill<Engine, &FightingObject::getEngine, &FightingObject::setEngine, &ComponentFactory::randomEngine>,
	refill<Radar, &FightingObject::getRadar, &FightingObject::setRadar, &ComponentFactory::randomRadar>,
	refill<Hull, &FightingObject::getHull, &FightingObject::setHull, &ComponentFactory::randomHull>,
	refill<Special, &FightingObject::getSpecial, &FightingObject::setSpecial, &ComponentFactory::randomSpecial>,
};

// A picture of the menu folder in the display format, null when missing.
SDL_Surface* loadPicture(const char* path)
{
	SDL_Surface* picture = IMG_Load(path);
	// A missing file gives null, which drawPicture skips and SDL_FreeSurface ignores.
	return picture ? QLO_DisplayFormatAlpha(picture) : nullptr;
}

void drawPicture(SDL_Surface* picture, const SDL_Rect& at)
{
	if (picture)
		QLO_Draw(picture, screen, at.x, at.y);
}

// A font of the chooser's TrueType face in the colour, drawing on the screen;
// the program ends when the face does not open.
void loadFont(Typerra& font, Uint8 grey)
{
	TTF_Font* face = TTF_OpenFont(fontFile, fontSize);
	if (!face) {
		std::printf("Unable to load font: %s \n", SDL_GetError());
		std::exit(1);
	}
	font.load(face, SDL_Color{grey, grey, grey, 0});
	font.setDest(screen);
	TTF_CloseFont(face);
}

// One showing of the chooser: the cards, the fonts and pictures, and what is
// being edited.
class Chooser {
public:
	Chooser();
	~Chooser();
	Chooser(const Chooser&) = delete;
	Chooser& operator=(const Chooser&) = delete;

	bool run();

private:
	enum Field { None = -1, Name = 0, Age = 1 };

	void handle(const SDL_Event& event);
	void click(int x, int y);
	void key(const SDL_Event& event);
	void draw();
	void drawCursor();

	void toggleGender();
	void deleteCard();
	void askQuit();
	void accept();
	void acceptNew(Profile& card);
	void acceptSaved(Profile& card);
	// Makes the card current and isNew follow it.
	void select(std::list<Profile>::iterator card);
	void nextCard();
	// Takes the current card out; the following one becomes current.
	void dropCurrent();
	void choose(HumanPlayer* player);

	// The last card is always the new-profile card; current points into cards, and isNew is true
	// exactly when current is that card.
	std::list<Profile> cards;
	std::list<Profile>::iterator current;
	bool isNew = false;
	// editing is the field that keys change, or None; cursor is the character index within that
	// field's text.
	int editing = None;
	int cursor = 0;
	Typerra white;
	Typerra grey;
	SDL_Surface* card = nullptr;
	SDL_Surface* deletePicture = nullptr;
	SDL_Surface* exitPicture = nullptr;
	SDL_Surface* acceptPicture = nullptr;
	// done ends run; result is what run returns, and it is true only after choose.
	bool done = false;
	bool result = false;
};

Chooser::Chooser()
{
	loadFont(white, 255);
	loadFont(grey, 180);
	deletePicture = loadPicture("pics/Menu/Delete_Button.png");
	exitPicture = loadPicture("pics/Menu/Exit_Button.png");
	acceptPicture = loadPicture("pics/Menu/Accept_Button.png");
	card = loadPicture("pics/Menu/Index_Card.png");
	loadExistingProfiles(cards);
	// The new card is pushed after the saved cards so that it is last, which select's isNew test
	// needs. With no saved profiles it is the only card and starts as current.
	cards.push_back(newProfileCard());
	select(cards.begin());
}

Chooser::~Chooser()
{
	white.freeSurface();
	grey.freeSurface();
	for (SDL_Surface* picture : {card, deletePicture, exitPicture, acceptPicture})
		SDL_FreeSurface(picture);
}

bool Chooser::run()
{
	for (int frame = 0; !done; ++frame) {
		frameHook("chooser", frame);
		SDL_Event event;
		// Polling stops as soon as a handler sets done, so events after the choice stay queued for
		// the next screen.
		while (!done && SDL_PollEvent(&event))
			handle(event);
		if (done)
			break;
		draw();
		SDL_Flip(screen);
		SDL_Delay(10);
	}
	return result;
}

void Chooser::handle(const SDL_Event& event)
{
	switch (event.type) {
	case SDL_QUIT: std::exit(0);
	case SDL_MOUSEBUTTONDOWN: click(event.button.x, event.button.y); break;
	case SDL_KEYDOWN: key(event); break;
	default: break;
	}
}

void Chooser::click(int x, int y)
{
	// Any click ends the current edit first. A click on the name or age field then starts editing
	// that field, on a saved card too, though keys only edit the new card.
	editing = None;
	if (inRect(x, y, nameField))
		editing = Name;
	else if (inRect(x, y, ageField))
		editing = Age;
	else if (inRect(x, y, genderField))
		toggleGender();
	else if (inRect(x, y, deleteButton))
		deleteCard();
	else if (inRect(x, y, exitButton))
		askQuit();
	else if (inRect(x, y, acceptButton))
		accept();
	else if (inRect(x, y, nextButton))
		nextCard();
}

void Chooser::key(const SDL_Event& event)
{
	// Keys go to the field only on the new card while a field is chosen; otherwise only the escape
	// button acts.
	if (editing != None && isNew) {
		const int longest = editing == Name ? nameLength : ageLength;
		const SDLKey pressed = event.key.keysym.sym;
		// The arrow moves are bounded here by the field's length before the input routine sees the
		// same event.
		if (pressed == SDLK_LEFT && cursor > 0)
			--cursor;
		if (pressed == SDLK_RIGHT && cursor < longest)
			++cursor;
		const std::string before = current->name;
		const int at = cursor;
		const int outcome = editing == Name ? textInput(event, cursor, nameLength, current->name, true)
											: numberInput(event, cursor, ageLength, current->age);
		// A character that would take the name past its field's edges is refused.
		if (editing == Name && !nameFitsField(white, current->name)) {
			current->name = before;
			cursor = at;
		}
		// An outcome of -1 from the input routine ends the edit.
		if (outcome == -1)
			editing = None;
		return;
	}
	if (escapeButton.checkDown(event))
		askQuit();
}

void Chooser::toggleGender()
{
	if (isNew)
		current->gender = current->gender == "Male" ? "Female" : "Male";
}

void Chooser::deleteCard()
{
	// The new card is not a file, so deleting it just blanks it again.
	if (isNew) {
		*current = newProfileCard();
		return;
	}
	// Index 0 is "Delete It"; Cancel keeps the card.
	if (genPop(RS20Font, "Really delete profile?", 2, "Delete It", "Cancel") != 0)
		return;
	// This is checked before a path is built from the name, so a name that cannot name a file is
	// never deleted.
	if (!isUsableProfileName(current->name)) {
		genPop(RS20Font, "This profile's name cannot be deleted.", 1, "OK");
		return;
	}
	if (!ioDelete(profilePath(current->name))) {
		// The reason comes from errno as ioDelete left it.
		const std::string why = std::string("The profile could not be deleted:\n") + std::strerror(errno);
		genPop(RS20Font, why.c_str(), 1, "OK");
		return;
	}
	dropCurrent();
}

void Chooser::askQuit()
{
	// Yes is index 0; with result false, chooseProfile returns false.
	if (genPop(RS20Font, "Quit Brantora?", 2, "Yes", "No") == 0) {
		result = false;
		done = true;
	}
}

void Chooser::accept()
{
	Profile& chosen = *current;
	if (isNew)
		acceptNew(chosen);
	else
		acceptSaved(chosen);
}

void Chooser::acceptNew(Profile& chosen)
{
	// A name of fewer than two characters, or the placeholder, is replaced by a random one and
	// nothing is accepted; the pilot sees the new name and clicks Accept again.
	if (chosen.name.size() < 2 || chosen.name == "New Profile") {
		chosen.name = RNRandName(3, 7, 1);
		return;
	}
	// The name names the profile's file: the pilot picks another.
	if (!isUsableProfileName(chosen.name)) {
		genPop(RS20Font, unusableNameMessage, 1, "OK");
		return;
	}
	// This is checked so that a new profile never replaces an existing file.
	if (ioExists(profilePath(chosen.name))) {
		genPop(RS20Font, "A profile of that name already exists.", 1, "OK");
		return;
	}
	HumanPlayer* player = new HumanPlayer(chosen.name, 0);
	shipSetup(player);
	player->currentCampaign = newProfileCampaign;
	player->age = toInt(chosen.age.c_str());
	player->gender = chosen.gender == "Male" ? 0 : 1;
	// A pilot whose profile cannot be saved is discarded, so an accepted new pilot always has a
	// saved file.
	if (!saveProfile(player)) {
		delete player;
		genPop(RS20Font, "The new profile could not be saved.", 1, "OK");
		return;
	}
	choose(player);
}

void Chooser::acceptSaved(Profile& chosen)
{
	// The ship and the campaign are set before loading, so the file's values are read over them.
	HumanPlayer* player = new HumanPlayer(chosen.name, 0);
	shipSetup(player);
	player->currentCampaign = newProfileCampaign;
	const std::string entry = chosen.name + extension;
	try {
		std::string why;
		if (loadProfile(player, &why)) {
			if (!isUsableProfileName(player->name))
				throw std::runtime_error("the pilot's name \"" + player->name + "\" cannot name a profile file.");
		} else if (ioExists(profilePath(chosen.name))) {
			// Damaged since the list was made: as a profile that does not
			// read completely, it is never played, so never saved over.
			throw std::runtime_error(why);
		}
		// A file gone since the list was made leaves the player as set up.
	} catch (const std::exception& error) {
		// The failing card is removed, the following card becomes current, and the chooser stays
		// open.
		reportUnreadable(entry, error);
		showNotice("The profile " + profilePath(chosen.name) + " cannot be read: " + error.what() +
			"\nIts card is taken away; the file is left as it is.");
		delete player;
		dropCurrent();
		return;
	}
	choose(player);
}

void Chooser::choose(HumanPlayer* player)
{
	// The previous player 0 is deleted, and the battle state holds the chosen pilot from here on.
	delete env.players[0];
	env.players[0] = player;
	result = true;
	done = true;
}

void Chooser::select(std::list<Profile>::iterator chosen)
{
	current = chosen;
	// With cards A, B and the new card, selecting B gives isNew false and selecting the new card
	// gives true.
	isNew = std::next(current) == cards.end();
}

void Chooser::nextCard()
{
	auto following = std::next(current);
	// From the last card, which is the new one, Next wraps to the first.
	select(following == cards.end() ? cards.begin() : following);
}

void Chooser::dropCurrent()
{
	// The new profile card is last and never dropped, so a card follows.
	select(cards.erase(current));
}

void Chooser::draw()
{
	QLO_Fill(screen, 0);
	// The card picture is drawn from the top-left; the buttons' pictures are drawn at their hit
	// rectangles.
	drawPicture(card, {0, 0, 0, 0});
	drawPicture(deletePicture, deleteButton);
	drawPicture(exitPicture, exitButton);
	drawPicture(acceptPicture, acceptButton);
	const Uint32 outline = SDL_MapRGB(screen->format, 128, 0, 0);
	const struct {
		const SDL_Rect& field;
		const Typerra& font;
		const std::string& text;
		bool centred, editable;
	} fields[] = {
		{nameField, white, current->name, true, true},
		{ageField, grey, current->age, false, true},
		{genderField, grey, current->gender, false, true},
		{winsField, grey, current->wins, false, false},
		{shipsField, grey, current->shipsDestroyed, false, false},
		{creditsField, grey, current->credits, false, false},
		{campaignField, grey, current->currentCampaign, false, false},
	};
	for (const auto& f : fields) {
		// Outlines mark the editable fields only on the new card.
		if (isNew && f.editable)
			QLO_Rect(
				screen, f.field.x, f.field.y, Sint16(f.field.x + f.field.w), Sint16(f.field.y + f.field.h), outline);
		// A name from a file may be longer than the field holds: it is cut at the field's edges.
		SDL_Rect clip = f.field;
		SDL_SetClipRect(screen, &clip);
		if (f.centred)
			f.font.drawCenter(f.field.x + f.field.w / 2, f.field.y, "%s", f.text.c_str());
		else
			f.font.draw(f.field.x, f.field.y, "%s", f.text.c_str());
		SDL_SetClipRect(screen, nullptr);
	}
	drawCursor();
}

void Chooser::drawCursor()
{
	if (!isNew || editing == None)
		return;
	const Typerra& font = editing == Name ? white : grey;
	const std::string& text = editing == Name ? current->name : current->age;
	const SDL_Rect& field = editing == Name ? nameField : ageField;
	// The cursor is clamped to 0 through the text's length before the text is cut.
	const std::string before = text.substr(0, std::min<size_t>(size_t(std::max(cursor, 0)), text.size()));
	// The name is centred in its field, the age starts at the field's left.
	int x = field.x + font.getWidth("%s", before.c_str());
	if (editing == Name)
		x += field.w / 2 - font.getWidth("%s", text.c_str()) / 2;
	const Uint32 red = SDL_MapRGB(screen->format, 255, 0, 0);
	QLO_Rect(screen, Sint16(x), field.y, Sint16(x), Sint16(field.y + field.h), red);
}

} // namespace

bool nameFitsField(const Typerra& font, const std::string& name)
{
	const int margin = 4;
	// The name must fit in 220 - 8 = 212 pixels of the field in the font.
	return font.textWidth(name.c_str()) <= nameField.w - 2 * margin;
}

void loadExistingProfiles(std::list<Profile>& cards)
{
	for (const std::string& entry : ioList(profileFolder, true, true)) {
		// An entry needs at least one character before ".brt", so ".brt" alone is skipped, as is
		// any name with another ending.
		if (entry.size() < extensionLength + 1 ||
			entry.compare(entry.size() - extensionLength, extensionLength, extension) != 0)
			continue;
		// A named pipe or a device would be waited on; a folder holds no profile.
		if (!ioIsFile(profileFolder + entry)) {
			std::printf("Skipping %s%s: not a regular file.\n", profileFolder, entry.c_str());
			continue;
		}
		// "Ada.brt" gives the name "Ada", which is the player's name before the file is read.
		const std::string name = entry.substr(0, entry.size() - extensionLength);
		HumanPlayer* player = new HumanPlayer(name, 0);
		try {
			readWhole(player, entry);
			cards.push_back(cardOf(name, *player));
		} catch (const std::exception& error) {
			// An unreadable file gets no card and is only reported; the player is deleted in
			// either case.
			reportUnreadable(entry, error);
		}
		delete player;
	}
}

bool chooseProfile()
{
	Chooser chooser;
	// This is true once a profile is accepted, and false when quitting is confirmed.
	return chooser.run();
}

void shipSetup(HumanPlayer*& player)
{
	if (!player->object)
		player->object = new Ship(std::rand() % 11 + 100, player, player->name);
	FightingObject* ship = player->object;
	for (auto refillSlot : refills)
		refillSlot(ship, env.shipFactory);
	// Weapon slots 1 and 2 each get a new random tier-0 weapon, and its slotPosition is set when
	// the factory gives one.
	for (int slot = 1; slot <= 2; ++slot) {
		delete ship->getWeapon(slot);
		ship->setWeapon(slot, env.shipFactory.randomWeapon(0));
		if (WeaponBase* weapon = ship->getWeapon(slot))
			weapon->slotPosition = slot;
	}
}
