#pragma once

#include "common/forms/forms.h"
#include "common/forms/path_box.h"

namespace vurevidi::shell {

/// The tools that are on no menu. The screen opens before the login too, but then only the check, which
/// changes nothing, can be run.
class ChecksScreen : public WorkScreen {
public:
    ChecksScreen(Session& session, bool passwordAccepted);

private:
    void check();
    void convert();
    void browse();
    void updateNames();

    RowGrid<Text>& findings_ = make<RowGrid<Text>>("", 14);
    Button& check_ = make<Button>("偵        測", [this] { check(); }).primary();
    Button& convert_ = make<Button>("六都(區)轉換", [this] { convert(); });
    PathBox& supplied_ = make<PathBox>("").named("supplied");
    Button& browse_ = make<Button>("瀏覽", [this] { browse(); });
    Button& update_ = make<Button>("更新", [this] { updateNames(); }).disabled();
};

}  // namespace vurevidi::shell
