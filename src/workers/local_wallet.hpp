// A wallet in one file of the data directory. It signs nothing, so it holds no secret between calls: each one that
// needs the seed opens the file anew with the password it is given.
#pragma once

#include <optional>

#include "core/wallet.hpp"
#include "workers/wallet_file.hpp"

namespace vesk {

struct Identity {
    std::string address;  ///< begins "vsk1offline": the network cannot pay it
    std::string hash;
};

Identity identity_from_seed(std::string_view seed);

class LocalWallet {
public:
    /// Removes the drafts of the wallet file that a killed run left in the folder.
    LocalWallet(const std::string& data_dir, KdfSettings kdf);

    /// Also true for a file that is damaged or cannot be read: nobody must be invited to create a new one over it.
    bool exists() const;
    /// Empty while the wallet is locked.
    const std::optional<Identity>& identity() const { return identity_; }

    Result<Phrase> create(std::string_view password);
    Result<> restore(std::string_view phrase, std::string_view password);
    Result<> unlock(std::string_view password);
    void lock() { identity_.reset(); }
    Result<Phrase> reveal(std::string_view password) const;
    Result<> change_password(std::string_view old_password, std::string_view new_password) const;

private:
    Result<std::string> read_seed(std::string_view password) const;
    /// Refuses a file that holds another wallet than the unlocked one.
    Result<std::string> read_own_seed(std::string_view password) const;
    Result<> adopt(std::string_view seed, std::string_view password);

    std::string data_dir_;
    std::string path_;
    KdfSettings kdf_;
    std::optional<Identity> identity_;
};

}  // namespace vesk
