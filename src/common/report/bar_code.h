#pragma once

#include <string>

class QPainter;
class QRectF;

namespace vurevidi::paper {

/// Draws a text as Code 128, with its quiet zones, in the middle of an area given in millimetres. Code 128
/// has no Chinese, so a text that holds some becomes a QR code.
void paintBarCode(QPainter& painter, const QRectF& area, const std::string& utf8);

}  // namespace vurevidi::paper
