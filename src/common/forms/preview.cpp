/*
 * Shows a document page by page in a zoomable dialog and prints it, from there or directly. The
 * page box holds the current page, counted from 1; buttons and keys change its value, and its
 * signal makes the sheet repaint. The zoom list and the size of the view determine the scale in
 * pixels per millimetre. Printing sets up the printer, asks for choices where needed, works out
 * the list of pages and then runs under a cancellable progress. Failures travel as Error up to the
 * dialog or the caller.
 */
#include "common/forms/preview.h"

#include "common/forms/panel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPageRanges>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <algorithm>

namespace vurevidi {
namespace {

constexpr double millimetresPerInch = 25.4;
constexpr double shareOfScreen = 0.92;
/// The desk that shows around the sheet, in pixels.
constexpr int border = 16;
constexpr QColor desk(112, 118, 126), shadow(84, 89, 96);

/// The zoom list holds these two and then percentages.
enum Zoom { WholePage = -1, PageWidth = -2 };

/// The pages that the clerk asked for, counted from 0, with the copies that the printer cannot make itself.
std::vector<int> pagesToPrint(const QPrinter& printer, int pageCount) {
    const QPageRanges ranges =
        printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    // With five pages and the range 2 to 3 this holds 1, 2; last page first makes it 2, 1; two
    // copies that the printer cannot make itself give 2, 1, 2, 1. An empty range means every page.
    std::vector<int> chosen;
    for (int page = 0; page < pageCount; ++page) {
        if (ranges.isEmpty() || ranges.contains(page + 1)) chosen.push_back(page);
    }
    if (chosen.empty()) throw Error("所選的頁數範圍內沒有可列印的頁面");
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(chosen);

    std::vector<int> pages;
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    for (int copy = 0; copy < copies; ++copy) pages.insert(pages.end(), chosen.begin(), chosen.end());
    return pages;
}

}  // namespace

/// The page in view, on its desk.
class PreviewDialog::Sheet : public QWidget {
public:
    explicit Sheet(const Document& document) : document_(document) {}

    void setPage(int page) {
        page_ = page;
        update();
    }

    void setScale(double dotsPerMillimetre) {
        scale_ = dotsPerMillimetre;
        // A minimum, not a fixed size: the scroll area stretches the sheet over a larger view and
        // scrolls when the view is smaller. At scale 4, paper of 210 by 297 mm takes 840 by 1188
        // pixels, and the sheet at least 872 by 1220.
        setMinimumSize(paperSize() + QSize(2 * border, 2 * border));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QRect paper({}, paperSize());
        paper.moveCenter(rect().center());
        QPainter painter(this);
        painter.fillRect(rect(), desk);
        painter.fillRect(paper.translated(3, 3), shadow);
        painter.fillRect(paper, Qt::white);
        // From here on, the top left corner of the paper is the origin, for the document and for
        // the error text.
        painter.translate(paper.topLeft());
        // No exception may leave an event handler, so the page itself says what went wrong.
        try {
            document_.paint(painter, page_, scale_);
        } catch (const Error& error) {
            painter.setPen(Qt::red);
            painter.drawText(QRect({}, paper.size()), Qt::AlignCenter | Qt::TextWordWrap, error.what());
        }
    }

private:
    QSize paperSize() const {
        return {int(document_.pageSize().width * scale_), int(document_.pageSize().height * scale_)};
    }

    // Belongs to the dialog and has to outlive the sheet.
    const Document& document_;
    int page_ = 0;
    double scale_ = 1;
};

// The sheet keeps a reference to the member `document_`, not to the parameter, so `document_` has
// to be initialised before `sheet_`.
PreviewDialog::PreviewDialog(Document document, QWidget* parent)
    : QDialog(parent),
      document_(std::move(document)),
      sheet_(new Sheet(document_)),
      view_(new QScrollArea),
      page_(new QSpinBox),
      zoom_(new QComboBox) {
    setObjectName("preview");
    setWindowTitle("預覽列印 - " + QString::fromStdString(document_.title()));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    view_->setWidget(sheet_);
    view_->setWidgetResizable(true);
    view_->setFrameShape(QFrame::NoFrame);
    // The first scale comes from the resize event caught here, since the zoom list is filled
    // before its signal is connected.
    view_->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(makeToolBar());
    column->addWidget(view_);

    resize(screen()->availableSize() * shareOfScreen);
    view_->setFocus();
    showPage();
}

QLayout* PreviewDialog::makeToolBar() {
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 8, 12, 8);
    bar->setSpacing(6);
    const auto addButton = [&](const char* caption, auto action) {
        auto* button = new QPushButton(caption);
        // Otherwise Enter, pressed in the page box for instance, would also click a button of the
        // dialog.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        bar->addWidget(button);
        return button;
    };

    page_->setObjectName("page");
    page_->setRange(1, document_.pageCount());
    page_->setAlignment(Qt::AlignRight);
    page_->setButtonSymbols(QSpinBox::NoButtons);
    // Typing 12 does not show page 1 on the way; the value counts once Enter is pressed or the box
    // is left.
    page_->setKeyboardTracking(false);
    page_->setMinimumWidth(64);
    // Setting the range has already moved the value from 0 to 1 unheard, which is why the
    // constructor calls `showPage` itself.
    connect(page_, &QSpinBox::valueChanged, this, &PreviewDialog::showPage);

    zoom_->setObjectName("zoom");
    // The two modes are negative, so they cannot be mistaken for a percentage in the same item
    // data.
    zoom_->addItem("整頁", WholePage);
    zoom_->addItem("頁寬", PageWidth);
    for (const int percent : {50, 75, 100, 125, 150, 200, 300})
        zoom_->addItem(QString("%1%").arg(percent), percent);
    connect(zoom_, &QComboBox::currentIndexChanged, this, &PreviewDialog::applyZoom);

