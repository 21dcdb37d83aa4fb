#ifndef BRANTORA_DATAGEN_NOISE_H
#define BRANTORA_DATAGEN_NOISE_H

#include <cstdint>
#include <string>

// The generator's own random numbers: a fixed algorithm, so the same seed
// gives the same data set on every machine.
class Random {
public:
	explicit Random(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) { next(); }
	uint64_t next()
	{
		s ^= s >> 12;
		s ^= s << 25;
		s ^= s >> 27;
		return s * 0x2545F4914F6CDD1Dull;
	}
	// Uniform in [0, 1).
	float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24); }
	float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
	int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

private:
	uint64_t s;
};

// A seed from a text, so that every named thing gets its own look.
uint64_t seedOf(const std::string& text);

// Smooth value noise in 0..1 on a lattice of cell size 1. With a period
// above 0 the lattice wraps every `period` cells, which makes the noise
// tile seamlessly over that many cells.
float valueNoise(float x, float y, uint32_t seed, int period = 0);
// Several octaves of value noise (each octave doubles the frequency and the
// period), normalised to 0..1.
float fractalNoise(float x, float y, uint32_t seed, int octaves, int period = 0);

#endif
