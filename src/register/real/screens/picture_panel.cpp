/*
 * Lets the user pick, clear and enlarge an item's picture on a panel that a button on the page
 * folds in and out. Picking and clearing change just the path in the picture box, while enlarging
 * asks `storedPath` at each click and so does not follow a new pick by itself.
 */
#include "register/real/screens/picture_panel.h"

#include <QImageReader>

#include "records/real.h"

namespace vurevidi::real {

PicturePanel::PicturePanel(Panel& page, const Words& switchCaption, std::function<Text()> storedPath)
    : Panel(page), switch_(page.make<Button>(switchCaption, [this] { toggle(); })) {
    setContent(ui::Grow{ui::Row{
        ui::Grow{picture_},
        ui::Column{make<Button>("開啟檔案", [this] { choose(); }),
                   make<Button>("關閉檔案", [this] { picture_.clear(); }),
                   make<Button>("放大圖檔", [this, storedPath] { enlarge(storedPath()); })},
    }});
    hide();
}

void PicturePanel::toggle() {
    setVisible(isHidden());
    // Read after the flip, so the caption names what the next click does: 閱覽 while hidden, 關閉
    // while shown.
    switch_.setText(isHidden() ? "閱覽" : "關閉");
}

void PicturePanel::choose() {
    const Text path = desktop().pickPicture().value_or(Path()).string();
    // The width of Land's `pic` field caps the path; a longer one is refused and the box keeps its
    // path.
    const std::size_t longest = namedFields<Land>({"pic"}).front().width;
    if (path.size() > longest) return refuse("圖檔的路徑太長，無法儲存。請先把圖檔移到路徑較短的資料夾。");
    picture_.setPath(path);
}

void PicturePanel::enlarge(const Text& path) {
    if (path.isBlank()) return refuse("本筆尚未存有圖檔。");
    const Path file = root().pathOf(path.trimmed().utf8());
    // The desktop would open any file in its own way, so it is handed nothing but a picture.
    if (!QImageReader(Words(file.string())).canRead()) return refuse("無法開啟圖檔：\n" + path);
    desktop().viewFile(file);
}

}  // namespace vurevidi::real
