/*
 * Hashes bytes with SHA-256 through the x86 SHA instructions and runs PBKDF2 rounds on the same
 * core. add() gathers input into 64-byte blocks and finish() pads the last one, both going through
 * compress(); runRounds() skips the buffer and works on state words alone. The two paths meet in
 * compressWords(), which does one block on a state split into two registers. blockState() links
 * them: it hands out the state of a hashed key pad for use in Rounds. available() has to be true
 * first, since builds for other processors have bodies that abort.
 */
#include "platform/db/HardwareSha256.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) || defined(_M_X64)
#define KOVREL_SHA_INSTRUCTIONS 1
#include <immintrin.h>
#if defined(_MSC_VER)
#include <intrin.h>
#else
#include <cpuid.h>
#endif
#endif

namespace kovrel {

namespace {

constexpr std::uint32_t kInitial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

#ifdef KOVREL_SHA_INSTRUCTIONS

// Aligned to 16 bytes because compressWords() reads four constants at a time with an aligned load,
// which faults on other addresses.
alignas(16) constexpr std::uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

#if defined(__GNUC__) || defined(__clang__)
// Lets GCC and Clang compile these instructions in the marked functions alone, so the rest of the
// program still runs on processors without them.
#define KOVREL_SHA_TARGET __attribute__((target("sha,sse4.1,ssse3")))
#else
#define KOVREL_SHA_TARGET
#endif

bool detect()
{
#if defined(_MSC_VER)
    int r[4];
    __cpuid(r, 0);
    // Leaf 0 gives the highest leaf the processor answers. Leaf 7, which holds the SHA bit, may be
    // read only if it exists.
    if (r[0] < 7)
        return false;
    __cpuid(r, 1);
    const bool sse = (r[2] & (1 << 9)) && (r[2] & (1 << 19)); // SSSE3, SSE4.1
    __cpuidex(r, 7, 0);
    return sse && (r[1] & (1 << 29));
#else
    unsigned a = 0, b = 0, c = 0, d = 0;
    // Unlike the bare instruction, this call checks the highest leaf itself and returns 0 when the
    // leaf does not exist.
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    const bool sse = (c & (1u << 9)) && (c & (1u << 19)); // SSSE3, SSE4.1
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    return sse && (b & (1u << 29));
#endif
}

// One SHA-256 block on a state kept as ABEF and CDGH, as the instructions keep the eight words; its
// message is given as words, four to a vector.
KOVREL_SHA_TARGET inline void compressWords(__m128i& abef, __m128i& cdgh, const __m128i* message)
{
    const __m128i abefBefore = abef;
    const __m128i cdghBefore = cdgh;
    // A ring of four vectors holds the last 16 schedule words. Steps 0 to 3 use the message as it
    // is; later steps overwrite the oldest slot. At i = 4, now is w[0] (words 0-3), back3 is w[1]
    // (4-7), back2 is w[2] (8-11) and back1 is w[3] (12-15); the alignr picks words 9-12, and the
    // slot becomes words 16-19.
    __m128i w[4] = {message[0], message[1], message[2], message[3]};
    for (int i = 0; i < 16; ++i) {
        __m128i& now = w[i % 4];
        if (i >= 4) {
            const __m128i& back1 = w[(i + 3) % 4];
            const __m128i& back2 = w[(i + 2) % 4];
            const __m128i& back3 = w[(i + 1) % 4];
            now = _mm_sha256msg2_epu32(
                _mm_add_epi32(_mm_sha256msg1_epu32(now, back3), _mm_alignr_epi8(back1, back2, 4)), back1);
        }
        const __m128i k = _mm_add_epi32(now, _mm_load_si128(reinterpret_cast<const __m128i*>(kRound + 4 * i)));
        // Each instruction does two rounds and returns the new ABEF, while the old ABEF becomes
        // the new CDGH. So the first result goes into cdgh and the second call swaps the roles,
        // after which both names are right again. The shuffle moves the upper two words of k down,
        // because the instruction reads the lower two.
        cdgh = _mm_sha256rnds2_epu32(cdgh, abef, k);
        abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(k, 0x0E));
    }
    // SHA-256 adds the state from before the block to the result; without this the chaining
    // between blocks is wrong.
    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);
}

// The words A..H as ABEF and CDGH.
KOVREL_SHA_TARGET inline void toHalves(const std::uint32_t* state, __m128i& abef, __m128i& cdgh)
{
    const __m128i tmp = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0xB1);
    cdgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4)), 0x1B);
    // From low to high, tmp holds B A D C and cdgh holds H G F E, so this gives F E B A. It must
    // come before the next line, which overwrites cdgh with H G D C.
    abef = _mm_alignr_epi8(tmp, cdgh, 8);
    cdgh = _mm_blend_epi16(cdgh, tmp, 0xF0);
}

// ABEF and CDGH back to the words A..D and E..H.
KOVREL_SHA_TARGET inline void toWords(__m128i abef, __m128i cdgh, __m128i& first, __m128i& second)
{
    const __m128i tmp = _mm_shuffle_epi32(abef, 0x1B);
    cdgh = _mm_shuffle_epi32(cdgh, 0xB1);
    first = _mm_blend_epi16(tmp, cdgh, 0xF0);
    second = _mm_alignr_epi8(cdgh, tmp, 8);
}

