#ifndef BRANTORA_MEDIA_TNINPUT_H
#define BRANTORA_MEDIA_TNINPUT_H

#include <string>

#include "media/input/TNButton.h"

namespace TN {

class Controller;

// (Re)opens every joystick and fetches SDL's keyboard state into the library's
// globals (TNState.h); with verbose it reports what it closes and opens.
void Reset(bool verbose);

// Waits for one input and returns it as a binding: a key press, a mouse button
// press, a joystick button press, a hat motion, an axis beyond +-threshold, or
// a quit event (which returns the empty key binding). The first input of a
// poll pass forms the result; the rest of that pass is drained and dropped.
// Sleeps `delay` ms after each pass; with a non-zero timeout, gives up (and
// returns the empty key binding) once more than `timeout` ms have passed on
// getTicks(). The result is also copied into target when that is given.
Button WaitPress(Button* target, int threshold, unsigned timeout, unsigned delay);

// Reports every input to callback as a binding until Escape or a quit event;
// returns at once without a callback.
void MonitorInput(void (*callback)(const Button&), int threshold);

// One line describing a binding ("Key: left ctrl\n"); empty for unknown types.
std::string describeButton(const Button& button);
// Prints describeButton on standard output.
void PrintButton(const Button& button);

// Six key bindings: up, down, left, right, space, return.
void loadDefaultController(Controller& controller);
// Six bindings on one joystick: axis 1 up and down, axis 0 left and right,
// buttons 1 and 0.
void loadDefaultController(Controller& controller, unsigned joystick);

}

#endif
