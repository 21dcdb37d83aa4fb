// Music: three short synthesised loops, each levelled to the music's one
// loudness and encoded to MP3 with lame. Every note is written into a
// circular buffer, so a note that rings past the end goes on at the start
// and the loop itself has no seam (the levelling scales the loop and rounds
// off its peaks sample by sample, which keeps it so). The MP3 file is cut
// from a longer encoding at frame boundaries (see encodeLoop), so that it
// holds exactly one turn of the loop, with neither the encoder's leading
// silence nor its padding: read over and over by one decoder (as the game's
// mixer reads a looping track), it joins without a gap.
#include "Art.h"
#include "ImageWriter.h"
#include "Noise.h"
#include "Sound.h"
#include "media/audio/MixLevels.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

constexpr float pi2 = 6.2831853f;

// Samples in one MP3 frame.
constexpr size_t mp3Frame = 1152;
// A sample fed to lame comes out of a decoder this much later: the
// encoder's delay (576) and the decoder's (529).
constexpr size_t codecDelay = 1105;
// A decoder that starts cold gives near silence for its first few hundred
// samples; the loop's first beat comes this far into the file, so that a
// first play starts on the beat.
constexpr size_t leadIn = 256;

// The length of a loop of `beats` beats at about `bpm`: a whole number of
// MP3 frames.
size_t loopSamples(float bpm, int beats)
{
	return static_cast<size_t>(std::lround(beats * 60.0f / bpm * sampleRate / mp3Frame)) * mp3Frame;
}

