#include "app/SystemClock.h"

#include <chrono>
#include <ctime>

namespace hs {

LocalDateTime SystemLocalTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Nothing the clock would take: LocalClock falls back to its default day.
    if (!localtime_r(&now, &local)) return {0, 0, 0, 0, 0, 0};
    // A leap second (60) is the last second of its minute to the game.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace hs
