#ifndef BRANTORA_FRONTEND_DIALOGRUN_H
#define BRANTORA_FRONTEND_DIALOGRUN_H

#include <cstddef>
#include <string>

class HumanPlayer;

namespace Dialog {
class Scene;
}

// Playing the dialog scenes between missions, full screen, with the dialog
// music and the pilot's name and pronouns.

// Plays the scene file to its end; an empty name plays nothing. The dialog
// music goes on playing afterwards. A quit event ends the program.
void doDialogScene(const std::string& file, bool victory);

// The variables a scene sees: "player", the six pronoun forms by the
// pilot's gender, and "victory".
void setSceneVariables(Dialog::Scene& scene, const HumanPlayer& player, bool victory);

// The introduction scene of a campaign.
std::string getCampaignIntro(const std::string& campaign);

// Stops the music and plays the music table's entry (0 the dialog music,
// 1 the theme), when the table has it.
void restartMusic(std::size_t entry);

#endif
