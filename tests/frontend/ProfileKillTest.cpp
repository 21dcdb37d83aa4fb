// A profile save killed part way: a child process saves a large profile and
// dies at each step of the save, then at random moments of saves in a loop.
// After every death the profile reads, holds the old or the new bytes exactly,
// no other profile appears and the chooser lists no temporary file.
#include "frontend/ProfileFile.h"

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
#include "frontend/ProfileChooser.h"
#include "media/core/FileUtils.h"
#include "media/draw/ScrollingList.h"
#include "support/ProfileFixture.h"
#include "support/TestParts.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// How a child process ended: killed by a signal, or its exit status.
struct Ending {
	bool killed;
	int status;
};

// Runs body in a child process that leaves through _exit, and waits for it.
template <class Body>
Ending inChild(Body body, int killAfterMicroseconds = -1)
{
	std::fflush(stdout);
	const pid_t pid = fork();
	if (pid == 0) {
		body();
		_exit(0);
	}
	if (killAfterMicroseconds >= 0) {
		usleep((useconds_t)killAfterMicroseconds);
		kill(pid, SIGKILL);
	}
	int status = 0;
	waitpid(pid, &status, 0);
	if (WIFSIGNALED(status))
		return {true, WTERMSIG(status)};
	return {false, WEXITSTATUS(status)};
}

class ProfileKill : public ProfileTest {
protected:
	void TearDown() override
	{
		ioSetSaveHook({});
		ProfileTest::TearDown();
	}

	// A pilot whose garage holds every plain kind and a special many times over, so
	// that the file spans several 4 KiB blocks; credits tell versions apart.
	std::unique_ptr<HumanPlayer> largePlayer(int credits)
	{
		std::unique_ptr<HumanPlayer> p(new HumanPlayer("Kay", 0));
		p->credits = credits;
		for (int i = 0; i < 14; i++) {
			p->garage->add(new Engine(engineDef(1.0f + i, 2, 3, 4)));
			p->garage->add(new Boosters(boostersDef(40, 3)));
			p->garage->add(new Hull(hullDef(70 + i)));
			p->garage->add(new Reactor(reactorDef(12, 2, 400)));
			p->garage->add(new ShieldGen(shieldGenDef(5, 80, 90)));
			p->garage->add(new Stealth(stealthDef(1, 2, 0.5f, 0.7f, 3)));
			p->garage->add(new Radar(radarDef(900, 1.5f, 2)));
			p->garage->add(makeSpecial(specialDef("Repel", 30, 0, 25, 0.5f)));
		}
		Ship* ship = new Ship(102, p.get(), "Kay");
		ship->setHull(new Hull(hullDef(150)));
		p->object = ship;
		return p;
	}

	// The bytes that a save of the large player with these credits writes.
	std::string versionText(int credits)
	{
		std::unique_ptr<HumanPlayer> p = largePlayer(credits);
		EXPECT_TRUE(saveProfile(p.get()));
		return readWholeFile(profilePath("Kay"));
	}

	// The profile holds one of the versions exactly, reads back, is the only
	// ".brt" file and the only card of the chooser. Reading back and listing
	// depend only on the bytes and the folder's entries, so each combination is
	// read once; the bytes and the entries are looked at every time.
	void expectWhole(const std::vector<std::string>& versions, const std::string& when)
	{
		const std::string text = readWholeFile(profilePath("Kay"));
		const auto version = std::find(versions.begin(), versions.end(), text);
		EXPECT_NE(version, versions.end()) << when << ": " << text.size() << " bytes of neither version";

		std::list<std::string> entries = ioList("profiles", false, true);
		entries.sort();
		for (const std::string& entry : entries) {
			if (ioStripToExt(entry) == "brt") {
				EXPECT_EQ(entry, "Kay.brt") << when;
			}
		}
		std::string seen = std::to_string(version - versions.begin());
		for (const std::string& entry : entries)
			seen += "/" + entry;
		if (version != versions.end() && !checked.insert(seen).second)
			return;

		HumanPlayer* reader = new HumanPlayer("Kay", 0);
		EXPECT_TRUE(loadProfile(reader)) << when;
		delete reader;

		std::list<Profile> cards;
		loadExistingProfiles(cards);
		ASSERT_EQ(cards.size(), 1u) << when;
		EXPECT_EQ(cards.front().name, "Kay") << when;
	}

