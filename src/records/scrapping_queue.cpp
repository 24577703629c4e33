/*
 * Lists the stored fields of a scrapping proposal; `列印` is one character wide, enough for its "*".
 */
#include "records/scrapping_queue.h"

namespace vurevidi {

Fields ScrapProposal::fields() const {
    return {FIELD(編號, 12), FIELD(序, 12),   FIELD(數量, 5),  FIELD(總價, 10), FIELD(原因, 30),
            FIELD(新日),     FIELD(品名, 30), FIELD(年限, 2),  FIELD(單位, 8),  FIELD(型式, 50),
            FIELD(使用, 20), FIELD(區分, 1),  FIELD(意見, 40), FIELD(列印, 1)};
}

}  // namespace vurevidi
