// Sound effects: short synthesised shots, impacts and crashes, written as
// 16-bit PCM WAV at 44.1 kHz with faded ends.
#include "Art.h"
#include "Noise.h"
#include "Sound.h"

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

void normalise(Samples& s, float peak)
{
	float m = 0;
	for (float v : s)
		m = std::max(m, std::fabs(v));
	if (m > 0)
		for (float& v : s)
			v *= peak / m;
}

void fadeEnds(Samples& s, float in, float out)
{
	size_t ni = static_cast<size_t>(in * sampleRate), no = static_cast<size_t>(out * sampleRate);
	for (size_t i = 0; i < ni && i < s.size(); ++i)
		s[i] *= static_cast<float>(i) / ni;
	for (size_t i = 0; i < no && i < s.size(); ++i)
		s[s.size() - 1 - i] *= static_cast<float>(i) / no;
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

Samples explosion(float seconds, float tau, float startCut, uint64_t seed)
{
	LowPass lp, sub;
	float phase = 0;
	return render(seconds, seed, [=](float t, float n) mutable {
		float cut = startCut * decay(t, tau * 0.8f) + 120;
		phase += pi2 * (70 - 30 * t / seconds) / sampleRate;
		float boom = std::sin(phase) * decay(t, tau * 0.7f);
		return (lp(n, cut) * 1.4f + 0.6f * sub(boom, 400)) * decay(t, tau) * std::min(1.0f, t * 400);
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

Samples laser(float seconds, float from, float to, float wobble, uint64_t seed)
{
	float phase = 0;
	return render(seconds, seed, [=](float t, float) mutable {
		float u = t / seconds;
		float f = from * std::pow(to / from, u) * (1 + wobble * std::sin(pi2 * 35 * t));
		phase += pi2 * f / sampleRate;
		float square = std::sin(phase) + 0.3f * std::sin(3 * phase) + 0.15f * std::sin(5 * phase);
		return square * (1 - u) * std::min(1.0f, t * 800);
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
		float peak;
	} effects[] = {
		{"data/sound/hits/blast_object.wav", explosion(0.36f, 0.09f, 3500, 1), 0.9f},
		{"data/sound/hits/crash.wav", crash(), 0.8f},
		{"data/sound/hits/plasma.wav", plasmaHit(), 0.75f},
		{"data/sound/hits/blast_opponent.wav", explosion(0.39f, 0.12f, 2500, 8), 0.95f},
		{"data/sound/shots/cannon.wav", cannon(), 0.8f},
		{"data/sound/shots/gun_shot.wav", gunShot(), 0.7f},
		{"data/sound/shots/lazer1.wav", laser(0.2f, 1800, 320, 0.0f, 9), 0.55f},
		{"data/sound/shots/lazer2.wav", laser(0.3f, 600, 1500, 0.08f, 10), 0.5f},
		{"data/sound/shots/missile_launch.wav", missileLaunch(), 0.7f},
		{"data/sound/shots/gatling.wav", gatling(), 0.6f},
	};
	for (auto e : effects) {
		normalise(e.s, e.peak);
		fadeEnds(e.s, 0.001f, std::min(0.02f, e.s.size() / 4.0f / sampleRate));
		out.bytes(e.path, wavFile(e.s));
	}
}
