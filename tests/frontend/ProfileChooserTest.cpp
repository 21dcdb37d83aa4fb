// The profile chooser through the menu harness in a copy of the game with a
// scratch "profiles/": listing, the new profile card, accepting, deleting,
// quitting, and the failures it recovers from.
#include "frontend/ProfileChooser.h"

#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "battle/Ship.h"
#include "components/Component.h"
#include "components/ComponentFactory.h"
#include "components/Hull.h"
#include "frontend/Popup.h"
#include "frontend/ProfileFile.h"
#include "media/core/FileUtils.h"
#include "media/core/Video.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "support/GameCopy.h"
#include "support/InputEvents.h"
#include "support/MenuScript.h"
#include "support/ProfileFixture.h"
#include "support/ShipFixture.h"
#include "support/TestFont.h"
#include "support/TestParts.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Writes a profile of a pilot with the name, credits and a plain ship.
void writeProfile(const std::string& file, const std::string& pilot, int credits)
{
	HumanPlayer player(pilot, 0);
	player.credits = credits;
	player.wins = 3;
	player.object = new Ship(100, &player, pilot);
	ASSERT_TRUE(ioWriteReplacing(profilePath(file), [&](FILE* f) {
		TiXmlDocument doc;
		TiXmlElement* root = new TiXmlElement("BRT_Profile_Save");
		doc.LinkEndChild(root);
		TiXmlElement* version = new TiXmlElement("Version");
		version->SetAttribute("value", "0.3.0");
		root->LinkEndChild(version);
		player.savePlayer(root);
		TiXmlPrinter printer;
		doc.Accept(&printer);
		return std::fputs(printer.CStr(), f) >= 0;
	}));
}

// The centre of button i of the popup showing the message over the labels.
SDL_Rect popupButton(const std::string& message, const std::vector<std::string>& labels, int i)
{
	const PopupLayout box = layOutPopup(RS20Font, message, labels);
	const SDL_Rect& b = box.buttons[size_t(i)];
	return {Sint16(box.x0 + b.x + b.w / 2), Sint16(box.y0 + b.y + b.h / 2), 0, 0};
}

// A click where a popup's button stands, worked out once the fonts are loaded.
void clickPopup(MenuScript& script, const std::string& message, const std::vector<std::string>& labels, int i)
{
	script.on("popup", 1).call([=] {
		const SDL_Rect at = popupButton(message, labels, i);
		SDL_WarpMouse(Uint16(at.x), Uint16(at.y));
		for (Uint8 type : {Uint8(SDL_MOUSEBUTTONDOWN), Uint8(SDL_MOUSEBUTTONUP)}) {
			SDL_Event e = input_events::mouse(type, SDL_BUTTON_LEFT);
			e.button.x = Uint16(at.x);
			e.button.y = Uint16(at.y);
			SDL_PushEvent(&e);
		}
	});
}

const std::vector<std::string> yesNo = {"Yes", "No"};
const std::vector<std::string> deleteCancel = {"Delete It", "Cancel"};

// Places on the card.
const int nameX = 200, nameY = 40;
const int ageX = 200, ageY = 130;
const int genderX = 450, genderY = 130;
const int deleteX = 590, deleteY = 30;
const int exitX = 640, exitY = 30;
const int acceptX = 680, acceptY = 400;
const int nextX = 390, nextY = 40;

// What became of the player a run chose, taken before the program shut down.
struct Chosen {
	std::string name;
	int credits = 0;
	int age = 0;
	int gender = 0;
	std::string shipName;
};

// A chooser run in a fresh game copy whose "profiles/" holds what prepare
// puts there; afterwards `chosen`, the player it chose, the files of
// "profiles/" and what it printed.
class Chooser : public ::testing::Test {
protected:
	// Quits through Exit and "Yes" at the end of the script.
	void quitAtTheEnd()
	{
		script.on("chooser").click(exitX, exitY);
		clickPopup(script, "Quit Brantora?", yesNo, 0);
	}

