// Drawing ships, drones and turrets on the dummy screen: the picture, the
// smoke, the shield, the bars and the name, the wreck and the explosion; the
// table of turned pictures against turning at every draw.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "components/Stealth.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHolder.h"
#include "media/draw/TurnedPictures.h"
#include "media/text/Fonts.h"
#include "support/FakeTicks.h"
#include "support/ScreenProbe.h"
#include "support/TestFont.h"

#include "FighterFixture.h"

namespace {

void clearScreen()
{
	SDL_FillRect(screen, nullptr, 0);
}

} // namespace

// The fighters' names are written with the test glyph sheet.
class FighterDrawTest : public FighterTest {
protected:
	void SetUp() override
	{
		FighterTest::SetUp();
		sheet = makeTestSheet();
		ASSERT_TRUE(RS20Font.load(screen, sheet));
		clearScreen();
	}
	void TearDown() override
	{
		RS20Font = Typerra();
		SDL_FreeSurface(sheet);
		ArmedFighter::turnEveryDraw = false;
		FighterTest::TearDown();
	}

	// A fighter at full hull 100 with a shield generator of 50.
	std::unique_ptr<ArmedFighter> fighter(FighterKind kind)
	{
		std::unique_ptr<ArmedFighter> f = make(kind);
		f->setHull(new Hull(hullDef(100)));
		f->setShieldGen(new ShieldGen(shieldGenDef(5, 50, 100)));
		return f;
	}
	static void hide(ArmedFighter& f)
	{
		f.setStealth(new Stealth(stealthDef(10, 10, 0.95f, 0.95f, 3)));
		f.enableStealth();
	}
	// Ink of the bars' column and of the name's area of a fighter drawn at (100, 100).
	static int barInk() { return screenInk(130, 75, 140, 125); }
	static int nameInk() { return screenInk(50, 126, 128, 170); }

	SDL_Surface* sheet = nullptr;
};

TEST_F(FighterDrawTest, AnActiveShipWithItsShieldFlashBarsAndName)
{
	for (bool literal : {false, true}) {
		ArmedFighter::turnEveryDraw = literal;
		clearScreen();
		std::unique_ptr<ArmedFighter> ship = fighter(SHIP);
		ship->shields = 25;
		ship->draw(100, 100, env.views[0], false);
		Rgb corner = screenRgb(97, 97);
		EXPECT_EQ(corner.r, 255) << literal;
		EXPECT_EQ(corner.b, 0) << literal << ": no shield picture without a flash";
		EXPECT_GT(barInk(), 0) << literal;
		Rgb hullPart = screenRgb(135, 90), shieldPart = screenRgb(135, 120);
		EXPECT_GT(hullPart.r, hullPart.b) << literal;
		EXPECT_GT(shieldPart.b, hullPart.b) << literal << ": the shield bar over the lower half";
		EXPECT_GT(nameInk(), 0) << literal;

		static_cast<Ship*>(ship.get())->shieldFlash = 0.5f;
		ship->draw(100, 100, env.views[0], false);
		EXPECT_EQ(screenRgb(97, 97).b, 255) << literal << ": the magenta rim of the shield picture";

		// The own ship of a view: no bars, no name.
		clearScreen();
		ship->draw(100, 100, env.views[0], true);
		EXPECT_GT(screenInk(97, 97, 102, 102), 0) << literal;
		EXPECT_EQ(barInk(), 0) << literal;
		EXPECT_EQ(nameInk(), 0) << literal;
	}
}

TEST_F(FighterDrawTest, TheOwnHiddenShipIsDarkenedWithoutItsShield)
{
	std::unique_ptr<ArmedFighter> ship = fighter(SHIP);
	ship->shields = 25;
	static_cast<Ship*>(ship.get())->shieldFlash = 0.5f;
	hide(*ship);
	ship->draw(100, 100, env.views[0], true);
	Rgb corner = screenRgb(97, 97);
	EXPECT_GT(corner.r, 0);
	EXPECT_LT(corner.r, 100) << "darkened";
	EXPECT_EQ(corner.b, 0) << "no shield picture";
	EXPECT_EQ(barInk(), 0);
	EXPECT_EQ(nameInk(), 0);

	// Seen again it is as bright as before: the darkening went on a copy.
	ship->disableStealth();
	ship->draw(100, 100, env.views[0], true);
	EXPECT_EQ(screenRgb(97, 97).r, 255);
}

