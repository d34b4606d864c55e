/*
 * Lets a test play the program's workers. The constructor registers entry points that only pass on
 * what they were started with; start_real() starts the program, picks up the node's and the
 * wallet's starts, and finds among the wallet's arguments the channel end that report() posts to.
 * serve() puts a script on the wallet's inbox, which it also finds there, so it must come after
 * start_real().
 */
#include "support/scripted.hpp"

#include <cstdlib>

#include "core/text.hpp"

namespace vesk {

// A list's elements come back here through GoogleTest's printer, and a record is its name followed
// by its fields as a list, so nested values print in full.
std::ostream& operator<<(std::ostream& out, const Value& value) {
    if (const auto* flag = value.as<bool>()) return out << std::boolalpha << *flag;
    if (const auto* number = value.as<double>()) return out << num_str(*number);
    if (const auto* text = value.as<std::string>()) return out << '"' << *text << '"';
    if (const auto* list = value.as<List>()) return out << testing::PrintToString(*list);
    if (const auto* record = value.as<Record>()) return out << record->name << Value(record->fields);
    return out << (value.is_nil() ? "nil" : "a channel's end");
}

Value unlocked_status(Value balance, List history) {
    return list_of("wallet_status", "unlocked", std::move(balance), 25, "vsk1scriptedwalletaddress0123456789",
                   "0f1e2d3c4b5a69788796", 100, 100, std::move(history), "vskkey1scripted");
}

// A height below 0 puts 0 in the sixth field: -1 gives 0, while 0 and above give 3.
Value history_row(std::string_view txid, int height) {
    return list_of(txid, "in", 150'000'000, 0, height, height < 0 ? 0 : 3, 1'799'999'000, "", "", false);
}

ScriptedTest::ScriptedTest() {
    setenv("APPDATA", home.path().c_str(), 1);
    const auto announce_on = [](const SendEnd& end) {
        return [end](const IsolateStart& start) { chan_send(end, list_of(start.arguments, start.capabilities)); };
    };
    isolate_register({"isolates/node.vesk", "node_main"}, announce_on(node_starts_.send));
    isolate_register({"isolates/walletd.vesk", "wallet_main"}, announce_on(wallet_starts_.send));
    isolate_register({"isolates/miner.vesk", "miner_main"}, announce_on(miner_starts.send));
}

ScriptedTest::~ScriptedTest() {
    isolates_stop();  // before the members that the scripts use
}

void ScriptedTest::start_real(const std::vector<std::string>& arguments) {
    desktop.idle = 3600;
    start(arguments);
    node = chan_recv(node_starts_.recv).value_or(Value());
    wallet = chan_recv(wallet_starts_.recv).value_or(Value());
    // Element 0 holds the arguments and element 1 the capabilities, so this is the third argument.
    ui_ = wallet[0][2].or_empty<SendEnd>();
}

void ScriptedTest::start_real_unlocked(const Value& status) {
    start_real();
    report(status);
}

void ScriptedTest::serve(const std::function<void(const Value& request)>& script) {
    constexpr IsolateName kScript{"script", "serve"};
    // The inbox is looked up here, on the caller's thread; the script's thread then works on its
    // own copies of the channel ends.
    isolate_register(kScript, [script, inbox = wallet_inbox(), log = served_.send](const IsolateStart& /*start*/) {
        while (const auto request = chan_recv(inbox)) {
            // Logged before the script runs, so a request is already in served() by the time its
            // answer arrives.
            chan_try_send(log, *request);
            script(*request);
        }
    });
    thread_spawn(kScript, {}, {});
}

void ScriptedTest::report(const Value& message) {
    post(message);
    wait(0.7);
}

// Stops at the first miss instead of waiting, so a message sent later is left for the next call.
List ScriptedTest::drain(const RecvEnd& end) {
    List messages;
    while (auto message = chan_try_recv(end)) messages.push_back(std::move(*message));
    return messages;
}

void ScriptedTest::fill_up(const SendEnd& end) {
    // The send in the condition does the work, and the first refusal ends the loop. Nobody should
    // be reading the other end meanwhile.
    while (chan_try_send(end, "filler")) {
    }
}

}  // namespace vesk
