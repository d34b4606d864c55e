/*
 * Draws the mining section from one cached record and passes the user's changes on to the backend.
 * Each frame takes a hashrate sample if one is due, then draws the miner card, which answers the
 * wanted settings. Only if these differ from the record are they sent, and the cache is then
 * refilled from the backend. The output card charts the samples gathered so far, and the walk card
 * shows the torus while the miner is enabled.
 */
#include "screens/sections/mining.hpp"

#include "backend/backend.hpp"
#include "backend/cache.hpp"
#include "core/format.hpp"
#include "screens/sections/mining_parts.hpp"
#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/layout.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"
#include "widgets/controls.hpp"
#include "widgets/torus.hpp"

namespace vesk {
namespace key {
/// Hashrate samples, oldest first. They are taken only while the section is shown.
constexpr Key<std::vector<double>> m_rates{"m_rates"};
// Starts below zero by more than one sampling interval, so a clock that begins at 0 finds a sample
// due at once.
constexpr Key<double> m_last_sample{"m_last_sample", -10};
}  // namespace key

namespace {

// Together with kChartSlots this sets the time the chart spans: 80 samples * 0.25 s = 20 s, which
// is also what the chart's caption says. Change all three together.
constexpr double kSampleSecs = 0.25;
constexpr Colour kWalkPlate{0x010102};
constexpr Font kRegisterFont{F_MONO, 20};

void sample_hashrate(double hashrate) {
    auto& rates = st_edit(key::m_rates);
    // An empty history takes a sample whatever the clock says.
    if (u_now() - st_get(key::m_last_sample) <= kSampleSecs && !rates.empty()) return;
    st_set(key::m_last_sample, u_now());
    rates.push_back(hashrate);
    // At most one sample is added per call, so dropping one is enough to keep the limit.
    if (rates.size() > kChartSlots) rates.erase(rates.begin());
}

/// The status word, and the line under it.
std::pair<std::string_view, std::string> status_of(const Mining& mining) {
    // Tested before the pause reason, so a reason still in the record does not make a stopped
    // miner look paused.
    if (!mining.enabled) return {"STOPPED", "Toggle to mine in the background"};
    if (!mining.paused_reason.empty()) return {"PAUSED", mining.paused_reason};
    return {"MINING", concat(num_str(mining.threads), mining.threads == 1 ? " thread · " : " threads · ",
                             num_str(mining.intensity), " % duty")};
}

int threads_control(Rect box, const Mining& mining) {
    label(box.at(0, 104), "Threads", C_TEXT_DIM);
    t_text({F_UI, 15}, box.at(220, 138), "of " + num_str(mining.max_threads), C_TEXT_FAINT);
    // The stepper answers a value only when it is used, otherwise the current count stands. The
    // upper limit is at least 1, so the range stays valid even if max_threads is 0.
    return stepper(box.at(0, 114), mining.threads, 1, std::max(1, mining.max_threads), C_YELLOW)
        .value_or(mining.threads);
}

int intensity_control(Rect box, int intensity) {
    // A double, so that the division below keeps its fraction. The slider works from 0 to 1, where
    // 0 stands for kMinIntensity and 1 for kMaxIntensity.
    constexpr double kRange = kMaxIntensity - kMinIntensity;
    label(box.at(0, 190), "Intensity", C_TEXT_DIM);
    t_right({F_MONO, 24}, box.from_right(0, 192), num_str(intensity) + " %", C_TEXT_STRONG);
    const auto dragged = slider("mining.intensity", box.row(204, 20), (intensity - kMinIntensity) / kRange, C_YELLOW);
    t_text({F_UI, 14}, box.at(0, 248), "Gentle", C_TEXT_FAINT);
    t_right({F_UI, 14}, box.from_right(0, 248), "Full speed", C_TEXT_FAINT);
    return dragged ? static_cast<int>(nearest(kMinIntensity + kRange * *dragged)) : intensity;
}

/// Answers the settings as the user wants them after this frame.
MiningSettings miner_card(Rect card, const Mining& mining) {
    const Rect box = panel(card, "MINER", C_YELLOW);
    // Starts from the current settings and changes only what a control reports, so an untouched
    // card answers exactly what the record holds and mining_draw sends nothing.
    MiningSettings wanted = mining.settings();
    if (big_switch(box.part(0, 8, 128, 56), mining.enabled)) wanted.enabled = !wanted.enabled;

    const auto [word, detail] = status_of(mining);
    t_text({F_HEAD, 20}, box.at(148, 34), word, mining.enabled ? lift(C_YELLOW, 0.2) : C_TEXT_DIM);
    t_text({F_UI, 15}, box.at(148, 56), detail, C_TEXT_DIM);

    wanted.threads = threads_control(box, mining);
    wanted.intensity = intensity_control(box, mining.intensity);
    if (toggle(box.at(0, 274), mining.pause_when_busy, "Pause while I'm using the computer", C_YELLOW)) {
        wanted.pause_when_busy = !wanted.pause_when_busy;
    }
    return wanted;
}

void statistic(Rect cell, std::string_view caption, std::string_view value) {
    label(cell.at(0, 6), caption, C_TEXT_DIM);
    // Longer values get smaller type to fit the cell. The size is in bytes: "1234.56 H/s" has 11
    // and is set in 26, and the "≈" of an estimate counts as three.
    t_text({F_MONO, value.size() > 10 ? 26.0 : 30.0}, cell.at(0, 38), value, C_TEXT_STRONG);
}

std::string expected_block(const Mining& mining) {
    // The difficulty is text and may not parse. Divided by hashes per second it gives seconds:
    // 120000 at 400 H/s is 300 s. Without a number or a positive hashrate a dash is shown, which
    // also avoids dividing by zero.
    const std::optional<double> difficulty = to_number(mining.difficulty);
    return difficulty && mining.hashrate > 0 ? "≈ " + duration(*difficulty / mining.hashrate) : "-";
}

void output_card(Rect card, const Mining& mining) {
    const Rect box = panel(card, "OUTPUT", C_YELLOW);
    // Two columns of cells 64 high, starting at 8. The second row ends at 136, just above the
    // chart at 144.
    const auto cell = [box](int column, int row) { return box.row(8 + 64 * row, 64).column(column, 2, 16); };
    statistic(cell(0, 0), "Hashrate", num_str(nearest(mining.hashrate * 100) / 100) + " H/s");
    statistic(cell(1, 0), "Blocks found", num_str(mining.blocks_found));
    statistic(cell(0, 1), "Difficulty", thousands(mining.difficulty));
    statistic(cell(1, 1), "Expected block", expected_block(mining));
    sparkline(box.row(144, std::max(24.0, box.h - 144)), st_get(key::m_rates), C_YELLOW);
}

void registers(Point end, const WalkStep& step) {
    // The point is a copy and moves down 22 for each register, which leaves it on the line for the
    // twist.
    for (const auto& [name, word] : {std::pair{"x", step.x}, {"y", step.y}, {"z", step.z}, {"w", step.w}}) {
        t_right(kRegisterFont, end.moved(-92, 0), name, C_TEXT_FAINT);
        t_right(kRegisterFont, end, hex8(word), C_TEXT);
        end.y += 22;
    }
    t_right(kRegisterFont, end, concat("twist ", num_str(step.twist), "  ·  vertex V", num_str(step.vertex())),
            twist_color(step.twist, step.w));
}

void legend(Point pen) {
    label(pen, "Twist", C_TEXT_FAINT);
    pen.x += 56;
    for (std::uint32_t twist = 0; twist < 4; ++twist) {
        // Two swatches for each twist, because the colour also depends on w: one at w = 0 and one
        // at the middle of the 32-bit range.
        fill({pen.x, pen.y - 9, 9, 9}, twist_color(twist, 0));
        fill({pen.x + 12, pen.y - 9, 9, 9}, twist_color(twist, 1U << 31));
        pen.x += 38 + nearest(t_text({F_MONO, 18}, pen.moved(26, 1), num_str(twist), C_TEXT_DIM));
    }
    label(pen.moved(10, 0), "· trails = latest steps", C_TEXT_FAINT);
}

void walk_card(Rect card, bool running) {
    const Rect box = panel(card, "", C_YELLOW);
    fill(card.inset(4), kWalkPlate);
    panel_title(card, "VORTAMESH", C_YELLOW);  // after the plate, which would cut the feet off its letters
    // Done before the drawing and before the head is read below, so a stopped miner does not go on
    // showing its last walk.
    if (!running) tz_clear(key::tz);
    tz_draw(key::tz, card.inset(4), u_now(), {.live = running, .dense = true});

    label(box.at(0, 8), "4-torus walk · Clifford embedding in S3", C_TEXT_DIM);
    label(box.at(0, 28), "rotating in the xw and yz planes", C_TEXT_FAINT);
    if (const auto& step = tz_head(key::tz)) registers(box.from_right(0, 16), *step);
    if (!running) t_center({F_HEAD, 16}, card.row(std::floor(card.h / 2) - 10, 20), "MINER STOPPED", C_TEXT_DIM);
    legend(box.at(0, box.h + 4));
}

}  // namespace

void mining_draw(Rect area) {
    // A copy: the whole frame shows this record, and a changed one from the next frame on.
    const std::optional<Mining> mining = st_get(key::d_mining);
    // Until the backend's first record is cached, nothing is drawn and no sample is taken.
    if (!mining) return;
    sample_hashrate(mining->hashrate);

    const auto [left, right] = area.split_left(380, kColumnGap);
    const auto [top, bottom] = left.split_top(352, kRowGap);
    if (const MiningSettings wanted = miner_card(top, *mining); wanted != mining->settings()) {
        be_set_mining(wanted);
        // Reads the settings back instead of storing the wanted ones, so the next frame shows what
        // the backend reports.
        st_set(key::d_mining, be_mining());
    }
    output_card(bottom, *mining);
    walk_card(right, mining->enabled);
}

}  // namespace vesk
