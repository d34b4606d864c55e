/*
 * Compares shake128 and shake256 with libcrypto over many input and output lengths, then with
 * fixed published values. The comparison finds slips at block edges, where absorbing or squeezing
 * has to start a new block, and the fixed values do not depend on libcrypto at all.
 */
#include "platform/shake.hpp"

#include <openssl/evp.h>

#include <memory>

#include "core/text.hpp"
#include "support/frames.hpp"

namespace vesk {
namespace {

/// The same function as computed by libcrypto.
std::string reference(const EVP_MD* function, std::string_view input, std::size_t output_bytes) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string output(output_bytes, '\0');
    // The context is tested first, so a failed allocation ends the chain before it is used.
    const bool computed =
        context && EVP_DigestInit_ex(context.get(), function, nullptr) == 1 &&
        EVP_DigestUpdate(context.get(), input.data(), input.size()) == 1 &&
        EVP_DigestFinalXOF(context.get(), reinterpret_cast<unsigned char*>(output.data()), output.size()) == 1;
    EXPECT_TRUE(computed);
    return to_hex(output);
}

TEST(Shake, MatchesLibcryptoAcrossBlockBoundaries) {
    std::string input;
    // As 7 is odd, the bytes take 256 steps to repeat. Neighbouring blocks of 136 or 168 bytes
    // therefore differ, and one that was skipped or swapped would show.
    for (int i = 0; i < 1000; ++i) input += static_cast<char>(i * 7 + 1);

    // 136 and 168 are the two functions' block sizes.
    for (const std::size_t input_bytes : {0, 1, 135, 136, 137, 167, 168, 169, 272, 336, 1000}) {
        // An output of 337 bytes needs a third block of SHAKE128 for its last byte alone.
        for (const std::size_t output_bytes : {0, 1, 32, 135, 136, 137, 168, 169, 337, 500}) {
            const std::string_view message = std::string_view(input).substr(0, input_bytes);
            EXPECT_EQ(to_hex(shake128(message, output_bytes)), reference(EVP_shake128(), message, output_bytes))
                << input_bytes << " bytes to " << output_bytes;
            EXPECT_EQ(to_hex(shake256(message, output_bytes)), reference(EVP_shake256(), message, output_bytes))
                << input_bytes << " bytes to " << output_bytes;
        }
    }
}

TEST(Shake, GivesThePublishedValues) {
    EXPECT_EQ(to_hex(shake128("", 32)), "7f9c2ba4e88f827d616045507605853ed73b8093f6efbc88eb1a6eacfa66ef26");
    EXPECT_EQ(to_hex(shake256("", 64)),
              "46b9dd2b0ba88d13233b3feb743eeb243fcd52ea62b81b82b50c27646ed5762f"
              "d75dc4ddd8c0f200cb05019d67b592f6fc821c49479ab48640292eacb3b7c4be");
    EXPECT_EQ(to_hex(shake128("abc", 32)), "5881092dd818bf5cf8a3ddb793fbcba74097d5c526a6d35f97b83351940f2cc8");
    EXPECT_EQ(to_hex(shake256("abc", 64)),
              "483366601360a8771c6863080cc4114d8db44530f8f1e1ee4f94ea37e78b5739"
              "d5a15bef186a5386c75744c0527e1faa9f8726e462a12a4feb06bd8801e751e4");
}

}  // namespace
}  // namespace vesk
