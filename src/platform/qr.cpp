/*
 * Encodes text with libqrencode at error correction level M and draws the dark modules as unit
 * squares in a single SVG path.
 */
#include "platform/qr.hpp"

#include <qrencode.h>

#include <memory>

#include "core/text.hpp"

namespace vesk {

std::string qr_svg(std::string_view text) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0,
                          QR_ECLEVEL_M),
        QRcode_free);
    if (!code) return "";

    // The light margin, in modules, that a QR code needs on each side; module (0, 0) is therefore
    // drawn as "M4 4h1v1h-1z".
    constexpr int kQuietZone = 4;
    std::string path;
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Only the lowest bit of a module's byte is its colour.
            const bool dark = (code->data[y * code->width + x] & 1) != 0;
            if (dark) path += concat("M", num_str(x + kQuietZone), " ", num_str(y + kQuietZone), "h1v1h-1z");
        }
    }
    const std::string side = num_str(code->width + 2 * kQuietZone);
    return concat(R"(<svg xmlns="http://www.w3.org/2000/svg" width=")", side, R"(" height=")", side, R"("><path d=")",
                  path, R"("/></svg>)");
}

}  // namespace vesk
