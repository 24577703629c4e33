#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "common/sheet/workbook.h"
#include "register/real/cards.h"

/// What the registration screen and the documents screen share.
namespace vurevidi::real {

/// The captions of an option group, in the order of `kinds`.
std::vector<Words> kindCaptions();

/// A small heading inside a group.
ui::Item subheading(Panel& panel, const char* text);

void printCards(Panel& panel, Cards cards, bool withSeals, Output output);
void showCardWorkbook(Panel& panel, const Cards& cards);
/// Opens the workbook and says that it is done.
void showWorkbook(Panel& panel, const Workbook& book, const Words& name);

}  // namespace vurevidi::real
