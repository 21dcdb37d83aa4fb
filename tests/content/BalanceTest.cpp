// The campaign's balance: every mission flown over a fixed set of seeds by
// a stand-in for a new pilot (BalanceBattle.h, StandInPilot.h), against the
// band its place in the campaign asks for, and the curve of the campaign as
// a whole. Each mission is a test of its own, so that CTest flies them side
// by side; each leaves its battles in the test folder, where the campaign's
// test (which CTest runs after them) reads them back, flying itself any
// mission it finds no current record of. Each prints its rows of the table.
#include "MissionRecord.h"
#include "ContentFixture.h"
#include "ContentLint.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

const unsigned seedsPerMission = 24;

std::string lines(const std::vector<std::string>& items)
{
	std::string out;
	for (const std::string& item : items)
		out += item + "\n";
	return out;
}

// The mission ids of the campaign in the source tree, for the test names.
std::vector<std::string> campaignIds()
{
	std::vector<std::string> ids;
	TiXmlDocument doc(BRANTORA_SOURCE_DIR "/maps/Campaign1.brc");
	if (!doc.LoadFile() || !doc.FirstChildElement("BRT_Campaign"))
		return {"campaign_unreadable"};
	const auto add = [&ids](const TiXmlElement* level) {
		if (const char* id = level->Attribute("id"))
			ids.push_back(id);
	};
	const TiXmlElement* root = doc.FirstChildElement("BRT_Campaign");
	for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
		if (std::string(e->Value()) == "Level")
			add(e);
		for (const TiXmlElement* l = e->FirstChildElement("Level"); std::string(e->Value()) == "Group" && l;
			 l = l->NextSiblingElement("Level"))
			add(l);
	}
	return ids;
}

class Balance : public ContentTest {
protected:
	void SetUp() override
	{
#if defined(__SANITIZE_ADDRESS__)
		GTEST_SKIP() << "the balance run flies a few hundred whole battles, too slow under the sanitizers; the "
						"plain build runs it";
#endif
		ContentTest::SetUp();
	}
	void TearDown() override
	{
		if (!IsSkipped())
			ContentTest::TearDown();
	}

	// The mission's battles, flown here and left for the campaign's test.
	MissionRecord fly(const Mission& mission)
	{
		MissionRecord record{mission, {}};
		for (unsigned seed = 1; seed <= seedsPerMission; ++seed)
			record.battles.push_back(flyMission(mission, seed));
		std::ofstream(recordPath(mission)) << balanceKey(mission, seedsPerMission) << '\n'
										   << describeBattles(record.battles) << '\n';
		return record;
	}

	// The mission's battles as a mission test left them; false when there
	// is no record of this program, content and seeds.
	bool read(MissionRecord& record)
	{
		std::ifstream in(recordPath(record.mission));
		std::string key, battles;
		return std::getline(in, key) && std::getline(in, battles) &&
			key == balanceKey(record.mission, seedsPerMission) && readBattles(battles, record.battles) &&
			record.battles.size() == seedsPerMission;
	}

	std::string recordPath(const Mission& mission) const
	{
		return previous + "/balance-" + mission.id + ".txt";
	}
};

class MissionBalance : public Balance, public ::testing::WithParamInterface<std::string> {};

} // namespace

TEST_P(MissionBalance, KeepsItsBand)
{
	const std::vector<Mission> missions = ContentLint::campaignMissions();
	const auto found =
		std::find_if(missions.begin(), missions.end(), [](const Mission& m) { return m.id == GetParam(); });
	ASSERT_NE(found, missions.end()) << "no mission " << GetParam() << " in the game folder's campaign";
	const MissionRecord record = fly(*found);
	std::printf("%s", balanceTable({record}).c_str());
	EXPECT_EQ(lines(bandBreaches(record)), "");
}

