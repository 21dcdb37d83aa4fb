#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageBlock.h"
#include "media/draw/ImageHolder.h"

#include <gtest/gtest.h>

namespace {

SDL_Surface* picture(int w)
{
	SDL_Surface* s = QLO_CreateSurface32(SDL_SWSURFACE, Uint16(w), 2);
	QLO_Fill(s, 0xff0000ffu);
	return s;
}

} // namespace

// The sanitizer build turns any double free or use after free here into a failure.
TEST(ImageBlock, CopiesNeverShareOwnership)
{
	SDL_Surface* shared = picture(3);
	ImageBlock owner(7, shared);
	owner.copyBaseToPic();
	owner.makeIndependent();
	ASSERT_TRUE(owner.independent);
	EXPECT_NE(owner.base, shared);
	EXPECT_NE(owner.pic, nullptr);
	SDL_Surface* ownBase = owner.base;
	owner.makeIndependent(); // already owns its pictures: keeps them
	EXPECT_EQ(owner.base, ownBase);

	{
		ImageBlock copy(owner);
		EXPECT_FALSE(copy.independent);
		EXPECT_EQ(copy.base, owner.base);
		EXPECT_EQ(copy.id, 7);
	}
	EXPECT_EQ(owner.base->w, 3) << "a copy freed its source's picture";

	{
		ImageBlock assigned;
		assigned = owner;
		EXPECT_TRUE(assigned.independent);
		EXPECT_EQ(assigned.id, 7);
		EXPECT_NE(assigned.base, owner.base);
		EXPECT_NE(assigned.pic, owner.pic);
		EXPECT_EQ(assigned.base->w, 3);
		assigned = assigned;
		EXPECT_EQ(assigned.base->w, 3);
	}
	EXPECT_EQ(owner.pic->w, 3);

	// From a block that does not own its pictures, assignment shares them.
	ImageBlock plain(8, shared), other;
	other = plain;
	EXPECT_EQ(other.base, shared);
	EXPECT_FALSE(other.independent);
	SDL_FreeSurface(shared);
}

TEST(ImageBlock, MakeIndependentCopiesOnlyWhatIsThere)
{
	SDL_Surface* shared = picture(4);
	ImageBlock block(3, shared);
	block.makeIndependent();
	EXPECT_EQ(block.pic, nullptr);
	ASSERT_NE(block.base, nullptr);
	EXPECT_NE(block.base, shared);
	EXPECT_EQ(shared->w, 4) << "the shared picture was freed";
	block.freeBase();
	EXPECT_EQ(block.base, nullptr);

	ImageBlock empty;
	EXPECT_EQ(empty.id, -1);
	empty.copyBaseToPic(); // no base: nothing to copy
	EXPECT_EQ(empty.pic, nullptr);
	SDL_FreeSurface(shared);
}

TEST(ImageHolder, FirstRegistrationWinsAndUnknownIdsReadEmpty)
{
	SDL_Surface* a = picture(1);
	SDL_Surface* b = picture(2);
	ImageHolder holder;
	holder.add(5, a);
	holder.add(5, b);
	EXPECT_EQ(holder[5].base, a);
	EXPECT_EQ(holder[5].id, 5);
	EXPECT_FALSE(holder[5].independent);

	ImageBlock& unknown = holder[999];
	EXPECT_EQ(unknown.id, -1);
	EXPECT_EQ(unknown.base, nullptr);
	EXPECT_EQ(unknown.pic, nullptr);
	// The read added id 999, so a later registration under it is dropped.
	holder.add(ImageBlock(999, b));
	EXPECT_EQ(holder[999].base, nullptr);
	SDL_FreeSurface(a);
	SDL_FreeSurface(b);
}
