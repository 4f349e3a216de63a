/*
 * Streams a surface into a PNG file: signature, header chunk, compressed rows, end chunk. WritePng
 * turns each row into RGBA bytes, subtracts the row above and feeds the result to deflate, while
 * drain passes the compressed output to WriteChunk. The ok flag carries a failure past the
 * remaining steps to the common cleanup, which ends the deflate stream, closes the file and
 * deletes it.
 */
#include "engine/render/PngWriter.h"

#include <SDL.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Engine {
namespace {

// Writes the high byte first, as PNG requires on any machine: 1920 (0x780) becomes 00 00 07 80.
void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(static_cast<unsigned char>(v >> 24));
  out.push_back(static_cast<unsigned char>(v >> 16));
  out.push_back(static_cast<unsigned char>(v >> 8));
  out.push_back(static_cast<unsigned char>(v));
}

// One chunk: length, type, data, and the CRC of type and data.
bool WriteChunk(std::FILE* f, const char type[4], const unsigned char* data, std::size_t size) {
  std::vector<unsigned char> head;
  PutU32(head, static_cast<std::uint32_t>(size));
  head.insert(head.end(), type, type + 4);
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(type), 4);
  // The size test matters for IEND: given a null buffer, crc32 returns its start value and would
  // lose the CRC of the type.
  if (size) crc = crc32(crc, data, static_cast<uInt>(size));
  std::vector<unsigned char> tail;
  PutU32(tail, static_cast<std::uint32_t>(crc));
  return std::fwrite(head.data(), 1, head.size(), f) == head.size() &&
         (size == 0 || std::fwrite(data, 1, size, f) == size) && std::fwrite(tail.data(), 1, 4, f) == 4;
}

}  // namespace

bool WritePng(const SDL_Surface* surface, const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w <= 0 || surface->h <= 0)
    return fail("the picture is not a 32-bit ARGB surface");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return fail("cannot open the file for writing: " + std::string(std::strerror(errno)));

  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  PutU32(header, static_cast<std::uint32_t>(surface->w));
  PutU32(header, static_cast<std::uint32_t>(surface->h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace
  bool ok = std::fwrite(kSignature, 1, 8, f) == 8 && WriteChunk(f, "IHDR", header.data(), header.size());

  z_stream z{};
  ok = ok && deflateInit(&z, Z_BEST_SPEED) == Z_OK;
  // Remembers whether deflateInit succeeded, since ok may turn false later and deflateEnd must
  // still run.
  const bool zOpen = ok;
  const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4 + 1;
  // The first row has nothing above it, so it is filtered against zeros.
  std::vector<unsigned char> row(rowBytes), previous(rowBytes, 0), filtered(rowBytes);
  std::vector<unsigned char> out(1u << 18);
  auto drain = [&](int flush) {
    // A full output buffer means deflate may hold more, so it is called again until room is left.
    // A call that makes no progress produces nothing and ends the loop without an error.
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      const int rc = deflate(&z, flush);
      if (rc == Z_STREAM_ERROR) return false;
      const std::size_t produced = out.size() - z.avail_out;
      if (produced && !WriteChunk(f, "IDAT", out.data(), produced)) return false;
    } while (z.avail_out == 0);
    return true;
  };
  for (int y = 0; ok && y < surface->h; ++y) {
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      // Shifts work on the value, not on memory order: 0x80FF2010 becomes FF 20 10 80.
      const Uint32 p = src[x];
      unsigned char* o = &row[1 + static_cast<std::size_t>(x) * 4];
      o[0] = static_cast<unsigned char>(p >> 16);
      o[1] = static_cast<unsigned char>(p >> 8);
      o[2] = static_cast<unsigned char>(p);
      o[3] = static_cast<unsigned char>(p >> 24);
    }
    // "Up": each byte minus the one above it; flat UI areas become runs of zeros.
    filtered[0] = 2;
    // The subtraction wraps modulo 256, as PNG decoders expect: 10 below 250 is stored as 16.
    for (std::size_t i = 1; i < rowBytes; ++i) filtered[i] = static_cast<unsigned char>(row[i] - previous[i]);
    // The unfiltered row becomes the reference for the next one; the other buffer is overwritten.
    std::swap(row, previous);
    z.next_in = filtered.data();
    z.avail_in = static_cast<uInt>(rowBytes);
    ok = drain(Z_NO_FLUSH);
  }
  ok = ok && drain(Z_FINISH);
  if (zOpen) deflateEnd(&z);
  ok = ok && WriteChunk(f, "IEND", nullptr, 0);
  // Closing writes out buffered data, so an error can first show here, for example on a full disk.
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed) {
    std::remove(path.c_str());
    return fail("cannot write the file: " + std::string(std::strerror(errno)));
  }
  return true;
}

}  // namespace Engine