	// Clicks the name field and erases "New Profile".
	void clearName()
	{
		script.on("chooser").click(nameX, nameY);
		script.after(1);
		for (int i = 0; i < 11; ++i)
			script.press(SDLK_RIGHT);
		for (int i = 0; i < 11; ++i)
			script.press(SDLK_BACKSPACE, 8);
	}

	void run(const std::function<void()>& prepare = nullptr)
	{
		testing::internal::CaptureStdout();
		const bool ran = script.runInGameCopy([&] {
			for (const std::string& entry : ioList("profiles", false, true))
				ioDelete("profiles/" + entry);
			EXPECT_EQ(runGameInProcess([&] {
				std::srand(11);
				// Bound by the program before its splashes, which this run leaves out.
				bindGameButtons();
				if (prepare)
					prepare();
				chosen = chooseProfile();
				keep(env.players[0]);
				delete env.players[0];
				env.players[0] = nullptr;
				for (const std::string& entry : ioList("profiles", false, true))
					files[entry] = readWholeFile("profiles/" + entry);
			}),
				0);
		});
		printed = testing::internal::GetCapturedStdout();
		ASSERT_TRUE(ran) << script.failure();
	}

	void keep(HumanPlayer* p)
	{
		if (!p)
			return;
		player.reset(new Chosen);
		player->name = p->name;
		player->credits = p->credits;
		player->age = p->age;
		player->gender = p->gender;
		if (p->object)
			player->shipName = p->object->name;
	}

	// The screen's pixel as 0xRRGGBB.
	static Uint32 pixel(int x, int y) { return testPixel(screen, x, y); }

	MenuScript script;
	bool chosen = false;
	std::unique_ptr<Chosen> player;
	std::map<std::string, std::string> files;
	std::string printed;
};

const Uint32 darkRed = 0x800000;

} // namespace

TEST_F(Chooser, AnEmptyFolderShowsTheNewCardOutlinedAndExitAsks)
{
	script.on("chooser", 1).call([] {
		EXPECT_EQ(pixel(132, 50), darkRed);
		EXPECT_EQ(pixel(416, 130), darkRed);
	});
	script.on("chooser").click(exitX, exitY);
	clickPopup(script, "Quit Brantora?", yesNo, 1);
	script.on("chooser").press(SDLK_LCTRL);
	clickPopup(script, "Quit Brantora?", yesNo, 0);
	run();
	EXPECT_FALSE(chosen);
	EXPECT_FALSE(player);
}

TEST_F(Chooser, ANewProfileIsWrittenWithTheCardsValuesAndTierZeroParts)
{
	clearName();
	// A '/' and a sixteenth letter do nothing.
	script.after(1).type("/Zed Abcdefghijklm");
	script.after(1).press(SDLK_RETURN, 13);
	script.after(1).click(ageX, ageY);
	script.after(1).press(SDLK_BACKSPACE, 8).press(SDLK_BACKSPACE, 8).type("7x12");
	script.after(1).click(genderX, genderY);
	script.after(1).click(genderX, genderY);
	script.after(1).click(genderX, genderY);
	script.after(1).click(acceptX, acceptY);
	run();
	ASSERT_TRUE(chosen);
	ASSERT_TRUE(player);
	EXPECT_EQ(player->name, "Zed Abcdefghijk");
	ASSERT_EQ(files.count("Zed Abcdefghijk.brt"), 1u);
	TiXmlDocument doc;
	doc.Parse(files["Zed Abcdefghijk.brt"].c_str());
	TiXmlElement* record = doc.RootElement()->FirstChildElement("Player");
	ASSERT_NE(record, nullptr);
	EXPECT_STREQ(record->Attribute("age"), "71");
	EXPECT_STREQ(record->Attribute("gender"), "female");
	EXPECT_STREQ(record->Attribute("credits"), "100");
	EXPECT_STREQ(record->Attribute("currentCampaign"), "The Greater Honor");
	EXPECT_STREQ(newProfileCampaign, "The Greater Honor");

	std::vector<std::string> kinds;
	std::vector<std::string> slots;
	for (TiXmlElement* part = record->FirstChildElement("Ship")->FirstChildElement(); part;
		 part = part->NextSiblingElement()) {
		kinds.push_back(part->Value());
		EXPECT_STREQ(part->Attribute("tier"), "0") << part->Value();
		if (part->Attribute("slotPosition"))
			slots.push_back(part->Attribute("slotPosition"));
	}
	const std::vector<std::string> plain = {"Boosters", "Engine", "Hull", "Radar", "Stealth", "Reactor", "ShieldGen"};
	ASSERT_GE(kinds.size(), plain.size());
	EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 7), plain);
	// A weapon kind not built yet leaves its slot empty.
	if (ComponentFactory::weaponMaker)
		EXPECT_EQ(slots, (std::vector<std::string>{"1", "2"}));
}

