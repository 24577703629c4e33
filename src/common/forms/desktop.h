#pragma once

#include <memory>
#include <optional>

#include "common/forms/words.h"
#include "common/table/data_root.h"
#include "common/value/clock.h"

namespace vurevidi {

class Document;
class Workbook;

enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    enum class Icon { None, Information, Question, Exclamation, Stop };
    /// SaveDiscardCancel answers Yes for 存檔 and No for 放棄.
    enum class Buttons { Ok, OkCancel, YesNoCancel, SaveDiscardCancel };

    Words text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Words title = "vurevidi";
    bool cancelPreselected = false;
};

/// The wording of a file picker.
struct PickerTexts {
    Words title, nameCaption, acceptCaption;
};

/// All that a screen asks of the world outside its window. Tests put a scripted one in its place.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual Answer show(const Message& message) = 0;
    /// A notice that goes by itself and holds nothing up.
    virtual void notify(const Words& text, int milliseconds) = 0;
    virtual void beep() = 0;

    /// The pickers give nothing when they are cancelled. A filter reads like "文字檔 (*.txt)".
    virtual std::optional<Path> pickFolder(const Path& start) = 0;
    virtual std::optional<Path> pickFile(const Words& filter) = 0;
    virtual std::optional<Path> pickFileWorded(const PickerTexts&, const Words& filter) {
        return pickFile(filter);
    }
    virtual std::optional<Path> pickFileToSave(const Path& proposed, const Words& filter) = 0;
    std::optional<Path> pickPicture() { return pickFile("圖片 (*.jpg *.jpeg *.png *.bmp *.gif)"); }

    virtual void preview(const Document& document) = 0;
    /// False when the clerk cancels the printer dialog.
    virtual bool print(const Document& document, bool withDialog) = 0;

    /// Opens the workbook in the spreadsheet program. `name` becomes part of its file's name.
    virtual void showWorkbook(const Workbook& book, const Words& name) = 0;
    /// Opens a text file or a picture in the desktop's program for it.
    virtual void viewFile(const Path& file) = 0;
    virtual void openLink(const std::string& address) = 0;
};

/// The clerk's own desktop.
std::unique_ptr<Desktop> makeDesktop();

/// What every screen works with.
struct Session {
    DataRoot& root;
    Desktop& desktop;
    Clock clock;
};

}  // namespace vurevidi
