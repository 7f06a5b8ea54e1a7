// Readers of the value types that need more than a line (see ValueTraits.h).
#include <cxxabi.h>

#include <cstdlib>
#include <limits>

#include "engine/data/Fields.h"

namespace Engine::detail {
namespace {

// Accumulates base-16 digits and divides by 255, so two digits span 0 to 1: "80" gives 8 * 16 + 0
// = 128, about 0.502. A bad digit returns false and leaves `out` untouched.
bool FromHex(std::string_view digits, float& out) {
  unsigned value = 0;
  for (char c : digits) {
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (d < 0) return false;
    value = value * 16 + static_cast<unsigned>(d);
  }
  out = static_cast<float>(value) / 255.0f;
  return true;
}

// JSON has no literal for infinity, so the two strings stand in for it. They must match exactly;
// other strings fall through to the number check and fail there.
float ReadTangent(const DataNode& n) {
  if (n.IsString()) {
    const std::string& s = n.json().get_ref<const std::string&>();
    if (s == "Infinity") return std::numeric_limits<float>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  // Checked here although ReadFloat checks again, so the error mentions the infinity spellings
  // too.
  if (!n.json().is_number()) n.Fail("a tangent: a number, \"Infinity\" or \"-Infinity\" (a step)");
  return ReadFloat(n);
}

Keyframe ReadKey(const DataNode& n) {
  const std::string expected =
      "a key: {\"time\": t, \"value\": v} with optional \"inTangent\" and \"outTangent\", or [t, v] or [t, v, in, out]";
  Keyframe key;
  if (n.IsArray()) {
    std::size_t size = n.json().size();
    // Tangents come as a pair in the array form, so [t, v, in] is refused.
    if (size != 2 && size != 4) n.Fail(expected);
    key.time = ReadFloat(n.At(0));
    key.value = ReadFloat(n.At(1));
    if (size == 4) {
      key.inTangent = ReadTangent(n.At(2));
      key.outTangent = ReadTangent(n.At(3));
    }
    return key;
  }
  if (!n.IsObject()) n.Fail(expected);
  n.CheckKeys({"time", "value", "inTangent", "outTangent"}, "a curve key");
  key.time = ReadFloat(n.Member("time"));
  key.value = ReadFloat(n.Member("value"));
  if (auto in = n.Find("inTangent")) key.inTangent = ReadTangent(*in);
  if (auto out = n.Find("outTangent")) key.outTangent = ReadTangent(*out);
  return key;
}

// With a null buffer __cxa_demangle allocates the result with malloc, so it is copied and then
// released with free. If demangling fails, the mangled name is returned.
std::string Demangled(const char* mangled) {
  int status = 0;
  char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && text ? text : mangled;
  std::free(text);
  return out;
}

}  // namespace

float ReadFloat(const DataNode& n) {
  if (!n.json().is_number()) n.Fail("a number");
  double v = n.json().get<double>();
  // Written as a negated <= so that NaN fails too. It must precede the cast, because converting an
  // out-of-range double such as 1e39 is undefined.
  if (!(std::abs(v) <= std::numeric_limits<float>::max())) n.Fail("a number within the range of a float");
  return static_cast<float>(v);
}

// Both bounds are inclusive, so callers may index the result up to minCount - 1 unchecked.
std::vector<float> ReadNumbers(const DataNode& n, std::size_t minCount, std::size_t maxCount,
                               const std::string& expected) {
  const auto& array = n.Array(expected);
  if (array.size() < minCount || array.size() > maxCount) n.Fail(expected);
  std::vector<float> out;
  for (std::size_t i = 0; i < array.size(); ++i) out.push_back(ReadFloat(n.At(i)));
  return out;
}

Color ReadColor(const DataNode& n) {
  const std::string expected = "a colour: [r, g, b], [r, g, b, a] (0 to 1) or \"#RRGGBB\" / \"#RRGGBBAA\"";
  if (n.IsString()) {
    const std::string& s = n.json().get_ref<const std::string&>();
    Color c;
    // The length test comes first and keeps every substr offset valid. With 7 characters, alpha
    // keeps the default of Color.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' && FromHex(s.substr(1, 2), c.r) &&
              FromHex(s.substr(3, 2), c.g) && FromHex(s.substr(5, 2), c.b) &&
              (s.size() == 7 || FromHex(s.substr(7, 2), c.a));
    if (!ok) n.Fail(expected + " (got " + DataNode::Quote(s) + ")");
    return c;
  }
  auto v = ReadNumbers(n, 3, 4, expected);
  return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

AnimationCurve ReadCurve(const DataNode& n) {
  const auto& array = n.Array("a curve: an array of keys");
  std::vector<Keyframe> keys;
  // Keys are handed over in file order; no sorting happens here.
  for (std::size_t i = 0; i < array.size(); ++i) keys.push_back(ReadKey(n.At(i)));
  return AnimationCurve(std::move(keys));
}

std::string RecordDisplayName(std::type_index type) {
  std::string name = Demangled(type.name());
  std::size_t cut = name.rfind("::");
  // "Engine::PlayerSettings" becomes "PlayerSettings". Template names stay whole, since the last
  // "::" may sit inside the arguments: "A::Box<B::C>" would become "C>".
  return cut == std::string::npos || name.find('<') != std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace Engine::detail
