/*
 * Drives the wallet's be_ calls from the window's side while the test plays the worker threads.
 * start_real launches the backend with scripted workers, whose start arguments land in node and
 * wallet, and the tests read channel ends out of those lists. Requests leave through a channel,
 * where serve or drain sees them; post sends a reply or report the other way, to be taken in by
 * be_tick or by a call that is waiting. Time and the desktop are test values, so a timeout passes
 * when a test advances the clock. State carries over from one message to the next, so the order of
 * deliveries matters.
 */
#include "backend/real/real.hpp"

#include <unistd.h>

#include <cstdlib>

#include "backend/backend.hpp"
#include "backend/real/state.hpp"
#include "core/demo.hpp"
#include "support/scripted.hpp"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::VariantWith;

constexpr std::string_view kTimedOut = "The wallet didn't answer in time.";
constexpr std::string_view kNotUnderstood = "The wallet's answer couldn't be understood.";

const Phrase kWords(MOCK_WORDS.begin(), MOCK_WORDS.end());

// Fields of a prepared payment.
constexpr std::size_t kTo = 1;
constexpr std::size_t kHash = 2;
constexpr std::size_t kAmount = 3;

/// A prepared payment whose field at `index` is `field`.
Value prepared_with(std::size_t index, Value field) {
    // The ten fields stand in the order of Prepared: 7 is the payment's number, the 5 at index 3
    // its amount, and the last 1 reads back as true. With one field swapped, the other nine remain
    // acceptable, so a refusal can be blamed on that field.
    List fields{7, "vsk1to", "abcd", 5, 6, 1, 2, 3000, 9, 1};
    fields.at(index) = std::move(field);
    return Record{"Prepared", std::move(fields)};
}

Value prepared_value() {
    // The amount is already 5, so this replaces it with itself and gives the plain, valid record.
    return prepared_with(kAmount, 5);
}

// Start-up.

class RealStart : public ScriptedTest {};

