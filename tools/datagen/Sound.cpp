// Sound effects: short synthesised shots, impacts and crashes, written as
// 16-bit PCM WAV at 44.1 kHz with faded ends, every one levelled to the same
// RMS so that none of them dominates the mix.
#include "Art.h"
#include "Noise.h"
#include "Sound.h"
#include "media/audio/MixLevels.h"

#include <cmath>
#include <functional>

std::vector<char> wavFile(const Samples& s)
{
	std::vector<char> f;
	auto put = [&](uint32_t v, int bytes) {
		for (int i = 0; i < bytes; ++i)
			f.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
	};
	auto tag = [&](const char* t) { f.insert(f.end(), t, t + 4); };
	uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
	tag("RIFF");
	put(36 + dataBytes, 4);
	tag("WAVE");
	tag("fmt ");
	put(16, 4);
	put(1, 2); // PCM
	put(1, 2); // mono
	put(sampleRate, 4);
	put(sampleRate * 2, 4);
	put(2, 2);
	put(16, 2);
	tag("data");
	put(dataBytes, 4);
	for (float v : s) {
		long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
		put(static_cast<uint32_t>(static_cast<int16_t>(q)) & 0xFFFF, 2);
	}
	return f;
}

void fadeEnds(Samples& s, float in, float out)
{
	size_t ni = static_cast<size_t>(in * sampleRate), no = static_cast<size_t>(out * sampleRate);
	for (size_t i = 0; i < ni && i < s.size(); ++i)
		s[i] *= static_cast<float>(i) / ni;
	for (size_t i = 0; i < no && i < s.size(); ++i)
		s[s.size() - 1 - i] *= static_cast<float>(i) / no;
}