TEST_F(Chooser, AShortOrDefaultNameIsReplacedByARandomOneFirst)
{
	script.on("chooser").click(acceptX, acceptY);
	script.after(1).click(nameX, nameY);
	// The cursor moves to the end of the random name and erases it.
	script.after(1);
	for (int i = 0; i < 9; ++i)
		script.press(SDLK_RIGHT);
	for (int i = 0; i < 9; ++i)
		script.press(SDLK_BACKSPACE, 8);
	script.after(1).type("Q");
	script.after(1).click(acceptX, acceptY);
	script.after(1).click(acceptX, acceptY);
	run();
	ASSERT_TRUE(chosen);
	ASSERT_TRUE(player);
	EXPECT_GE(player->name.size(), 3u);
	EXPECT_LE(player->name.size(), 8u);
	EXPECT_NE(player->name, "Q");
	EXPECT_EQ(files.size(), 1u);
	EXPECT_EQ(files.count(player->name + ".brt"), 1u);
}

TEST_F(Chooser, ListingSkipsForeignShortAndUnreadableFilesAndNamesCardsByFile)
{
	TempDir dir(true);
	DummyScreen display;
	ASSERT_TRUE(display.ok());
	ASSERT_EQ(mkdir("profiles", 0755), 0);
	writeProfile("Bob", "Ann", 500);
	writeProfile("a", "a", 7);
	writeProfile("Eve", "../Eve", 1);
	dir.write("profiles/.brt", "x");
	dir.write("profiles/notes.txt", "x");
	dir.write("profiles/bad.brt", "<BRT_Profile_Save>");
	dir.write("profiles/cut.brt", "<BRT_Profile_Save><Version value=\"1\"/></BRT_Profile_Save>");
	std::list<Profile> cards;
	testing::internal::CaptureStdout();
	loadExistingProfiles(cards);
	const std::string out = testing::internal::GetCapturedStdout();
	ASSERT_EQ(cards.size(), 2u);
	EXPECT_EQ(cards.front().name, "Bob");
	EXPECT_EQ(cards.front().credits, "500");
	EXPECT_EQ(cards.front().wins, "3");
	EXPECT_EQ(cards.front().gender, "Male");
	EXPECT_EQ(cards.front().age, "18");
	EXPECT_EQ(cards.front().currentCampaign, "");
	EXPECT_EQ(cards.back().name, "a");
	EXPECT_NE(out.find("Error loading profile from 'Eve.brt': the pilot's name \"../Eve\" cannot name a profile "
					   "file.\n"),
		std::string::npos)
		<< out;
	EXPECT_NE(out.find("Error loading profile from 'bad.brt': bad.brt\n"), std::string::npos) << out;
	EXPECT_NE(out.find("Error loading profile from 'cut.brt': Player not found.\n"), std::string::npos) << out;
	EXPECT_EQ(out.find("notes"), std::string::npos) << out;
}

TEST_F(Chooser, AMovedFileAndAOneLetterFilePlayUnderTheirPilotsNames)
{
	// Cards: Bob (Ann inside), a, the new card.
	script.on("chooser").click(nextX, nextY);
	// The gender of a saved card does not change.
	script.after(1).click(genderX, genderY);
	script.after(1).click(acceptX, acceptY);
	run([] {
		writeProfile("Bob", "Ann", 500);
		writeProfile("a", "a", 7);
	});
	ASSERT_TRUE(chosen);
	ASSERT_TRUE(player);
	EXPECT_EQ(player->name, "a");
	EXPECT_EQ(player->credits, 7);
	EXPECT_EQ(player->gender, 0);
}

