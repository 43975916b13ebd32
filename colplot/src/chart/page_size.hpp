// A chart's physical size, as --size gives it: two lengths in one unit.
// The picture's user units are then points, so text and lines are sized in
// the points a printed figure is measured in.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace colplot {

enum class LengthUnit { mm, cm, in, pt };

// Each unit's name, as --size and the SVG write it, and its length in points.
struct LengthUnitInfo {
  LengthUnit unit;
  std::string_view name;
  double points;
};
inline constexpr std::array<LengthUnitInfo, 4> kLengthUnits{{
    {LengthUnit::mm, "mm", 72 / 25.4},
    {LengthUnit::cm, "cm", 720 / 25.4},
    {LengthUnit::in, "in", 72},
    {LengthUnit::pt, "pt", 1},
}};

// Each side from kMinSideMm to kMaxSideMm.
inline constexpr double kMinSideMm = 20;
inline constexpr double kMaxSideMm = 600;

struct PageSize {
  double width = 0;  // in unit
  double height = 0;
  LengthUnit unit = LengthUnit::mm;
  std::string text;  // as given

  double width_points() const { return width * points_per(unit); }
  double height_points() const { return height * points_per(unit); }
  static double points_per(LengthUnit unit);
};

// "mm", "cm", "in" or "pt".
std::string_view unit_name(LengthUnit unit);

}  // namespace colplot