INSTANTIATE_TEST_SUITE_P(Campaign, MissionBalance, ::testing::ValuesIn(campaignIds()),
	[](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(Balance, CampaignGetsHarderStepByStepWithoutDeadEnds)
{
	std::vector<MissionRecord> records;
	for (const Mission& mission : ContentLint::campaignMissions()) {
		MissionRecord record{mission, {}};
		if (!read(record))
			record = fly(mission);
		records.push_back(record);
	}
	ASSERT_FALSE(records.empty());
	std::printf("%s", balanceTable(records).c_str());
	EXPECT_EQ(lines(curveBreaches(records)), "");
}

namespace {

// Battles of which the first `won` are won in `seconds`, the rest lost
// after `lostAfter`, every one touching the hull when `touched`.
std::vector<BattleOutcome> battles(int count, int won, float seconds, float lostAfter = 60, bool touched = true)
{
	std::vector<BattleOutcome> out(static_cast<size_t>(count));
	for (int i = 0; i < count; ++i) {
		out[size_t(i)].kind = i < won ? BattleOutcome::Won : BattleOutcome::Lost;
		out[size_t(i)].seconds = i < won ? seconds : lostAfter;
		out[size_t(i)].hullLeft = i < won ? 80 : 0;
		out[size_t(i)].hullTouched = touched;
	}
	return out;
}

// The shipped missions with made-up battles: a falling curve, every band
// kept, then the change of one record.
std::vector<MissionRecord> madeUpCampaign()
{
	std::vector<MissionRecord> records;
	for (const Mission& m : ContentLint::campaignMissions()) {
		const int won = m.min_step == 0 ? 20 : 17 - 2 * m.min_step;
		records.push_back({m, battles(20, won, 90)});
	}
	return records;
}

MissionRecord* recordOf(std::vector<MissionRecord>& records, int step)
{
	for (MissionRecord& r : records)
		if (r.mission.min_step == step)
			return &r;
	return nullptr;
}

} // namespace

// The checks name the mission, or the step or state, that breaks them.
TEST_F(ContentTest, BalanceRulesNameWhatBreaksThem)
{
	std::vector<MissionRecord> fine = madeUpCampaign();
	ASSERT_NE(recordOf(fine, 0), nullptr);
	ASSERT_NE(recordOf(fine, 1), nullptr);
	for (const MissionRecord& r : fine)
		EXPECT_EQ(lines(bandBreaches(r)), "") << r.mission.id;
	EXPECT_EQ(lines(curveBreaches(fine)), "");

	const struct {
		const char* what;
		int step;
		std::vector<BattleOutcome> battles;
		const char* band;
		const char* curve;
	} cases[] = {
		{"first mission lost too often", 0, battles(20, 17, 90), "of 20 battles, the first mission wants", ""},
		{"first mission too quick", 0, battles(20, 20, 20), "a median battle of 20.0 s", ""},
		{"first mission harmless", 0, battles(20, 20, 90, 60, false), "the hull touched in 0 %", ""},
		{"later mission trivial", 3, battles(20, 18, 90), "won in 90 % of 20 battles, wanted 35 % to 85 %",
			"step 3: a median"},
		{"early loss", 1, battles(20, 15, 90, 12), "a battle lost after 12.0 s", ""},
		{"impossible step", 1, battles(20, 0, 90), "won in 0 % of 20 battles", "won in 35 % of the battles"},
	};
	for (const auto& c : cases) {
		std::vector<MissionRecord> records = madeUpCampaign();
		MissionRecord* r = recordOf(records, c.step);
		r->battles = c.battles;
		const std::string band = lines(bandBreaches(*r)), curve = lines(curveBreaches(records));
		EXPECT_NE(band.find(c.band), std::string::npos) << c.what << ":\n" << band;
		EXPECT_NE(band.find("(" + r->mission.id + ")"), std::string::npos) << c.what << ":\n" << band;
		EXPECT_NE(curve.find(c.curve), std::string::npos) << c.what << ":\n" << curve;
	}

	// A record written is read back as it was.
	std::vector<BattleOutcome> back;
	const std::vector<BattleOutcome> some = battles(3, 2, 41.5f, 30.25f);
	ASSERT_TRUE(readBattles(describeBattles(some), back));
	ASSERT_EQ(back.size(), some.size());
	for (size_t i = 0; i < some.size(); ++i)
		EXPECT_TRUE(back[i].kind == some[i].kind && back[i].seconds == some[i].seconds &&
			back[i].hullTouched == some[i].hullTouched)
			<< i;
	EXPECT_FALSE(readBattles("3 1 2.0", back));
}
