/*
 * Checks ML-DSA-87 signatures and the signed seeds file that relies on them. A seeds file travels
 * as hex and scores its serial number, or -1 if it is malformed or not signed by the given
 * authority. seeds_install compares such scores to decide whether a shipped file replaces the
 * installed one. The signature tests start from a good key and signature and spoil one thing at a
 * time.
 */
#include "platform/seeds.hpp"

#include "backend/real/real.hpp"
#include "platform/mldsa.hpp"
#include "support/frames.hpp"
#include "system/files.hpp"

namespace vesk {
namespace {

class Signatures : public testing::Test {
protected:
    bool accepts(std::string_view candidate) const { return mldsa87_verify(key, "a message", "a context", candidate); }

    // GoogleTest builds a new fixture object for each test, so a test may spoil the key or the
    // signature without affecting the next.
    std::string key = fixture("authority.pub");
    std::string signature = fixture("with-context.sig");
};

TEST_F(Signatures, BindTheKeyTheMessageAndTheContext) {
    EXPECT_TRUE(accepts(signature));
    EXPECT_FALSE(mldsa87_verify(key, "a massage", "a context", signature));
    EXPECT_FALSE(mldsa87_verify(key, "a message", "", signature));
    // One letter has moved from the end of the context to the start of the message. Joined,
    // context and message read the same as before, so only a check that marks where the context
    // ends can tell them apart.
    EXPECT_FALSE(mldsa87_verify(key, "ta message", "a contex", signature));
    // Bytes 0 and 63 are the ends of the 64-byte challenge, and 64 and 4000 lie in the response
    // after it.
    for (const std::size_t byte : {0, 63, 64, 4000}) {
        std::string changed = signature;
        changed[byte] ^= 1;
        EXPECT_FALSE(accepts(changed)) << byte;
    }
    key.back() ^= 1;
    EXPECT_FALSE(accepts(signature));
}

TEST_F(Signatures, OfTheWrongLengthAreRefused) {
    EXPECT_FALSE(accepts(signature + '\0'));
    EXPECT_FALSE(accepts(signature.substr(0, signature.size() - 1)));
    EXPECT_FALSE(mldsa87_verify(key + '\0', "a message", "a context", signature));
    EXPECT_FALSE(mldsa87_verify("", "", "", ""));
}

TEST_F(Signatures, WithAnOversizedResponseAreRefused) {
    const std::string oversized = fixture("oversized-response.sig");
    // With the right length assured, the refusal below cannot be put down to the size.
    ASSERT_EQ(oversized.size(), kMlDsaSignatureBytes);
    EXPECT_FALSE(mldsa87_verify(key, "a message", "", oversized));
}

TEST_F(Signatures, WithMalformedHintsAreRefused) {
    // The signature ends in 75 slots for hint positions, then 8 running totals that say where each
    // polynomial's positions stop.
    constexpr std::size_t kCounts = kMlDsaSignatureBytes - 8;
    constexpr std::size_t kPositions = kCounts - 75;
    // The changes below need two positions in the first polynomial, to swap or repeat, and a last
    // slot that is unused.
    ASSERT_GE(signature[kCounts], 2);
    ASSERT_LT(signature.back(), 75);

    // The first three spell the very same hints, so only the check of the encoding can refuse them.
    std::string out_of_order = signature;
    std::swap(out_of_order[kPositions], out_of_order[kPositions + 1]);
    std::string repeated = signature;
    // Gives up the unused last slot to make room for a second copy of the first position, so the
    // length stays right. Each total then rises by one: positions 3, 9 with total 2 would become
    // 3, 3, 9 with total 3.
    repeated.erase(kCounts - 1, 1).insert(kPositions, 1, signature[kPositions]);
    for (std::size_t i = kCounts; i < repeated.size(); ++i) ++repeated[i];
    std::string padded = signature;
    padded[kCounts - 1] = 1;
    std::string too_many = signature;
    too_many.back() = '\xFF';
    std::string falling = signature;
    // The first total is at least 2, so a second total of 0 makes the running count fall.
    falling[kCounts + 1] = 0;
    for (const std::string& malformed : {out_of_order, repeated, padded, too_many, falling})
        EXPECT_FALSE(accepts(malformed));
}

TEST(SeedsFile, ScoresItsSerialOnlyWhenSoundAndSigned) {
    const std::string authority = to_hex(fixture("authority.pub"));
    const std::string file = fixture("serial-5.vwseeds");
    EXPECT_EQ(p2p_seeds_verify(to_hex(file), authority), 5);
    EXPECT_EQ(p2p_seeds_verify(to_hex(file), SEED_AUTHORITY_HEX), -1);
    EXPECT_EQ(p2p_seeds_verify(to_hex(file), "not hex"), -1);

    std::string raised = file;
    // The digit stands 7 characters into "serial 5". The text still reads well, but its signature
    // no longer fits.
    raised[file.find("serial 5") + 7] = '9';
    for (const std::string& hex : {to_hex(raised), to_hex(file + "\n"), to_hex(fixture("signed-nonsense.vwseeds")),
                                   to_hex(file.substr(0, 100)), to_hex(file) + "0", std::string()}) {
        EXPECT_EQ(p2p_seeds_verify(hex, authority), -1);
    }
}

TEST(SeedsFile, IsInstalledOnlyOverOneThatScoresLower) {
    struct Case {
        std::string folder;
        std::string shipped;
        std::string installed;
        bool replaced;
    };
    const std::string five = fixture("serial-5.vwseeds");
    const std::string four = fixture("serial-4.vwseeds");
    // Only a strictly higher score replaces. Junk scores -1 and gives way to serial 5, another
    // file of serial 5 stays, and a forged file against junk is a tie at -1 that changes nothing.
    const std::vector<Case> cases{
        {"assets", five, "", true},     {"vesk/assets", five, four, true},
        {"assets", five, "junk", true}, {"assets", five, fixture("serial-5-other.vwseeds"), false},
        {"assets", four, five, false},  {"assets", "forged", "junk", false},
    };
    for (const auto& [folder, shipped, installed, replaced] : cases) {
        const TempDir dir;
        // The shipped file is looked for relative to the working folder. Declared after dir, this
        // is undone before that folder is removed.
        const WorkingIn there(dir.path());
        put(dir / (folder + "/seeds.vwseeds"), shipped);
        if (!installed.empty()) put(dir / "seeds.vwseeds", installed);
        seeds_install(dir.path(), to_hex(fixture("authority.pub")));
        EXPECT_TRUE(contents(dir / "seeds.vwseeds") == (replaced ? shipped : installed)) << installed.substr(0, 22);
    }
}

}  // namespace
}  // namespace vesk
