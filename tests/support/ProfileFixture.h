#ifndef BRANTORA_TESTS_PROFILEFIXTURE_H
#define BRANTORA_TESTS_PROFILEFIXTURE_H

#include "components/ComponentFactory.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"

#include <fstream>
#include <sstream>
#include <string>

// A ship test in a scratch folder whose profiles build TestWeapons for their
// weapon elements.
class ProfileTest : public ShipTest {
protected:
	void SetUp() override
	{
		ShipTest::SetUp();
		savedWeaponMaker = ComponentFactory::weaponMaker;
		ComponentFactory::weaponMaker = [](const WeaponDef& def, bool) -> WeaponBase* { return new TestWeapon(def); };
	}
	void TearDown() override
	{
		ComponentFactory::weaponMaker = savedWeaponMaker;
		ShipTest::TearDown();
	}

private:
	decltype(ComponentFactory::weaponMaker) savedWeaponMaker = nullptr;
};

// Every byte of a file; empty when it cannot be read.
inline std::string readWholeFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

#endif
