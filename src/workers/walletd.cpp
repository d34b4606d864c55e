// The wallet worker: the local wallet behind the request protocol.

#include "platform/channel.hpp"
#include "workers/local_wallet.hpp"
#include "workers/workers.hpp"

namespace vesk {
namespace {

constexpr std::string_view kOffline = "This program has no connection to the VSK network.";

Value refusal(std::string_view message) {
    return Record{"bad", {message}};
}

Value answer_from(const Result<>& result) {
    return result ? Record{"ok", {Value()}} : refusal(result.message());
}

Value answer_from(const Result<Phrase>& result) {
    return result ? Record{"ok", {*result}} : refusal(result.message());
}

Value carry_out(LocalWallet& wallet, const Value& request) {
    const auto text = [&request](std::size_t index) { return request[index].or_empty<std::string>(); };
    const std::string kind = text(0);
    if (kind == "create") return answer_from(wallet.create(text(2)));
    if (kind == "restore") return answer_from(wallet.restore(text(2), text(3)));
    if (kind == "unlock") return answer_from(wallet.unlock(text(2)));
    if (kind == "reveal") return answer_from(wallet.reveal(text(2)));
    if (kind == "change_pw") return answer_from(wallet.change_password(text(2), text(3)));
    if (kind == "lookup") return list_of("failed", kOffline);
    if (kind == "prepare" || kind == "confirm") return refusal(kOffline);
    return refusal("The wallet doesn't know that request.");
}

Value status_of(const LocalWallet& wallet) {
    const auto& identity = wallet.identity();
    if (!identity) return list_of("wallet_status", wallet.exists() ? "locked" : "nowallet");
    // Balance, pending, address, its hash, scanned height, tip, history, key bundle.
    return list_of("wallet_status", "unlocked", 0, 0, identity->address, identity->hash, 0, 0, List{}, "");
}

/// Never inlined, so that all it touches lies in stack that is dead, and gets wiped, when the next wait begins.
[[gnu::noinline]] void serve(LocalWallet& wallet, const Value& request, const SendEnd& ui) {
    if (request[0] == Value("lock")) {
        wallet.lock();
        chan_send(ui, status_of(wallet));
        return;
    }
    const Value answer = carry_out(wallet, request);
    // The status goes first, so that whoever reads the reply already knows the state that it left.
    chan_send(ui, status_of(wallet));
    chan_send(ui, list_of("reply", request[1], answer));
}

}  // namespace

void wallet_main(const IsolateStart& start) {
    const Value& arguments = start.arguments;
    const auto ui = arguments[2].or_empty<SendEnd>();
    const auto requests = arguments[6].or_empty<RecvEnd>();
    const KdfSettings kdf{static_cast<std::uint32_t>(arguments[4].or_empty<double>()),
                          static_cast<std::uint32_t>(arguments[5].or_empty<double>())};

    LocalWallet wallet(arguments[0].or_empty<std::string>(), kdf);
    chan_send(ui, status_of(wallet));
    while (const auto request = chan_recv(requests)) serve(wallet, *request, ui);
}

}  // namespace vesk
