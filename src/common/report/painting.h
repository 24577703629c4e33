#pragma once

#include <QPainterPath>
#include <QRectF>
#include <string>
#include <variant>
#include <vector>

#include "common/report/pagination.h"

class QPainter;

namespace vurevidi::paper {

/// What a page draws, in millimetres and in the order it is drawn, with its texts already broken into lines
/// and its pictures found: it holds no pointer into the layout, so that any thread may paint it while the
/// pages after it are laid out.
struct Drawing {
    struct Shade {
        QRectF area;
    };
    /// A line of text whose base line starts at `origin`, `size` high; bold text is held to `width`.
    struct Line {
        std::string text;
        QPointF origin;
        double size;
        bool bold;
        double width;
    };
    struct Picture {
        Path file;
        QRectF box;
    };
    struct BarCode {
        std::string text;
        QRectF box;
    };

    std::vector<std::variant<Shade, Line, Picture, BarCode>> marks;
    /// Drawn over all the marks, thinnest first.
    QPainterPath cellRules, firmRules, frames;
};

/// Relative paths of pictures start at `pictureFolder`.
Drawing drawingOf(const Page& page, const Path& pictureFolder);
/// The painter's unit is the millimetre. Throws `Error` for a text that no bar code can hold.
void paint(QPainter& painter, const Drawing& drawing);

/// Both in one.
void paintPage(QPainter& painter, const Page& page, const Path& pictureFolder);

}  // namespace vurevidi::paper
