#pragma once
#include <string>
#include <string_view>

namespace Support {

/// The "mailto:" address that asks a mail program for a new mail to `email` with `subject` and
/// `body`. Every part is percent-encoded as RFC 6068 asks (UTF-8 bytes, a space as %20, never
/// "+"), so no text of the mail can add a header, a recipient or a second query part: the body
/// carries the geolocation server's answer, which is not ours to trust.
std::string MailtoLink(std::string_view email, std::string_view subject, std::string_view body);

/// Percent-encodes every byte but the unreserved ones (letters, digits, "-._~") and `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

}  // namespace Support