float rmsOf(const Samples& s)
{
	double sum = 0;
	for (float v : s)
		sum += static_cast<double>(v) * v;
	return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

void levelTo(Samples& s, float rmsDb, float ceiling)
{
	const float target = std::pow(10.0f, rmsDb / 20);
	auto peakOf = [&] {
		float m = 0;
		for (float v : s)
			m = std::max(m, std::fabs(v));
		return m;
	};
	// Scale to the target; where that pushes the peaks past the ceiling,
	// round them off with a soft limiter and scale again.
	for (int pass = 0; pass < 6; ++pass) {
		float r = rmsOf(s);
		if (r <= 0)
			return;
		for (float& v : s)
			v *= target / r;
		if (peakOf() <= ceiling)
			return;
		for (float& v : s)
			v = ceiling * std::tanh(v / ceiling);
	}
	float k = std::min(target / rmsOf(s), ceiling / peakOf());
	for (float& v : s)
		v *= k;
}

namespace {

constexpr float pi2 = 6.2831853f;

// A one-pole low-pass filter whose cut-off may change per sample.
class LowPass {
public:
	float operator()(float x, float cutoff)
	{
		float k = 1 - std::exp(-pi2 * cutoff / sampleRate);
		y += k * (x - y);
		return y;
	}

private:
	float y = 0;
};

// Builds `seconds` of sound from f(t, noise), t in seconds.
Samples render(float seconds, uint64_t seed, const std::function<float(float, float)>& f)
{
	Random rnd(seed);
	Samples s(static_cast<size_t>(seconds * sampleRate));
	for (size_t i = 0; i < s.size(); ++i)
		s[i] = f(static_cast<float>(i) / sampleRate, rnd.range(-1, 1));
	return s;
}

// An exponential decay with time constant tau.
float decay(float t, float tau)
{
	return std::exp(-t / tau);
}

// A projectile striking something: a bright crack over a short mid-range
// thump, all over within a quarter of a second.
Samples blastObject()
{
	LowPass crackLow, body;
	float phase = 0;
	return render(0.26f, 1, [=](float t, float n) mutable {
		float crack = (n - crackLow(n, 1800)) * decay(t, 0.014f) * 1.6f;
		float rumble = body(n, 2600 * decay(t, 0.05f) + 250) * decay(t, 0.06f) * 1.2f;
		phase += pi2 * (170 * decay(t, 0.03f) + 95) / sampleRate;
		float thump = std::sin(phase) * decay(t, 0.045f) * 0.7f;
		return (crack + rumble + thump) * std::min(1.0f, t * 3000);
	});
}

// A ship blowing apart: a deep boom that swells for a moment, a sub-bass
// drop under it and short crackles of flying debris in the tail.
Samples blastOpponent()
{
	LowPass a, b, sub, grainLow, grainLow2, grainHigh, grainEnv;
	float phase = 0, grain = 0;
	Random debris(81);
	return render(0.39f, 8, [=](float t, float n) mutable {
		float cut = 700 * decay(t, 0.12f) + 110;
		float boom = b(a(n, cut), cut) * 2.6f * decay(t, 0.15f);
		phase += pi2 * (62 - 24 * t / 0.39f) / sampleRate;
		float drop = sub(std::sin(phase), 300) * decay(t, 0.18f) * 0.9f;
		// Each crackle is a few milliseconds of band-limited noise.
		if (t > 0.05f && debris.unit() < 0.0012f * (1 - t / 0.39f))
			grain = debris.range(0.5f, 1.0f);
		grain *= 1 - 1.0f / (0.004f * sampleRate);
		float band = grainLow2(grainLow(n, 3500), 3500) - grainHigh(n, 700);
		float crack = band * grainEnv(grain, 300) * 3.5f;
		return (boom + drop + crack) * std::min(1.0f, t * 250);
	});
}

Samples crash()
{
	LowPass lp;
	return render(0.34f, 2, [lp](float t, float n) mutable {
		float ring = 0;
		const float partials[] = {313, 587, 941, 1423};
		for (int i = 0; i < 4; ++i)
			ring += std::sin(pi2 * partials[i] * t) * decay(t, 0.06f + 0.02f * i) / (1 + i);
		return 0.8f * ring + lp(n, 2500) * decay(t, 0.03f) * 2;
	});
}

Samples plasmaHit()
{
	LowPass lp;
	float phase = 0;
	return render(0.3f, 3, [=](float t, float n) mutable {
		phase += pi2 * (900 * decay(t, 0.08f) + 150 + 60 * std::sin(pi2 * 30 * t)) / sampleRate;
		return (0.7f * std::sin(phase) + 0.6f * lp(n, 4000)) * decay(t, 0.07f);
	});
}

Samples cannon()
{
	LowPass lp;
	float phase = 0;
	return render(0.26f, 4, [=](float t, float n) mutable {
		phase += pi2 * (140 * decay(t, 0.05f) + 45) / sampleRate;
		return (std::sin(phase) * decay(t, 0.07f) + lp(n, 3000) * decay(t, 0.015f) * 1.5f) * std::min(1.0f, t * 2000);
	});
}

Samples gunShot()
{
	LowPass lp;
	return render(0.16f, 5, [=](float t, float n) mutable {
		return (lp(n, 6000 * decay(t, 0.03f) + 300) * 1.6f + 0.4f * std::sin(pi2 * 220 * t)) * decay(t, 0.03f);
	});
}

// A laser shot: a swept tone with a few soft harmonics, a touch of
// vibrato and a short hiss at the start, dying away rather than cut off.
Samples laser(float seconds, float from, float to, float tau, float wobble, uint64_t seed)
{
	LowPass hiss;
	float phase = 0;
	return render(seconds, seed, [=](float t, float n) mutable {
		float u = t / seconds;
		float f = from * std::pow(to / from, u) * (1 + wobble * std::sin(pi2 * 35 * t));
		phase += pi2 * f / sampleRate;
		float tone = std::sin(phase) + 0.25f * std::sin(2 * phase) + 0.1f * std::sin(3 * phase);
		float air = hiss(n, 5000) * decay(t, 0.01f);
		return (tone * decay(t, tau) + air) * std::min(1.0f, t * 800);
	});
}

Samples missileLaunch()
{
	LowPass lp;
	return render(0.38f, 6, [=](float t, float n) mutable {
		float u = t / 0.38f;
		float cut = 300 + 3500 * u;
		return lp(n, cut) * 2.2f * std::sin(3.14159f * std::min(1.0f, u * 1.2f)) +
			0.2f * std::sin(pi2 * (180 + 200 * u) * t) * (1 - u);
	});
}

Samples gatling()
{
	LowPass lp;
	return render(0.07f, 7, [=](float t, float n) mutable {
		return (lp(n, 5000) * 1.5f + 0.5f * std::sin(pi2 * 330 * t)) * decay(t, 0.012f);
	});
}

} // namespace

void makeSounds(Output& out)
{
	const struct {
		const char* path;
		Samples s;
	} effects[] = {
		{"data/sound/hits/blast_object.wav", blastObject()},
		{"data/sound/hits/crash.wav", crash()},
		{"data/sound/hits/plasma.wav", plasmaHit()},
		{"data/sound/hits/blast_opponent.wav", blastOpponent()},
		{"data/sound/shots/cannon.wav", cannon()},
		{"data/sound/shots/gun_shot.wav", gunShot()},
		{"data/sound/shots/lazer1.wav", laser(0.2f, 1800, 320, 0.06f, 0.0f, 9)},
		{"data/sound/shots/lazer2.wav", laser(0.3f, 600, 1500, 0.1f, 0.08f, 10)},
		{"data/sound/shots/missile_launch.wav", missileLaunch()},
		{"data/sound/shots/gatling.wav", gatling()},
	};
	for (auto e : effects) {
		fadeEnds(e.s, 0.001f, std::min(0.02f, e.s.size() / 4.0f / sampleRate));
		levelTo(e.s, effectRmsDb, effectPeak);
		out.bytes(e.path, wavFile(e.s));
	}
}
