// The world object base: both constructors' defaults, teams, and pictures
// taken from the image registry.
#include "battle/CObject.h"

#include <gtest/gtest.h>

#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHolder.h"

namespace {

// Smallest concrete CObject for the tests: it inherits both constructors, reports every hit as not
// taken, and releases the image block's picture when it is destroyed.
class Thing : public CObject {
public:
	using CObject::CObject;
	~Thing() { imageBlock.freePic(); }
	bool damage(int, bool) override { return false; }
};

} // namespace

TEST(CObject, BothConstructorsDefaults)
{
	Thing plain;
	// The arguments go kind, x, y, vx, vy, mass and radius, as the "placed" row of the table below
	// checks.
	Thing placed(KIND_JUNK, 1, 2, 3, 4, 50, 12);
	// Holding references lets one loop check both objects; the default-constructed object is
	// expected to have an unset kind, mass 1 and radius 20.
	struct Case {
		const char* what;
		Thing& o;
		int kind;
		float x, y, vx, vy, mass, radius;
	} cases[] = {{"plain", plain, KIND_UNSET, 0, 0, 0, 0, 1, 20}, {"placed", placed, KIND_JUNK, 1, 2, 3, 4, 50, 12}};
	for (const Case& c : cases) {
		EXPECT_EQ(c.o.kind, c.kind) << c.what;
		EXPECT_FLOAT_EQ(c.o.x, c.x) << c.what;
		EXPECT_FLOAT_EQ(c.o.y, c.y) << c.what;
		EXPECT_FLOAT_EQ(c.o.vx, c.vx) << c.what;
		EXPECT_FLOAT_EQ(c.o.vy, c.vy) << c.what;
		EXPECT_FLOAT_EQ(c.o.mass, c.mass) << c.what;
		EXPECT_FLOAT_EQ(c.o.radius, c.radius) << c.what;
		EXPECT_FLOAT_EQ(c.o.spin, 0) << c.what;
		EXPECT_FALSE(c.o.motionEffect || c.o.invulnerable || c.o.dead || c.o.immovable) << c.what;
		EXPECT_FLOAT_EQ(c.o.dropChance, 0) << c.what;
		EXPECT_FLOAT_EQ(c.o.credits, 0) << c.what;
		EXPECT_EQ(c.o.id, -1) << c.what;
		EXPECT_FALSE(c.o.radarHighlight) << c.what;
		EXPECT_EQ(c.o.imageBlock.base, nullptr) << c.what;
		EXPECT_EQ(c.o.getHP(), 0) << c.what;
		EXPECT_TRUE(c.o.isActive()) << c.what;
		EXPECT_TRUE(c.o.comp()) << c.what;
		// The base object keeps no team, so getTeam still answers -1 after setTeam(3).
		c.o.setTeam(3);
		EXPECT_EQ(c.o.getTeam(), -1) << c.what << ": no team whatever setTeam says";
	}
}

TEST(CObject, ChangeImageSharesTheRegistryPictureAndKeepsItForAnUnknownId)
{
	SDL_Surface* picture = QLO_CreateSurface32(SDL_SWSURFACE, 8, 4);
	ASSERT_NE(picture, nullptr);
	objectImages.add(7001, picture);
	{
		Thing rock;
		rock.changeImage(7001);
		EXPECT_EQ(rock.imageBlock.id, 7001);
		EXPECT_EQ(rock.getBaseImage(), picture) << "shared, not copied";
		ASSERT_NE(rock.getImage(), nullptr);
		EXPECT_NE(rock.getImage(), picture) << "the working picture is a copy";
		EXPECT_EQ(rock.getImage()->w, 8);

		SDL_Surface* working = rock.getImage();
		// Id 7002 was never registered, so changeImage leaves the id, the shared base and the
		// working copy exactly as they were.
		rock.changeImage(7002);
		EXPECT_EQ(rock.imageBlock.id, 7001);
		EXPECT_EQ(rock.getBaseImage(), picture);
		EXPECT_EQ(rock.getImage(), working);
	}
	// The scope has ended, so rock's destructor has run; the registry's own entry must still hold
	// the original picture.
	EXPECT_EQ(objectImages.find(7002), nullptr) << "looking an id up adds nothing";
	EXPECT_EQ(objectImages.find(7001)->base, picture) << "the registry keeps its picture";
}
