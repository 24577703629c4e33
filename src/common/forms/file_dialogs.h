#pragma once

#include <QFileDialog>

namespace vurevidi {

/// Qt's own file and folder dialog rather than the desktop's, so that it speaks the Traditional Chinese that
/// the program loads: its dates as the clerk writes them, and every column wide enough to read.
void speakChinese(QFileDialog& dialog);

/// `speakChinese`, and it picks a folder.
void pickingFolders(QFileDialog& dialog);

}  // namespace vurevidi