    // The spin box keeps values within its range, so stepping past either end does no harm here or
    // in the key handler.
    backward_ = {addButton("第一頁", [this] { page_->setValue(1); }),
                 addButton("上一頁", [this] { page_->setValue(page_->value() - 1); })};
    bar->addWidget(new QLabel("第"));
    bar->addWidget(page_);
    bar->addWidget(new QLabel(QString("頁，共 %1 頁").arg(document_.pageCount())));
    forward_ = {addButton("下一頁", [this] { page_->setValue(page_->value() + 1); }),
                addButton("最後一頁", [this] { page_->setValue(page_->maximum()); })};
    bar->addSpacing(18);
    bar->addWidget(new QLabel("縮放"));
    bar->addWidget(zoom_);
    bar->addStretch();
    addButton("列印", [this] { print(); });
    addButton("關閉", [this] { accept(); });
    return bar;
}

void PreviewDialog::showPage() {
    sheet_->setPage(page_->value() - 1);
    view_->verticalScrollBar()->setValue(0);
    for (QPushButton* button : backward_) button->setEnabled(page_->value() > 1);
    for (QPushButton* button : forward_) button->setEnabled(page_->value() < page_->maximum());
}

// In a view of 1000 by 800 pixels the room is 968 by 768. Paper of 210 by 297 mm then fits whole
// at min(4.61, 2.59) = 2.59 pixels per millimetre. At 96 dots per inch, 100% is 96 / 25.4 = 3.78.
void PreviewDialog::applyZoom() {
    const PageSize paper = document_.pageSize();
    const QSize room = view_->size() - QSize(2 * border, 2 * border);
    const int scrollBar = view_->verticalScrollBar()->sizeHint().width();
    switch (const int zoom = zoom_->currentData().toInt()) {
        case WholePage:
            return sheet_->setScale(std::min(room.width() / paper.width, room.height() / paper.height));
        // Room is left for the vertical scroll bar, whose appearance would otherwise make the page
        // too wide and bring up a horizontal one.
        case PageWidth: return sheet_->setScale((room.width() - scrollBar) / paper.width);
        default: return sheet_->setScale(zoom / 100.0 * logicalDpiX() / millimetresPerInch);
    }
}

void PreviewDialog::print() {
    try {
        // An Error is caught within the slot, as exceptions must not pass through Qt's signal
        // handling.
        printDocument(document_, this, true);
    } catch (const Error& error) {
        QMessageBox::critical(this, windowTitle(), error.what());
    }
}

void PreviewDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Print)) return print();
    switch (event->key()) {
        case Qt::Key_PageUp: return page_->setValue(page_->value() - 1);
        case Qt::Key_PageDown: return page_->setValue(page_->value() + 1);
        case Qt::Key_Home: return page_->setValue(1);
        case Qt::Key_End: return page_->setValue(page_->maximum());
        default: return QDialog::keyPressEvent(event);
    }
}

bool PreviewDialog::eventFilter(QObject* watched, QEvent* event) {
    // The view already has its new size when this event arrives. The event itself goes on to the
    // view.
    if (event->type() == QEvent::Resize) applyZoom();
    if (event->type() == QEvent::KeyPress) {
        // These turn the page instead of scrolling it.
        auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() == Qt::Key_PageUp || press->key() == Qt::Key_PageDown) {
            keyPressEvent(press);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Blocks until the dialog is closed; the dialog works on a copy of the document.
void showPreview(const Document& document, QWidget* parent) {
    PreviewDialog(document, parent).exec();
}

// Returns false when the clerk cancels the dialog or stops the run, and throws Error when printing
// fails.
bool printDocument(const Document& document, QWidget* parent, bool withDialog) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(document.name()));
    printer.setFullPage(true);
    document.setUpPaper(printer);
    // Without a default printer the clerk has to choose one, even if no dialog was asked for.
    if (withDialog || QPrinterInfo::defaultPrinterName().isEmpty()) {
        // Noted before the dialog opens, because the dialog can change the page size in the same
        // printer object.
        const bool isOwnStock = printer.pageLayout().pageSize().id() == QPageSize::Custom;
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle("列印");
        dialog.setMinMax(1, document.pageCount());
        if (dialog.exec() != QDialog::Accepted) return false;
        // The dialog replaces a size that is not on its list, such as that of continuous labels.
        if (isOwnStock) document.setUpPaper(printer);
    }

    printer.setFullPage(true);
    const std::vector<int> pages = pagesToPrint(printer, document.pageCount());
    // Starts after the printer dialog has closed: its gate would swallow every click and key meant
    // for that dialog.
    Progress progress(parent, "列印中…", Progress::cancellable);
    const auto counted = [&](int done, int total) { return progress.pages(done, total); };
    // A file is written beside its name and takes it only when it is whole.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const Path file = printer.outputFileName().toStdString();
        try {
            return document.writePdf(file, pages, counted, printer.pageLayout());
        } catch (const Error&) {
            // Replaces the inner message with one that names the document and the target file.
            throw Error("無法列印「" + document.name() + "」到「" + file.string() + "」");
        }
    }
    const bool isWhole = document.print(printer, pages, [&](int done, int total) {
        if (counted(done, total)) return true;
        // Drops the job at the printer, while the false below tells the document to stop.
        printer.abort();
        return false;
    });
    // Qt has a separate state for an aborted job, so a cancelled run is not reported as an error.
    if (printer.printerState() == QPrinter::Error) throw Error("無法列印「" + document.name() + "」");
    return isWhole;
}

}  // namespace vurevidi
