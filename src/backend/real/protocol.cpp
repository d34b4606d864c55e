#include "backend/real/protocol.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/text.hpp"

namespace vesk::protocol {
namespace {

/// By `RequestKind`.
constexpr std::array kRequestNames{"create",  "restore", "unlock",    "prepare",
                                   "confirm", "reveal",  "change_pw", "lookup"};

/// Above this a double no longer holds every whole number.
constexpr std::int64_t kLargestExact = std::int64_t{1} << 53;

/// How a value reads in a line of text. Nested no deeper than a channel carries.
std::string text_form(const Value& value) {
    if (const auto* text = value.as<std::string>()) return *text;
    if (const auto* flag = value.as<bool>()) return *flag ? "true" : "false";
    if (const auto* number = value.as<double>()) return num_str(*number);
    const auto joined = [](const List& elements) {
        std::vector<std::string> texts;
        for (const Value& element : elements) texts.push_back(text_form(element));
        return str_join(texts, ", ");
    };
    if (const auto* list = value.as<List>()) return concat("[", joined(*list), "]");
    if (const auto* record = value.as<Record>()) return concat(record->name, "(", joined(record->fields), ")");
    return value.is_nil() ? "nil" : "a channel's end";
}

/// Reads the elements of a list in turn, and remembers whether each was what it should be.
class Reader {
public:
    explicit Reader(const List& elements) : rest_(elements) {}

    /// Reads a list with `read`; empty when it is no list, or anything in it was unsound.
    template <class Read>
    static auto whole(const List* list, Read read) -> std::optional<decltype(read(std::declval<Reader&>()))> {
        if (list == nullptr) return std::nullopt;
        Reader reader(*list);
        auto made = read(reader);
        if (!reader.sound_) return std::nullopt;
        return made;
    }

    void expect(bool holds) { sound_ = sound_ && holds; }

    /// The next element has no default.
    Reader& required() {
        expect(!rest_.empty() && !rest_.front().is_nil());
        return *this;
    }

    const Value& any() {
        static const Value nil;
        if (rest_.empty()) return nil;
        const Value& next = rest_.front();
        rest_ = rest_.subspan(1);
        return next;
    }

    std::string text(std::string_view fallback = "") {
        const auto* held = next<std::string>();
        return held == nullptr ? std::string(fallback) : *held;
    }

    /// Decimal digits, or "" (not known) for anything else. Nothing hangs on it, so it is never unsound.
    std::string digits(std::string_view fallback) {
        const Value& element = any();
        const auto* held = element.as<std::string>();
        if (element.is_nil()) return std::string(fallback);
        return held != nullptr && is_digits(*held) ? *held : "";
    }

    /// `lowest` is the default too.
    double number(std::int64_t lowest = 0, std::int64_t highest = kLargestExact) {
        const auto* held = next<double>();
        const auto low = static_cast<double>(lowest);
        const bool in_range = held != nullptr && *held >= low && *held <= static_cast<double>(highest);
        expect(held == nullptr || in_range);
        return in_range ? *held : low;
    }

    std::int64_t count(std::int64_t lowest = 0, std::int64_t highest = kLargestExact) {
        const double held = number(lowest, highest);
        expect(held == std::floor(held));
        return static_cast<std::int64_t>(held);
    }

    std::uint32_t word(std::uint32_t highest = UINT32_MAX) { return static_cast<std::uint32_t>(count(0, highest)); }

    /// True and false, or 1 and 0.
    bool flag() {
        if (!rest_.empty() && rest_.front().as<bool>() != nullptr) return *next<bool>();
        return count(0, 1) == 1;
    }

    /// True for true or 1, and false for anything else: a flag that only says whether something is so.
    bool yes() {
        const Value& element = any();
        return element == Value(true) || element == Value(1);
    }

    /// A text as it is, and anything else as it reads.
    std::string line() {
        const Value& element = any();
        return element.is_nil() ? "" : text_form(element);
    }

    /// The sound rows of a list of lists.
    template <class Row>
    std::vector<Row> rows(Row (*read)(Reader&)) {
        std::vector<Row> kept;
        if (const auto* list = next<List>()) {
            for (const Value& row : *list) {
                if (auto made = whole(row.as<List>(), read)) kept.push_back(std::move(*made));
            }
        }
        return kept;
    }

private:
    /// Null when the element is missing or nil, or is of another kind.
    template <class T>
    const T* next() {
        const Value& element = any();
        expect(element.is_nil() || element.as<T>() != nullptr);
        return element.as<T>();
    }

