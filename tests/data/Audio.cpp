/*
 * Loads audio and measures it for the sound tests. Raw file bytes are read as little-endian fields
 * into a Wav's 16-bit samples, and the level measures work over those samples. decodedMp3 joins
 * copies of an MP3 with a shell pipeline, decodes the result with lame, and reads it back as a
 * WAV. mp3FrameCount counts frames by walking MPEG frame headers, without decoding.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::vector<char> bytesOf(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Builds the value least significant byte first. Each char is cast to uint8_t before widening, so
// bytes of 0x80 and up don't sign-extend into the higher bits. Nothing is bounds-checked: at +
// bytes must lie inside b.
uint32_t le(const std::vector<char>& b, size_t at, int bytes)
{
	uint32_t v = 0;
	for (int i = 0; i < bytes; ++i)
		v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
	return v;
}

} // namespace

double Wav::peak(size_t from, size_t to) const
{
	int m = 0;
	for (size_t i = from; i < to && i < samples.size(); ++i)
		m = std::max(m, std::abs(static_cast<int>(samples[i])));
	// Dividing by 32768 makes the most negative sample, -32768, come out at exactly 1.0. An empty
	// or out-of-range stretch gives 0.
	return m / 32768.0;
}

double Wav::rms(size_t from, size_t to) const
{
	return rmsOf(samples, from, to);
}

double Wav::rmsDb() const
{
	// The floor of 1e-9 keeps silence away from log10(0), so pure silence reads -180 dB.
	return 20 * std::log10(std::max(rms(0, samples.size()), 1e-9));
}

double Wav::rmsFrequency() const
{
	double moves = 0, size = 0;
	for (size_t i = 1; i < samples.size(); ++i) {
		double d = samples[i] - samples[i - 1];
		moves += d * d;
		size += static_cast<double>(samples[i]) * samples[i];
	}
	return size > 0 ? std::sqrt(moves / size) * rate / (2 * M_PI) : 0;
}

double rmsOf(const std::vector<int16_t>& samples, size_t from, size_t to, size_t step)
{
	double sum = 0;
	size_t n = 0;
	to = std::min(to, samples.size());
	// Starting at from = 0 with step = 2 visits indexes 0, 2, 4 and so on, one channel of
	// interleaved stereo. n counts only the visited samples, so an empty range returns 0.
	for (size_t i = from; i < to; i += step, ++n)
		sum += samples[i] / 32768.0 * (samples[i] / 32768.0);
	return n ? std::sqrt(sum / n) : 0;
}

Wav readWav(const std::string& path)
{
	std::vector<char> b = bytesOf(path);
	Wav w;
	if (b.size() < 12 || std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 8, 4) != "WAVE")
		return w;
	for (size_t at = 12; at + 8 <= b.size();) {
		std::string id(b.data() + at, 4);
		uint32_t size = le(b, at + 4, 4);
		if (id == "fmt ") {
			w.format = le(b, at + 8, 2);
			w.channels = le(b, at + 10, 2);
			w.rate = le(b, at + 12, 4);
			w.bits = le(b, at + 22, 2);
		} else if (id == "data" && w.bits == 16) {
			for (size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2)
				w.samples.push_back(static_cast<int16_t>(le(b, i, 2)));
		}
		// Chunks are padded to an even length, so a chunk of size 7 advances 8 + 7 + 1 = 16 bytes.
		at += 8 + size + (size & 1);
	}
	return w;
}

Wav decodedMp3(const std::string& file, int times, const std::string& folder)
{
	const std::string joined = folder + "/joined.mp3", wav = folder + "/decoded.wav";
	std::string cmd = "cat";
	for (int i = 0; i < times; ++i)
		cmd += " '" + file + "'";
	cmd += " > '" + joined + "' && lame --quiet --decode '" + joined + "' '" + wav + "'";
	return std::system(cmd.c_str()) == 0 ? readWav(wav) : Wav();
}

int mp3FrameCount(const std::string& path, bool& tagged)
{
	std::vector<char> b = bytesOf(path);
	static const int kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
	int frames = 0;
	tagged = false;
	for (size_t at = 0; at < b.size(); ++frames) {
		auto byte = [&](size_t i) { return static_cast<uint8_t>(b[at + i]); };
		// Accepts only the sync byte 0xFF followed by 0xFA or 0xFB (MPEG-1 Layer III), sample-rate
		// index 0 (44.1 kHz), and a usable bitrate index. Any other header, or one cut short,
		// makes the count -1.
		if (at + 4 > b.size() || byte(0) != 0xFF || (byte(1) & 0xFE) != 0xFA || ((byte(2) >> 2) & 3) != 0 ||
			kbps[byte(2) >> 4] == 0)
			return -1;
		// Frame bytes are 144 × bitrate / 44100 plus the padding bit. At 128 kbps that is 18432000
		// / 44100 = 417, or 418 when padded.
		size_t length = 144000 * kbps[byte(2) >> 4] / 44100 + ((byte(2) >> 1) & 1);
		if (frames == 0) {
			std::string first(b.data() + at, std::min(length, b.size() - at));
			tagged = first.find("Xing") != std::string::npos || first.find("Info") != std::string::npos;
		}
		at += length;
	}
	return frames;
}