TEST_F(FighterDrawTest, SmokeBelowATenthOfTheHull)
{
	// With hpMax 95 the smoke starts below 9 hit points.
	struct Case {
		float hp;
		bool smokes;
	} cases[] = {{9, false}, {8.9f, true}};
	for (const Case& c : cases) {
		std::unique_ptr<ArmedFighter> ship = make(SHIP);
		ship->setHull(new Hull(hullDef(95)));
		ship->hull->hp = c.hp;
		ship->x = 40;
		ship->y = 60;
		std::srand(5);
		int tinted = 0;
		for (int i = 0; i < 100; ++i) {
			clearScreen();
			ship->draw(100, 100, env.views[0], true);
			Rgb inside = screenRgb(99, 99);
			tinted += inside.r > inside.g + 30 || inside.b + 30 < inside.g;
		}
		EXPECT_EQ(env.animations->size() > 0, c.smokes) << c.hp;
		EXPECT_EQ(tinted > 0, c.smokes) << c.hp << ": the red and yellow flashes";
		EXPECT_LT(tinted, 40) << c.hp;
		if (c.smokes) {
			AnimationXYT* puff = (*env.animations)[0];
			EXPECT_EQ(puff->x, 40) << "placed in the world";
			EXPECT_EQ(puff->y, 60);
		}
		env.animations->free();
		// Mended, it shows no flash: the flashes went on a copy.
		ship->hull->hp = 95;
		clearScreen();
		ship->draw(100, 100, env.views[0], true);
		Rgb inside = screenRgb(99, 99);
		EXPECT_EQ(inside.r, inside.g) << c.hp;
	}
}

TEST_F(FighterDrawTest, AWreckAndADeadShipsExplosion)
{
	FakeTicks ticks(1000);
	std::unique_ptr<ArmedFighter> ship = fighter(SHIP);
	ship->hull->hp = 10;
	ASSERT_TRUE(ship->damage(15, true));
	ship->draw(100, 100, env.views[0], false);
	EXPECT_NEAR(screenRgb(97, 97).r, 255 / 3.0, 1) << "the darker wreck";
	EXPECT_GT(barInk(), 0) << "a wreck keeps its bars";
	EXPECT_EQ(screenRgb(135, 100).r, 0) << "with an empty hull bar";
	EXPECT_GT(nameInk(), 0);

	ASSERT_FALSE(ship->damage(5000, true));
	ASSERT_TRUE(ship->dead);
	ASSERT_TRUE(ship->exploding);
	clearScreen();
	ship->draw(100, 100, env.views[0], false);
	EXPECT_EQ(screenRgb(97, 97).r, 0) << "no picture";
	EXPECT_EQ(barInk(), 0);
	EXPECT_EQ(nameInk(), 0);
	EXPECT_GT(screenInk(98, 98, 101, 101), 0) << "the explosion";
	int draws = 0;
	while (ship->exploding && draws < 1000) {
		ticks.advance(200);
		ship->draw(100, 100, env.views[0], false);
		++draws;
	}
	EXPECT_FALSE(ship->exploding);
	clearScreen();
	ship->draw(100, 100, env.views[0], false);
	EXPECT_EQ(screenInk(0, 0, 799, 479), 0) << "nothing once the explosion is over";
}

TEST_F(FighterDrawTest, DronesShowNoBarsAndTurretsShowThemWhenHidden)
{
	std::unique_ptr<ArmedFighter> drone = fighter(DRONE);
	drone->shields = 25;
	drone->draw(100, 100, env.views[0], false);
	EXPECT_EQ(screenRgb(97, 97).b, 255) << "a drone's shields show without a flash";
	EXPECT_EQ(barInk(), 0);
	EXPECT_EQ(nameInk(), 0);

	clearScreen();
	std::unique_ptr<ArmedFighter> turret = fighter(TURRET);
	turret->shields = 25;
	hide(*turret);
	turret->draw(100, 100, env.views[0], false);
	EXPECT_GT(barInk(), 0) << "bars whatever the stealth";
	EXPECT_GT(nameInk(), 0);
	EXPECT_EQ(screenRgb(97, 97).b, 255) << "and the shield picture";
	clearScreen();
	turret->draw(100, 100, env.views[0], true);
	EXPECT_EQ(barInk(), 0) << "not for the view's own turret";
	Rgb corner = screenRgb(97, 97);
	EXPECT_EQ(corner.b, 255) << "never darkened";
}

