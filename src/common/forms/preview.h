#pragma once

#include <QDialog>

#include "common/report/document.h"

class QComboBox;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace vurevidi {

/// Shows one page of a document at a time, with paging, zoom and print.
class PreviewDialog : public QDialog {
public:
    explicit PreviewDialog(Document document, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Sheet;

    QLayout* makeToolBar();
    void showPage();
    void applyZoom();
    void print();

    Document document_;
    Sheet* sheet_;
    QScrollArea* view_;
    QSpinBox* page_;
    QComboBox* zoom_;
    std::vector<QPushButton*> backward_, forward_;
};

/// Returns when the clerk has closed the preview.
void showPreview(const Document& document, QWidget* parent);

/// False when the clerk cancels, in the dialog or while the pages are printed: a printer then gets no further
/// pages, and a file is not made. With no printer set up the dialog, which can save a PDF, is shown anyway.
/// Throws `Error` when printing fails.
bool printDocument(const Document& document, QWidget* parent, bool withDialog);

}  // namespace vurevidi
