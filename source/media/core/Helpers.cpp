/*
 * Converts attribute texts to ints, floats, bools and rectangles, and reads them from XML elements
 * through one template that fetches the attribute, reports its absence when asked to, then
 * converts it or yields the caller's default. Also holds numeric helpers for cutting values to 16
 * bits, testing points against rectangles, drawing random numbers and finding angles.
 */
#include "media/core/Helpers.h"

#include <tinyxml.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// A missing text (null) converts like an empty one.
int toInt(const char* text)
{
	return text ? std::atoi(text) : 0;
}

// A number no float holds (not a number, infinite, beyond the float's range)
// converts like a text that is no number at all: to 0.
float toFloat(const char* text)
{
	const double value = text ? std::atof(text) : 0.0;
	return std::fabs(value) <= FLT_MAX ? float(value) : 0.0f; // false for NaN too
}

bool toBool(const char* text)
{
	if (!text)
		return false;
	std::string s(text);
	if (s == "true")
		return true;
	if (s == "false")
		return false;
	// Other texts fall back to atoi: "2" is true, while "yes" and "TRUE" give 0 and so false.
	return std::atoi(text) != 0;
}

SDL_Rect toRect(const char* text)
{
	std::string s;
	// Braces are dropped wherever they stand, so "{10, 20, 300, 40}" becomes "10, 20, 300, 40".
	for (const char* c = text ? text : ""; *c; ++c) {
		if (*c != '{' && *c != '}')
			s += *c;
	}
	int values[4] = {0, 0, 0, 0};
	// Each of the first three values must end at a comma: "10,20" finds no second comma and gives
	// the zero rectangle, and atoi stops the fourth value at any further comma.
	for (int i = 0; i < 3; ++i) {
		size_t comma = s.find(',');
		if (comma == std::string::npos)
			return SDL_Rect{0, 0, 0, 0};
		values[i] = std::atoi(s.substr(0, comma).c_str());
		s.erase(0, comma + 1);
	}
	values[3] = std::atoi(s.c_str());
	SDL_Rect r;
	r.x = (Sint16)values[0];
	r.y = (Sint16)values[1];
	r.w = (Uint16)values[2];
	r.h = (Uint16)values[3];
	return r;
}

namespace {

// The attribute's text, or null; reports a missing one when asked to.
const char* attribute(TiXmlElement* element, const std::string& name, bool warn)
{
	const char* text = element ? element->Attribute(name.c_str()) : nullptr;
	// Only the readers without a default pass warn as true.
	if (!text && warn)
		std::printf(
			"Failed to load attribute '%s' from '%s' element.\n", name.c_str(), element ? element->Value() : "");
	return text;
}

template <class V, class Convert>
V readAttr(TiXmlElement* element, const std::string& name, bool warn, const V& def, Convert convert)
{
	const char* text = attribute(element, name, warn);
	// A present but malformed attribute still converts, to 0 for a number, and never falls back to
	// def.
	return text ? convert(text) : def;
}

std::string toString(const char* text)
{
	return std::string(text);
}

const SDL_Rect zeroRect = {0, 0, 0, 0};

} // namespace

std::string xmlGetStringAttr(TiXmlElement* element, const std::string& name)
{
	return readAttr(element, name, true, std::string(), toString);
}

std::string xmlGetStringAttr(TiXmlElement* element, const std::string& name, std::string def)
{
	return readAttr(element, name, false, def, toString);
}

int xmlGetIntAttr(TiXmlElement* element, const std::string& name)
{
	return readAttr(element, name, true, 0, toInt);
}

int xmlGetIntAttr(TiXmlElement* element, const std::string& name, int def)
{
	return readAttr(element, name, false, def, toInt);
}

float xmlGetFloatAttr(TiXmlElement* element, const std::string& name)
{
	return readAttr(element, name, true, 0.0f, toFloat);
}

float xmlGetFloatAttr(TiXmlElement* element, const std::string& name, float def)
{
	return readAttr(element, name, false, def, toFloat);
}

SDL_Rect xmlGetRectAttr(TiXmlElement* element, const std::string& name)
{
	return readAttr(element, name, true, zeroRect, toRect);
}

SDL_Rect xmlGetRectAttr(TiXmlElement* element, const std::string& name, const SDL_Rect& def)
{
	return readAttr(element, name, false, def, toRect);
}

Sint16 toSint16(double v)
{
	// NaN fails every comparison, so it enters this branch, and v != v then picks it out as 0.
	if (!(v > -32768.0))
		return v != v ? 0 : -32768;
	// Values below 32767 truncate toward zero; 32767 and above clamp, so 40000.5 gives 32767.
	return v < 32767.0 ? Sint16(v) : 32767;
}

bool inRect(int x, int y, const SDL_Rect& rect)
{
	// The far edges count as inside: with x 0 and w 10, x runs from 0 to 10, eleven columns.
	return rect.x <= x && x <= rect.x + rect.w && rect.y <= y && y <= rect.y + rect.h;
}

float randf(float a, float b)
{
	float d = b - a;
	// k runs from 0 to 1000, so k / 1000 spans 0 to 1 in steps of 0.001.
	float k = (float)(std::rand() % 1001);
	return d * k / 1000.0f + a;
}

int randr(int a, int b)
{
	if (b < a) {
		int t = a;
		a = b;
		b = t;
	}
	// The span is formed in 64 bits so that the widest bounds cannot overflow.
	long long span = (long long)b - (long long)a + 1;
	// rand() is never negative, so the offset stays within 0 to span - 1: bounds 3 and 5 give 3, 4
	// or 5.
	return (int)((long long)a + (long long)std::rand() % span);
}

float qsqrt(float x)
{
	return std::sqrt(x);
}

float getAngle(float dx, float dy)
{
	const float halfPi = 1.5707964f;
	const float pi = 3.1415927f;
	// Vertical vectors return here, before the division by dx below.
	if (dx == 0)
		return dy > 0 ? halfPi : -halfPi;
	if (dy == 0)
		return dx > 0 ? 0.0f : pi;
	// atan only covers -pi/2 to pi/2, so for dx < 0 the result moves by pi into the left half:
	// (-1, 1) gives -pi/4 + pi = 3pi/4.
	float a = std::atan(dy / dx);
	if (dx < 0)
		return dy > 0 ? (float)(a + 3.14159265) : (float)(a - 3.14159265);
	return a;
}
