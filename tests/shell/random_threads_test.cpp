// A user who does anything, and workers that say anything. The sanitizers are the other half of this test.

#include <random>
#include <set>

#include "backend/cache.hpp"
#include "core/demo.hpp"
#include "screens/section.hpp"
#include "screens/wallet/send_flow.hpp"
#include "support/scripted.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace {

// Random choices from a fixed seed, so that the same calls give the same run again.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // From 0 to limit - 1. The limit must not be 0, as it is a divisor.
    int below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
    bool one_in(std::size_t chances) { return below(chances) == 0; }
    // The choices must not be empty. The caller builds them all before one is picked, so a choice
    // that itself draws from the dice uses up draws even when it loses.
    template <class T>
    T any_of(const std::vector<T>& choices) {
        return choices[below(choices.size())];
    }

    std::string bytes() {
        // From empty to far longer than a field would expect. The bytes can have any value,
        // including zero and broken UTF-8.
        std::string text(any_of<std::size_t>({0, 1, 7, 64, 3000}), '\0');
        for (char& byte : text) byte = static_cast<char>(engine_());
        return text;
    }

    Value junk() {
        // Values at the borders of number types, such as 2^32, 2^53 and not-a-number, beside wrong
        // kinds, empty containers and a number of 400 digits.
        return any_of<Value>({Value(), true, -1, 0, 0.5, 3, 4'294'967'296, 0x1p53, 1e300, std::nan(""), bytes(), List{},
                              std::string(400, '9'), list_of(List{}, 1), Record{"ok", {}}, SendEnd{}});
    }

    /// The value, with now and then a part swapped for junk or a list cut short.
    Value garbled(const Value& value) {
        // The chance is taken anew at each level, so a message with many parts is damaged more
        // often than a short one.
        if (one_in(25)) return junk();
        if (const auto* record = value.as<Record>())
            return Record{record->name, garbled(record->fields).or_empty<List>()};
        if (value.as<List>() == nullptr) return value;
        List list;
        for (const Value& element : *value.as<List>()) list.push_back(garbled(element));
        // The new length is from 0 to the present one. The + 1 also keeps the divisor above 0 for
        // an empty list.
        if (one_in(25)) list.resize(below(list.size() + 1));
        return list;
    }

private:
    std::mt19937 engine_;
};

// A well-shaped message of one of four kinds, with lists that may be empty. Damage is left to
// `garbled`, so that many messages get past the first checks.
Value sound_message(Dice& dice) {
    const List peers(dice.below(12), list_of(0, "192.0.2.1:1", 1, "id", 1, 5));
    return dice.any_of<Value>({
        unlocked_status(500'000'000, List(dice.below(9), history_row("txid", dice.below(9) - 1))),
        NodeReport{.peers = peers, .audit = List(dice.below(9), list_of(1, 2, 3)), .hashrate = 5}.message(),
        list_of("trace", List(7, list_of(dice.below(1 << 30), 2, 3, 4'000'000'000, 1))),
        list_of("progress", 1, list_of(dice.any_of<Value>({"signing", "sent", "failed"}), dice.bytes())),
    });
}

Value sound_answer(const Value& request) {
    // The answer repeats the address of the request, as does the prepared payment below.
    if (request[0] == Value("lookup")) return list_of("verified", request[2], "abcd", "id");
    if (request[0] == Value("prepare"))
        return ok_value(Record{"Prepared", {1, request[2], "ab", request[3], 1, 2, 3, 4, 5, 1}});
    return ok_value(Phrase(MOCK_WORDS.begin(), MOCK_WORDS.end()));
}

class RandomRun : public ScriptedTest {
protected:
    void act() {
        // Starts at -50 on both axes, so some points lie outside the window.
        const Point anywhere{1.0 * dice.below(1300) - 50, 1.0 * dice.below(880) - 50};
        switch (dice.below(12)) {
        case 0:
        case 1: click(anywhere); break;
        // The end is the start with its coordinates swapped, so (900, 40) is dragged to (40, 900).
        case 2: drag(anywhere, {anywhere.y, anywhere.x}); break;
        case 3: wheel(anywhere, dice.below(41) - 20); break;
        case 4: press(static_cast<KeyName>(dice.below(KEY_NAMES.size())), {!dice.one_in(4), dice.one_in(4)}); break;
        case 5:
            type(dice.any_of<std::string>({"\n", "\t", "\n\n", "1.5", "word ", "≈", std::string(kPassword)}));
            break;
        case 6: paste(dice.bytes()); break;
        case 7: backspace(); break;
        case 8: resize(); break;
        // A payment starts in about 1 of 48 actions, some 40 times in a run. The other times the
        // clock jumps, by up to 61 seconds.
        case 9: dice.one_in(4) ? start_a_payment() : clock.advance(dice.any_of<double>({0.3, 2, 61})); break;
        // Two of the twelve cases end here. The wallet vanishes in 1 of 360 actions, or five or
        // six times in 2000.
        default: post(dice.one_in(60) ? list_of("wallet_status", "nowallet") : dice.garbled(sound_message(dice)));
        }
        frame();
    }

    void resize() {
        // Two of three resizes go back to the usual size, so that the run doesn't stay in a window
        // too small to use.
        const bool usual = !dice.one_in(3);
        const std::vector sizes{1, 2, 100, 233, 500, 1400};
        canvas_resize(usual ? kWindowWidth : dice.any_of(sizes), usual ? kWindowHeight : dice.any_of(sizes));
    }

    /// Chance alone would seldom get past compose.
    void start_a_payment() {
        ctrl(KeyName::Digit2);
        tf_set(kRecipientField, MOCK_PAYEE);
        tf_set(kAmountField, "1");
        frame();
        type("\n\n");
    }

    Dice dice{20'261'226};
};

TEST_F(RandomRun, NothingBreaks) {
    start_real_unlocked();
    // The answers have dice of their own, so that they neither share state with the user's dice
    // nor shift their sequence. The pointer lets a lambda that isn't mutable roll them.
    serve([this, own_dice = std::make_shared<Dice>(7)](const Value& request) {
        if (request[0] == Value("lock")) return post(kLockedStatus);
        // The password isn't looked at: any unlock request succeeds, and then gets a reply as
        // well.
        if (request[0] == Value("unlock")) post(unlocked_status());
        post(reply_to(request, own_dice->garbled(sound_answer(request))));
    });

    std::set<Section> sections;
    std::set<SendPhase> phases;
    std::set<WalletState> states;
    for (int action = 0; action < 2000; ++action) {
        act();
        sections.insert(section());
        phases.insert(send_phase());
        states.insert(st_get(key::d_state));
        // Past compose there must be a prepared payment, whatever the workers sent.
        ASSERT_TRUE(send_phase() == SendPhase::Compose || st_get(key::send_p));
        // The limit must hold even after a paste of 3000 bytes.
        ASSERT_LE(text_get().size(), tf_max(FieldKind::Text));
    }
    // Guards the test itself: a run that never left one screen would prove little. It must have
    // met seven sections, four payment phases and three wallet states.
    EXPECT_EQ(std::tuple(sections.size(), phases.size(), states.size()), std::tuple(7U, 4U, 3U));
}

}  // namespace
}  // namespace vesk