TEST_F(RealStart, HandsTheWorkersTheirChannelsAndDefaults) {
    start_real();
    const std::string data_dir = home / "VeskWallet/mainnet";
    EXPECT_TRUE(std::filesystem::is_directory(data_dir));

    // Workers get the receiving end of their own inbox and sending ends of the others. Rebuilding
    // a sending end from a receiving end's channel lets the two be compared.
    const auto send_end = [](const Value& end) { return SendEnd{end.or_empty<RecvEnd>().channel}; };
    const SendEnd ui = send_end(st_get(key::ui_recv));
    // Taken from the node's own arguments, so the comparison below can't fail on it. The miners'
    // channels are checked by their number and by the capacity of the first.
    const Value& miners = node[0][4];
    EXPECT_EQ(node,
              list_of(list_of(data_dir, node_inbox(), ui, send_end(wallet[0][1]), miners, "0.0.0.0:18780", List{}, ""),
                      list_of("db", "fs", "p2p")));
    // 262'144 and 3 are the usual key derivation settings; --fast-kdf turns them into 64 and 1.
    EXPECT_EQ(wallet, list_of(list_of(data_dir, wallet[0][1], ui, send_end(node_inbox()), 262'144, 3, wallet_inbox()),
                              list_of("keys", "db", "fs")));
    EXPECT_EQ(std::ssize(miners.or_empty<List>()), thread_cpus());

    // Capacity is measured: each channel is filled until it takes no more, then emptied and
    // counted. The window's channel and the node's hold 1024, the wallet's two 256 and 64, a
    // miner's 16.
    for (const auto& [end, capacity] : {std::pair{ui, 1024U},
                                        {send_end(node_inbox()), 1024U},
                                        {send_end(wallet[0][1]), 256U},
                                        {send_end(wallet_inbox()), 64U},
                                        {miners[0].or_empty<SendEnd>(), 16U}}) {
        fill_up(end);
        EXPECT_EQ(drain({end.channel}).size(), capacity);
    }
}

TEST_F(RealStart, PassesTheOptionsOn) {
    // Both spellings, "--peer a:1" and "--peer=b:2", must work, and a repeated --peer adds to the
    // list in the order given.
    start_real({"--peer", "a:1", "--fast-kdf", "--data-dir=" + home / "own", "--proxy", "tor:9050", "--peer=b:2"});
    EXPECT_EQ(list_of(node[0][0], node[0][5], node[0][6], node[0][7]),
              list_of(home / "own", "", list_of("a:1", "b:2"), "tor:9050"));
    EXPECT_EQ(list_of(wallet[0][4], wallet[0][5]), list_of(64, 1));
}

TEST_F(RealStart, NeverWeakensTheUsualWallet) {
    // --fast-kdf counts only together with --data-dir. Without it the option is refused with a
    // message, start-up goes on, and the settings stay at 262'144 and 3. "--listen none" becomes
    // an empty address.
    EXPECT_EQ(printed_by([this] {
                  start_real({"--fast-kdf", "--listen", "none"});
              }),
              "vesk-wallet: --fast-kdf ignored: it needs an explicit --data-dir\n");
    EXPECT_EQ(list_of(wallet[0][4], wallet[0][5], node[0][5]), list_of(262'144, 3, ""));
}

TEST_F(RealStart, MovesTheTestNetworksFolderOnce) {
    const std::string base = home / "VeskWallet";
    put(base + "/testnet/file", "first");
    // The link points nowhere, so a check that follows it finds no mainnet folder, but a directory
    // can't be renamed onto a link. The old folder must then stay in use.
    std::filesystem::create_symlink("nowhere", base + "/mainnet");  // nothing is there, yet the move fails
    EXPECT_EQ(data_dir_default(), base + "/testnet");

    std::filesystem::remove(base + "/mainnet");
    // The move happens here, although a data directory is given. The "second" file written
    // afterwards goes into a new testnet folder, and finding "first" under mainnet shows that no
    // later call moved anything over it.
    start_real({"--data-dir", home / "own"});
    put(base + "/testnet/file", "second");
    EXPECT_EQ(data_dir_default(), base + "/mainnet");
    EXPECT_EQ(contents(base + "/mainnet/file"), "first");

    // Without APPDATA the folder is relative to the current directory.
    unsetenv("APPDATA");
    EXPECT_EQ(data_dir_default(), "./VeskWallet/mainnet");
}

class Real : public ScriptedTest {
protected:
    Real() { start_real(); }

    // Posts one message and runs one frame, so its effect can be checked on the next line.
    void deliver(const Value& message) const {
        post(message);
        be_tick();
    }

    /// Answers each request with the next of these.
    void answer_with(const List& answers) {
        // The counter is behind a shared pointer because the lambda's captures are const and
        // copies of the handler must go on counting together. One request more than there are
        // answers makes at() throw.
        serve([this, answers, next = std::make_shared<std::size_t>(0)](const Value& request) {
            post(reply_to(request, answers.at((*next)++)));
        });
    }
};

// Requests.

TEST_F(Real, SendsEachRequestElementForElement) {
    // Answers are matched to the calls below by position: "pending" goes to the lookup, the
    // refusal to the unlock, and "unused" to the confirmation, which succeeds whatever value comes
    // with it.
    answer_with({ok_value(kWords), ok_value(), list_of("pending"), bad_value("No."), ok_value(prepared_value()),
                 ok_value("unused"), ok_value(kWords), ok_value()});
    EXPECT_EQ(*be_create("pw1"), kWords);
    EXPECT_TRUE(be_restore("a b", "pw2"));
    be_lookup("vsk1to");
    EXPECT_EQ(outcome(be_unlock("pw3")), "No.");
    EXPECT_EQ(*be_prepare("vsk1to", 5, "memo"), (Prepared{7, "vsk1to", "abcd", 5, 6, 1, 2, 3000, 9, true}));
    EXPECT_TRUE(be_confirm(7, "pw4"));
    EXPECT_EQ(*be_reveal("pw5"), kWords);
    EXPECT_TRUE(be_change_password("pw6", "pw7"));

    // A request is its name, a number counted up from 1 across all kinds, then the arguments. In
    // the confirmation 6 is the request's number and 7 the payment's.
    EXPECT_THAT(served(), ElementsAre(list_of("create", 1, "pw1"), list_of("restore", 2, "a b", "pw2"),
                                      list_of("lookup", 3, "vsk1to"), list_of("unlock", 4, "pw3"),
                                      list_of("prepare", 5, "vsk1to", 5, "memo"), list_of("confirm", 6, 7, "pw4"),
                                      list_of("reveal", 7, "pw5"), list_of("change_pw", 8, "pw6", "pw7")));
}

TEST_F(Real, AReplyOfTheWrongShapeIsARefusal) {
    // A phrase must be the right number of texts: two words are too few, and 24 numbers have the
    // length but not the type. A refusal must carry text, so "bad" with a 7 isn't understood
    // either.
    const List for_reveal{Value(),
                          "text",
                          ok_value(),
                          ok_value(list_of("too", "few")),
                          ok_value(List(24, 1)),
                          ok_value(prepared_value()),
                          Record{"bad", {7}},
                          Record{"maybe", {kWords}},
                          list_of("pending")};
    // A payment needs an amount above zero, a recipient and a hash. An answer that is valid for
    // another request, such as the words, is refused too.
    const List for_prepare{ok_value(kWords),
                           ok_value(List{}),
                           ok_value(prepared_with(kAmount, -5)),
                           ok_value(prepared_with(kAmount, Value())),
                           ok_value(prepared_with(kAmount, 0)),
                           ok_value(prepared_with(kTo, "")),
                           ok_value(prepared_with(kHash, ""))};
    // The answers are served in order, so this list must follow the order of the calls below:
    // reveals, then prepares, and a last "pending" for the confirmation.
    List all = for_reveal;
    all.insert(all.end(), for_prepare.begin(), for_prepare.end());
    all.push_back(list_of("pending"));
    answer_with(all);

    for (const Value& answer : for_reveal) EXPECT_EQ(outcome(be_reveal("")), kNotUnderstood) << answer;
    for (const Value& answer : for_prepare) EXPECT_EQ(outcome(be_prepare("", 1, "")), kNotUnderstood) << answer;
    EXPECT_EQ(outcome(be_confirm(1, "")), kNotUnderstood);
}

TEST_F(Real, WaitsThirtySecondsOrSixtyToSign) {
    // The "password" is how long the worker takes. It does not reply at the limit, where either outcome is right.
    serve([this](const Value& request) {
        // Each call below passes its seconds as the last argument, which is therefore the last
        // element of the request.
        const double secs = std::stod(request.or_empty<List>().back().or_empty<std::string>());
        clock.advance(secs);
        // Replies to 29.9 and 59.9 but stays silent at 30.001 and 60.001, so the late calls end by
        // the clock and not by an answer.
        if (secs < 30 || (secs > 59 && secs < 60)) post(reply_to(request, bad_value("in time")));
    });
    const std::vector<std::pair<std::function<std::string(std::string)>, double>> calls{
        {[](const auto& secs) { return outcome(be_create(secs)); }, 30},
        {[](const auto& secs) { return outcome(be_restore("", secs)); }, 30},
        {[](const auto& secs) { return outcome(be_unlock(secs)); }, 30},
        {[](const auto& secs) { return outcome(be_prepare("", 1, secs)); }, 30},
        {[](const auto& secs) { return outcome(be_reveal(secs)); }, 30},
        {[](const auto& secs) { return outcome(be_confirm(1, secs)); }, 60},
        {[](const auto& secs) { return outcome(be_change_password("", secs)); }, 60},
    };
    for (const auto& [call, limit] : calls) {
        EXPECT_EQ(call(num_str(limit - 0.1)), "in time");
        EXPECT_EQ(call(num_str(limit + 0.001)), kTimedOut);
    }
}

TEST_F(Real, ADeadWorkerWithAFullChannelOnlyTimesOut) {
    // With the wallet's inbox full the unlock can't even be sent, so the limit has to cover the
    // attempt to send as well as the wait for a reply.
    fill_up({wallet_inbox().channel});
    // More than the channel holds, so the clock moves only if the waiting call takes them in.
    isolate_register({"node", "flood"}, [this](const IsolateStart& /*start*/) {
        // 1100 reports against a capacity of 1024: posting the last ones needs the other side to
        // make room. Only after them does the clock pass the limit of 30 seconds.
        for (int height = 1; height <= 1100; ++height) post(NodeReport{.height = height}.message());
        clock.advance(31);
    });
    thread_spawn({"node", "flood"}, {}, {});
    EXPECT_EQ(outcome(be_unlock(kPassword)), kTimedOut);
    // Some report was taken in during the wait. Which one came last depends on the threads, so no
    // exact height is expected.
    EXPECT_GT(be_network().height, 0);
}

TEST_F(Real, AClosedWindowDoesNotWaitForTheWorker) {
    desktop.open = false;
    // Nothing advances the clock here, so a call that waited for its limit would hang the test.
    EXPECT_FALSE(be_unlock(kPassword));  // with the clock standing still
}

TEST_F(Real, AReplyThatComesTooLateIsNotKept) {
    // The request is swallowed and the time runs out, so request 1 has been given up before its
    // reply is delivered below.
    serve([this](const Value& /*request*/) { clock.advance(31); });
    EXPECT_EQ(outcome(be_reveal("")), kTimedOut);

    // Written backwards so that this literal isn't itself a copy of the text searched for in the
    // process's memory.
    constexpr std::string_view kBackwards = "drow etal a";
    // Kept out of line so that the phrase's temporaries live in a stack frame that has ended
    // before wipe_thread runs and memory is searched.
    [&]() __attribute__((noinline)) {
        deliver(list_of("reply", 1, ok_value(Phrase(24, reversed(kBackwards)))));
    }
    ();
    // A reply to a request nobody waits for must not be stored under its number, where the words
    // would stay behind.
    EXPECT_FALSE(st_has(key::rep[1]));
    wipe_thread();
    if (kHeapIsWiped) {
        EXPECT_EQ(count_in_memory(getpid(), kBackwards), 0);
    }
}

TEST_F(Real, ASlowLookupStillCounts) {
    // 25 calls a tenth of a second apart cover 2.5 seconds and send three requests: an unanswered
    // lookup is repeated about once a second, not at each call.
    for (int tenth = 0; tenth < 25; ++tenth) {
        EXPECT_THAT(be_lookup("vsk1to"), VariantWith<LookupPending>(testing::_));
        clock.advance(0.1);
    }
    EXPECT_THAT(drain(wallet_inbox()), ElementsAre(list_of("lookup", 1, "vsk1to"), list_of("lookup", 2, "vsk1to"),
                                                   list_of("lookup", 3, "vsk1to")));

    // The reply to request 1 counts although 2 and 3 have been sent since. Dropping it would leave
    // a worker that needs over a second without any result.
    deliver(list_of("reply", 1, list_of("verified", "vsk1to", "abcd", "an id")));
    EXPECT_THAT(be_lookup("vsk1to"), VariantWith<LookupVerified>(Field(&LookupVerified::identity, "an id")));
    // A result belongs to its address, so another address starts out pending. A later reply for
    // the first one still replaces what was known of it.
    EXPECT_THAT(be_lookup("vsk1other"), VariantWith<LookupPending>(testing::_));
    deliver(list_of("reply", 2, list_of("failed", "Gone.")));
    EXPECT_THAT(be_lookup("vsk1to"), VariantWith<LookupFailed>(Field(&LookupFailed::message, "Gone.")));
    // A reply of the wrong shape ends as a failure with a message, not as a lookup that stays
    // pending.
    deliver(list_of("reply", 3, ok_value(kWords)));
    EXPECT_THAT(be_lookup("vsk1to"), VariantWith<LookupFailed>(Field(&LookupFailed::message, kNotUnderstood)));
}

// Messages.

TEST_F(Real, BeforeAnyReportEverythingIsEmpty) {
    // Each getter must give a usable default before the first message, as the window may ask at
    // once.
    EXPECT_EQ(be_state(), WalletState::NoWallet);
    EXPECT_EQ(outcome(be_summary()), "locked");
    EXPECT_EQ(be_mining().settings(), (MiningSettings{false, 1, 35, true}));
    EXPECT_EQ(std::tuple(be_network().route, be_network().difficulty), std::tuple("Direct", "0"));
    EXPECT_THAT(be_progress(3), VariantWith<SendNone>(testing::_));
}

TEST_F(Real, StoresEachKindOfMessage) {
    deliver(unlocked_status(700, {list_of("id", "mined", 1, 2, 3, 4, 5, "who", "memo", 1)}));
    // In the peer row the leading "?" is skipped and the 0 reads as false, which gives {"a:1",
    // true, "fp", false, 9}.
    deliver(NodeReport{.height = 5,
                       .mempool = 6,
                       .peers = list_of(list_of("?", "a:1", true, "fp", 0, 9)),
                       .route = "Tor",
                       .audit = list_of(list_of(1, 2, 3)),
                       .hashrate = 100,
                       .blocks_found = 4}
                .message());
    // 4'294'967'295 is the largest unsigned 32-bit number and must pass unchanged; one more is
    // refused in a later test.
    deliver(list_of("trace", list_of(list_of(1, 2, 3, 4'294'967'295, 3))));
    deliver(list_of("progress", 3, list_of("sent", "txid")));

    EXPECT_EQ(std::tuple(be_summary()->unlocked, be_summary()->pending), std::tuple(700, 25));
    EXPECT_THAT(be_history(50), ElementsAre(TxRecord{"id", Direction::Mined, 1, 2, 3, 4, 5, "who", "memo", true}));
    EXPECT_EQ(be_export_bundle(), "vskkey1scripted");
    const NetStatus net = be_network();
    EXPECT_THAT(net.peers, ElementsAre(PeerRow{"a:1", true, "fp", false, 9}));
    EXPECT_EQ(std::tuple(net.height, net.mempool, net.route, net.seeds_verified), std::tuple(5, 6, "Tor", true));
    EXPECT_THAT(be_audit(), ElementsAre(AuditRow{1, 2, 3}));
    EXPECT_THAT(be_mining().trace, ElementsAre(WalkStep{1, 2, 3, 4'294'967'295, 3}));
    EXPECT_EQ(be_mining().blocks_found, 4);
    EXPECT_EQ(std::get<SendSent>(be_progress(3)).txid, "txid");
}

TEST_F(Real, SmoothsTheHashrateAndLetsItReachZero) {
    for (const int rate : {100, 200}) deliver(NodeReport{.hashrate = rate}.message());
    // Each report moves the shown rate three tenths of the way to the new one: 0 to 30 after 100,
    // then 30 + 0.3 * 170 = 81 after 200.
    EXPECT_DOUBLE_EQ(be_mining().hashrate, 81);
    // Thirty zeros alone would leave 81 * 0.7^30, about 0.002. The exact 0 expected below needs
    // small remainders to be cut off.
    for (int i = 0; i < 30; ++i) deliver(NodeReport{}.message());
    EXPECT_EQ(be_mining().hashrate, 0);
}

TEST_F(Real, TakesAtMost128MessagesAFrame) {
    for (int height = 1; height <= 200; ++height) post(NodeReport{.height = height}.message());
    be_tick();
    // The heights rise by one a message, so the height also counts the messages taken: 128 in the
    // first frame, the other 72 in the second.
    EXPECT_EQ(be_network().height, 128);
    be_tick();
    EXPECT_EQ(be_network().height, 200);
}

TEST_F(Real, WorksOutTheSyncFromThreeHeights) {
    struct Case {
        bool peers;
        int height;
        int best;
        std::tuple<SyncKind, int, int> expected;
    };
    deliver(unlocked_status());  // scanned up to 100
    // The node's height, the best height known and the wallet's scanned 100 decide together. At
    // 110 of 120 the node is behind and its height is shown; at 120 of 120 the wallet is, so 100
    // is shown. A best of 90 below the node's own 100 counts as 100. With no peers and a height of
    // 0 it is still connecting.
    for (const auto& [peers, height, best, expected] : {Case{false, 0, 50, {SyncKind::Connecting, 0, 0}},
                                                        {true, 0, 0, {SyncKind::Synced, 0, 0}},
                                                        {false, 110, 120, {SyncKind::Syncing, 110, 120}},
                                                        {false, 120, 120, {SyncKind::Syncing, 100, 120}},
                                                        {false, 100, 90, {SyncKind::Synced, 100, 100}}}) {
        deliver(NodeReport{.height = height, .best = best, .peers = List(peers ? 1 : 0, List{})}.message());
        const Summary summary = *be_summary();
        EXPECT_EQ(std::tuple(summary.sync_kind, summary.sync_height, summary.sync_target), expected);
    }
}

TEST_F(Real, PutsPendingTransactionsFirstAndThenTheNewest) {
    // A height of -1 marks a pending transaction, which comes before height 9. The rows "c" and
    // "d" share height 5 and keep the order they were reported in.
    deliver(unlocked_status(0, {history_row("c", 5), history_row("a", -1), history_row("b", 9), history_row("d", 5)}));
    std::string order;
    for (const TxRecord& tx : be_history(50)) order += tx.txid;
    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(be_history(2).size(), 2U);
}

TEST_F(Real, IgnoresAMessageThatCannotBeRight) {
    // Sets a known state, locked and at height 7, that any message wrongly accepted below would
    // change.
    deliver(kLockedStatus);
    deliver(NodeReport{.height = 7}.message());
    // Amounts must be whole, not negative and within range, and true doesn't pass for a number. A
    // nil payment number must not be read as 0, which is the number asked for below.
    const List nonsense{Value(),
                        5,
                        "wallet_status",
                        List{},
                        list_of("gossip"),
                        list_of("wallet_status"),
                        list_of("wallet_status", "open"),
                        list_of("wallet_status", 1),
                        unlocked_status("lots"),
                        unlocked_status(-1),
                        unlocked_status(0.5),
                        unlocked_status(1e300),
                        unlocked_status(std::nan("")),
                        NodeReport{.height = true}.message(),
                        NodeReport{.peers = 3}.message(),
                        NodeReport{.hashrate = -1}.message(),
                        list_of("progress", 0, list_of("sent", 5)),
                        list_of("progress", Value(), list_of("signing"))};
    for (const Value& message : nonsense) {
        // A bad message is dropped whole: the report with wrong peers carries another height too,
        // and that must not replace the 7.
        deliver(message);
        EXPECT_EQ(be_state(), WalletState::Locked) << message;
        EXPECT_EQ(be_network().height, 7) << message;
        EXPECT_THAT(be_progress(0), VariantWith<SendNone>(testing::_)) << message;
    }
}

TEST_F(Real, FillsInWhatIsMissingAndDropsOnlyTheUnsoundRows) {
    // The missing amount doesn't spoil the status, and "bare" is kept with defaults for the rest.
    // The other rows go one by one: not a list, a negative number, an unknown direction, and "Out"
    // with a capital.
    deliver(unlocked_status(Value(), {"no row", list_of("bare"), list_of("a", "in", -5), list_of("b", "in", 1, 0, -2),
                                      list_of("c", "sideways"), list_of("d", "Out")}));
    EXPECT_THAT(be_history(50), ElementsAre(TxRecord{.txid = "bare"}));
    deliver(list_of("node_status", 3));
    EXPECT_EQ(std::tuple(be_network().height, be_network().route, be_network().difficulty),
              std::tuple(3, "Direct", "0"));
    // The first row fails on its last field, where 3 was accepted earlier and 4 is not; the second
    // is one past 32 bits. The short third row is filled up with defaults.
    deliver(list_of("trace", list_of(list_of(1, 2, 3, 4, 4), list_of(4'294'967'296), list_of(9))));
    EXPECT_THAT(be_mining().trace, ElementsAre(WalkStep{.x = 9}));
}

TEST_F(Real, ReadsAnyDifficultyAndSeedsFlagAndKeepsTheRestOfTheNodesReport) {
    struct Case {
        Value difficulty;
        Value seeds;
        std::string_view read;
        bool verified;
    };
    std::int64_t height = 0;
    // Difficulty is kept as text if it is digits only, leading zeros included. A missing one reads
    // "0", anything else "". Of the seeds flags, 1 and true count as verified. The rising height
    // shows that an odd value in either field doesn't cost the rest of the report.
    for (const auto& [difficulty, seeds, read, verified] : {Case{"12", 1, "12", true},
                                                            {"", -1, "", false},
                                                            {"1e9", 1.5, "", false},
                                                            {" 12", 2, "", false},
                                                            {12, true, "", true},
                                                            {Value(), "1", "0", false},
                                                            {list_of("12"), list_of(1), "", false},
                                                            {"0012", false, "0012", false}}) {
        deliver(NodeReport{.height = ++height, .difficulty = difficulty, .seeds = seeds}.message());
        const NetStatus net = be_network();
        EXPECT_EQ(std::tuple(net.height, net.difficulty, be_mining().difficulty, net.seeds_verified),
                  std::tuple(height, read, read, verified))
            << difficulty << " " << seeds;
    }
}

TEST_F(Real, PrintsAFatalErrorWhateverItHolds) {
    // Text is printed bare and other values in written form. Nil prints as nothing by itself but
    // as "nil" inside a list.
    for (const auto& [text, printed] :
         {std::pair<Value, std::string_view>{"disk on fire", "disk on fire"},
          {Value(), ""},
          {-1.5, "-1.5"},
          {list_of("disk", true, Record{"full", {List{}, Value()}}), "[disk, true, full([], nil)]"}}) {
        const Value message = list_of("fatal", text);
        EXPECT_EQ(printed_by([&] { deliver(message); }), concat("vesk-wallet: ", printed, "\n"));
        EXPECT_EQ(st_get(key::fatal), printed);
    }
}

// Locking.

TEST_F(Real, ALockHoldsAgainstAStaleReport) {
    deliver(unlocked_status(1, {history_row("a", 1)}));
    be_lock();
    EXPECT_THAT(drain(wallet_inbox()), ElementsAre(list_of("lock")));
    // Such a report may have been on its way when the lock was asked for. Believing it would show
    // the wallet open again, so it is ignored until the worker confirms the lock.
    deliver(unlocked_status(1, {history_row("a", 1)}));
    EXPECT_EQ(be_state(), WalletState::Locked);
    EXPECT_THAT(be_history(50), IsEmpty());
    EXPECT_EQ(be_export_bundle(), "");

    // The locked status is that confirmation. From then on an unlocked report is taken as new.
    deliver(kLockedStatus);
    deliver(unlocked_status());
    EXPECT_EQ(be_state(), WalletState::Unlocked);
}

TEST_F(Real, ALockThatMeetsAFullChannelIsSentOnceThereIsRoom) {
    fill_up({wallet_inbox().channel});
    // There is no room for the lock now or at the next tick, so it must be remembered.
    be_lock();
    be_tick();
    drain(wallet_inbox());
    // The first tick with room sends the lock, and the second must not send it again.
    be_tick();
    be_tick();
    EXPECT_THAT(drain(wallet_inbox()), ElementsAre(list_of("lock")));
}

TEST_F(Real, ALockGoesOutBeforeAnyLaterRequest) {
    const auto lock_with_no_room = [this] {
        fill_up({wallet_inbox().channel});
        be_lock();
        drain(wallet_inbox());
    };
    lock_with_no_room();
    // No tick comes between, so the lookup itself has to send the waiting lock first. Sent later,
    // a lock could close a wallet that the unlock below had just opened.
    be_lookup("vsk1to");
    EXPECT_THAT(drain(wallet_inbox()), ElementsAre(list_of("lock"), list_of("lookup", 1, "vsk1to")));

    lock_with_no_room();
    serve([this](const Value& request) { post(reply_to(request, ok_value())); });
    EXPECT_TRUE(be_unlock("pw"));
    EXPECT_THAT(served(), ElementsAre(list_of("lock"), list_of("unlock", 2, "pw")));
}

TEST_F(Real, OnlyASuccessfulUnlockOpensTheWallet) {
    // This worker never owns up to the lock, and reports "unlocked" around every reply.
    serve([this](const Value& request) {
        post(unlocked_status());
        // Element 2 is the password, after the name and the number. A lock request gets no reply,
        // just another unlocked report.
        if (request[0] == Value("unlock"))
            post(reply_to(request, request[2] == Value("right") ? ok_value() : bad_value("No.")));
    });
    deliver(unlocked_status());
    be_lock();
    EXPECT_FALSE(be_unlock("wrong"));
    EXPECT_EQ(be_state(), WalletState::Locked);
    // A refused unlock must leave the lock in force, so this report is still ignored.
    deliver(unlocked_status());
    EXPECT_EQ(be_state(), WalletState::Locked);

    // The successful reply lifts the hold by itself, without any locked status, and later reports
    // count again.
    EXPECT_TRUE(be_unlock("right"));
    EXPECT_EQ(be_state(), WalletState::Unlocked);
    deliver(unlocked_status(42));
    EXPECT_EQ(be_summary()->unlocked, 42);
}

// Mining.

TEST_F(Real, TheMinerPoolOnlyGrowsUpToOneForEachProcessor) {
    const auto started = [this](MiningSettings settings, int expected) {
        be_set_mining(settings);
        for (int i = 0; i < expected; ++i) {
            // Waits for a miner to start and report its arguments. Miners may start in any order,
            // so the index is read from the miner and used to find its channel in the node's list.
            const Value miner = chan_recv(miner_starts.recv).value_or(Value());
            const auto index = static_cast<std::size_t>(miner[0][0].or_empty<double>());
            const RecvEnd inbox{node[0][4][index].or_empty<SendEnd>().channel};
            EXPECT_EQ(miner, list_of(list_of(index, inbox, wallet[0][3], wallet[0][2]), List{}));
        }
    };
    started({.enabled = false, .threads = 4}, 0);
    started({.enabled = true, .threads = 1}, 1);
    // One miner is running already and the total stops at the number of processors, so 1000
    // threads add thread_cpus() - 1.
    started({.enabled = true, .threads = 1000}, thread_cpus() - 1);
    started({.enabled = true, .threads = 2}, 0);
    // The calls that expect no miner receive nothing and so prove nothing themselves. A start too
    // many would be found here, once the threads have stopped.
    isolates_stop();
    EXPECT_THAT(drain(miner_starts.recv), IsEmpty());
}

TEST_F(Real, MiningPausesOnBatteryOrInUse) {
    const auto after = [this](double secs) {
        clock.advance(secs);
        be_tick();
        return list_of(be_mining().paused_reason, drain(node_inbox()));
    };
    const auto told = [](int active, int pause) { return list_of(list_of("mining_cfg", active, 1, 50, pause)); };

    be_set_mining({true, 1, 50, true});
    desktop.idle = 59;
    // Idle for 59 seconds counts as in use, but one second after the start the desktop hasn't been
    // looked at again. It is after two seconds, so the pause shows in the next step.
    EXPECT_EQ(after(1), list_of("", told(1, 1)));
    EXPECT_EQ(after(1), list_of("You're using the computer", told(0, 1)));
    // Nothing has changed, so the node is told nothing.
    EXPECT_EQ(after(2), list_of("You're using the computer", List{}));
    // 60 seconds without input is the first value that counts as away.
    desktop.idle = 60;
    EXPECT_EQ(after(2), list_of("", told(1, 1)));
    desktop.idle = 0;
    // Both reasons to pause hold now, and the battery is the one shown.
    desktop.battery = true;
    EXPECT_EQ(after(2), list_of("On battery", told(0, 1)));

    // The battery and the user are still as before, so mining resumes because the last setting is
    // off.
    be_set_mining({true, 1, 50, false});
    drain(node_inbox());
    EXPECT_EQ(after(2), list_of("", told(1, 0)));
}

TEST_F(Real, TheLatestMiningSettingsReachABusyNode) {
    fill_up({node_inbox().channel});
    be_set_mining({true, 1, 90, true});
    be_set_mining({false, 1, 20, true});
    // Both settings met a full channel. Only the later one may be sent, and just once although two
    // ticks follow.
    drain(node_inbox());
    be_tick();
    be_tick();
    EXPECT_THAT(drain(node_inbox()), ElementsAre(list_of("mining_cfg", 0, 1, 20, 1)));
}

}  // namespace
}  // namespace vesk
