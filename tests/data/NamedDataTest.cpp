// The pictures that the hand-written data names (component pictures, wall
// and junk pictures of the maps, character pictures of the dialog scenes),
// and the fonts: every sheet reads back with its intended line height.
#include "Picture.h"

#include "media/text/Typerra.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

class NamedData : public ::testing::Test {
protected:
	static void SetUpTestSuite()
	{
		SDL_Init(SDL_INIT_VIDEO);
		TTF_Init();
	}
	static void TearDownTestSuite()
	{
		TTF_Quit();
		SDL_Quit();
	}
};

// Runs f on every element of every XML file with the extension below a
// folder of the game, depth first.
template <class F>
void eachElement(const std::string& folder, const std::string& ext, F f)
{
	std::string dir = gamePath(folder);
	if (!std::filesystem::is_directory(dir))
		return;
	for (const auto& e : std::filesystem::directory_iterator(dir)) {
		if (!ext.empty() && e.path().extension() != ext)
			continue;
		TiXmlDocument doc;
		if (!doc.LoadFile(e.path().string().c_str()))
			continue;
		std::function<void(TiXmlElement*)> walk = [&](TiXmlElement* el) {
			for (; el; el = el->NextSiblingElement()) {
				f(el);
				walk(el->FirstChildElement());
			}
		};
		walk(doc.RootElement());
	}
}

} // namespace

TEST_F(NamedData, ComponentPicturesAre40x40WithAlpha)
{
	std::set<std::string> paths;
	eachElement("data", ".brd", [&](TiXmlElement* e) {
		const char* pic = e->Attribute("picFileName");
		if (pic && *pic && std::string(e->Value()) != "Weapon")
			paths.insert(pic);
	});
	for (const std::string& path : paths)
		expectPicture(path, Kind::Alpha, 40, 40, true);
}

// Walls show the rectangle the map cuts from their picture, so the picture
// must cover it; junk is drawn centred and its radius is about half its width.
TEST_F(NamedData, MapPicturesCoverWhatTheMapsCut)
{
	eachElement("maps", "", [&](TiXmlElement* e) {
		const char* pic = e->Attribute("picName");
		if (!pic || !*pic)
			return;
		std::string path = std::string("pics/") + pic;
		SCOPED_TRACE(path);
		Picture p = loadPicture(path);
		ASSERT_TRUE(p.loaded);
		int type = 0, rx = 0, ry = 0, rw = 0, rh = 0;
		e->QueryIntAttribute("type", &type);
		if (std::string(e->Value()) == "Item" && type == 1) {
			e->QueryIntAttribute("rectX", &rx);
			e->QueryIntAttribute("rectY", &ry);
			e->QueryIntAttribute("rectW", &rw);
			e->QueryIntAttribute("rectH", &rh);
			EXPECT_GE(p.w, rx + rw);
			EXPECT_GE(p.h, ry + rh);
		} else if (std::string(e->Value()) == "Junk") {
			double radius = 0;
			e->QueryDoubleAttribute("radius", &radius);
			EXPECT_GE(p.w, radius);
			EXPECT_LE(p.w, 4 * radius + 16);
		}
	});
}

// Each character has a left- and a right-facing picture that stands on the
// dialog text box (top edge y 346).
TEST_F(NamedData, CharactersHaveLeftAndRightPicturesThatFitOverTheTextBox)
{
	std::map<std::string, std::set<std::string>> ids;
	eachElement("data", ".dlg", [&](TiXmlElement* e) {
		if (std::string(e->Value()) != "Character" || !e->Attribute("name"))
			return;
		for (TiXmlElement* i = e->FirstChildElement("Image"); i; i = i->NextSiblingElement("Image")) {
			const char* id = i->Attribute("id");
			const char* file = i->Attribute("file");
			if (!id || !file)
				continue;
			ids[e->Attribute("name")].insert(id);
			expectPicture(file, Kind::Alpha, 400, 346, false);
		}
	});
	for (const auto& [name, set] : ids) {
		EXPECT_TRUE(set.count("left")) << name;
		EXPECT_TRUE(set.count("right")) << name;
	}
}

TEST_F(NamedData, FontSheetsReadBackWithTheirLineHeights)
{
	const struct {
		const char* path;
		int height;
		bool alpha;
	} sheets[] = {{"pics/fonts/RedSystem20.bmp", 20, false}, {"pics/fonts/BlueComic14.png", 14, true},
		{"pics/fonts/BlackComic14.png", 14, true}, {"pics/fonts/RedBodoni14.png", 14, true},
		{"pics/fonts/GoldSans45.png", 45, true}};
	for (const auto& s : sheets) {
		SCOPED_TRACE(s.path);
		SDL_Surface* sheet = IMG_Load(gamePath(s.path).c_str());
		ASSERT_NE(sheet, nullptr);
		EXPECT_EQ(sheet->format->Amask != 0, s.alpha);
		Typerra font;
		ASSERT_TRUE(font.load(sheet));
		EXPECT_EQ(font.getHeight(nullptr), s.height);
		// All 94 glyphs '!' to '~' are marked, each with some width.
		for (int c = '!'; c <= '~'; ++c)
			EXPECT_GT(font.getWidth("%c", c), 0) << char(c);
		// Descenders reach below the baseline.
		EXPECT_GT(font.getDescent("gjpqy"), 0);
		EXPECT_GT(font.getAscent("Ab"), font.getDescent("gjpqy"));
		SDL_FreeSurface(sheet);
	}
}

TEST_F(NamedData, TrueTypeFontOpensWithItsLicence)
{
	TTF_Font* f = TTF_OpenFont(gamePath("pics/fonts/Fontana.ttf").c_str(), 40);
	ASSERT_NE(f, nullptr) << TTF_GetError();
	int w = 0, h = 0;
	TTF_SizeText(f, "New Profile", &w, &h);
	EXPECT_GT(w, 100);
	TTF_CloseFont(f);
	EXPECT_TRUE(fileExists("pics/fonts/Fontana-LICENSE.txt"));
}
