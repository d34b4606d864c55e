/*
 * Draws the network section: a row of five status tiles on top, the peers card below it on the
 * left and the supply audit on the right. All but the audit comes from the one cached network
 * status, which is only read here. The peer list goes through the shared scrolling list, which
 * calls back for each row it draws, and its scroll position is the only state this code names.
 */
#include "screens/sections/network.hpp"

#include "backend/cache.hpp"
#include "core/format.hpp"
#include "ui/draw.hpp"
#include "ui/icons.hpp"
#include "ui/input.hpp"
#include "ui/layout.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"
#include "widgets/scroll_list.hpp"

namespace vesk {
namespace key {
constexpr Key<double> n_scroll{"n_scroll"};
}

namespace {

// The height of one peer row. The list needs it for its layout, and the text for an empty list
// uses it too.
constexpr double kPeerPitch = 60;

/// A figure, or a word after an icon.
struct TileLook {
    Colour text = C_TEXT_STRONG;
    // None also selects the layout: status_tile then sets the value as a figure.
    Icon icon = Icon::None;
    Colour icon_colour;
    Colour corners = C_INDIGO;
};

void status_tile(Rect box, std::string_view caption, std::string_view value, const TileLook& look = {}) {
    plate(box, C_PANEL, C_LINE_SOFT);
    brackets(box, 6, look.corners);
    label(box.at(16, 26), caption, C_TEXT_DIM);
    icon_draw(look.icon, box.at(16, 54), look.icon_colour);

    // Figures get large monospaced type from the left margin. Words get smaller type and start at
    // 40, to the right of the icon.
    const bool figure = look.icon == Icon::None;
    const Font font = figure ? Font{F_MONO, 30} : Font{F_UI, 20};
    const double left = figure ? 16 : 40;
    // Cut to fit with 12 kept free on the right, because a value such as the route can be longer
    // than the tile.
    t_text(font, box.at(left, 62), t_fit(font, box.w - left - 12, value), look.text);
}

void status_tiles(Rect row, const NetStatus& net) {
    const auto place = [row](int index) { return row.column(index, 5, 16); };
    status_tile(place(0), "Height", num_str(net.height));
    status_tile(place(1), "Difficulty", thousands(net.difficulty));
    status_tile(place(2), "Mempool", num_str(net.mempool) + " tx");
    // The lock is drawn for either route, and the colours alone set Tor apart: violet over Tor,
    // green otherwise.
    status_tile(place(3), "Route", net.route,
                net.over_tor() ? TileLook{lift(C_VIOLET, 0.3), Icon::Lock, C_VIOLET}
                               : TileLook{C_TEXT_STRONG, Icon::Lock, C_GREEN});
    if (net.seeds_verified) {
        status_tile(place(4), "Seed list", "Verified", {lift(C_GREEN, 0.2), Icon::Check, lift(C_GREEN, 0.2), C_GREEN});
    } else {
        // Everything but the caption turns red, corners included, so an unverified list stands out
        // among the tiles.
        status_tile(place(4), "Seed list", "Unverified", {C_RED, Icon::Warn, C_RED, C_RED});
    }
}

void peer_row(Rect slot, const PeerRow& peer) {
    if (u_hover(slot)) fill(slot, C_ROW_HOVER);
    // Takes off the 4 on each side that peers_card adds to the list. The hover fill reaches past
    // the text, while the text lines up with the column headings.
    const Rect row = slot.part(4, 0, slot.w - 8, slot.h);
    hline(row.at(0, row.h - 1), row.w, C_LINE_FAINT);
    badge(row.at(0, 30), peer.inbound ? "IN" : "OUT", peer.inbound ? C_BLUE : C_ORANGE, false);

    const double width = nearest(t_text({F_MONO, 22}, row.at(64, 27), peer.address, C_TEXT_STRONG));
    // Placed by the measured width of the address, so the badge follows it whatever its length.
    if (peer.seed_pinned) badge(row.at(64 + width + 12, 21), "Seed · pinned", C_GREEN, true);
    // A missing identity and the literal word "ephemeral" are shown alike.
    if (peer.identity.empty() || peer.identity == "ephemeral") {
        t_text({F_MONO, 19}, row.at(64, 47), "ephemeral identity (not tracked)", C_TEXT_FAINT);
    } else {
        t_text({F_MONO, 19}, row.at(64, 47), "id " + peer.identity, C_TEXT_DIM);
    }
    t_right({F_MONO, 22}, row.from_right(0, 36), duration(peer.uptime), C_TEXT_DIM);
}

void this_node(Rect box, std::string_view node_fp) {
    hline(box.at(0, 0), box.w, C_LINE_SOFT);
    label(box.at(0, 28), "This node", C_TEXT_DIM);
    icon_draw(Icon::Shield, box.at(0, 56), C_VIOLET);
    t_text({F_MONO, 26}, box.at(26, 63), node_fp.empty() ? "-" : node_fp, C_TEXT_STRONG);
    t_para({F_UI, 15}, box.part(260, 18, box.w - 260, 0), 19,
           "The identity peers see for this node. Seed peers must present their pinned key.", C_TEXT_FAINT);
}

void peers_card(Rect card, const NetStatus& net) {
    const Rect box = panel(card, "PEERS", C_INDIGO);
    t_right({F_UI, 15}, box.from_right(0, -2), num_str(net.peers.size()) + " connected", C_TEXT_FAINT);
    label(box.at(0, 18), "Dir", C_TEXT_FAINT);
    label(box.at(64, 18), "Peer · identity", C_TEXT_FAINT);
    label_r(box.from_right(0, 18), "Uptime", C_TEXT_FAINT);
    hline(box.at(0, 28), box.w, C_LINE_SOFT);

    // Starts at 32, under the headings, and ends 104 above the bottom of the box. The node's own
    // block takes the last 88, which leaves a gap of 16.
    const Rect list = box.part(-4, 32, box.w + 8, box.h - 136);
    // Holds the status by reference, so it must not outlive this call. The index is the peer's
    // position in the status, which gives the order of the rows.
    const auto draw_row = [&net](std::size_t i, Rect slot) { peer_row(slot, net.peers[i]); };
    const auto draw_empty = [list] { t_center({F_UI, 17}, list.row(0, kPeerPitch), "No peers yet.", C_TEXT_FAINT); };
    scroll_list(key::n_scroll, list, {net.peers.size(), kPeerPitch, draw_row, draw_empty});
    this_node(box.row(box.h - 88, 88), net.node_fp);
}

}  // namespace

void network_draw(Rect area) {
    const auto& net = d_net();
    // Nothing is drawn, the audit included, until a status has been cached.
    if (!net) return;

    const auto [tiles, cards] = area.split_top(84, kRowGap);
    // Rounded down to a whole pixel: an area 1001 wide gives 560 to the peers card.
    const auto [left, right] = cards.split_left(std::floor(area.w * 56 / 100), kColumnGap);
    status_tiles(tiles, *net);
    peers_card(left, *net);
    audit_draw(panel(right, "SUPPLY AUDIT", C_INDIGO));
}

}  // namespace vesk