float noteHz(int midi)
{
	return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

// A loop being composed: `beats` beats at about `bpm` (the tempo is bent a
// little so that the loop fills whole MP3 frames).
class Track {
public:
	Track(float bpm, int beats)
		: s(loopSamples(bpm, beats), 0.0f), beat(static_cast<float>(s.size()) / sampleRate / beats)
	{}

	float beatSeconds() const { return beat; }

	// Adds f(t) for `seconds` starting at beat `at`, wrapping round the loop.
	template <class F>
	void add(float at, float seconds, F f)
	{
		size_t start = static_cast<size_t>(at * beat * sampleRate), n = static_cast<size_t>(seconds * sampleRate);
		for (size_t i = 0; i < n; ++i)
			s[(start + i) % s.size()] += f(static_cast<float>(i) / sampleRate);
	}

	void pad(float at, float beats, std::initializer_list<int> notes, float gain)
	{
		float len = beats * beat + 0.6f;
		for (int m : notes) {
			float f = noteHz(m);
			add(at, len, [=](float t) {
				float env = std::min(1.0f, t / 0.25f) * std::min(1.0f, (len - t) / 0.6f);
				float v = std::sin(pi2 * f * t) + 0.3f * std::sin(pi2 * f * 2.003f * t) +
					0.2f * std::sin(pi2 * f * 0.998f * t);
				return gain * env * v * (0.8f + 0.2f * std::sin(pi2 * 0.5f * t));
			});
		}
	}
	void bass(float at, float beats, int note, float gain)
	{
		float f = noteHz(note), len = beats * beat;
		add(at, len, [=](float t) {
			float v = 0;
			for (int k = 1; k <= 5; ++k)
				v += std::sin(pi2 * f * k * t) / (k * k * 0.7f + 0.3f);
			return gain * v * std::exp(-t * 3) * std::min(1.0f, t * 300) * std::min(1.0f, (len - t) * 200);
		});
	}
	void pluck(float at, int note, float gain, float ring = 0.35f)
	{
		float f = noteHz(note);
		add(at, ring * 4, [=](float t) {
			float v = std::sin(pi2 * f * t) + 0.35f * std::sin(pi2 * 2 * f * t) * std::exp(-t * 8);
			return gain * v * std::exp(-t / ring) * std::min(1.0f, t * 500);
		});
	}
	void kick(float at, float gain)
	{
		add(at, 0.3f, [=](float t) {
			float phase = pi2 * (45 * t + 80 * (1 - std::exp(-t * 30)) / 30);
			return gain * std::sin(phase) * std::exp(-t * 12);
		});
	}
	void hat(float at, float gain, uint64_t seed)
	{
		Random rnd(seed);
		float last = 0;
		add(at, 0.06f, [=](float t) mutable {
			float n = rnd.range(-1, 1), hp = n - last;
			last = n;
			return gain * 0.5f * hp * std::exp(-t * 70);
		});
	}
	void snare(float at, float gain, uint64_t seed)
	{
		Random rnd(seed);
		add(at, 0.2f, [=](float t) mutable {
			return gain * (rnd.range(-1, 1) * 0.7f + 0.4f * std::sin(pi2 * 190 * t)) * std::exp(-t * 22);
		});
	}

	Samples finish()
	{
		levelTo(s, musicRmsDb, musicCeiling);
		return s;
	}

private:
	Samples s;
	float beat;
};

// Chords of the theme (A minor: Am, F, C, G), root in the bass.
const int themeRoots[] = {57, 53, 48, 55};
const int themeChords[][3] = {{69, 72, 76}, {65, 69, 72}, {67, 72, 76}, {67, 71, 74}};

Samples theme()
{
	Track tr(128, 32);
	for (int bar = 0; bar < 8; ++bar) {
		int c = bar % 4;
		float b0 = bar * 4.0f;
		tr.pad(b0, 4, {themeChords[c][0] - 12, themeChords[c][1] - 12, themeChords[c][2] - 12}, 0.05f);
		for (int e = 0; e < 8; ++e)
			tr.bass(b0 + e * 0.5f, 0.45f, themeRoots[c] - 12 + (e % 4 == 3 ? 12 : 0), 0.22f);
		for (int e = 0; e < 8; ++e) {
			int note = themeChords[c][e % 3] + (e >= 4 ? 12 : 0);
			tr.pluck(b0 + e * 0.5f, note, 0.12f, 0.18f);
		}
		for (int q = 0; q < 4; ++q) {
			tr.kick(b0 + q, 0.6f);
			if (q % 2)
				tr.snare(b0 + q, 0.25f, 100 + bar * 4 + q);
			tr.hat(b0 + q + 0.5f, 0.3f, 200 + bar * 4 + q);
		}
	}
	// A lead line over the second half.
	const int lead[] = {76, 74, 72, 71, 72, 74, 76, 79, 77, 76, 74, 72, 74, 72, 71, 69};
	for (int i = 0; i < 16; ++i)
		tr.pluck(16 + i, lead[i], 0.16f, 0.5f);
	return tr.finish();
}

Samples dialogs()
{
	Track tr(80, 16);
	const int chords[][3] = {{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 61, 64}};
	const int bells[] = {74, 77, 76, 72, 70, 74, 72, 69, 72, 76, 74, 67, 69, 73, 76, 0};
	for (int bar = 0; bar < 4; ++bar) {
		tr.pad(bar * 4.0f, 4, {chords[bar][0], chords[bar][1], chords[bar][2]}, 0.07f);
		tr.bass(bar * 4.0f, 3.5f, chords[bar][0] - 24, 0.12f);
	}
	for (int i = 0; i < 15; ++i)
		tr.pluck(i, bells[i], 0.1f, 0.6f);
	return tr.finish();
}

Samples results()
{
	Track tr(100, 24);
	const int roots[] = {48, 53, 55, 48, 53, 55};
	const int chords[][3] = {{64, 67, 72}, {65, 69, 72}, {67, 71, 74}, {64, 67, 72}, {65, 69, 72}, {67, 71, 74}};
	for (int bar = 0; bar < 6; ++bar) {
		float b0 = bar * 4.0f;
		tr.pad(b0, 4, {chords[bar][0], chords[bar][1], chords[bar][2]}, 0.05f);
		for (int q = 0; q < 4; ++q)
			tr.bass(b0 + q, 0.9f, roots[bar] - 12, 0.15f);
		for (int e = 0; e < 8; ++e)
			tr.pluck(b0 + e * 0.5f, chords[bar][(e * 2) % 3] + 12, 0.08f, 0.25f);
		for (int q = 0; q < 4; q += 2)
			tr.kick(b0 + q, 0.35f);
	}
	return tr.finish();
}

std::vector<char> readFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
		throw std::runtime_error("cannot read " + path);
	return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The byte offset and length of every frame of a CBR MPEG-1 Layer III
// stream at 44.1 kHz, as lame writes it without a tag.
std::vector<std::pair<size_t, size_t>> mp3Frames(const std::vector<char>& mp3, const std::string& path)
{
	static const int kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
	std::vector<std::pair<size_t, size_t>> frames;
	for (size_t at = 0; at < mp3.size();) {
		auto byte = [&](size_t i) { return static_cast<uint8_t>(mp3[at + i]); };
		if (at + 4 > mp3.size() || byte(0) != 0xFF || (byte(1) & 0xFE) != 0xFA || ((byte(2) >> 2) & 3) != 0)
			throw std::runtime_error(path + ": no MPEG-1 Layer III frame at byte " + std::to_string(at));
		size_t length = 144 * 1000 * kbps[byte(2) >> 4] / sampleRate + ((byte(2) >> 1) & 1);
		if (length < 4)
			throw std::runtime_error(path + ": bad bit rate at byte " + std::to_string(at));
		frames.emplace_back(at, length);
		at += length;
	}
	return frames;
}

// Encodes one turn of a loop. The encoder is fed the loop with two frames
// of itself before and after, turned so that the decoded output lines up
// with the frames kept, and with the bit reservoir off, so that every frame
// decodes without the ones before it. The frames that decode to exactly
// one turn of the loop are kept: the file starts in the middle of the
// music and ends where its start goes on.
std::vector<char> encodeLoop(const Samples& loop, const std::string& wav, const std::string& mp3)
{
	const size_t n = loop.size(), frames = n / mp3Frame, spare = 2;
	Samples feed((frames + 2 * spare) * mp3Frame);
	for (size_t m = 0; m < feed.size(); ++m)
		feed[m] = loop[(m + codecDelay + 4 * n - spare * mp3Frame - leadIn) % n];
	std::vector<char> pcm = wavFile(feed);
	std::ofstream(wav, std::ios::binary).write(pcm.data(), static_cast<std::streamsize>(pcm.size()));
	std::string cmd = "lame --quiet --cbr -b 128 -t -m m --nores --noreplaygain '" + wav + "' '" + mp3 + "'";
	if (std::system(cmd.c_str()) != 0)
		throw std::runtime_error("lame failed: " + cmd);
	std::vector<char> all = readFile(mp3);
	auto index = mp3Frames(all, mp3);
	if (index.size() < frames + spare)
		throw std::runtime_error(mp3 + ": lame wrote fewer frames than fed");
	size_t from = index[spare].first, to = index[spare + frames - 1].first + index[spare + frames - 1].second;
	return std::vector<char>(all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(to));
}

} // namespace

void makeMusic(Output& out, const std::string& workDir)
{
	const struct {
		const char* path;
		Samples (*make)();
	} tracks[] = {
		{"data/music/brantora_theme.mp3", theme},
		{"data/music/dialogs.mp3", dialogs},
		{"data/music/gameover_continue.mp3", results},
	};
	for (const auto& t : tracks) {
		std::string name = std::string(t.path).substr(std::string(t.path).rfind('/') + 1);
		std::string wav = workDir + "/" + name + ".wav", mp3 = workDir + "/" + name;
		makeParentDirs(wav);
		out.bytes(t.path, encodeLoop(t.make(), wav, mp3));
	}
}
