/*
 * Computes a SHA-1 digest over a whole string in memory. The input is padded to full blocks, each
 * block is mixed into a state of five words in turn, and the state is written out as hex.
 */
#include "game/core/dormant/sha1.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cstdint>

namespace tarsk {
namespace {

constexpr size_t kBlockSize = 64;
constexpr size_t kLengthSize = 8;
constexpr size_t kRounds = 80;

using State = std::array<uint32_t, 5>;

void Pad(std::string& bytes) {
  // Counted before the padding, which must not enter the length.
  const uint64_t bitCount = bytes.size() * 8;
  // Three bytes become 4, get zeros up to 56 and end at 64 with the length. An input of 56 bytes
  // has no room left for the length and grows to 128.
  bytes += '\x80';
  while ((bytes.size() + kLengthSize) % kBlockSize != 0) bytes += '\0';
  // The highest byte of the length goes first.
  for (int shift = 56; shift >= 0; shift -= 8) bytes += static_cast<char>(bitCount >> shift);
}

// The round's function of three words, plus its constant.
uint32_t Mix(size_t round, uint32_t b, uint32_t c, uint32_t d) {
  if (round < 20) return ((b & c) | (~b & d)) + 0x5A827999;
  if (round < 40) return (b ^ c ^ d) + 0x6ED9EBA1;
  if (round < 60) return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
  return (b ^ c ^ d) + 0xCA62C1D6;
}

void Digest(const char* block, State& state) {
  std::array<uint32_t, kRounds> words{};
  for (size_t i = 0; i < kBlockSize; ++i) {
    // The first byte of four ends up highest. Without the cast, a byte from 0x80 up could be
    // sign-extended and spoil the bits already there.
    words[i / 4] = words[i / 4] << 8 | static_cast<uint8_t>(block[i]);
  }
  for (size_t i = kBlockSize / 4; i < kRounds; ++i) {
    words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
  }

  State mixed = state;
  for (size_t round = 0; round < kRounds; ++round) {
    // These are copies, so mixed can be overwritten from them.
    const auto [a, b, c, d, e] = mixed;
    mixed = {std::rotl(a, 5) + Mix(round, b, c, d) + e + words[round], a, std::rotl(b, 30), c, d};
  }
  // Adding the earlier state chains the blocks, so their order counts; the sums wrap at 32 bits.
  for (size_t i = 0; i < state.size(); ++i) state[i] += mixed[i];
}

}  // namespace

std::string Sha1(std::string bytes) {
  Pad(bytes);
  State state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  for (size_t at = 0; at < bytes.size(); at += kBlockSize) Digest(&bytes[at], state);

  std::string digest;
  // Leading zeros are kept, or the digest could come out shorter than 40 digits.
  for (uint32_t word : state) digest += fmt::format("{:08x}", word);
  return digest;
}

}  // namespace tarsk
