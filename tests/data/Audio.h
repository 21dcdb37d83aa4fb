#ifndef BRANTORA_TESTS_DATA_AUDIO_H
#define BRANTORA_TESTS_DATA_AUDIO_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The 16-bit PCM samples of a WAV file, with the measures the sound tests take.
struct Wav {
	int format = 0, channels = 0, rate = 0, bits = 0;
	std::vector<int16_t> samples;
	double seconds() const { return channels && rate ? static_cast<double>(samples.size()) / channels / rate : 0; }
	// The loudest sample of a stretch, 0..1.
	double peak(size_t from, size_t to) const;
	// The RMS of a stretch, 0..1.
	double rms(size_t from, size_t to) const;
	double rmsDb() const;
	// The RMS frequency, as sox's stat reports it: how fast the wave moves
	// for its size, a measure of how bright the sound is.
	double rmsFrequency() const;
};

// Reads a RIFF WAV's format chunk and its 16-bit data.
Wav readWav(const std::string& path);

// The RMS of samples [from, to), every step-th one (step 2 reads one channel
// of a stereo stream), 0..1.
double rmsOf(const std::vector<int16_t>& samples, size_t from, size_t to, size_t step = 1);

// An MP3 file decoded by lame, played `times` times in a row without a
// break, through a scratch file in `folder`; empty when lame fails.
Wav decodedMp3(const std::string& file, int times, const std::string& folder);

// The number of frames of an MPEG-1 Layer III file at 44.1 kHz, or -1 when
// a frame header is wrong; `tagged` tells whether the first frame is a
// Xing or Info tag, which a decoder that does not know it plays as a frame
// of silence.
int mp3FrameCount(const std::string& path, bool& tagged);

#endif
