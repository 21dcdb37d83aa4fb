#include "frontend/Notice.h"

#include "battle/HumanPlayer.h"
#include "frontend/Popup.h"
#include "frontend/ProfileFile.h"
#include "media/text/Fonts.h"
#include "media/text/TextUtils.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The widest a line of a notice may be, in pixels of the popup's font.
const int noticeWidth = 640;

// The message of the last save that failed, empty after one that worked.
std::string lastSaveFailure;

void printNotice(const std::string& message)
{
	std::string line = message;
	std::replace(line.begin(), line.end(), '\n', ' ');
	std::printf("%s\n", line.c_str());
	std::fflush(stdout);
}

} // namespace

void showNotice(const std::string& message)
{
	std::unique_ptr<char[]> wrapped(wrapText(RS20Font, message.c_str(), noticeWidth));
	genPop(RS20Font, wrapped ? wrapped.get() : message.c_str(), 1, "OK");
}

void tellPlayer(const std::string& message)
{
	printNotice(message);
	showNotice(message);
}

bool saveProfileTellingPlayer(HumanPlayer* player, SaveFailureNotice notice)
{
	std::string why;
	if (saveProfile(player, &why)) {
		lastSaveFailure.clear();
		return true;
	}
	const std::string file = player ? profilePath(player->name) : std::string("the profile");
	const std::string message =
		"Your progress could not be saved to " + file + ": " + why + ".\nThe file keeps what it held before.";
	if (notice == SaveFailureNotice::PopupUnlessJustTold && message == lastSaveFailure)
		printNotice(message);
	else
		tellPlayer(message);
	lastSaveFailure = message;
	return false;
}
