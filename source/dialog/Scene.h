#ifndef BRANTORA_DIALOG_SCENE_H
#define BRANTORA_DIALOG_SCENE_H

#include "dialog/Character.h"
#include "dialog/Sequence.h"
#include "media/text/Typerra.h"

#include <SDL.h>

#include <map>
#include <set>
#include <string>

class TiXmlDocument;

namespace Dialog {

class Action;

// A dialog scene between missions: read from a ".dlg" file, then played frame
// by frame (begin, event, update, draw, end) into `screen` with `font`, or
// run on the console with debug. It owns its sequences' actions and the
// characters' pictures. Errors met while it plays end the scene with one
// printed line instead of leaving the play loop.
class Scene {
public:
	Scene();
	~Scene();
	Scene(const Scene&) = delete;
	Scene& operator=(const Scene&) = delete;

	// Reads a scene file into the scene (adding to what it holds) and loads the
	// pictures; false, with a message, when the file or a picture is unusable
	// or its sequences hold more than MaxStatements elements.
	bool load(const std::string& path);
	static const int MaxStatements = 5000;
	// Loads every character picture it can; throws std::runtime_error naming
	// the first picture that could not be loaded or converted.
	void loadAssets();
	void freeAssets();

	void setVariable(const std::string& name, const std::string& value);
	// Throws std::runtime_error for a name that is not defined.
	std::string getVariable(const std::string& name) const;
	void unsetVariable(const std::string& name);

	// Play: begin once, then per frame event for each pending event, update
	// (false ends the run) and draw, and end at the close.
	void begin();
	void event(const SDL_Event& event);
	bool update();
	void draw();
	void end();
	// The console player. A run that goes on for DebugStepLimit actions is
	// taken for a loop (a Goto to its own sequence, say) and stopped.
	void debug();
	static const int DebugStepLimit = 10000;

	// Used by the actions while they play.
	// The sequence under an id; throws std::runtime_error when there is none.
	Sequence& findSequence(const std::string& id);
	// The character under a name; throws std::runtime_error when there is none.
	Character& findCharacter(const std::string& name);
	// Makes the target current ("quit": no current sequence), rewound on request.
	void jumpTo(const std::string& target, bool rewind);
	// The current sequence's next action becomes the current action.
	void nextAction();
	// Ends play after an error, printing one line.
	void stop(const std::string& reason);
	// An id for a generated branch sequence: the prefix and the count of the
	// sequences held, raised past every id in use or reserved by the file.
	std::string branchId(const std::string& prefix) const;

	std::map<std::string, Character> characters;
	std::map<std::string, Sequence> sequences;
	std::set<std::string> onStage;
	Sequence* currentSequence;
	Action* currentAction;
	std::map<std::string, SDL_Surface*> pictures;
	SDL_Surface* screen;
	bool done;
	Uint32 lastTicks;
	float dt;
	Typerra font;
	SDLKey skipKey;
	std::map<std::string, std::string> variables;
	// Milliseconds that update sleeps each frame, so that the play loop does
	// not keep a core busy.
	Uint32 framePause;

private:
	void readDocument(TiXmlDocument& document);
	void drawCharacters(const SDL_Rect& box);
	void deleteAllActions();

	// The sequence ids the file being read uses; generated ids avoid them.
	std::set<std::string> reservedIds;
};

}

#endif
