#ifndef BRANTORA_MEDIA_GRAPHICALEFFECT_H
#define BRANTORA_MEDIA_GRAPHICALEFFECT_H

// A short-lived drawn effect of the battle (a ripple, a light burst) at a
// world position. It fades from life 1 to 0 at `decay` per second and is
// drawn into each player's view until then.
class GraphicalEffect {
public:
	GraphicalEffect(float x, float y, float decay);
	virtual ~GraphicalEffect() {}

	// Draws the effect into the screen for the view of human player playerIndex.
	virtual void draw(int playerIndex) = 0;
	// Ages the effect by dt seconds; false once its life had run out before
	// the call (its owner then deletes it).
	virtual bool update(float dt);

	// Where the effect stands on the screen in the player's view (see
	// EffectViews), by the rule the battle's objects are drawn by
	// (wrapViewPos, its reference the view's screen origin): whatever draws
	// or tests an effect against a view places it here. False while there
	// are no views to draw in.
	bool screenPosition(int playerIndex, int& a, int& b) const;
	// The blending alpha of a shape drawn at `factor` at full life.
	int alphaFor(int factor) const;
	// Whether the battle's detail level asks for the extra shapes of quality
	// 2 and 3.
	static bool rich();

	float x;
	float y;
	float life = 1.0f;
	float decay;
};

#endif
