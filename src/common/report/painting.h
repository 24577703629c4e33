#pragma once

#include "common/report/pagination.h"

class QPainter;

namespace vurevidi::paper {

/// The painter's unit is the millimetre. Relative paths of pictures start at `pictureFolder`.
void paintPage(QPainter& painter, const Page& page, const Path& pictureFolder);

}  // namespace vurevidi::paper
