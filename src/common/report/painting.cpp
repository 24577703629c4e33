#include "common/report/painting.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "common/report/bar_code.h"

namespace vurevidi::paper {
namespace {

constexpr double cellRule = 0.12, firmRule = 0.25, frameRule = 0.4;
constexpr QColor shade(240, 240, 240);
/// From the middle of a line down to its base line, in type sizes.
constexpr double baseLineDrop = 0.36;
constexpr double shrinkingStep = 0.95;
constexpr double pictureDotsPerMillimetre = 12;
constexpr double slack = 1e-3;

QRectF rectOf(const Area& area) {
    return {area.left, area.top, area.width, area.height};
}

QPen rule(double width) {
    return {Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
}

/// Bold text is held to the width that was measured for plain text.
void paintBold(QPainter& painter, const QString& text, double width) {
    const QFont plain = painter.font();
    QFont bold = plain;
    bold.setBold(true);
    painter.setFont(bold);
    painter.scale(width / QFontMetricsF(painter.font()).horizontalAdvance(text), 1);
    painter.drawText(QPointF(), text);
    painter.setFont(plain);
}

void paintLine(QPainter& painter, const TextLine& line, const QRectF& box, double size, const Style& style) {
    if (line.text.empty()) return;
    if (line.width * size > box.width()) size = box.width() / line.width;
    const double spare = box.width() - line.width * size;
    const double indent = style.align == Align::Right ? spare : style.align == Align::Centre ? spare / 2 : 0;
    const QString text = QString::fromUtf8(line.text.data(), qsizetype(line.text.size()));

    const QTransform page = painter.transform();
    painter.translate(box.left() + indent, box.center().y() + baseLineDrop * size);
    painter.scale(size / fontPixels, size / fontPixels);
    if (style.bold) {
        paintBold(painter, text, line.width * fontPixels);
    } else {
        painter.drawText(QPointF(), text);
    }
    painter.setTransform(page);
}

/// The parts between runs of blanks each get an equal share of the line.
void paintSpread(QPainter& painter, std::string_view text, QRectF box, double size, const Style& style) {
    std::vector<std::string_view> parts;
    for (std::size_t start; (start = text.find_first_not_of(' ')) != text.npos;) {
        parts.push_back(text.substr(start, text.find("  ", start) - start));
        text.remove_prefix(start + parts.back().size());
    }
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const double share = box.width() / double(parts.size());
        const QRectF slot(box.left() + double(part) * share, box.top(), share, box.height());
        paintLine(painter, {parts[part], widthOf(parts[part])}, slot, size, style);
    }
}

void paintText(QPainter& painter, const std::string& text, const QRectF& box, const Style& style) {
    double size = style.typeSize;
    std::vector<TextLine> lines = breakLines(text, box.width() / size, style.fit);
    while (double(lines.size()) * size * lineSpacing > box.height() + slack) {
        size *= shrinkingStep;
        lines = breakLines(text, box.width() / size, style.fit);
    }
    const double step = size * lineSpacing;
    const double above = style.atTop ? 0 : (box.height() - double(lines.size()) * step) / 2;
    QRectF lineBox(box.left(), box.top() + above, box.width(), step);
    for (const TextLine& line : lines) {
        if (style.align == Align::Spread) {
            paintSpread(painter, line.text, lineBox, size, style);
        } else {
            paintLine(painter, line, lineBox, size, style);
        }
        lineBox.translate(0, step);
    }
}

/// A picture that is gone leaves its frame empty.
void paintPicture(QPainter& painter, const Path& file, const QRectF& box) {
    QImageReader reader(QString::fromStdU16String(file.u16string()));
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull()) return;
    QRectF target({}, QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio));
    target.moveCenter(box.center());
    const QSize enough = (target.size() * pictureDotsPerMillimetre).toSize();
    if (picture.width() > enough.width()) {
        picture = picture.scaled(enough, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(target, picture);
}

void paintContent(QPainter& painter, const Band& band, const PlacedCell& placed, const Path& pictureFolder) {
    const Style& style = placed.cell->style;
    const double side = std::min(band.sidePadding(), placed.area.width / 4);
    const double end = std::min(band.endPadding(), placed.area.height / 4);
    const QRectF box = rectOf(placed.area).adjusted(side, end, -side, -end);
    if (style.shaded) painter.fillRect(rectOf(placed.area), shade);
    if (placed.text.empty() || box.isEmpty()) return;
    switch (style.content) {
        case Content::Text: return paintText(painter, placed.text, box, style);
        case Content::Picture: return paintPicture(painter, disk().resolve(pictureFolder, placed.text), box);
        case Content::BarCode: return paintBarCode(painter, box, placed.text);
    }
}

/// The rules of a page, gathered so that they are drawn over all shading.
class Rules {
public:
    void add(const PlacedBand& placed, const std::vector<PlacedCell>& cells) {
        for (const PlacedCell& cell : cells) {
            const QRectF area = rectOf(cell.area);
            if (placed.band->ruled) cells_.addRect(area);
            if (cell.cell->style.underlined)
                cells_.addPolygon(QPolygonF({area.bottomLeft(), area.bottomRight()}));
        }
        if (!placed.band->ruled) return;
        const QRectF area = rectOf(placed.area);
        if (placed.band->setOff) firm_.addRect(area);
        if (!frames_.empty() && (frames_.back().bottomLeft() - area.topLeft()).manhattanLength() < slack) {
            frames_.back().setBottom(area.bottom());
        } else {
            frames_.push_back(area);
        }
    }

    void paint(QPainter& painter) const {
        painter.strokePath(cells_, rule(cellRule));
        painter.strokePath(firm_, rule(firmRule));
        QPainterPath frames;
        for (const QRectF& frame : frames_) frames.addRect(frame);
        painter.strokePath(frames, rule(frameRule));
    }

private:
    QPainterPath cells_, firm_;
    /// Ruled bands that touch share one frame.
    std::vector<QRectF> frames_;
};

}  // namespace

void paintPage(QPainter& painter, const Page& page, const Path& pictureFolder) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setFont(paperFont());
    painter.setPen(Qt::black);
    Rules rules;
    for (const PlacedBand& placed : page.bands) {
        const std::vector<PlacedCell> cells = cellsOf(placed, page.numbers);
        for (const PlacedCell& cell : cells) paintContent(painter, *placed.band, cell, pictureFolder);
        rules.add(placed, cells);
    }
    rules.paint(painter);
}

}  // namespace vurevidi::paper