TEST_F(FighterDrawTest, OffTheViewOnlyTheSmokeAndTheExplosionMoveOn)
{
	SDL_Rect view = {0, 0, 400, 240};
	std::unique_ptr<ArmedFighter> ship = fighter(SHIP);
	ship->hull->hp = 5;
	std::srand(21);
	for (int i = 0; i < 20; ++i)
		ship->draw(100, 100, view, false);
	int next = std::rand();
	int puffs = env.animations->size();
	env.animations->free();

	clearScreen();
	std::srand(21);
	for (int i = 0; i < 20; ++i)
		ship->draw(600, 100, view, false);
	EXPECT_EQ(screenInk(0, 0, 799, 479), 0) << "nothing drawn";
	EXPECT_EQ(env.animations->size(), puffs) << "the same smoke";
	EXPECT_EQ(std::rand(), next) << "the same draws";
	EXPECT_NE(ship->getImage(), nullptr);
}

TEST_F(FighterDrawTest, TheImageIsThePictureLastDrawnAndTablesAreShared)
{
	std::unique_ptr<ArmedFighter> a = fighter(SHIP), b = fighter(SHIP);
	a->direction = 30;
	a->draw(100, 100, env.views[0], false);
	SDL_Surface* turned = QLO_Rotate(a->imageBlock.base, 30, 0);
	ASSERT_NE(a->getImage(), nullptr);
	EXPECT_EQ(a->getImage()->w, turned->w);
	EXPECT_EQ(a->getImage()->h, turned->h);
	SDL_FreeSurface(turned);

	int tables = TurnedPictures::tableCount();
	b->direction = 30;
	b->draw(200, 100, env.views[0], false);
	EXPECT_EQ(b->getImage(), a->getImage()) << "same picture, same colour: one table";
	EXPECT_EQ(TurnedPictures::tableCount(), tables);

	// A new detail colour gives the fighter a table of its own.
	b->detailColor = QLO_MakeColor(0, 200, 0);
	b->changeDetailColor();
	EXPECT_EQ(b->getImage(), b->imageBlock.pic) << "nothing drawn since";
	b->draw(200, 100, env.views[0], false);
	EXPECT_NE(b->getImage(), a->getImage());
	EXPECT_EQ(TurnedPictures::tableCount(), tables + 1);
	b.reset();
	EXPECT_EQ(TurnedPictures::tableCount(), tables) << "the last user frees a table";
}

namespace {

// The non-black pixels drawn in [x0, x0 + 99] x [y0, y0 + 99].
std::vector<Uint32> grab(int x0, int y0)
{
	std::vector<Uint32> out;
	for (int y = y0; y < y0 + 100; ++y)
		for (int x = x0; x < x0 + 100; ++x)
			out.push_back(testPixel(screen, x, y));
	return out;
}

// Whether every lit pixel of a has a pixel of the same value at most one
// pixel away in b.
bool coveredBy(const std::vector<Uint32>& a, const std::vector<Uint32>& b)
{
	for (int y = 0; y < 100; ++y)
		for (int x = 0; x < 100; ++x) {
			Uint32 v = a[y * 100 + x];
			if (!v)
				continue;
			bool found = false;
			for (int dy = -1; dy <= 1 && !found; ++dy)
				for (int dx = -1; dx <= 1 && !found; ++dx) {
					int nx = x + dx, ny = y + dy;
					found = nx >= 0 && ny >= 0 && nx < 100 && ny < 100 && b[ny * 100 + nx] == v;
				}
			if (!found)
				return false;
		}
	return true;
}

// The lit box: left, top, right, bottom.
std::vector<int> box(const std::vector<Uint32>& a)
{
	std::vector<int> b = {100, 100, -1, -1};
	for (int y = 0; y < 100; ++y)
		for (int x = 0; x < 100; ++x)
			if (a[y * 100 + x]) {
				b[0] = std::min(b[0], x);
				b[1] = std::min(b[1], y);
				b[2] = std::max(b[2], x);
				b[3] = std::max(b[3], y);
			}
	return b;
}

} // namespace

