#include "app/support/MailtoLink.h"

namespace Support {

namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c) || keep.find(ch) != std::string_view::npos) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

std::string MailtoLink(std::string_view email, std::string_view subject, std::string_view body) {
  // The address keeps its "@"; a "?", "&", "," or "%" in it would start a query, a second
  // recipient or an escape, so those are encoded like everything else.
  return "mailto:" + PercentEncode(email, "@") + "?subject=" + PercentEncode(subject) +
         "&body=" + PercentEncode(body);
}

}  // namespace Support
