// The frame placement stored as the Window setting: "left,top,right,bottom,maximized".
#pragma once

#include <climits>
#include <string>
#include <string_view>

namespace tn {

// A coordinate that was not stored: the system's default placement.
inline constexpr int kDefaultCoordinate = INT_MIN;

struct WindowRect {
    int left = kDefaultCoordinate;
    int top = kDefaultCoordinate;
    int right = kDefaultCoordinate;
    int bottom = kDefaultCoordinate;
    bool operator==(const WindowRect&) const = default;
};

struct WindowPlacement {
    WindowRect rect;
    bool maximized = false;
    int fieldsRead = 0; // 0 when nothing is stored
    // Whether all four coordinates were stored; otherwise the default placement applies.
    bool HasRect() const { return fieldsRead >= 4; }
};

// Reads the fields up to the first missing comma; the fields read are clamped to the screen:
// left and top below 0 become 0, right and bottom beyond the screen become its width and
// height. The fifth number non-zero means maximized.
WindowPlacement ParseWindowPlacement(std::string_view value, int screenWidth, int screenHeight);

std::string FormatWindowPlacement(const WindowRect& rect, bool maximized);

} // namespace tn
