#pragma once

#include <cstdint>

/// Our own seeded generator (splitmix64), so the pictures come out byte for
/// byte the same on every run and every machine.
class ZRandom {
public:
    explicit ZRandom(std::uint64_t seed) : m_nState(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (m_nState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    /// Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    /// Uniform integer in [0, n).
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

    /// A stateless hash of three integers to [0, 1): the lattice of the noise.
    static double Hash(int x, int y, std::uint64_t seed)
    {
        ZRandom r(seed * 0x100000001B3ull ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32)
                  ^ static_cast<std::uint32_t>(y));
        return r.Unit();
    }

private:
    std::uint64_t m_nState;
};
