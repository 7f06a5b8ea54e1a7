/*
 * Converts one published JSON value to text, a whole number, a real number or a truth value,
 * choosing the rule by the JSON kind it holds. For numbers, strings go through text helpers that
 * trim blanks, drop one leading plus and demand that the whole remainder parses. The conversions
 * leave the held value unchanged, so it can be asked for in several types.
 */
#include "services/remote_config/ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace RemoteConfig {
namespace {

// A sign may lead; "+-5" and "++5" are not numbers.
bool DropPlus(std::string_view& text) {
  if (text.empty() || text.front() != '+') return true;
  // std::from_chars takes a leading minus but no plus, so the plus is removed here. "+5" leaves
  // "5", while "+-5" must be refused, as the rest would otherwise parse as -5.
  text.remove_prefix(1);
  return !text.empty() && text.front() != '+' && text.front() != '-';
}

std::string_view Trimmed(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::optional<std::int64_t> WholeFromText(std::string_view text) {
  text = Trimmed(text);
  if (!DropPlus(text) || text.empty()) return std::nullopt;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A parse that stops early is refused: "30s" stops at the s and "30.0" at the point, although
  // the JSON number 30.0 gives 30.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> NumberFromText(std::string_view text) {
  text = Trimmed(text);
  if (!DropPlus(text) || text.empty()) return std::nullopt;
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars also reads "inf" and "nan", which the finite check turns away.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> WholeFromDouble(double d) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  // 2^63 is exact as a double and INT64_MAX is not, hence the strict upper bound. The negated form
  // also refuses NaN, and the test must precede the cast, which is undefined outside the range.
  if (!(d >= -kTwoTo63 && d < kTwoTo63) || std::trunc(d) != d) return std::nullopt;
  return static_cast<std::int64_t>(d);
}

}  // namespace

std::string ConfigValue::StringValue() const {
  if (value_.is_string()) return value_.get<std::string>();
  return value_.dump();
}

std::optional<std::int64_t> ConfigValue::LongValue() const {
  if (value_.is_number_unsigned()) {
    const auto u = value_.get<std::uint64_t>();
    // 9223372036854775808, one above INT64_MAX, gives nothing rather than a negative number.
    if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (value_.is_number_integer()) return value_.get<std::int64_t>();
  if (value_.is_number_float()) return WholeFromDouble(value_.get<double>());
  if (value_.is_string()) return WholeFromText(value_.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<double> ConfigValue::DoubleValue() const {
  if (value_.is_number()) {
    const double d = value_.get<double>();
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
  }
  if (value_.is_string()) return NumberFromText(value_.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<bool> ConfigValue::BooleanValue() const {
  if (value_.is_boolean()) return value_.get<bool>();
  if (value_.is_number()) {
    const double d = value_.get<double>();
    if (d == 1.0) return true;
    if (d == 0.0) return false;
    return std::nullopt;
  }
  if (!value_.is_string()) return std::nullopt;
  static constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
  static constexpr std::array<std::string_view, 7> kFalse{"0", "false", "f", "no", "n", "off", ""};
  // " Yes " becomes "yes" and reads as true; a string of blanks becomes "" and reads as false.
  const std::string word = Lower(Trimmed(value_.get_ref<const std::string&>()));
  if (std::find(kTrue.begin(), kTrue.end(), word) != kTrue.end()) return true;
  if (std::find(kFalse.begin(), kFalse.end(), word) != kFalse.end()) return false;
  return std::nullopt;
}

}  // namespace RemoteConfig
