/*
 * Packs three bytes into four characters, and unpacks them back, eight groups per 256-bit
 * register. These kernels are compiled only on x86-64 with GCC-compatible compilers, and run only
 * when the processor reports AVX2. Otherwise both entry points report zero groups done, and the
 * callers' plain loops do all the work. Each kernel stops early enough for its wide loads and
 * stores to stay in the buffers. The unpacker also stops at the first block holding a character
 * outside the alphabet.
 */
#include "cipher/core/packing_avx2.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define SCRIVANE_HAVE_AVX2_KERNELS 1
#endif

namespace cipher::avx2 {

#ifdef SCRIVANE_HAVE_AVX2_KERNELS

namespace {

constexpr std::size_t kBlock = 8;  // groups per 256-bit register
// Loads and stores of a block reach this many groups' worth ahead.
constexpr std::size_t kSlack = 10;

bool available() {
    // The processor is queried once, on the first call.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

__attribute__((target("avx2"))) __m256i lanes32(__m256i v, int byte) {
    return _mm256_and_si256(v, _mm256_set1_epi32(byte));
}

// Each 32-bit lane w = b1 | b2 << 8 | b3 << 16 becomes the four characters:
// the low six bits of each byte, then their top bits, b1's highest.
__attribute__((target("avx2"))) __m256i packLanes(__m256i w) {
    const __m256i low = lanes32(w, 0x003F3F3F);
    // Bits 6 to 7 of b1, b2 and b3 (lane bits 6, 14 and 22 up) are shifted to bits 28, 26 and 24.
    // The top byte then holds (b1 >> 6) * 16 + (b2 >> 6) * 4 + (b3 >> 6).
    const __m256i top =
        _mm256_or_si256(_mm256_or_si256(lanes32(_mm256_slli_epi32(w, 22), 0x30000000),
                                        lanes32(_mm256_slli_epi32(w, 12), 0x0C000000)),
                        lanes32(_mm256_slli_epi32(w, 2), 0x03000000));
    // A 32-bit add works here because every byte value is at most 63, and 63 + 59 = 122 carries
    // nothing into the next byte.
    return _mm256_add_epi32(_mm256_or_si256(low, top), _mm256_set1_epi8(';'));
}

// Each lane of values c1 | c2 << 8 | c3 << 16 | key << 24 becomes three bytes.
__attribute__((target("avx2"))) __m256i unpackLanes(__m256i v) {
    // The reverse shifts move the key's bit pairs at 28, 26 and 24 back down to bits 6, 14 and 22.
    const __m256i high = _mm256_or_si256(_mm256_or_si256(lanes32(_mm256_srli_epi32(v, 22), 0xC0),
                                                         lanes32(_mm256_srli_epi32(v, 12), 0xC000)),
                                         lanes32(_mm256_srli_epi32(v, 2), 0xC00000));
    return _mm256_or_si256(lanes32(v, 0x003F3F3F), high);
}

__attribute__((target("avx2"))) std::size_t packBlocks(const unsigned char* bytes,
                                                       std::size_t groups, char* out) {
    // The shuffle works inside each 128-bit half, hence the two loads 12 bytes apart. Index -1
    // clears each lane's fourth byte, ready for the key.
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0,
                                            1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    std::size_t g = 0;
    for (; g + kSlack <= groups; g += kBlock) {
        const unsigned char* in = bytes + 3 * g;
        const __m256i raw =
            _mm256_setr_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 12)));
        const __m256i packed = packLanes(_mm256_shuffle_epi8(raw, spread));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * g), packed);
    }
    return g;
}

__attribute__((target("avx2"))) std::size_t unpackBlocks(const char* chars, std::size_t groups,
                                                         unsigned char* out) {
    // Drops each lane's key byte, leaving twelve data bytes at the bottom of each half.
    const __m256i gather = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,
                                            0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    std::size_t g = 0;
    for (; g + kSlack <= groups; g += kBlock) {
        const __m256i raw = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chars + 4 * g));
        const __m256i values = _mm256_sub_epi8(raw, _mm256_set1_epi8(';'));
        // A character below ";" wraps, for example 58 - 59 = 0xFF, and one above "z" gives 64 =
        // 0x40; either way bits 0xC0 are set.
        if (!_mm256_testz_si256(values, _mm256_set1_epi8(static_cast<char>(0xC0)))) {
            break;  // a character outside the alphabet: the plain formulas decide
        }
        const __m256i bytes = _mm256_shuffle_epi8(unpackLanes(values), gather);
        unsigned char* o = out + 3 * g;
        // Each store writes 16 bytes, but only 12 of them are data. The second store covers the
        // first store's extra bytes, and its own extra bytes fall in groups 8 and 9, which are
        // written later.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm256_castsi256_si128(bytes));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 12), _mm256_extracti128_si256(bytes, 1));
    }
    // Always a multiple of eight groups.
    return g;
}

}  // namespace

std::size_t packGroups(const unsigned char* bytes, std::size_t groups, char* out) {
    return available() ? packBlocks(bytes, groups, out) : 0;
}

std::size_t unpackGroups(const char* chars, std::size_t groups, unsigned char* out) {
    return available() ? unpackBlocks(chars, groups, out) : 0;
}

#else

// Without the kernels no group is ever done here.
std::size_t packGroups(const unsigned char*, std::size_t, char*) {
    return 0;
}
std::size_t unpackGroups(const char*, std::size_t, unsigned char*) {
    return 0;
}

#endif

}  // namespace cipher::avx2
