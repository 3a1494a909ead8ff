// provisional stub (compile check only)
#pragma once
#include <cstddef>
#include <cstdint>
namespace nongli::data {
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2200;
inline constexpr std::int32_t kMonthBase = -25567;
inline constexpr std::size_t kMonthCount = 14;
inline constexpr std::uint32_t kMonths[kMonthCount] = {0x00180000, 0x0042001E, 0x0044003B, 0x00460059, 0x00480076, 0x004A0093, 0x004C00B1, 0x004E00CE, 0x005000EC, 0x0070010A, 0x00520127, 0x00540145, 0x00560163, 0x00580180};
inline constexpr std::int32_t kNewMoons[kMonthCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr std::uint64_t kMonthEstimateScale = 145441535;
inline constexpr std::uint64_t kMonthEstimateOffset = 0;
inline constexpr std::int16_t kYearFirstMonth[302] = {-11, 1};
inline constexpr std::uint8_t kYearLeapMonth[302] = {0, 8};
inline constexpr std::uint32_t kTerms[302 * 24] = {};
}
