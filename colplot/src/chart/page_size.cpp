#include "chart/page_size.hpp"

namespace colplot {

double PageSize::points_per(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::mm:
      return 72 / 25.4;
    case LengthUnit::cm:
      return 720 / 25.4;
    case LengthUnit::in:
      return 72;
    case LengthUnit::pt:
      return 1;
  }
  return 1;
}

const char* unit_name(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::mm:
      return "mm";
    case LengthUnit::cm:
      return "cm";
    case LengthUnit::in:
      return "in";
    case LengthUnit::pt:
      return "pt";
  }
  return "";
}

}  // namespace colplot