TEST_F(FighterDrawTest, TheTableLooksLikeTurningAtEveryDraw)
{
	// A 40 x 40 picture of three opaque colours on a clear ground.
	const int id = 4000;
	SDL_Surface* picture = QLO_CreateSurface32(SDL_SWSURFACE, 40, 40);
	QLO_Fill(picture, 0);
	QLO_RectFilled(picture, 2, 10, 37, 29, SDL_MapRGBA(picture->format, 200, 40, 40, 255));
	QLO_RectFilled(picture, 20, 14, 39, 25, SDL_MapRGBA(picture->format, 40, 200, 40, 255));
	QLO_RectFilled(picture, 6, 0, 14, 39, SDL_MapRGBA(picture->format, 40, 40, 200, 255));
	objectImages[id] = ImageBlock(id, picture);
	{
		Ship ship(id, nullptr, "Wide");
		for (float heading : {0.0f, 2.0f, 30.0f, 90.0f, 178.0f, -64.0f, 1.0f, 31.0f, 45.0f, 179.0f, -57.0f}) {
			ship.direction = heading;
			std::vector<Uint32> shots[2];
			for (int literal = 0; literal < 2; ++literal) {
				ArmedFighter::turnEveryDraw = literal == 1;
				clearScreen();
				ship.draw(200, 200, env.views[0], true);
				shots[literal] = grab(150, 150);
			}
			std::vector<int> cached = box(shots[0]), literal = box(shots[1]);
			for (int side = 0; side < 4; ++side)
				EXPECT_NEAR(cached[side], literal[side], 1) << heading << " side " << side;
			if (int(heading) % 2 == 0) {
				EXPECT_EQ(shots[0], shots[1]) << heading << ": at a step the pictures are the same";
			}
			EXPECT_TRUE(coveredBy(shots[0], shots[1])) << heading;
			EXPECT_TRUE(coveredBy(shots[1], shots[0])) << heading;
		}
	}
	objectImages[id] = ImageBlock();
	SDL_FreeSurface(picture);
}

// Over a bright background, a ship darkened by its stealth device and a ship
// flashing red or yellow while it smokes change only the pixels that their
// picture covers: around the picture the background stays as it was, with
// no dark square of the turned picture's see-through corners.
TEST_F(FighterDrawTest, HiddenAndFlashingShipsPaintOnlyTheirOwnPixels)
{
	const int id = 4001;
	// A disc with a faint rim on a clear ground.
	SDL_Surface* picture = QLO_CreateSurface32(SDL_SWSURFACE, 30, 30);
	QLO_Fill(picture, 0);
	QLO_CircleFilled(picture, 15, 15, 10, SDL_MapRGBA(picture->format, 90, 160, 220, 255));
	for (int k = 0; k < 30; ++k)
		QLO_Pixel(picture, Sint16(k), 26, SDL_MapRGBA(picture->format, 90, 160, 220, 90));
	objectImages[id] = ImageBlock(id, picture);
	const Uint32 bright = SDL_MapRGB(screen->format, 250, 245, 200);
	const int x1 = 60, y1 = 60, x2 = 140, y2 = 140;
	auto drawOnBright = [&](Ship& ship) {
		SDL_FillRect(screen, nullptr, bright);
		ship.draw(100, 100, env.views[0], true);
	};
	auto onBackground = [&](const std::vector<bool>& covered) {
		int changed = 0;
		for (int y = y1; y <= y2; ++y)
			for (int x = x1; x <= x2; ++x)
				if (!covered[(y - y1) * (x2 - x1 + 1) + x - x1] && QLO_GetPixel(screen, Sint16(x), Sint16(y)) != bright)
					++changed;
		return changed;
	};
	for (bool literal : {false, true}) {
		SCOPED_TRACE(literal ? "turned at every draw" : "from the table");
		ArmedFighter::turnEveryDraw = literal;
		Ship ship(id, nullptr, "Bright");
		ship.setHull(new Hull(hullDef(100)));
		ship.direction = 30;
		// Where the ship's picture shows when nothing paints it.
		drawOnBright(ship);
		std::vector<bool> covered;
		for (int y = y1; y <= y2; ++y)
			for (int x = x1; x <= x2; ++x)
				covered.push_back(QLO_GetPixel(screen, Sint16(x), Sint16(y)) != bright);
		ASSERT_GT(std::count(covered.begin(), covered.end(), true), 300);
		const Rgb plain = screenRgb(100, 100);

		hide(ship);
		drawOnBright(ship);
		EXPECT_EQ(onBackground(covered), 0) << "hidden";
		const Rgb dark = screenRgb(100, 100);
		EXPECT_LT(dark.r + dark.g + dark.b, (plain.r + plain.g + plain.b) / 2) << "darkened";

		ship.disableStealth();
		ship.hull->hp = 5;
		std::srand(5);
		int flashes = 0;
		for (int i = 0; i < 100; ++i) {
			drawOnBright(ship);
			ASSERT_EQ(onBackground(covered), 0) << "flashing, draw " << i;
			const Rgb centre = screenRgb(100, 100);
			flashes += centre.r > centre.b;
		}
		EXPECT_GT(flashes, 0) << "red or yellow flashes";
	}
	objectImages[id] = ImageBlock();
	SDL_FreeSurface(picture);
}
