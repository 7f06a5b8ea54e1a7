// The support mail's address: every part percent-encoded, so no text of the mail (the region
// comes from a server) can add a recipient, a header or a second query part.
#include <gtest/gtest.h>

#include <string>

#include "app/support/MailtoLink.h"

namespace {

// Undoes %XX, and nothing else: a "+" stays a "+".
std::string PercentDecode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

TEST(MailtoLink, EncodesEveryPartAndReadsBackToTheSameTexts) {
  const struct {
    const char* email;
    const char* subject;
    const char* body;
    const char* link;
  } cases[] = {
      {"help@example.org", "Stick Stride", "a b", "mailto:help@example.org?subject=Stick%20Stride&body=a%20b"},
      {"help@example.org", "", "", "mailto:help@example.org?subject=&body="},
      // A region that tries to add a recipient and a header.
      {"help@example.org", "S", "Region: X&cc=evil@example.com&bcc=a",
       "mailto:help@example.org?subject=S&body=Region%3A%20X%26cc%3Devil%40example.com%26bcc%3Da"},
      {"help@example.org", "S", "line\r\nBcc: x\n", "mailto:help@example.org?subject=S&body=line%0D%0ABcc%3A%20x%0A"},
      // A plus is a plus, never a space; a percent sign is not an escape.
      {"help@example.org", "1+1 100%", "%41", "mailto:help@example.org?subject=1%2B1%20100%25&body=%2541"},
      {"help@example.org", "a#b?c", "/\\\"'<>", "mailto:help@example.org?subject=a%23b%3Fc&body=%2F%5C%22%27%3C%3E"},
      {"help@example.org", "\xC3\x9C" "ber", "\xE2\x82\xAC", "mailto:help@example.org?subject=%C3%9Cber&body=%E2%82%AC"},
      // An address cannot start the query, add a recipient or hide an escape.
      {"a?subject=x@example.org", "S", "B", "mailto:a%3Fsubject%3Dx@example.org?subject=S&body=B"},
      {"a@example.org,b@example.org", "S", "B", "mailto:a@example.org%2Cb@example.org?subject=S&body=B"},
      {"a+tag@example.org", "S", "B", "mailto:a%2Btag@example.org?subject=S&body=B"},
      {"-._~@x.org", "-._~", "-._~", "mailto:-._~@x.org?subject=-._~&body=-._~"},
  };
  for (const auto& c : cases) {
    const std::string link = Support::MailtoLink(c.email, c.subject, c.body);
    EXPECT_EQ(link, c.link);
    // Read back: one query, two parameters, each the text that went in.
    const std::size_t question = link.find('?');
    const std::size_t amp = link.find("&body=");
    ASSERT_NE(question, std::string::npos);
    ASSERT_NE(amp, std::string::npos);
    EXPECT_EQ(link.find('?', question + 1), std::string::npos) << link;
    EXPECT_EQ(link.find('&', amp + 1), std::string::npos) << link;
    EXPECT_EQ(PercentDecode(link.substr(7, question - 7)), c.email);
    EXPECT_EQ(PercentDecode(link.substr(question + 9, amp - question - 9)), c.subject);
    EXPECT_EQ(PercentDecode(link.substr(amp + 6)), c.body);
  }
}

TEST(MailtoLink, EveryByteButTheUnreservedOnesIsEncoded) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string encoded = Support::PercentEncode(all);
  EXPECT_EQ(encoded.size(), 66u + 3u * (256u - 66u)) << "letters, digits and -._~ stay; the rest is %XX";
  EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
            std::string::npos);
  EXPECT_EQ(PercentDecode(encoded), all);
}

}  // namespace
