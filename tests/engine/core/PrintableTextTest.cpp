#include <gtest/gtest.h>

#include <string>

#include "engine/core/PrintableText.h"

using Engine::PrintableText;

TEST(PrintableText, KeepsValidUtf8AndEscapesEveryOtherByteAndControlCharacters) {
  struct Case {
    std::string text, escaped;
  };
  const Case cases[] = {
      {"speed", "speed"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\x83", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\x83"},  // é € and a runner
      {"line\none\ttab", "line\none\ttab"},
      {"\xff", "\\xff"},
      {"ma\xffss", "ma\\xffss"},
      {"\xc3", "\\xc3"},                      // a character cut short at the end
      {"\xc3(", "\\xc3("},                    // ... or by a byte that does not continue it
      {"\xc0\xaf", "\\xc0\\xaf"},             // an overlong "/"
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},    // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
      {"\x1b[31mred", "\\x1b[31mred"},        // a terminal escape sequence
      {std::string("nul\0!", 5), "nul\\x00!"},
      {"\x7f", "\\x7f"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintableText::Escape(c.text), c.escaped) << c.escaped;
    EXPECT_EQ(PrintableText::Escape(c.escaped), c.escaped) << "escaping twice changes nothing";
  }
}
