#pragma once

#include <cstddef>
#include <string_view>

// The layout of a backup file, shared by its writer and its restorer.
namespace quorvex::backup_format {

inline constexpr std::string_view kFilePrefix = "quorvex_ibp_";
inline constexpr std::string_view kFileEnding = ".ibp";

// An element is: length of the rest, file number, type and, for a write, position and data.
inline constexpr std::size_t kLengthWidth = 4;
inline constexpr std::size_t kNumberWidth = 8;
inline constexpr std::size_t kShortHead = kNumberWidth + 1;
inline constexpr std::size_t kLongHead = kShortHead + 8;

}  // namespace quorvex::backup_format
