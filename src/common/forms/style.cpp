/*
 * Sets the application's look in one call and supplies the colours that the style sheet leaves to
 * code. Style, palette, font, icon and sheet apply to the whole application; the sheet then picks
 * widgets by object name and by properties such as `role`, `primary` and `highlight`. Placeholder
 * colours follow a box's state through an event filter, while a box that paints itself asks for
 * its colours. Both read the same `highlight` property as the sheet, so all three must agree on
 * when a box turns red.
 */
#include "common/forms/style.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPainter>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

namespace vurevidi {
namespace {

// The same colour as #1f4e79 in the sheet below, which cannot refer to this constant, so the two
// change together.
const QColor accent(0x1f, 0x4e, 0x79);

// A focused button's border grows from 1 to 2 pixels while its padding shrinks by one, so the
// caption does not jump: 1 + 14 = 2 + 13 across and 1 + 3 = 2 + 2 down. Line edits inside
// drop-downs and spin boxes lose their own frame, or a second one would show within the outer box.
constexpr const char* styleSheet = R"css(
#titleBar { background: #1f4e79; }
#titleBar QLabel { color: #d5e3f1; }
#titleBar QLabel#title { color: white; font-size: 19px; font-weight: bold; }
#buttonBar { background: #e4e9ef; border-top: 1px solid #cbd3dc; }
#notice, #progress { background: #22303f; border-radius: 6px; }
#notice { color: white; font-size: 17px; padding: 10px 28px; }
#progress QLabel { color: white; font-size: 17px; }

QGroupBox {
    background: white; border: 1px solid #d3dae2; border-radius: 5px; font-weight: bold; padding-top: 22px;
}
QGroupBox[titled="false"] { padding-top: 0; }
QGroupBox::title { subcontrol-origin: padding; left: 8px; top: 5px; color: #1f4e79; }
QGroupBox::title:disabled { color: #9aa4af; }
QLabel[role="heading"] { color: #1f4e79; font-weight: bold; }
QLabel[role="note"] { color: #5f6b78; font-size: 13px; }
QLabel[role="link"] { color: #1565c0; }
QLabel[role="link"]:hover { text-decoration: underline; }
QLabel[role="picture"] { background: #f3f5f8; border: 1px solid #d3dae2; color: #8a95a1; }

QLineEdit, QPlainTextEdit { background: white; color: black; border: 1px solid #b4bec9; border-radius: 3px; }
QLineEdit, QPlainTextEdit { padding: 0 3px; }
QLineEdit:read-only { background: #e7edf4; border-color: #c5ced8; }
QLineEdit:focus, QPlainTextEdit:focus { border-color: #1f4e79; }
QLineEdit:disabled, QPlainTextEdit:disabled { background: #f3f5f8; color: #8a95a1; border-color: #dde3ea; }
QComboBox QLineEdit, QSpinBox QLineEdit, QComboBox QLineEdit:disabled, QSpinBox QLineEdit:disabled {
    border: none; border-radius: 0; padding: 0; background: transparent;
}
QLineEdit[highlight="true"]:focus:!read-only, QPlainTextEdit[highlight="true"]:focus,
QComboBox[highlight="true"]:focus {
    background-color: rgb(255, 0, 0); color: white; selection-background-color: #8e0000;
}
QComboBox QAbstractItemView { background: white; color: black; selection-background-color: #1f4e79; }
QComboBox { combobox-popup: 0; }

QPushButton { background: white; border: 1px solid #a9b5c2; border-radius: 4px; padding: 3px 14px; }
QPushButton:hover { background: #e8f0f8; border-color: #1f4e79; }
QPushButton:pressed { background: #d0dfee; }
QPushButton:focus { border: 2px solid #2f80d0; padding: 2px 13px; outline: none; }
QPushButton[primary="true"] { background: #1f4e79; border-color: #1f4e79; color: white; font-weight: bold; }
QPushButton[primary="true"]:hover { background: #2a659c; }
QPushButton[primary="true"]:focus { border-color: #6db3f2; }
QPushButton:disabled, QPushButton[primary="true"]:disabled {
    background: #eef1f4; border-color: #d3dae2; color: #9aa4af;
}

QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
QDialogButtonBox QPushButton { min-width: 48px; }

QTabWidget::pane { border: none; border-top: 1px solid #cbd3dc; top: -1px; }
QTabBar::tab { padding: 4px 16px; border-bottom: 3px solid transparent; color: #33404d; }
QTabBar::tab:hover { background: #e4e9ef; }
QTabBar::tab:selected { border-bottom-color: #1f4e79; color: #1f4e79; background: white; }
QTabBar::tab:disabled { color: #a9b2bc; }

QTableView, QListView { border: 1px solid #b4bec9; gridline-color: #e1e6ec; }
QTableView:focus, QListView:focus { border-color: #1f4e79; }
QListView::item { padding: 0 4px; }
QHeaderView::section {
    background: #e8edf3; color: #22303f; padding: 2px 6px; border: none;
    border-right: 1px solid #d3dae2; border-bottom: 1px solid #b4bec9;
}
)css";

QPalette palette() {
    // Button and window colour, in that order. Qt derives the other roles from these two, and the
    // lines below replace some of them.
    QPalette colours(QColor(0xf6, 0xf8, 0xfa), QColor(0xf1, 0xf4, 0xf7));
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf8, 0xfb));
    colours.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xad));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::PlaceholderText, QColor(0xa9, 0xb2, 0xbc));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group `setColor` fills every group, the disabled one included, so the disabled
        // shade has to come second.
        colours.setColor(role, QColor(0x1b, 0x25, 0x30));
        colours.setColor(QPalette::Disabled, role, QColor(0x8a, 0x95, 0xa1));
    }
    colours.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf3, 0xf5, 0xf8));
    return colours;
}

QIcon icon(QFont font) {
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawRoundedRect(picture.rect(), 12, 12);
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect().translated(0, -2), Qt::AlignCenter, "財");
    // Ends the painting before the pixmap becomes the returned icon; the painter would otherwise
    // still be active on it.
    painter.end();
    return picture;
}

// Asks by property name, so it takes any kind of widget; one without a `readOnly` property, such
// as a drop-down, counts as writable.
bool isReadOnly(const QWidget& box) {
    const QVariant readOnly = box.property("readOnly");
    return readOnly.isValid() && readOnly.toBool();
}

// Recolours the placeholder of one widget whenever the state of the box around it changes. The box
// is its parent and deletes it. Both widgets are held by plain reference, so `text` must stay
// valid for as long as the box receives events.
class PlaceholderColour : public QObject {
public:
    PlaceholderColour(QWidget& box, QWidget& text) : QObject(&box), box_(box), text_(text) {
        box.installEventFilter(this);
        update();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        // By the time these events arrive the box already reports its new state, so `update` can
        // simply ask it. Polish is included because styling a widget can change its palette.
        if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::ReadOnlyChange ||
            type == QEvent::EnabledChange || type == QEvent::Polish)
            update();
        return false;
    }

    void update() {
        // The same condition as the sheet's red rule: a highlighted box that has the focus but is
        // read-only does not turn red, so its placeholder stays grey.
        const bool onRed = box_.hasFocus() && box_.property("highlight").toBool() && !isReadOnly(box_);
        QPalette colours = text_.palette();
        colours.setColor(QPalette::PlaceholderText,
                         onRed ? QColor(255, 255, 255, 200) : QColor(0x8a, 0x95, 0xa1));
        text_.setPalette(colours);
    }

    QWidget& box_;
    QWidget& text_;
};

}  // namespace

void keepPlaceholderLegible(QWidget& box, QWidget& text) {
    new PlaceholderColour(box, text);
}

// The order of the tests decides: a disabled box is grey even when highlighted, and a highlighted
// box is red only with the focus. The values repeat the sheet's rules for `QLineEdit` and must
// change with them.
BoxColours boxColoursOf(const QWidget& box) {
    if (!box.isEnabled()) return {QColor(0xf3f5f8), QColor(0xdde3ea), QColor(0x8a95a1)};
    if (!box.hasFocus()) return {Qt::white, QColor(0xb4bec9), Qt::black};
    if (box.property("highlight").toBool()) return {Qt::red, accent, Qt::white};
    return {Qt::white, accent, Qt::black};
}

void applyStyle() {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::Taiwan));
    auto* chinese = new QTranslator(qApp);
    // If the translation cannot be loaded, Qt's own dialog texts stay untranslated and the program
    // starts all the same.
    if (chinese->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(chinese);
    }

    QFont font(QStringList{"Noto Sans CJK TC", "Microsoft JhengHei"});
    font.setPixelSize(14);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // The palette colours what Fusion draws wherever the sheet has no rule of its own.
    QApplication::setPalette(palette());
    QApplication::setFont(font);
    QApplication::setWindowIcon(icon(font));
    qApp->setStyleSheet(styleSheet);
}

}  // namespace vurevidi
