/*
 * Produces repeatable noise for the generator's pictures. seedOf folds a text into a seed. lattice
 * hashes integer points to values in 0..1, valueNoise blends the four corners around a point, and
 * fractalNoise sums several octaves of it.
 */
#include "Noise.h"

#include <cmath>

uint64_t seedOf(const std::string& text)
{
	uint64_t h = 1469598103934665603ull;
	// Each byte is XORed in and then multiplied, so the same characters in another order give
	// another seed.
	for (unsigned char c : text)
		h = (h ^ c) * 1099511628211ull;
	return h;
}

namespace {

float lattice(int x, int y, uint32_t seed)
{
	uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
	h = (h ^ (h >> 13)) * 1274126177u;
	h ^= h >> 16;
	return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

int wrap(int v, int period)
{
	if (period <= 0)
		return v;
	// The remainder can be negative: wrap(-1, 4) gives -1 % 4 = -1, which is lifted to 3.
	int m = v % period;
	return m < 0 ? m + period : m;
}

} // namespace

float valueNoise(float x, float y, uint32_t seed, int period)
{
	float fx = std::floor(x), fy = std::floor(y);
	int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
	float tx = x - fx, ty = y - fy;
	tx = tx * tx * (3 - 2 * tx);
	ty = ty * ty * (3 - 2 * ty);
	int x0 = wrap(ix, period), x1 = wrap(ix + 1, period), y0 = wrap(iy, period), y1 = wrap(iy + 1, period);
	float a = lattice(x0, y0, seed), b = lattice(x1, y0, seed);
	float c = lattice(x0, y1, seed), d = lattice(x1, y1, seed);
	return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fractalNoise(float x, float y, uint32_t seed, int octaves, int period)
{
	float sum = 0, amp = 1, norm = 0, f = 1;
	for (int i = 0; i < octaves; ++i) {
		// Octave i is sampled at 2^i times the frequency with a period 2^i times longer, so every
		// octave tiles over the same area; with 3 octaves the weights sum to 1.75, the divisor.
		sum += amp * valueNoise(x * f, y * f, seed + 101u * i, period > 0 ? period * static_cast<int>(f) : 0);
		norm += amp;
		amp *= 0.5f;
		f *= 2;
	}
	return sum / norm;
}
