// The run's one seedable random generator: integer ranges are [a, b), float ranges [a, b].
#pragma once

#include <cstdint>

namespace hr {

class Random {
 public:
  explicit Random(uint64_t seed = 0x9e3779b97f4a7c15ull) { reseed(seed); }

  void reseed(uint64_t seed) {
    // splitmix64 expands the seed so that small seeds still give well-mixed states
    for (auto& word : m_state) {
      seed += 0x9e3779b97f4a7c15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      word = z ^ (z >> 31);
    }
  }

  // Integer in [a, b); returns a when the range is empty.
  int range_int(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(next() % span));
  }

  // Float in [a, b], both ends included.
  float range_float(float a, float b) {
    const double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
  }

  uint64_t next() {
    // xoshiro256**
    const uint64_t result = rotl(m_state[1] * 5, 7) * 9;
    const uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 45);
    return result;
  }

 private:
  static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t m_state[4];
};

}  // namespace hr
