/*
 * Loads a music file into memory and serves it to SDL_mixer through an SDL_RWops whose callbacks
 * find the stream through the reader's data1 pointer. The constructor reads the bytes, checks once
 * whether they are whole MPEG frames, and wires up the callbacks. seek and read share one
 * position, which runOn lets run past the end so that reads wrap back to the first byte.
 */
#include "media/audio/MusicStream.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace AX {

MusicStream::MusicStream(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
		return;
	bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	// An empty file gets no reader, which also keeps read's modulo by the length from ever seeing
	// zero.
	if (bytes.empty() || !(reader = SDL_AllocRW()))
		return;
	// Computed once here; setRunOn consults it on every call.
	wholeFrames = framesToTheEnd(bytes);
	reader->seek = seek;
	reader->read = read;
	reader->write = write;
	reader->close = close;
	reader->hidden.unknown.data1 = this;
}

MusicStream::~MusicStream()
{
	if (reader)
		SDL_FreeRW(reader);
}

MusicStream* MusicStream::of(SDL_RWops* ops)
{
	return static_cast<MusicStream*>(ops->hidden.unknown.data1);
}

namespace {

// The length in bytes of the MPEG audio frame whose header is at p (four
// bytes), 0 when it is not a frame header.
size_t frameLength(const unsigned char* p)
{
	static const int kbps[2][3][16] = {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
										   {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
										   {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
		{{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
			{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
			{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}}};
	static const int rates[3] = {44100, 48000, 32000};
	// A header starts with eleven set sync bits: the whole first byte and the top three bits of
	// the second.
	if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
		return 0;
	const int version = (p[1] >> 3) & 3, layer = (p[1] >> 1) & 3;
	const int bitrate = p[2] >> 4, rate = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
	// Reserved version, layer and rate fields, and bitrate indices whose table entry is 0, are
	// treated as non-headers.
	if (version == 1 || layer == 0 || rate == 3 || kbps[0][0][bitrate] == 0)
		return 0;
	const bool mpeg1 = version == 3;
	// MPEG 2 halves the rate, 2.5 quarters it.
	const int hz = rates[rate] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
	const int bps = kbps[mpeg1 ? 0 : 1][3 - layer][bitrate] * 1000;
	if (layer == 3)
		return size_t((12 * bps / hz + padding) * 4);
	const int perFrame = layer == 1 && !mpeg1 ? 72 : 144;
	// Example: MPEG 1 Layer III at 128 kbps and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes,
	// or 418 when padded.
	return size_t(perFrame * bps / hz + padding);
}

} // namespace

bool MusicStream::framesToTheEnd(const std::vector<char>& bytes)
{
	const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.data());
	size_t at = 0;
	while (at + 4 <= bytes.size()) {
		const size_t n = frameLength(data + at);
		// A non-header has length 0, which ends the walk: the file is not frames all the way
		// through.
		if (n < 4)
			return false;
		at += n;
	}
	// This holds only when the last frame ends on the last byte. Fewer than four trailing bytes,
	// or a final frame longer than what is left, leaves at unequal to the size. An empty vector
	// fails the at > 0 test.
	return at == bytes.size() && at > 0;
}

// Positions count on through the passes: pass n starts at n times the
// file's size. The end is the end of the first pass.
int MusicStream::seek(SDL_RWops* ops, int offset, int whence)
{
	MusicStream& s = *of(ops);
	const long long size = (long long)s.bytes.size();
	long long to = offset;
	if (whence == RW_SEEK_CUR)
		to += s.position;
	else if (whence == RW_SEEK_END)
		to += size;
	if (to < 0)
		return -1;
	// Without runOn a seek past the end stops at the end. Example with runOn and size 1000: a seek
	// to 2500 keeps 2500, and the next read starts at byte 500.
	s.position = s.runOn ? to : std::min(to, size);
	// The result is capped so that a long run-on position still fits SDL's int return.
	return int(std::min<long long>(s.position, 0x7fffffff));
}

int MusicStream::read(SDL_RWops* ops, void* to, int size, int count)
{
	MusicStream& s = *of(ops);
	if (size <= 0 || count <= 0)
		return 0;
	const size_t length = s.bytes.size(), wanted = size_t(size) * size_t(count);
	size_t got = 0;
	// Copies in pieces that stop at the end of the bytes; with runOn, the next piece starts over
	// at byte 0.
	while (got < wanted && (s.runOn || s.position < (long long)length)) {
		const size_t at = size_t(s.position % (long long)length);
		const size_t n = std::min(wanted - got, length - at);
		std::memcpy(static_cast<char*>(to) + got, s.bytes.data() + at, n);
		s.position += (long long)n;
		got += n;
	}
	// Counts whole objects of size bytes, not bytes.
	return int(got / size_t(size));
}

int MusicStream::write(SDL_RWops*, const void*, int, int)
{
	SDL_SetError("a music stream is read only");
	return -1;
}

// SDL_mixer is given the reader without leave to close it; the stream does.
int MusicStream::close(SDL_RWops*)
{
	return 0;
}

}
