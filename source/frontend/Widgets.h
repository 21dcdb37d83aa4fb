#ifndef BRANTORA_FRONTEND_WIDGETS_H
#define BRANTORA_FRONTEND_WIDGETS_H

#include <SDL.h>

// The base of the menu screens' small widgets: a rectangle on a destination
// surface with its derived edges and centre, a border and a fill, and the
// mouse operations a screen hands it (nothing happens in the base).
class WUI_Object {
public:
	explicit WUI_Object(int id) : id(id) {}
	virtual ~WUI_Object() = default;

	void setDest(SDL_Surface* surface) { dest = surface; }
	// Stores the rectangle and its edges and centre.
	void setRect(short x, short y, unsigned short w, unsigned short h);

	virtual void draw() = 0;
	virtual void click(int, int) {}
	virtual void release(int, int) {}
	virtual void hold(int, int) {}

	SDL_Rect rect = {0, 0, 0, 0};
	int id;
	SDL_Surface* dest = nullptr;
	bool border = true;
	bool fill = true;
	Uint32 borderColour = 0;
	Uint32 fillColour = 0xFFFFFF;
	Sint16 top = 0, left = 0, right = 0, bottom = 0;
	Sint16 centreX = 0, centreY = 0;

protected:
	// The point lies in the rectangle, its edges included.
	bool contains(int x, int y) const;
};

// A check box bound to a bool: a press and a release inside it toggle the
// variable, and it shows an X while the variable holds the checked value.
class WUI_CheckBox : public WUI_Object {
public:
	WUI_CheckBox() : WUI_Object(0) {}

	void setVar(bool* variable) { var = variable; }

	void draw() override;
	void release(int x, int y) override;
	void hold(int x, int y) override;

	bool* var = nullptr;
	bool checkedValue = true;
	bool pressed = false;
};

#endif
