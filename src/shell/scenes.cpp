/*
 * Brings the demo to a named screen without a user. shot_scene() runs once before the first frame,
 * and either fills an onboarding form or creates a wallet and stages a screen on it.
 * shot_advance() then runs on every pass and carries the "send-" scenes beyond the filled form,
 * while shot_settle_secs() tells the loop how long to wait before it saves the picture.
 */
#include "shell/scenes.hpp"

#include "backend/backend.hpp"
#include "core/demo.hpp"
#include "core/format.hpp"
#include "core/settings.hpp"
#include "screens/onboarding/onboarding.hpp"
#include "screens/onboarding/unlock.hpp"
#include "screens/section.hpp"
#include "screens/sections/security.hpp"
#include "screens/wallet/send_flow.hpp"
#include "ui/input.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace key {
constexpr Key<bool> shot_step{"shot_step"};
}

namespace {

constexpr std::string_view kAmount = "12.5";
constexpr std::string_view kMemo = "invoice 2291";

void stage_backup_check(const Phrase& words, bool verifying) {
    ob_created(words);
    // Fixes which words are asked, so that the answer typed below fits the first question.
    ob_set_asked(kUsualAskedWords);
    if (!verifying) return;
    ob_go(OnboardStep::Verify);
    tf_set(answer_field(0), MOCK_WORDS[kUsualAskedWords[0]]);
}

void stage_lock_screen() {
    be_lock();
    tf_set(kUnlockField, "badsecret");
    st_set(key::unlock_err, std::string(WRONG_PASSWORD));
}

void stage_section(std::string_view scene) {
    for (std::size_t i = 0; i < SECTIONS.size(); ++i) {
        // The index doubles as the Section value, so SECTIONS must keep the order of the enum. A
        // name with a suffix, such as "send-sent", is left to the prefix tests below.
        if (scene == str_lower(SECTIONS[i])) set_section(static_cast<Section>(i));
    }
    if (scene.starts_with("send")) {
        set_section(Section::Send);
        tf_set(kRecipientField, MOCK_PAYEE);
        tf_set(kAmountField, kAmount);
        tf_set(kMemoField, kMemo);
    }
    if (scene.starts_with("security")) set_section(Section::Security);
    if (scene == "security-revealed") {
        if (const auto words = be_reveal(SHOT_PW)) sec_on_revealed(*words);
    }
}

void stage_with_wallet(std::string_view scene, const Phrase& words) {
    if (scene == "words" || scene == "verify") {
        stage_backup_check(words, scene == "verify");
    } else if (scene == "unlock") {
        stage_lock_screen();
    } else {
        stage_section(scene);
    }
}

}  // namespace

void shot_scene(std::string_view scene) {
    st_set(key::shot, true);
    if (scene == "create") {
        ob_go(OnboardStep::Password);
        tf_set(kNewPasswordField, "amber kittens rooftop 71");
    } else if (scene == "restore") {
        ob_go(OnboardStep::Restore);
        for (const std::size_t i : {0, 1}) tf_set(restore_field(i), MOCK_WORDS[i]);
    } else if (scene != "onboarding") {
        if (const auto words = be_create(SHOT_PW)) stage_with_wallet(scene, *words);
    }
}

void shot_advance(std::string_view scene, double elapsed) {
    // Plain "send" has no dash and stays on the filled form.
    if (st_get(key::shot_step) || !scene.starts_with("send-") || elapsed <= 1.4) return;
    // Marked before the payment is prepared, so a failure is not tried again on every pass.
    st_set(key::shot_step, true);

    const auto payment = be_prepare(tf_get(kRecipientField), parse_vsk(kAmount).value_or(0), kMemo);
    if (!payment) return;
    send_prepared(*payment);
    if (scene == "send-authorize") {
        send_go(SendPhase::Authorize);
        tf_set(kSendPasswordField, "amber-kittens");
    }
    // Confirming takes the password that shot_scene() created the wallet with.
    if (scene == "send-sent" && be_confirm(payment->id, SHOT_PW)) send_signed();
}

double shot_settle_secs(std::string_view scene) {
    // Counted from the start of the loop: the payment is prepared after 1.4 s, which leaves about
    // 2.2 s for the rest.
    if (scene == "send-sent") return 3.6;
    return scene.starts_with("send") || scene == "mining" || scene == "onboarding" ? 2 : 0.6;
}

}  // namespace vesk
