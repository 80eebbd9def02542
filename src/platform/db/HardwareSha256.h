#pragma once

#include <cstddef>
#include <cstdint>

namespace kovrel {

// SHA-256 on the processor's own SHA instructions (x86-64 processors since about 2017 have them).
// The password derivation runs on it where it exists: it needs no library to be loaded, and each
// block takes a few dozen cycles.
class HardwareSha256 {
public:
    // Whether this processor has the instructions; without them nothing else here may be called.
    static bool available();

    HardwareSha256(); // a new hash
    void add(const void* data, std::size_t size);
    // The 32-byte digest of everything added; the object is spent.
    void finish(unsigned char* digest);
    // The state words after whole blocks only (an HMAC key's pad is one block).
    void blockState(std::uint32_t words[8]) const;

    // Rounds of a PBKDF2-HMAC-SHA-256 block: from the last U and the key's inner and outer pad
    // states, each next U is two blocks on those states, XORed into T. Kept as words in the
    // instructions' registers, with no buffering or byte order between rounds.
    struct Rounds {
        std::uint32_t inner[8];
        std::uint32_t outer[8];
        std::uint32_t u[8];
        std::uint32_t t[8];
    };
    static void runRounds(Rounds& job, int count);

private:
    std::uint32_t m_state[8];
    unsigned char m_buffer[64];
    std::size_t m_used = 0; // bytes waiting in the buffer
    std::uint64_t m_total = 0; // bytes added
};

} // namespace kovrel
