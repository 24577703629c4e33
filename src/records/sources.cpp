#include "records/sources.h"

#include "common/value/queries.h"

namespace vurevidi {

std::vector<Text> propertySourceChoices(DataRoot& root) {
    if (!propertySources.exists(root)) return {};
    return distinctTexts(propertySources(root), &PropertySource::來源);
}

}  // namespace vurevidi
