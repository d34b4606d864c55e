/*
 * Converts between a 32-byte seed and 24 words, each word standing for 11 bits. One checksum byte
 * follows the seed, which makes 264 bits, exactly 24 times 11. Both directions walk the bits in
 * the same order, so each undoes the other.
 */
#include "workers/mnemonic.hpp"

#include <sodium.h>

#include <algorithm>

#include "core/text.hpp"
#include "workers/wordlist.hpp"

namespace vesk {
namespace {

constexpr std::size_t kWordBits = 11;

char checksum(std::string_view seed) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(seed.data()), seed.size());
    return static_cast<char>(digest[0]);
}

}  // namespace

// Bits are counted from the highest of the first byte, and from the highest of the first word.

Phrase phrase_from_seed(std::string_view seed) {
    // The seed must have `kSeedBytes` bytes; with fewer, `at` throws before the last word. The
    // first 23 words take 253 bits, so the last one holds 3 bits of seed and the 8 of the
    // checksum.
    const std::string bytes = std::string(seed) + checksum(seed);
    Phrase words;
    for (std::size_t bit = 0; words.size() < PHRASE_WORDS;) {
        std::size_t index = 0;
        for (std::size_t i = 0; i < kWordBits; ++i, ++bit)
            index = index << 1 | (bytes.at(bit / 8) >> (7 - bit % 8) & 1);
        words.emplace_back(kWordList.at(index));
    }
    return words;
}

Result<std::string> seed_from_phrase(std::string_view phrase) {
    const auto words = str_words(str_trim(phrase));
    if (words.size() != PHRASE_WORDS) return bad(WRONG_WORD_COUNT);

    std::string bytes(kSeedBytes + 1, '\0');
    for (std::size_t position = 0, bit = 0; position < PHRASE_WORDS; ++position) {
        // A word that is not in the list gives the list's size as its index, which the next line
        // tests.
        const std::size_t index = std::ranges::find(kWordList, words[position]) - kWordList.begin();
        if (index == kWordList.size()) {
            return bad(concat("Word #", num_str(position + 1), " isn't a recovery word. Check its spelling."));
        }
        for (std::size_t i = kWordBits; i-- > 0; ++bit) {
            // Every byte is shifted eight times in all, so its first bit ends up highest. Index 1
            // as the first word leaves byte 0 at zero and puts 001 at the top of byte 1.
            bytes[bit / 8] = static_cast<char>(bytes[bit / 8] << 1 | (index >> i & 1));
        }
    }

    std::string seed = bytes.substr(0, kSeedBytes);
    // Catches listed words that are wrong or swapped, which the lookup above cannot notice.
    if (bytes.back() != checksum(seed))
        return bad("These words don't form a recovery phrase. Check each word and their order.");
    return ok(std::move(seed));
}

}  // namespace vesk
