#pragma once
// The XOR passes of the cipher, computed many bytes at a time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace cipher {

// Several keystreams XORed together, applied to a text chunk after chunk:
// byte i of the text is XORed with the top byte of every seed stepped i + 1
// times, which equals one pass per seed, since XOR passes commute.
class Keystream {
  public:
    // Chunks other than the last must hold a multiple of this many bytes.
    static constexpr std::size_t kChunkMultiple = 64;

    explicit Keystream(std::span<const std::uint32_t> seeds);
    ~Keystream();
    Keystream(const Keystream&) = delete;
    Keystream& operator=(const Keystream&) = delete;

    // XORs the next bytes.size() bytes of the text.
    void apply(std::span<unsigned char> bytes);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// The whole text at once.
void xorKeystreams(std::span<unsigned char> bytes, std::span<const std::uint32_t> seeds);

// One pass; returns the generator state it leaves.
std::uint32_t xorKeystream(std::span<unsigned char> bytes, std::uint32_t seed);

}  // namespace cipher
