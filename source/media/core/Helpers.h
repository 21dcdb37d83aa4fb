#ifndef BRANTORA_MEDIA_HELPERS_H
#define BRANTORA_MEDIA_HELPERS_H

#include <SDL.h>
#include <string>

class TiXmlElement;

// Text conversions. Malformed numbers convert as atoi/atof do; a malformed
// rectangle is 0, 0, 0, 0; a null text converts like an empty one.
int toInt(const char* text);
float toFloat(const char* text);
// "true" and "false" (case-sensitive), otherwise atoi(text) != 0.
bool toBool(const char* text);
// "x,y,w,h", braces anywhere ignored: "{10, 20, 300, 40}".
SDL_Rect toRect(const char* text);

// Attribute readers. Without a default, a missing attribute prints
// "Failed to load attribute '<name>' from '<element>' element." and yields an
// empty string, 0, 0.0 or the zero rectangle; with a default it yields the
// default silently.
std::string xmlGetStringAttr(TiXmlElement* element, const std::string& name);
std::string xmlGetStringAttr(TiXmlElement* element, const std::string& name, std::string def);
int xmlGetIntAttr(TiXmlElement* element, const std::string& name);
int xmlGetIntAttr(TiXmlElement* element, const std::string& name, int def);
float xmlGetFloatAttr(TiXmlElement* element, const std::string& name);
float xmlGetFloatAttr(TiXmlElement* element, const std::string& name, float def);
SDL_Rect xmlGetRectAttr(TiXmlElement* element, const std::string& name);
SDL_Rect xmlGetRectAttr(TiXmlElement* element, const std::string& name, const SDL_Rect& def);

// A coordinate as SDL's rectangles and Quillo's drawing hold it: cut to the
// 16-bit range (NaN as 0). A world position, or a screen position worked out
// from one, on a world more than 32767 px wide or high thus stays off the
// screen instead of wrapping onto it (and no float outside the range is
// converted, which is undefined).
Sint16 toSint16(double v);

// True when (x, y) lies in the rectangle, all four edges included.
bool inRect(int x, int y, const SDL_Rect& rect);

// A random float from a to b inclusive in 1001 equal steps.
float randf(float a, float b);
// A random integer from a to b inclusive (either order of the bounds).
int randr(int a, int b);
// Single-precision square root.
float qsqrt(float x);
// The angle of (dx, dy) from +x towards +y, -pi to pi; the zero vector gives -pi/2.
float getAngle(float dx, float dy);

#endif
