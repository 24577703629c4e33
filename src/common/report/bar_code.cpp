/*
 * Encodes a text with Zint into vector rectangles and paints them, scaled and centred, into the
 * given area. Plain ASCII becomes a linear code and other text a QR code; a text that cannot be
 * encoded throws before the painter is touched.
 */
#include "common/report/bar_code.h"

#include <zint.h>

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <memory>

#include "common/value/error.h"

namespace vurevidi::paper {
namespace {

/// Zint draws a module two units wide; scanners read modules of up to 0.4 mm best.
constexpr double mostMillimetresPerUnit = 0.2;
constexpr int utf8Designator = 26;
constexpr qsizetype longestNamed = 40;

}  // namespace

void paintBarCode(QPainter& painter, const QRectF& area, const std::string& utf8) {
    const bool isLinear = std::ranges::all_of(utf8, [](unsigned char byte) { return byte < 0x80; });
    // The deleter frees the symbol on the throwing path too.
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = isLinear ? BARCODE_CODE128 : BARCODE_QRCODE;
    symbol->eci = isLinear ? 0 : utf8Designator;
    symbol->show_hrt = 0;
    symbol->output_options = BARCODE_QUIET_ZONES;
    const auto* data = reinterpret_cast<const unsigned char*>(utf8.data());
    // Lower results are success or mere warnings, and the drawing is then used.
    if (ZBarcode_Encode_and_Buffer_Vector(symbol.get(), data, int(utf8.size()), 0) >= ZINT_ERROR) {
        // A text too long for any bar code is named by its start.
        const QString text = QString::fromStdString(utf8);
        const QString named = text.size() > longestNamed ? text.left(longestNamed) + "…" : text;
        throw Error("無法將「" + named.toStdString() + "」印成條碼");
    }

    const zint_vector& drawing = *symbol->vector;
    QPainterPath bars;
    for (const zint_vector_rect* bar = drawing.rectangles; bar; bar = bar->next) {
        bars.addRect(bar->x, bar->y, bar->width, bar->height);
    }
    const double down = area.height() / drawing.height;
    // A linear code 200 units wide in 60 mm would get 0.3 mm a unit, so it is held to 0.2 and
    // takes 40 mm. A QR code takes the smaller of both scales, which keeps its modules square.
    const double across = std::min(area.width() / drawing.width, isLinear ? mostMillimetresPerUnit : down);
    painter.save();
    painter.translate(area.center());
    painter.scale(across, isLinear ? down : across);
    // The last translation applies first to the bars: it puts the drawing's middle at the origin,
    // which the first one moves to the area's centre.
    painter.translate(-drawing.width / 2, -drawing.height / 2);
    painter.fillPath(bars, Qt::black);
    painter.restore();
}

}  // namespace vurevidi::paper
