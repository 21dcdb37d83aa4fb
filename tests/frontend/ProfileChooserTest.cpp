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
#include "media/text/Typerra.h"
#include "support/GameCopy.h"
#include "support/InputEvents.h"
#include "support/MenuScript.h"
#include "support/PopupClicks.h"
#include "support/ShipFixture.h"
#include "support/TestFont.h"
#include "support/TestParts.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each file and folder below the working folder, with its size and its last
// change.
std::map<std::string, std::string> folderTree()
{
	namespace fs = std::filesystem;
	std::map<std::string, std::string> tree;
	for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
		struct stat st = {};
		lstat(entry.path().c_str(), &st);
		tree[entry.path().string()] = std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
			std::to_string(st.st_mtim.tv_nsec);
	}
	return tree;
}

// The tree without what lies in "profiles/".
std::map<std::string, std::string> outsideProfiles(std::map<std::string, std::string> tree)
{
	for (auto it = tree.begin(); it != tree.end();)
		it = it->first.rfind("./profiles/", 0) == 0 ? tree.erase(it) : std::next(it);
	tree.erase("./profiles");
	return tree;
}

// Writes the profile file of that name for a pilot with the name, credits
// and a plain ship.
void writeProfile(const std::string& file, const std::string& pilot, int credits)
{
	HumanPlayer player(file, 0);
	player.credits = credits;
	player.wins = 3;
	player.object = new Ship(100, &player, pilot);
	ASSERT_TRUE(saveProfile(&player));
	if (pilot == file)
		return;
	// The Player element's name comes first.
	std::string text = fileText(profilePath(file));
	const std::string saved = "name=\"" + file + "\"";
	text.replace(text.find(saved), saved.size(), "name=\"" + pilot + "\"");
	std::ofstream(profilePath(file)) << text;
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

	// Types the name on the new card and accepts it.
	void createNamed(const std::string& name)
	{
		clearName();
		script.after(1).type(name);
		script.after(1).click(acceptX, acceptY);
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
				treeBefore = folderTree();
				chosen = chooseProfile();
				treeAfter = folderTree();
				keep(env.players[0]);
				delete env.players[0];
				env.players[0] = nullptr;
				// A named pipe is not read: it would wait for a writer.
				for (const std::string& entry : ioList("profiles", false, true))
					files[entry] = ioIsFile("profiles/" + entry) ? fileText("profiles/" + entry) : "(no file)";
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
	// Every file and folder of the game copy, with its size and change time,
	// when the chooser opened and when it ended.
	std::map<std::string, std::string> treeBefore, treeAfter;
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
	EXPECT_EQ(slots, (std::vector<std::string>{"1", "2"}));
}

// The new card shows the pilot it makes: the first results screen then
// settles the credits the player saw.
TEST_F(Chooser, TheNewCardShowsWhatItsPilotStartsWith)
{
	createNamed("Ione Vasker");
	run();
	ASSERT_TRUE(player);
	const Profile card = newProfileCard();
	EXPECT_EQ(card.credits, std::to_string(player->credits));
	EXPECT_EQ(card.age, std::to_string(player->age));
	EXPECT_EQ(card.wins, "0");
	EXPECT_EQ(card.shipsDestroyed, "0");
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
	// Would be waited on for a writer, or hold no profile.
	ASSERT_EQ(mkfifo("profiles/pipe.brt", 0644), 0);
	ASSERT_EQ(mkdir("profiles/folder.brt", 0755), 0);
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
	for (const std::string skipped : {"pipe.brt", "folder.brt"}) {
		// One line, and nothing else of it.
		const size_t at = out.find("Skipping profiles/" + skipped + ": not a regular file.\n");
		EXPECT_NE(at, std::string::npos) << out;
		EXPECT_EQ(out.find(skipped), at + 18) << out;
		EXPECT_EQ(out.rfind(skipped), at + 18) << out;
	}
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

// The name field takes no letter that would carry the name past its edges:
// of twenty wide letters typed, as many as the field holds.
TEST_F(Chooser, ANameStopsAtTheEdgeOfItsField)
{
	createNamed(std::string(20, 'W'));
	size_t fitting = 0;
	run([&] {
		Typerra white;
		ASSERT_TRUE(white.load(chooserLayout::fontFile, chooserLayout::fontSize, SDL_Color{255, 255, 255, 0}, 0));
		while (nameFitsField(white, std::string(fitting + 1, 'W')))
			++fitting;
		SDL_FreeSurface(white.getSurface());
	});
	ASSERT_TRUE(player);
	EXPECT_GT(fitting, 5u);
	EXPECT_LT(fitting, 15u);
	EXPECT_EQ(player->name, std::string(fitting, 'W'));
}

TEST_F(Chooser, ANameWhoseFileExistsIsRefused)
{
	// "Zed.brt" does not read, so it has no card; writing would destroy it.
	createNamed("Zed");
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
	// Still the Ann card: accepting it finds a folder, which is no profile.
	script.on("chooser").click(acceptX, acceptY);
	script.on("popup", 1).press(SDLK_RETURN, 13);
	quitAtTheEnd();
	run([] { writeProfile("Ann", "Ann", 900); });
	EXPECT_FALSE(chosen);
	EXPECT_NE(printed.find("Error loading profile from 'Ann.brt': Failed to load profile: Couldn't open "
						   "profiles/Ann.brt. Is a directory\n"),
		std::string::npos)
		<< printed;
}

// How a listed profile is damaged before its card is accepted, and the
// reason the chooser then gives.
struct Damage {
	const char* name;
	void (*damage)();
	const char* reason;
};

const Damage damages[] = {
	{"Incomplete",
		[] {
			std::ofstream("profiles/Ann.brt") << "<BRT_Profile_Save><Version value=\"1\"/><Player/></BRT_Profile_Save>";
		},
		"Player.name not found."},
	{"CutInHalf",
		[] {
			const std::string text = fileText("profiles/Ann.brt");
			std::ofstream("profiles/Ann.brt") << text.substr(0, text.size() / 2);
		},
		"Failed to load profile: Couldn't parse profiles/Ann.brt."},
	{"NamedPipe",
		[] {
			ASSERT_TRUE(ioDelete("profiles/Ann.brt"));
			ASSERT_EQ(mkfifo("profiles/Ann.brt", 0644), 0);
		},
		"Failed to load profile: Couldn't open profiles/Ann.brt. Not a regular file"},
};

std::ostream& operator<<(std::ostream& out, const Damage& d)
{
	return out << d.name;
}

class DamagedAtAccept : public Chooser, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedAtAccept, IsToldDroppedAndNeverSavedOver)
{
	std::string damaged;
	script.on("chooser").call([&] {
		GetParam().damage();
		damaged = ioIsFile("profiles/Ann.brt") ? fileText("profiles/Ann.brt") : "(no file)";
	});
	script.after(1).click(acceptX, acceptY);
	script.on("popup", 1).press(SDLK_RETURN, 13);
	// Now on the new card, its fields outlined.
	script.on("chooser", 2).call([] { EXPECT_EQ(pixel(132, 50), darkRed); });
	quitAtTheEnd();
	run([] { writeProfile("Ann", "Ann", 900); });
	EXPECT_FALSE(chosen);
	EXPECT_FALSE(player);
	EXPECT_NE(
		printed.find(std::string("Error loading profile from 'Ann.brt': ") + GetParam().reason), std::string::npos)
		<< printed;
	EXPECT_EQ(files["Ann.brt"], damaged);
}

INSTANTIATE_TEST_SUITE_P(
	AfterTheListing, DamagedAtAccept, testing::ValuesIn(damages), [](const auto& info) { return info.param.name; });

TEST_F(Chooser, AProfileGoneAfterTheListingPlaysThePilotAsSetUp)
{
	script.on("chooser").call([] { ASSERT_TRUE(ioDelete("profiles/Ann.brt")); });
	script.after(1).click(acceptX, acceptY);
	run([] { writeProfile("Ann", "Ann", 900); });
	ASSERT_TRUE(chosen);
	ASSERT_TRUE(player);
	EXPECT_EQ(player->name, "Ann");
	EXPECT_EQ(player->credits, 100);
}

TEST_F(Chooser, ANewProfileThatCannotBeWrittenIsReportedAndNotUsed)
{
	createNamed("Zed");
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

namespace {

// A name that must not name a file outside "profiles/" nor a hidden one:
// what the name field holds after it is typed key by key (the field takes
// no '/' and 15 characters at most, as many as its width holds), and the
// file name in "profiles/" that can bear it (none for a path).
struct HostileName {
	const char* label;
	std::string name;
	std::string typed;
	std::string file;
};

const std::vector<HostileName> hostileNames = {
	{"Parent", "../x", "..x", ""},
	{"Slash", "a/b", "ab", ""},
	{"Hidden", ".hidden", ".hidden", ".hidden"},
	// A file name holds 255 bytes at most, the extension included.
	{"Long", std::string(300, 'i'), std::string(15, 'i'), std::string(251, 'i')},
	{"Newline", "a\nb", "a\nb", "a\nb"},
};

// Shown in the test's listing instead of the bytes of the record.
void PrintTo(const HostileName& row, std::ostream* out)
{
	*out << row.label;
}

std::string rowName(const testing::TestParamInfo<HostileName>& info)
{
	return info.param.label;
}

class ChooserNames : public Chooser, public testing::WithParamInterface<HostileName> {
protected:
	// Each character as a key press carrying it, a few keys a frame so that
	// SDL's event queue holds them.
	void typeRaw(const std::string& text)
	{
		for (size_t i = 0; i < text.size(); ++i) {
			if (i % 20 == 0)
				script.after(1);
			const unsigned char c = static_cast<unsigned char>(text[i]);
			script.press(SDLKey(c == '\n' ? SDLK_j : std::tolower(c)), Uint16(c));
		}
	}
};

} // namespace

TEST_P(ChooserNames, ANewProfileOfTheNameIsRefusedOrMadeUnderThePlainNameTyped)
{
	const HostileName& row = GetParam();
	const bool refused = !isUsableProfileName(row.typed);
	clearName();
	typeRaw(row.name);
	script.after(1).click(acceptX, acceptY);
	if (refused) {
		clickPopup(script, unusableNameMessage, {"OK"}, 0);
		quitAtTheEnd();
	}
	run();
	EXPECT_EQ(outsideProfiles(treeAfter), outsideProfiles(treeBefore));
	if (refused) {
		EXPECT_FALSE(chosen);
		EXPECT_EQ(treeAfter, treeBefore);
		EXPECT_TRUE(files.empty());
	} else {
		ASSERT_TRUE(player);
		EXPECT_EQ(player->name, row.typed);
		EXPECT_EQ(files.size(), 1u);
		EXPECT_EQ(files.count(row.typed + ".brt"), 1u);
	}
}

TEST_P(ChooserNames, APilotOfTheNameGetsNoCardAndIsNeverSaved)
{
	const HostileName& name = GetParam();
	script.on("chooser", 1).call([&] {
		// Only the new card.
		EXPECT_EQ(pixel(132, 50), darkRed);
		HumanPlayer pilot(name.name, 0);
		pilot.object = new Ship(100, &pilot, name.name);
		EXPECT_FALSE(saveProfile(&pilot));
	});
	quitAtTheEnd();
	run([&] {
		writeProfile("Plain", "Plain", 5);
		// The pilot inside takes the name.
		TiXmlDocument doc(profilePath("Plain").c_str());
		ASSERT_TRUE(doc.LoadFile());
		doc.RootElement()->FirstChildElement("Player")->SetAttribute("name", name.name.c_str());
		ASSERT_TRUE(doc.SaveFile());
	});
	EXPECT_FALSE(chosen);
	EXPECT_EQ(treeAfter, treeBefore);
	const std::string refusal = "the pilot's name \"" + name.name + "\" cannot name a profile file.\n";
	EXPECT_NE(printed.find("Error loading profile from 'Plain.brt': " + refusal), std::string::npos) << printed;
	EXPECT_NE(printed.find("Not saving the profile: " + refusal), std::string::npos) << printed;
}

namespace {

// The names that a file in "profiles/" can bear.
std::vector<HostileName> fileNames()
{
	std::vector<HostileName> rows;
	for (const HostileName& row : hostileNames)
		if (!row.file.empty())
			rows.push_back(row);
	return rows;
}

class ChooserFileNames : public ChooserNames {};

} // namespace

TEST_P(ChooserFileNames, TheCardOfAFileSoNamedIsNotDeleted)
{
	const HostileName& row = GetParam();
	script.on("chooser", 1).call([] { EXPECT_NE(pixel(132, 50), darkRed) << "the file's card comes first"; });
	script.on("chooser").click(deleteX, deleteY);
	clickPopup(script, "Really delete profile?", deleteCancel, 0);
	clickPopup(script, "This profile's name cannot be deleted.", {"OK"}, 0);
	quitAtTheEnd();
	run([&] {
		writeProfile("Bob", "Bob", 5);
		ASSERT_EQ(std::rename("profiles/Bob.brt", profilePath(row.file).c_str()), 0);
	});
	EXPECT_FALSE(chosen);
	EXPECT_EQ(treeAfter, treeBefore);
	EXPECT_EQ(files.count(row.file + ".brt"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Hostile, ChooserFileNames, testing::ValuesIn(fileNames()), rowName);

INSTANTIATE_TEST_SUITE_P(Hostile, ChooserNames, testing::ValuesIn(hostileNames), rowName);
