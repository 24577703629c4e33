#pragma once

namespace vurevidi::bench {

/// Whether this process was started to measure the memory of one long print.
bool isPrintMemoryRun(int argc, char** argv);
/// Prints the memory before the print, after the preview and the screen are closed, and at the peak.
int printMemory(char** argv);

}  // namespace vurevidi::bench