    std::span<const Value> rest_;
    bool sound_ = true;
};

// A braced list is evaluated from left to right, so each of these reads its elements in the order written.

/// "in" when missing; a row that names another is unsound, lest a payment show as received.
Direction direction(Reader& in) {
    const std::string name = in.text("in");
    in.expect(name == "in" || name == "out" || name == "mined");
    return name == "out" ? Direction::Out : name == "mined" ? Direction::Mined : Direction::In;
}

TxRecord read_transaction(Reader& in) {
    return {.txid = in.text(),
            .direction = direction(in),
            .amount = in.count(),
            .fee = in.count(),
            .height = in.count(kInMempool),
            .confirmations = in.count(),
            .timestamp = in.number(),
            .counterparty = in.text(),
            .memo = in.text(),
            .reduced = in.flag()};
}

PeerRow read_peer(Reader& in) {
    in.any();  // the node's own business
    return {in.text(), in.flag(), in.text(), in.flag(), in.number()};
}

AuditRow read_audit_row(Reader& in) {
    return {in.count(), in.count(), in.count()};
}

WalkStep read_step(Reader& in) {
    return {in.word(), in.word(), in.word(), in.word(), in.word(3)};
}

Prepared read_prepared(Reader& in) {
    // Nobody could review a payment whose recipient, amount or fee was a default, nor one to nobody or of nothing.
    Prepared prepared{.id = in.required().count(),
                      .to = in.required().text(),
                      .address_hash = in.required().text(),
                      .amount = in.required().count(),
                      .fee = in.required().count(),
                      .inputs = in.count(),
                      .outputs = in.count(),
                      .size_bytes = in.count(),
                      .ring_size = in.count(),
                      .reduced = in.flag()};
    in.expect(!prepared.to.empty() && !prepared.address_hash.empty() && prepared.amount > 0);
    return prepared;
}

LookupResult read_lookup(Reader& in) {
    const std::string kind = in.text();
    if (kind == "failed") return LookupFailed{in.text()};
    if (kind == "verified") return LookupVerified{in.required().text(), in.required().text(), in.text()};
    in.expect(kind == "pending");
    return LookupPending{};
}

SendProgress read_send_progress(Reader& in) {
    const std::string kind = in.text();
    if (kind == "signing") return SendSigning{};
    if (kind == "sent") return SendSent{in.text()};
    if (kind == "failed") return SendFailed{in.text()};
    in.expect(kind == "none");
    return SendNone{};
}

std::optional<Phrase> as_phrase(const List* words) {
    if (words == nullptr || words->size() != PHRASE_WORDS) return std::nullopt;
    Phrase phrase;
    for (const Value& word : *words) phrase.push_back(word.or_empty<std::string>());
    return std::ranges::count(phrase, "") == 0 ? std::optional(std::move(phrase)) : std::nullopt;
}

Answer read_ok_value(const Value& value) {
    if (auto phrase = as_phrase(value.as<List>())) return std::move(*phrase);
    const auto* record = value.as<Record>();
    const List* fields = record != nullptr && record->name == "Prepared" ? &record->fields : value.as<List>();
    if (auto prepared = Reader::whole(fields, read_prepared)) return std::move(*prepared);
    return Done{};
}

Answer read_answer(const Value& value) {
    if (const auto* result = value.as<Record>()) {
        const Value& held = Reader(result->fields).any();
        if (result->name == "ok") return read_ok_value(held);
        const auto message = held.or_empty<std::string>();
        if (result->name == "bad" && !message.empty()) return bad(message);
    }
    if (auto lookup = Reader::whole(value.as<List>(), read_lookup)) return std::move(*lookup);
    return bad(kNotUnderstood);
}

WalletStatus read_wallet_status(Reader& in) {
    const std::string state = in.text();
    if (state == "nowallet") return {WalletState::NoWallet};
    if (state == "locked") return {WalletState::Locked};
    in.expect(state == "unlocked");
    return {.state = WalletState::Unlocked,
            .unlocked = in.count(),
            .pending = in.count(),
            .short_address = in.text(),
            .address_hash = in.text(),
            .scanned = in.count(),
            .tip = in.count(),
            .history = in.rows(read_transaction),
            .bundle = in.text()};
}

NodeStatus read_node_status(Reader& in) {
    return {.height = in.count(),
            .best = in.count(),
            .difficulty = in.digits(kDefaultDifficulty),
            .mempool = in.count(),
            .peers = in.rows(read_peer),
            .route = in.text(kDefaultRoute),
            .seeds_verified = in.yes(),
            .audit = in.rows(read_audit_row),
            .hashrate = in.number(),
            .blocks_found = in.count()};
}

Progress read_progress(Reader& in) {
    const PaymentId id = in.required().count();
    const Value& held = in.any();
    const auto progress = Reader::whole(held.as<List>(), read_send_progress);
    in.expect(progress || held.is_nil());
    return {id, progress.value_or(SendNone{})};
}

Message read_any_message(Reader& in) {
    const std::string kind = in.text();
    if (kind == "wallet_status") return read_wallet_status(in);
    if (kind == "node_status") return read_node_status(in);
    if (kind == "trace") return Trace{in.rows(read_step)};
    if (kind == "reply") return Reply{in.required().count(), read_answer(in.any())};
    if (kind == "progress") return read_progress(in);
    in.expect(kind == "fatal");
    return Fatal{in.line()};
}

}  // namespace

Value arguments(const NodeStart& start) {
    return list_of(start.data_dir, start.inbox, start.ui, start.wallet, List(start.miners.begin(), start.miners.end()),
                   start.listen, start.peers, start.proxy);
}

Value arguments(const WalletStart& start) {
    return list_of(start.data_dir, start.from_node, start.ui, start.node, start.kdf_memory_kib, start.kdf_passes,
                   start.requests);
}

Value arguments(const MinerStart& start) {
    return list_of(start.index, start.inbox, start.node, start.ui);
}

Value request_message(const Request& request, RequestId id) {
    List message{kRequestNames.at(static_cast<std::size_t>(request.kind)), id};
    for (const auto& argument : request.arguments) {
        std::visit([&message](auto element) { message.emplace_back(element); }, argument);
    }
    return message;
}

Value lock_message() {
    return list_of("lock");
}

Value mining_cfg_message(MiningSettings settings) {
    return list_of("mining_cfg", settings.enabled ? 1 : 0, settings.threads, settings.intensity,
                   settings.pause_when_busy ? 1 : 0);
}

std::optional<Message> read_message(const Value& message) {
    return Reader::whole(message.as<List>(), read_any_message);
}

}  // namespace vesk::protocol
