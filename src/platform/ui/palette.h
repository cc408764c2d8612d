#pragma once

#include "platform/math/color.h"

// The colours of the interface.
namespace platform::palette {

inline constexpr Color kOrange = Rgb(0xFF9A2E);  // The usual button.
inline constexpr Color kGreen = Rgb(0x6CCB3C);   // Yes, play, go on.
inline constexpr Color kRed = Rgb(0xFA6057);     // No, close, delete.
inline constexpr Color kBlue = Rgb(0x3FB4F7);
inline constexpr Color kYellow = Rgb(0xFFCE32);
inline constexpr Color kPurple = Rgb(0xA97CF2);
inline constexpr Color kPink = Rgb(0xFF85B5);
inline constexpr Color kTeal = Rgb(0x2FCDB8);

inline constexpr Color kCream = Rgb(0xFFF6E0);  // Panels.
inline constexpr Color kSand = Rgb(0xF4DFB8);   // Sunken parts of panels.
inline constexpr Color kWood = Rgb(0xE0A862);   // Their rims.
inline constexpr Color kCocoa = Rgb(0x70452F);  // The ground of counters and notices.
inline constexpr Color kInk = Rgb(0x5B3423);    // Text and outlines.

}  // namespace platform::palette
