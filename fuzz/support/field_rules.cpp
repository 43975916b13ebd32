#include "field_rules.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fuzz {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool exponent_letter(char c) { return std::string_view("EeDdQq").find(c) != std::string_view::npos; }

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Word form: inf, infinity or nan up to the first blank or "("; only nan may
// carry one parenthesised run of letters and digits right after it; then
// letters, digits and blanks only.
RealReading read_word(std::string_view rest, bool negative) {
  RealReading bad{RealReading::Kind::bad_value, false, {}};
  const std::size_t word_end = rest.find_first_of(" (");
  const std::string word = lower(rest.substr(0, word_end));
  const bool nan = word == "nan";
  if (!nan && word != "inf" && word != "infinity") return bad;
  std::size_t i = word_end == std::string_view::npos ? rest.size() : word_end;
  if (i < rest.size() && rest[i] == '(') {
    if (!nan) return bad;
    const std::size_t close = rest.find(')', i);
    if (close == std::string_view::npos) return bad;
    for (std::size_t k = i + 1; k < close; ++k) {
      if (!digit(rest[k]) && !letter(rest[k])) return bad;
    }
    i = close + 1;
  }
  for (; i < rest.size(); ++i) {
    if (rest[i] != ' ' && !digit(rest[i]) && !letter(rest[i])) return bad;
  }
  return {nan ? RealReading::Kind::nan : RealReading::Kind::infinity, negative, {}};
}

// A mantissa's digits, all of them, and how many stand after the point.
struct Mantissa {
  std::string digits;
  bool point = false;
  std::int64_t decimals = 0;
};

// Reads the mantissa from i on, leaving i at the exponent or the field's
// end; none for a bad value.
std::optional<Mantissa> read_mantissa(std::string_view field, std::size_t& i) {
  Mantissa m;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (digit(c)) {
      m.digits += c;
      if (m.point) ++m.decimals;
    } else if (c == '.') {
      if (m.point) return std::nullopt;
      m.point = true;
    } else if (exponent_letter(c) || c == '+' || c == '-') {
      break;
    } else if (c != ' ') {
      return std::nullopt;
    }
  }
  return m;
}

// The exponent from i on, begun by a letter (blanks may follow) or by a
// sign; 0 at the field's end, none for a bad value.
std::optional<std::int64_t> read_exponent(std::string_view field, std::size_t i) {
  std::int64_t exponent = 0;
  if (i == field.size()) return exponent;
  if (exponent_letter(field[i])) {
    ++i;
    while (i < field.size() && field[i] == ' ') ++i;
  }
  bool exponent_negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
    exponent_negative = field[i] == '-';
    ++i;
  }
  if (i == field.size()) return std::nullopt;
  for (; i < field.size(); ++i) {
    if (field[i] == ' ') continue;
    if (!digit(field[i])) return std::nullopt;
    if (exponent < 100'000'000) exponent = exponent * 10 + (field[i] - '0');  // far beyond any valid one
  }
  return exponent_negative ? -exponent : exponent;
}

}  // namespace

IntegerReading read_integer_rules(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
    negative = field[i] == '-';
    if (i + 1 == field.size()) return {IntegerReading::Kind::bad_value, 0};
    ++i;
  }
  // Digits, blanks ignored, up to a NUL; every character is looked at before
  // the size of the value counts.
  std::string digits;
  for (; i < field.size() && field[i] != '\0'; ++i) {
    if (field[i] == ' ') continue;
    if (!digit(field[i])) return {IntegerReading::Kind::bad_value, 0};
    if (!digits.empty() || field[i] != '0') digits += field[i];
  }
  const std::string limit = negative ? "2147483648" : "2147483647";
  if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit)) {
    return {IntegerReading::Kind::overflow, 0};
  }
  std::int64_t value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return {IntegerReading::Kind::value, static_cast<std::int32_t>(negative ? -value : value)};
}

RealReading read_real_rules(std::string_view field, int implied_decimals) {
  RealReading bad{RealReading::Kind::bad_value, false, {}};
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size()) return {};
  bool negative = false;
  if (field[i] == '+' || field[i] == '-') {
    negative = field[i] == '-';
    ++i;
    while (i < field.size() && field[i] == ' ') ++i;
    if (i == field.size()) return {};  // a sign and blanks: +0
  }
  const char first = static_cast<char>(field[i] | 0x20);
  if (field.size() - i >= 3 && (first == 'i' || first == 'n')) return read_word(field.substr(i), negative);

  const std::optional<Mantissa> mantissa = read_mantissa(field, i);
  if (!mantissa) return bad;
  std::optional<std::int64_t> exponent = read_exponent(field, i);
  if (!exponent) return bad;
  if (!mantissa->point) *exponent -= implied_decimals;
  if (*exponent > 9999 || *exponent < -9999) return bad;

  // 0.D x 10^point from the digit string: leading and trailing zeros go.
  const std::string& digits = mantissa->digits;
  const std::size_t lead = digits.find_first_not_of('0');
  if (lead == std::string::npos) return {RealReading::Kind::number, negative, {}};
  const std::size_t last = digits.find_last_not_of('0');
  RealReading reading{RealReading::Kind::number, negative, {}};
  reading.magnitude.digits = digits.substr(lead, last - lead + 1);
  const auto whole_digits = static_cast<std::int64_t>(digits.size() - lead) - mantissa->decimals;
  reading.magnitude.point = whole_digits + *exponent;
  return reading;
}

}  // namespace fuzz