	// Versions and folder entries already read back and listed.
	std::set<std::string> checked;
};

TEST_F(ProfileKill, DeathAtEachStepOfASaveLeavesTheOldOrTheNewProfile)
{
	const std::string oldText = versionText(100);
	const std::string newText = versionText(200);
	ASSERT_GT(newText.size(), 3 * 4096u);
	ASSERT_TRUE(saveProfile(largePlayer(100).get()));

	int dyingStep = 0;
	for (;; dyingStep++) {
		const Ending end = inChild([&] {
			int step = 0;
			ioSetSaveHook([&](IoSaveStep) {
				if (step++ == dyingStep)
					raise(SIGKILL);
			});
			std::unique_ptr<HumanPlayer> p = largePlayer(200);
			_exit(saveProfile(p.get()) ? 0 : 1);
		});
		if (!end.killed) {
			ASSERT_EQ(end.status, 0) << "the save itself failed";
			break;
		}
		ASSERT_EQ(end.status, SIGKILL);
		const std::string when = "killed at step " + std::to_string(dyingStep);
		const std::string text = readWholeFile(profilePath("Kay"));
		expectWhole({oldText, newText}, when);
		ASSERT_TRUE(saveProfile(largePlayer(100).get()));
		// Up to the rename the old profile stands; from the rename on, the new one.
		if (text == newText)
			break;
	}

	// Every point came up: the temporary file, the blocks, the sync, the rename.
	std::vector<IoSaveStep> steps;
	ioSetSaveHook([&](IoSaveStep s) { steps.push_back(s); });
	ASSERT_TRUE(saveProfile(largePlayer(200).get()));
	ioSetSaveHook({});
	ASSERT_GE(steps.size(), 6u);
	EXPECT_EQ(steps.front(), IoSaveStep::TempCreated);
	EXPECT_EQ(steps[steps.size() - 2], IoSaveStep::Synced);
	EXPECT_EQ(steps.back(), IoSaveStep::Renamed);
	EXPECT_EQ(std::count(steps.begin(), steps.end(), IoSaveStep::DataWritten), (long)(newText.size() / 4096));
	EXPECT_EQ(dyingStep, (int)steps.size() - 1) << "the last death, after the rename, shows the new profile";
	EXPECT_EQ(readWholeFile(profilePath("Kay")), newText);
}

TEST_F(ProfileKill, RandomKillsOfSavesInALoop)
{
	const std::vector<std::string> versions = {versionText(1), versionText(2), versionText(3)};
	std::vector<std::unique_ptr<HumanPlayer>> players;
	for (int credits = 1; credits <= 3; credits++)
		players.push_back(largePlayer(credits));

	// Kills land anywhere from before the first save to a few saves in, however
	// fast this build saves: the range is three times one save's duration.
	const auto start = std::chrono::steady_clock::now();
	for (int i = 0; i < 10; i++)
		ASSERT_TRUE(saveProfile(players[i % 3].get()));
	const auto tenSaves = std::chrono::steady_clock::now() - start;
	const int saveMicroseconds =
		std::max(100, (int)std::chrono::duration_cast<std::chrono::microseconds>(tenSaves).count() / 10);
	std::srand(36);

	for (int round = 0; round < 300; round++) {
		const int delay = std::rand() % (3 * saveMicroseconds);
		const Ending end = inChild(
			[&] {
				for (int i = round;; i++)
					if (!saveProfile(players[i % 3].get()))
						_exit(1);
			},
			delay);
		ASSERT_TRUE(end.killed) << "a save in the loop failed";
		expectWhole(versions, "round " + std::to_string(round) + ", kill after " + std::to_string(delay) + " us");
		if (HasFailure())
			break;
	}
}

} // namespace
