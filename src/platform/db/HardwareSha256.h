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

private:
    std::uint32_t m_state[8];
    unsigned char m_buffer[64];
    std::size_t m_used = 0; // bytes waiting in the buffer
    std::uint64_t m_total = 0; // bytes added
};

} // namespace kovrel
