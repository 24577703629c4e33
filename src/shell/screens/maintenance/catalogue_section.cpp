#include "shell/screens/maintenance/catalogue_section.h"

#include "shell/maintenance/catalogue_entry.h"

namespace vurevidi::shell {

CatalogueSection::CatalogueSection(Panel& parent, WorkArea area)
    : Panel(parent), catalogue_(catalogueTable(root(), area)) {
    setContent(ui::Grow{ui::Group{
        "自設新增財產編號",
        ui::Column{
            ui::Form{1,
                     {number_, name_, form_.number("年限", &CatalogueItem::年限).showingZero().sized(4),
                      form_.text("單位", &CatalogueItem::單位).sized(14)}},
            ui::Row{ui::Stretch{}, make<Button>("正確存檔", [this] { save(); }),
                    make<Button>("重新設定", [this] { startAfresh(); })},
        }}});
    form_.clear();
    typed_ = new TypedInput(*this);
}

void CatalogueSection::lookUp() {
    if (number_.text().isBlank()) return;
    CatalogueItem item = CatalogueIndex(catalogue_)[number_.text()];
    item.編號 = number_.text().trimmed();
    form_.show(item);
    typed_->forget();
    name_.setFocus();
}

void CatalogueSection::save() {
    constexpr int noticeMilliseconds = 1500;
    if (number_.text().isBlank()) return;
    saveCatalogueItem(catalogue_, form_.read());
    typed_->forget();
    notify("本編號存檔完成", noticeMilliseconds);
}

void CatalogueSection::startAfresh() {
    form_.clear();
    typed_->forget();
    number_.setFocus();
}

}  // namespace vurevidi::shell