TEST_F(Chooser, AcceptingAMovedProfileGivesItsPilot)
{
	script.on("chooser").click(acceptX, acceptY);
	run([] { writeProfile("Bob", "Ann", 500); });
	ASSERT_TRUE(player);
	EXPECT_EQ(player->name, "Ann");
	EXPECT_EQ(player->credits, 500);
	EXPECT_EQ(player->shipName, "Ann");
}

TEST_F(Chooser, DeletingTheLastSavedCardLeavesTheNewCardEditable)
{
	script.on("chooser", 1).call([] { EXPECT_NE(pixel(132, 50), darkRed); });
	script.on("chooser").click(deleteX, deleteY);
	clickPopup(script, "Really delete profile?", deleteCancel, 1);
	script.on("chooser").click(deleteX, deleteY);
	clickPopup(script, "Really delete profile?", deleteCancel, 0);
	script.on("chooser").call([] {
		EXPECT_FALSE(ioExists("profiles/Ann.brt"));
		EXPECT_EQ(pixel(132, 50), darkRed);
	});
	script.after(1).click(nameX, nameY);
	// Typed at the cursor, which stands at 0.
	script.after(1).type("Ed");
	// Delete on the new card resets it; Accept then draws a random name.
	script.after(1).click(ageX, ageY);
	script.after(1).press(SDLK_BACKSPACE, 8).type("9");
	script.after(1).click(deleteX, deleteY);
	script.after(1).click(acceptX, acceptY);
	script.after(1).click(acceptX, acceptY);
	run([] { writeProfile("Ann", "Ann", 1); });
	ASSERT_TRUE(player);
	EXPECT_NE(player->name, "EdNew Profile");
	EXPECT_EQ(player->age, 18);
	EXPECT_EQ(player->gender, 0);
	EXPECT_EQ(files.count("Ann.brt"), 0u);
}

TEST_F(Chooser, EscapeEndsTheEditingOnly)
{
	clearName();
	script.after(1).type("Ab");
	script.after(1).press(SDLK_ESCAPE, 27);
	script.after(1).type("cd");
	script.after(1).click(acceptX, acceptY);
	run();
	ASSERT_TRUE(player);
	EXPECT_EQ(player->name, "Ab");
}

TEST_F(Chooser, ANameWhoseFileExistsIsRefused)
{
	// "Zed.brt" does not read, so it has no card; writing would destroy it.
	clearName();
	script.after(1).type("Zed");
	script.after(1).click(acceptX, acceptY);
	script.on("popup", 1).press(SDLK_RETURN, 13);
	quitAtTheEnd();
	run([] { std::ofstream("profiles/Zed.brt") << "keep me"; });
	EXPECT_FALSE(chosen);
	EXPECT_EQ(files["Zed.brt"], "keep me");
}

TEST_F(Chooser, AFailedDeleteKeepsTheCard)
{
	// The file turns into a folder with something in it: it cannot be removed.
	script.on("chooser").call([] {
		ASSERT_TRUE(ioDelete("profiles/Ann.brt"));
		ASSERT_EQ(mkdir("profiles/Ann.brt", 0755), 0);
		std::ofstream("profiles/Ann.brt/inside") << "x";
	});
	script.after(1).click(deleteX, deleteY);
	clickPopup(script, "Really delete profile?", deleteCancel, 0);
	script.on("popup", 1).press(SDLK_RETURN, 13);
	// Still the Ann card: accepting it finds no file and plays the defaults.
	script.on("chooser").click(acceptX, acceptY);
	run([] { writeProfile("Ann", "Ann", 900); });
	ASSERT_TRUE(chosen);
	ASSERT_TRUE(player);
	EXPECT_EQ(player->name, "Ann");
	EXPECT_EQ(player->credits, 100);
}

