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

} // namespace

void showNotice(const std::string& message)
{
	std::unique_ptr<char[]> wrapped(wrapText(RS20Font, message.c_str(), noticeWidth));
	genPop(RS20Font, wrapped ? wrapped.get() : message.c_str(), 1, "OK");
}

void tellPlayer(const std::string& message)
{
	std::string line = message;
	std::replace(line.begin(), line.end(), '\n', ' ');
	std::printf("%s\n", line.c_str());
	std::fflush(stdout);
	showNotice(message);
}

bool saveProfileTellingPlayer(HumanPlayer* player)
{
	std::string why;
	if (saveProfile(player, &why))
		return true;
	const std::string file = player ? profilePath(player->name) : std::string("the profile");
	tellPlayer("Your progress could not be saved to " + file + ": " + why + ".\nThe file keeps what it held before.");
	return false;
}
