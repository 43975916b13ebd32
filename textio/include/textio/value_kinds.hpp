// Which C++ types a statement takes, and as what: the one table that the
// layout check (kind_of), the values of a write (Value) and the destinations
// of a read (Destination) all take their kinds from, and those two types
// themselves. A type it does not name is no value: nothing converts quietly
// into one of the three kinds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "textio/fixed_text.hpp"

namespace textio {

// What a value or a destination holds.
enum class ValueKind : std::uint8_t { integer, real, text };

// One row of the table: the kind, and whether a read may fill the type. A
// text destination has the width of its field, so only types whose length
// the caller chose are destinations.
template <ValueKind K, bool Fillable>
struct KindRow {
  static constexpr ValueKind kKind = K;
  static constexpr bool kDestination = Fillable;
};

template <typename T>
struct KindTable {};  // no row: not a value

template <>
struct KindTable<std::int32_t> : KindRow<ValueKind::integer, true> {};
template <>
struct KindTable<float> : KindRow<ValueKind::real, true> {};
template <std::size_t N>
struct KindTable<FixedText<N>> : KindRow<ValueKind::text, true> {};
// A span sized on purpose by the caller: its size is the field's width.
template <>
struct KindTable<std::span<char>> : KindRow<ValueKind::text, true> {};
// Texts that are written but never read into: a literal, a pointer to a
// text, a view, and a std::string, whose size is whatever it holds.
template <std::size_t N>
struct KindTable<char[N]> : KindRow<ValueKind::text, false> {};
template <>
struct KindTable<const char*> : KindRow<ValueKind::text, false> {};
template <>
struct KindTable<std::string_view> : KindRow<ValueKind::text, false> {};
template <>
struct KindTable<std::string> : KindRow<ValueKind::text, false> {};

// A type the table names (const or not): a value of a write.
template <typename T>
concept StatementValue = requires {
  KindTable<std::remove_cv_t<T>>::kKind;
};

// A value a read may fill.
template <typename T>
concept StatementDestination = StatementValue<T> && !std::is_const_v<T> && KindTable<std::remove_cv_t<T>>::kDestination;

// The kind of a value or destination of type T; any other type stops the
// build with the text below.
template <typename T>
consteval ValueKind kind_of() {
  if constexpr (StatementValue<T>) {
    return KindTable<std::remove_cv_t<T>>::kKind;
  } else {
    throw "a value must be a std::int32_t, a float or a text";
  }
}

// One value of a write: a 32-bit integer, a single-precision real or a text,
// of any type the kind table names (double is not one: the programs compute
// in single precision).
struct Value {
  using Kind = ValueKind;
  Kind kind;
  std::int32_t integer_value = 0;
  float real_value = 0.0F;
  std::string_view text_value{};

  template <StatementValue T>
  constexpr Value(const T& v) : kind(kind_of<T>()) {
    if constexpr (kind_of<T>() == Kind::integer) {
      integer_value = v;
    } else if constexpr (kind_of<T>() == Kind::real) {
      real_value = v;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      text_value = v;
    } else {
      text_value = std::string_view(v.data(), v.size());
    }
  }
};

// One destination of a read: a text field, a 32-bit integer or a real, of a
// type the kind table lets a read fill.
struct Destination {
  using Kind = ValueKind;
  Kind kind;
  std::span<char> text{};
  std::int32_t* integer = nullptr;
  float* real = nullptr;

  template <typename T>
  constexpr Destination(T& v) : kind(kind_of<T>()) {
    constexpr bool kIsString = std::is_same_v<std::remove_cv_t<T>, std::string>;
    static_assert(!kIsString,
                  "a std::string is no read destination: its size is what it holds, not a field width; "
                  "read into a FixedText, or a std::span<char> sized on purpose");
    static_assert(kIsString || StatementDestination<T>,
                  "a read destination must be a std::int32_t, a float, a FixedText or a std::span<char>");
    if constexpr (!StatementDestination<T>) {
      return;
    } else if constexpr (kind_of<T>() == Kind::integer) {
      integer = &v;
    } else if constexpr (kind_of<T>() == Kind::real) {
      real = &v;
    } else if constexpr (std::is_same_v<T, std::span<char>>) {
      text = v;
    } else {
      text = v.span();
    }
  }
  // A span is itself a view of the caller's field: taken by value.
  constexpr Destination(std::span<char> v) : kind(Kind::text), text(v) {}
};

}  // namespace textio
