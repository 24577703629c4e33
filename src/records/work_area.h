#pragma once

#include <array>
#include <string>

namespace vurevidi {

/// The three parallel registers. Each has a catalogue and property tables of its own.
enum class WorkArea { General = 1, NonConsumables = 2, Precious = 3 };

inline constexpr std::array workAreas{WorkArea::General, WorkArea::NonConsumables, WorkArea::Precious};

/// "d1", "d2" or "d3".
inline std::string folderOf(WorkArea area) {
    return "d" + std::to_string(static_cast<int>(area));
}

/// "一般財產", "非消耗品" or "珍貴財產".
inline std::string nameOf(WorkArea area) {
    constexpr std::array names{"一般財產", "非消耗品", "珍貴財產"};
    return names.at(static_cast<int>(area) - 1);
}

/// The non-consumables have real-property tables too, but those stay empty.
constexpr bool holdsRealProperty(WorkArea area) {
    return area != WorkArea::NonConsumables;
}

}  // namespace vurevidi
