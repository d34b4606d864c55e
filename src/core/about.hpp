// What the wallet tells its user about the coin's cryptography and its known limitations.
#pragma once

#include <array>
#include <string_view>

namespace vesk {

// Grades a topic by how well established it is, except for Known, which marks a limitation instead
// of a grade. In both tables Standard covers the published building blocks, Novel covers WEAVE-8
// and Vortamesh, Experimental covers ORB-9 alone, and Known covers the last three entries.
// Standard comes first and so has the value zero, which is also what an entry left out of a
// fixed-size table would get. Keep that in mind when reordering the values or shortening a table.
enum class AboutStatus { Standard, Novel, Experimental, Known };

// One line of the short table. Rows are filled by position, so the order of these fields is part
// of every entry in ABOUT_ROWS. The table has a fixed length of 12: a thirteenth row does not
// compile, while a missing one leaves a blank row at the end. The rows follow the same order as
// ABOUT_CARDS and carry the same statuses, but nothing ties the two together, so a change to one
// needs the same change in the other.
struct AboutRow {
    // Not a unique key: three rows share the topic "Limitation", so a row has to be identified by
    // its position.
    std::string_view topic;
    // Must agree with the status of the card at the same position, or the two tables would grade
    // one topic differently.
    AboutStatus status;
    // A view of a string literal, which lives as long as the program, so rows can be copied
    // freely. Figures such as the 11 ring members are plain prose and do not follow RING_SIZE when
    // it changes.
    std::string_view text;
};

// The long form of a topic, again filled by position and held in a table of exactly 12. Card and
// row at the same index describe the same subject: index 6, for example, is ORB-9 in both.
// Anything that pairs them relies on that order, so insert or move entries in both tables
// together.
struct AboutCard {
    // The short name of the card. Unlike a row's topic, it is different on each card, the
    // limitations included.
    std::string_view chip;
    // Some titles contain a long dash, which takes three bytes in UTF-8, so size() is larger than
    // the number of characters shown.
    std::string_view title;
    AboutStatus status;
    // May hold several paragraphs: the three Known cards contain a blank line, written as two
    // newlines, so whatever draws the text has to honour line breaks. The source splits it into
    // adjacent literals that the compiler joins with nothing between them, which is why each piece
    // carries its own trailing space.
    std::string_view description;
};

/// Each topic in one line.
inline constexpr std::array<AboutRow, 12> ABOUT_ROWS{{
    {"Identity signatures", AboutStatus::Standard, "ML-DSA-87 (FIPS 204) signs address bundles and peer handshakes."},
    {"Key exchange", AboutStatus::Standard, "X25519 combined with ML-KEM-1024 (FIPS 203); secure if either holds."},
    {"Encryption", AboutStatus::Standard, "XChaCha20-Poly1305 for the wallet file, memos and network frames."},
    {"Password hashing", AboutStatus::Standard, "Argon2id, 256 MiB, 3 passes, for the wallet file key."},
    {"Hashing", AboutStatus::Standard, "SHAKE256 (SHA-3) with domain separation for every hash."},
    {"Network wire layer", AboutStatus::Novel, "WEAVE-8 cascade around the encrypted frames; defense in depth only."},
    {"Ring signatures", AboutStatus::Experimental, "ORB-9 lattice linkable ring signatures, 11 members; unaudited."},
    {"Proof of work", AboutStatus::Novel, "Vortamesh memory-hard walk (16 MiB); ends in SHAKE256."},
    {"Network privacy", AboutStatus::Standard,
     "Dandelion++ relay, padded frames, cover traffic, optional Tor (SOCKS5)."},
    {"Limitation", AboutStatus::Known,
     "Whoever paid you can tell when you spend those exact coins. Send them to yourself once to break the link."},
    {"Limitation", AboutStatus::Known, "Amounts use fixed denominations; per-output amounts are visible."},
    {"Limitation", AboutStatus::Known, "Small network: rings draw from few outputs until more people use VSK."},
}};

/// Each topic in full: the cryptography first, then the known limitations.
inline constexpr std::array<AboutCard, 12> ABOUT_CARDS{{
    {"ML-DSA-87", "Identity signatures — ML-DSA-87", AboutStatus::Standard,
     "The post-quantum signature scheme standardised as FIPS 204 (Dilithium, level 5). Every wallet address "
     "bundle and every peer handshake is signed with it, so identities can't be forged even by a quantum "
     "adversary. It replaces the elliptic-curve signatures a classical coin would use."},
    {"X25519 + ML-KEM-1024", "Key exchange — hybrid KEM", AboutStatus::Standard,
     "Shared secrets combine X25519 (classical elliptic-curve Diffie-Hellman) with ML-KEM-1024 (FIPS 203, lattice "
     "key encapsulation). The result is secure as long as EITHER one holds, so a future break of one primitive "
     "doesn't expose traffic. Used for the encrypted P2P transport and stealth-address secrets."},
    {"XChaCha20-Poly1305", "Authenticated encryption", AboutStatus::Standard,
     "The AEAD cipher that encrypts the wallet file on disk, transaction memos, and every network frame. 24-byte "
     "random nonces (XChaCha) mean nonce reuse isn't a practical worry, and the Poly1305 tag detects any "
     "tampering."},
    {"Argon2id", "Password hashing", AboutStatus::Standard,
     "Turns your wallet password into the file-encryption key with a deliberately slow, memory-hard function: 256 "
     "MiB of memory and 3 passes. That makes brute-forcing the password on GPUs or ASICs enormously expensive "
     "compared with a plain hash."},
    {"SHAKE256", "Hashing", AboutStatus::Standard,
     "The SHA-3 extendable-output function is the single hash used throughout, always with a domain-separation "
     "prefix (\"VW1/...\") so a hash computed for one purpose can never be mistaken for another. Block IDs, "
     "Merkle trees, key derivation and the PoW finaliser all use it."},
    {"WEAVE-8", "Network wire layer", AboutStatus::Novel,
     "An extra cascade cipher wrapped around frames that are ALREADY encrypted with XChaCha20-Poly1305. It is "
     "defence-in-depth only — the real confidentiality comes from the AEAD underneath — but it raises the cost of "
     "traffic analysis and bespoke attacks on the wire format. An VSK original."},
    {"ORB-9", "Ring signatures — ORB-9", AboutStatus::Experimental,
     "Lattice-based linkable ring signatures over the ML-DSA ring. Each input is signed on behalf of a ring of 11 "
     "possible outputs, so an observer can't tell which one was really spent, while a per-spend \"key image\" "
     "still lets the network catch double-spends. This is new research built for VSK and has not had independent "
     "cryptanalysis — treat it as experimental."},
    {"Vortamesh", "Proof of work — Vortamesh", AboutStatus::Novel,
     "The mining function: an integer-only, memory-hard walk over a 16 MiB scratchpad, projected each step "
     "through one of four tetrahedral bases selected by the walk's own state — the vortameshal Möbius–tetrahedral "
     "projection — and finalised with SHAKE256. Being memory-hard keeps mining closer to commodity CPUs than to "
     "specialised ASICs. An VSK original."},
    {"Dandelion++", "Network privacy", AboutStatus::Standard,
     "Transactions first travel along a quiet \"stem\" of single hops before being broadcast widely in the "
     "\"fluff\" phase, which hides which node originally created them. Combined with padded frames, cover traffic "
     "and optional Tor (SOCKS5), it makes it hard to link a transaction to an IP address."},
    {"Spend-tracing", "The payer can see when you spend", AboutStatus::Known,
     "Whoever paid you can recognise the moment you spend those exact coins. The key image is a linear function "
     "of a value the sender knows, so a payer who made several outputs to you can match them against on-chain "
     "spends and defeat the ring anonymity — against that payer only. It never reveals your spend key or lets "
     "anyone steal funds.\n\nWork around it now: send the coins to yourself once (\"churn\") to break the link. A "
     "real fix needs a non-linear key image; it's a known, documented open problem in the ORB-9 design."},
    {"Visible amounts", "Amounts are public", AboutStatus::Known,
     "Output amounts are fixed denominations (d × 10^e with d in {1,2,5}) and are visible on-chain per output. "
     "There is no confidential-transaction amount hiding yet.\n\nHiding amounts the way Monero does needs "
     "Pedersen commitments and range proofs — but those rest on discrete-log hardness and aren't post-quantum. A "
     "quantum-safe equivalent (lattice commitments + range proofs) exists only as heavy, still-maturing research, "
     "which is why VSK ships visible denominations for now."},
    {"Small anonymity set", "Few decoys on a young chain", AboutStatus::Known,
     "Ring anonymity depends on having many plausible decoy outputs to hide among. A new chain has few outputs "
     "per denomination, so early rings draw from a small pool (and may even be smaller than 11 members until "
     "enough outputs exist).\n\nThis one heals with use: as more people transact, the decoy pool grows and rings "
     "get stronger. Post-quantum ring signatures are large, so simply cranking the ring size up isn't free — "
     "adoption is the real lever."},
}};

}  // namespace vesk
