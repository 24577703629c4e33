/*
 * Turns a laid-out page into a list of marks, then draws that list with a QPainter. Marking takes
 * the bands in page order, fits each cell's content into its padded box, and gathers shades,
 * lines, pictures and bar codes as marks and the rules as paths. Painting goes through the marks
 * in the order they were added and strokes the rules on top. The two halves share only the
 * Drawing. Its positions and type sizes are in millimetres, but a line's width is in type sizes,
 * so that width times size gives millimetres.
 */
#include "common/report/painting.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "common/report/bar_code.h"

namespace vurevidi::paper {
namespace {

// Pen widths in millimetres.
constexpr double cellRule = 0.12, firmRule = 0.25, frameRule = 0.4;
constexpr QColor shade(240, 240, 240);
/// From the middle of a line down to its base line, in type sizes.
constexpr double baseLineDrop = 0.36;
// A text too high for its box is tried again at 95 % of its size: 4 mm, then 3.8, then 3.61.
constexpr double shrinkingStep = 0.95;
// About 305 dots per inch; a picture with more is scaled down before it is drawn.
constexpr double pictureDotsPerMillimetre = 12;
// Millimetres by which two lengths may differ through rounding and still count as equal.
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
    // The stretch is horizontal only: if the plain text measured 100 and the bold one advances
    // 108, the factor is 0.926. It stays on the painter, so the caller has to restore the
    // transform.
    painter.scale(width / QFontMetricsF(painter.font()).horizontalAdvance(text), 1);
    painter.drawText(QPointF(), text);
    painter.setFont(plain);
}

// The painter's font is `fontPixels` high, so scaling by `size / fontPixels` brings it to `size`
// millimetres. The text is drawn at the origin because the translation has already moved that to
// the start of the base line.
void paintLine(QPainter& painter, const Drawing::Line& line) {
    const QString text = QString::fromUtf8(line.text.data(), qsizetype(line.text.size()));
    const QTransform page = painter.transform();
    painter.translate(line.origin);
    painter.scale(line.size / fontPixels, line.size / fontPixels);
    if (line.bold) {
        // In the scaled system one type size is `fontPixels` units, which turns the width into the
        // units that QFontMetricsF measures in.
        paintBold(painter, text, line.width * fontPixels);
    } else {
        painter.drawText(QPointF(), text);
    }
    painter.setTransform(page);
}

/// A picture that is gone leaves its frame empty.
void paintPicture(QPainter& painter, const Drawing::Picture& mark) {
    QImageReader reader(QString::fromStdU16String(mark.file.u16string()));
    // Applies the orientation stored in the file, so the size read below is that of the upright
    // picture.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull()) return;
    QRectF target({}, QSizeF(picture.size()).scaled(mark.box.size(), Qt::KeepAspectRatio));
    target.moveCenter(mark.box.center());
    // A picture of 4000 by 3000 dots in a box of 50 by 50 mm gets a target of 50 by 37.5 mm, for
    // which 600 by 450 dots are enough. A picture with fewer dots keeps them and is enlarged by
    // the painter.
    const QSize enough = (target.size() * pictureDotsPerMillimetre).toSize();
    if (picture.width() > enough.width()) {
        picture = picture.scaled(enough, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(target, picture);
}

/// Sets out the texts, pictures and rules of a page as marks.
class Marking {
public:
    explicit Marking(const Path& pictureFolder) : pictureFolder_(pictureFolder) {}

    // Bands have to come from top to bottom, because `addRules` compares a band with the last
    // frame alone.
    void add(const PlacedBand& placed, const std::vector<PlacedCell>& cells) {
        for (const PlacedCell& cell : cells) addContent(*placed.band, cell);
        addRules(placed, cells);
    }

    // Moves the drawing out, so it is the last call on this object.
    Drawing done() {
        for (const QRectF& frame : frames_) drawing_.frames.addRect(frame);
        return std::move(drawing_);
    }

private:
    void addLine(const TextLine& line, const QRectF& box, double size, const Style& style) {
        if (line.text.empty()) return;
        // A line that is still too wide is made smaller on its own: width 10 at size 4 needs 40
        // mm, so in a box of 30 mm it gets size 3 and no spare room is left.
        if (line.width * size > box.width()) size = box.width() / line.width;
        const double spare = box.width() - line.width * size;
        const double indent = style.align == Align::Right    ? spare
                              : style.align == Align::Centre ? spare / 2
                                                             : 0;
        drawing_.marks.emplace_back(
            Drawing::Line{std::string(line.text),
                          {box.left() + indent, box.center().y() + baseLineDrop * size},
                          size,
                          style.bold,
                          line.width});
    }

    /// The parts between runs of blanks each get an equal share of the line.
    void addSpread(std::string_view text, const QRectF& box, double size, const Style& style) {
        // Two blanks or more separate parts and a single one stays inside: "ab cd  ef" gives "ab
        // cd" and "ef", which in a box of 60 mm start at 0 and 30 mm.
        std::vector<std::string_view> parts;
        for (std::size_t start; (start = text.find_first_not_of(' ')) != text.npos;) {
            parts.push_back(text.substr(start, text.find("  ", start) - start));
            text.remove_prefix(start + parts.back().size());
        }
        for (std::size_t part = 0; part < parts.size(); ++part) {
            const double share = box.width() / double(parts.size());
            const QRectF slot(box.left() + double(part) * share, box.top(), share, box.height());
            addLine({parts[part], widthOf(parts[part])}, slot, size, style);
        }
    }

    void addText(const std::string& text, const QRectF& box, const Style& style) {
        double size = style.typeSize;
        std::vector<TextLine> lines = breakLines(text, box.width() / size, style.fit);
        while (double(lines.size()) * size * lineSpacing > box.height() + slack) {
            size *= shrinkingStep;
            // Smaller type lets more text into a line, so the text is broken anew for each size.
            lines = breakLines(text, box.width() / size, style.fit);
        }
        const double step = size * lineSpacing;
        const double above = style.atTop ? 0 : (box.height() - double(lines.size()) * step) / 2;
        QRectF lineBox(box.left(), box.top() + above, box.width(), step);
        for (const TextLine& line : lines) {
            if (style.align == Align::Spread) {
                addSpread(line.text, lineBox, size, style);
            } else {
                addLine(line, lineBox, size, style);
            }
            lineBox.translate(0, step);
        }
    }

    void addContent(const Band& band, const PlacedCell& placed) {
        const Style& style = placed.cell->style;
        // Padding takes at most a quarter of the cell on each side, so half of a narrow cell is
        // left: 1 mm of padding in a cell 2 mm wide becomes 0.5 mm.
        const double side = std::min(band.sidePadding(), placed.area.width / 4);
        const double end = std::min(band.endPadding(), placed.area.height / 4);
        const QRectF box = rectOf(placed.area).adjusted(side, end, -side, -end);
        // Shading covers the whole cell, even an empty one, and is added before the content so
        // that it lies beneath it.
        if (style.shaded) drawing_.marks.emplace_back(Drawing::Shade{rectOf(placed.area)});
        if (placed.text.empty() || box.isEmpty()) return;
        switch (style.content) {
            case Content::Text: return addText(placed.text, box, style);
            case Content::Picture:
                drawing_.marks.emplace_back(
                    Drawing::Picture{disk().resolve(pictureFolder_, placed.text), box});
                return;
            case Content::BarCode: drawing_.marks.emplace_back(Drawing::BarCode{placed.text, box}); return;
        }
    }

    /// The rules are gathered so that they are drawn over all shading.
    void addRules(const PlacedBand& placed, const std::vector<PlacedCell>& cells) {
        for (const PlacedCell& cell : cells) {
            const QRectF area = rectOf(cell.area);
            if (placed.band->ruled) drawing_.cellRules.addRect(area);
            if (cell.cell->style.underlined)
                drawing_.cellRules.addPolygon(QPolygonF({area.bottomLeft(), area.bottomRight()}));
        }
        if (!placed.band->ruled) return;
        const QRectF area = rectOf(placed.area);
        if (placed.band->setOff) drawing_.firmRules.addRect(area);
        // A ruled band that starts where the last frame ends lengthens that frame: bands at 20 to
        // 30 and 30 to 35 mm share one from 20 to 35. A gap or another left edge starts a new
        // frame.
        if (!frames_.empty() && (frames_.back().bottomLeft() - area.topLeft()).manhattanLength() < slack) {
            frames_.back().setBottom(area.bottom());
        } else {
            frames_.push_back(area);
        }
    }

    const Path& pictureFolder_;
    Drawing drawing_;
    /// Ruled bands that touch share one frame.
    std::vector<QRectF> frames_;
};

}  // namespace

Drawing drawingOf(const Page& page, const Path& pictureFolder) {
    Marking marking(pictureFolder);
    for (const PlacedBand& placed : page.bands) marking.add(placed, cellsOf(placed, page.numbers));
    return marking.done();
}

void paint(QPainter& painter, const Drawing& drawing) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // `paintLine` scales on the assumption that this font is set.
    painter.setFont(paperFont());
    painter.setPen(Qt::black);
    for (const auto& mark : drawing.marks) {
        if (const auto* line = std::get_if<Drawing::Line>(&mark)) {
            paintLine(painter, *line);
        } else if (const auto* shading = std::get_if<Drawing::Shade>(&mark)) {
            painter.fillRect(shading->area, shade);
        } else if (const auto* picture = std::get_if<Drawing::Picture>(&mark)) {
            paintPicture(painter, *picture);
        } else {
            const auto& code = std::get<Drawing::BarCode>(mark);
            paintBarCode(painter, code.box, code.text);
        }
    }
    // The widest rules come last, so that they cover thinner ones on the same edge.
    painter.strokePath(drawing.cellRules, rule(cellRule));
    painter.strokePath(drawing.firmRules, rule(firmRule));
    painter.strokePath(drawing.frames, rule(frameRule));
}

void paintPage(QPainter& painter, const Page& page, const Path& pictureFolder) {
    paint(painter, drawingOf(page, pictureFolder));
}

}  // namespace vurevidi::paper
