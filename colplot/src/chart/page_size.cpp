/*
 * Looks up each length unit's name and size in points in the kLengthUnits table.
 */
#include "chart/page_size.hpp"

namespace colplot {
namespace {

const LengthUnitInfo& info(LengthUnit unit) {
  for (const LengthUnitInfo& known : kLengthUnits) {
    if (known.unit == unit) return known;
  }
  // An enum value not in the table gets the last entry, pt.
  return kLengthUnits.back();
}

}  // namespace

double PageSize::points_per(LengthUnit unit) { return info(unit).points; }

std::string_view unit_name(LengthUnit unit) { return info(unit).name; }

}  // namespace colplot