KOVREL_SHA_TARGET void compress(std::uint32_t* state, const unsigned char* data, std::size_t blocks)
{
    // Each message word is read big-endian.
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    __m128i abef, cdgh;
    // The state is rearranged once before and once after the loop, not for each block. With zero
    // blocks it comes back unchanged.
    toHalves(state, abef, cdgh);
    for (; blocks > 0; --blocks, data += 64) {
        __m128i message[4];
        for (int i = 0; i < 4; ++i)
            message[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i)), byteOrder);
        compressWords(abef, cdgh, message);
    }
    __m128i first, second;
    toWords(abef, cdgh, first, second);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), first);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), second);
}

KOVREL_SHA_TARGET void rounds(HardwareSha256::Rounds& job, int count)
{
    // A 32-byte message after a one-block key pad: the bit 1, zeros, and the length of 96 bytes.
    const __m128i pad0 = _mm_set_epi32(0, 0, 0, int(0x80000000u));
    // The pad's 64 bytes and the message's 32 make 96 bytes, so the last word of the block is 768
    // bits.
    const __m128i pad1 = _mm_set_epi32(96 * 8, 0, 0, 0);
    __m128i innerAbef, innerCdgh, outerAbef, outerCdgh;
    toHalves(job.inner, innerAbef, innerCdgh);
    toHalves(job.outer, outerAbef, outerCdgh);
    // The first two vectors carry U and change with each block; the two padding vectors stay as
    // they are. U is already in words, so no byte swap is needed.
    __m128i message[4] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(job.u)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(job.u + 4)), pad0, pad1};
    __m128i t0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(job.t));
    __m128i t1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(job.t + 4));
    for (; count > 0; --count) {
        __m128i abef = innerAbef, cdgh = innerCdgh;
        compressWords(abef, cdgh, message);
        // The inner digest lands where the outer block reads its message, and the outer digest
        // below lands where the next round reads U.
        toWords(abef, cdgh, message[0], message[1]);
        abef = outerAbef;
        cdgh = outerCdgh;
        compressWords(abef, cdgh, message);
        toWords(abef, cdgh, message[0], message[1]);
        t0 = _mm_xor_si128(t0, message[0]);
        t1 = _mm_xor_si128(t1, message[1]);
    }
    // U and T are written back, so a long derivation can be split over several calls on the same
    // job. With the first U in both u and t at the start, n iterations take n - 1 rounds in total.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(job.u), message[0]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(job.u + 4), message[1]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(job.t), t0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(job.t + 4), t1);
}

#else

bool detect()
{
    return false;
}

// Never called: available() is false.
void compress(std::uint32_t*, const unsigned char*, std::size_t)
{
    std::abort();
}

void rounds(HardwareSha256::Rounds&, int)
{
    std::abort();
}

#endif

} // namespace

bool HardwareSha256::available()
{
    // The processor is asked once; the language makes this first call safe when several threads
    // arrive together.
    static const bool present = detect();
    return present;
}

HardwareSha256::HardwareSha256()
{
    std::memcpy(m_state, kInitial, sizeof m_state);
}

void HardwareSha256::add(const void* data, std::size_t size)
{
    if (size == 0)
        return;
    auto bytes = static_cast<const unsigned char*>(data);
    m_total += size;
    // A started block is filled up first. With 60 bytes waiting and 200 added, 4 complete the
    // block, 192 are hashed straight from the input as three blocks, and 4 are left in the buffer.
    if (m_used > 0) {
        const std::size_t take = std::min(size, sizeof m_buffer - m_used);
        std::memcpy(m_buffer + m_used, bytes, take);
        m_used += take;
        bytes += take;
        size -= take;
        if (m_used < sizeof m_buffer)
            return;
        compress(m_state, m_buffer, 1);
        m_used = 0;
    }
    if (size >= sizeof m_buffer) {
        const std::size_t whole = size / sizeof m_buffer;
        compress(m_state, bytes, whole);
        bytes += whole * sizeof m_buffer;
        size -= whole * sizeof m_buffer;
    }
    if (size > 0)
        std::memcpy(m_buffer, bytes, size);
    // The buffer is empty at this point, so the rest is its whole content. It stays below 64
    // between calls, which finish() relies on.
    m_used = size;
}

void HardwareSha256::finish(unsigned char* digest)
{
    const std::uint64_t bits = m_total * 8;
    m_buffer[m_used++] = 0x80;
    // The length needs bytes 56 to 63. With 55 bytes waiting, the mark makes 56 and the length
    // still fits; with 56 it makes 57, so this block is closed with zeros and the length goes into
    // another.
    if (m_used > 56) {
        std::memset(m_buffer + m_used, 0, sizeof m_buffer - m_used);
        compress(m_state, m_buffer, 1);
        m_used = 0;
    }
    std::memset(m_buffer + m_used, 0, 56 - m_used);
    // The length is stored in bits, highest byte first: a 3-byte message ends in seven zero bytes
    // and 24.
    for (int i = 0; i < 8; ++i)
        m_buffer[56 + i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    compress(m_state, m_buffer, 1);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j)
            digest[4 * i + j] = static_cast<unsigned char>(m_state[i] >> (24 - 8 * j));
}

void HardwareSha256::blockState(std::uint32_t words[8]) const
{
    // Bytes still waiting in the buffer are not part of these words.
    std::memcpy(words, m_state, sizeof m_state);
}

void HardwareSha256::runRounds(Rounds& job, int count)
{
    rounds(job, count);
}

} // namespace kovrel