TEST_F(Chooser, AProfileThatNoLongerReadsIsDroppedAtAccept)
{
	script.on("chooser").call([] {
		std::ofstream("profiles/Ann.brt") << "<BRT_Profile_Save><Version value=\"1\"/><Player/></BRT_Profile_Save>";
	});
	script.after(1).click(acceptX, acceptY);
	// Now on the new card, its fields outlined.
	script.after(2).call([] { EXPECT_EQ(pixel(132, 50), darkRed); });
	quitAtTheEnd();
	run([] { writeProfile("Ann", "Ann", 900); });
	EXPECT_FALSE(chosen);
	EXPECT_FALSE(player);
	EXPECT_NE(printed.find("Error loading profile from 'Ann.brt': Player.name not found.\n"), std::string::npos)
		<< printed;
}

TEST_F(Chooser, ANewProfileThatCannotBeWrittenIsReportedAndNotUsed)
{
	clearName();
	script.after(1).type("Zed");
	script.after(1).click(acceptX, acceptY);
	script.on("popup", 1).press(SDLK_RETURN, 13);
	quitAtTheEnd();
	// A file where the folder should be: nothing can be written there.
	run([] {
		ASSERT_EQ(rmdir("profiles"), 0);
		std::ofstream("profiles") << "not a folder";
	});
	EXPECT_FALSE(chosen);
	EXPECT_FALSE(player);
}

TEST_F(Chooser, MissingPicturesAreSkipped)
{
	script.on("chooser", 1).call([] {
		EXPECT_EQ(pixel(5, 5), 0u);
		EXPECT_EQ(pixel(132, 50), darkRed);
	});
	quitAtTheEnd();
	run([] {
		for (const char* name : {"Index_Card", "Delete_Button", "Exit_Button", "Accept_Button"})
			ioDelete(std::string("pics/Menu/") + name + ".png");
	});
	EXPECT_FALSE(chosen);
}

TEST(ChooserFont, AMissingFontEndsTheProgramWithStatusOne)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			GameCopy copy;
			if (!copy.ok() || !ioDelete("pics/fonts/Fontana.ttf"))
				std::exit(3);
			runGameInProcess([] { chooseProfile(); });
			std::exit(0);
		},
		testing::ExitedWithCode(1), "");
}

TEST(ShipSetup, FillsEverySlotFromTierZeroAndKeepsTheShip)
{
	DummyScreen display;
	ASSERT_TRUE(display.ok());
	ComponentFactory saved = env.shipFactory;
	env.shipFactory = ComponentFactory();
	HullDef hull = hullDef(77);
	hull.tier = 0;
	env.shipFactory.addDef(hull, 0);
	env.shipFactory.addDef(hullDef(999), 1);
	env.shipFactory.addDef(engineDef(1, 2, 3, 4), 0);
	env.shipFactory.addDef(specialDef("Repel", 1, 1, 1, 1), 0);
	env.shipFactory.addDef(weaponDef(0, 0, 1, 1), 0);
	auto* maker = ComponentFactory::weaponMaker;
	ComponentFactory::weaponMaker = [](const WeaponDef& d, bool) -> WeaponBase* { return new TestWeapon(d); };

	HumanPlayer* player = new HumanPlayer("Ann", 0);
	shipSetup(player);
	FightingObject* ship = player->object;
	ASSERT_NE(ship, nullptr);
	EXPECT_EQ(ship->name, "Ann");
	ASSERT_NE(ship->getHull(), nullptr);
	EXPECT_EQ(ship->getHull()->tier, 0);
	EXPECT_NE(ship->getEngine(), nullptr);
	EXPECT_NE(ship->getSpecial(), nullptr);
	EXPECT_EQ(ship->getReactor(), nullptr) << "no reactor at tier 0";
	ASSERT_NE(ship->getWeapon(1), nullptr);
	ASSERT_NE(ship->getWeapon(2), nullptr);
	EXPECT_EQ(ship->getWeapon(1)->slotPosition, 1);
	EXPECT_EQ(ship->getWeapon(2)->slotPosition, 2);

	// A second set-up keeps the ship and replaces (deletes) every part.
	const int destroyed = TestWeapon::destroyed;
	shipSetup(player);
	EXPECT_EQ(player->object, ship);
	EXPECT_EQ(TestWeapon::destroyed - destroyed, 2);
	delete player;
	ComponentFactory::weaponMaker = maker;
	env.shipFactory = saved;
}
