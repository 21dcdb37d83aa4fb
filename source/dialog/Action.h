#ifndef BRANTORA_DIALOG_ACTION_H
#define BRANTORA_DIALOG_ACTION_H

#include <SDL.h>

namespace Dialog {

class Scene;

// One step of a scene's sequence. The scene hands the current action its
// input events, lets it update once a frame (true keeps play on it) and draw
// into the text rectangle; debug runs it on the console instead.
class Action {
public:
	virtual ~Action() = default;

	virtual void debug(Scene& scene) = 0;
	virtual void event(Scene& scene, const SDL_Event& event);
	virtual void draw(Scene& scene, const SDL_Rect& textRect);
	virtual bool update(Scene& scene);
	// Called each time play arrives at the action, so that an action reached
	// again (through a Goto or a choice) starts afresh.
	virtual void start(Scene& scene);
};

}

#endif
