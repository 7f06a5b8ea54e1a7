/*
 * Lays out the check's rows as aligned text. The cells are all made first, then each column's
 * width is measured, and only then are the lines written.
 */
#include "CheckTable.h"

#include <algorithm>
#include <cstdio>

namespace Tools {
namespace {

// Display width of a UTF-8 text (the run names hold "±").
std::size_t Width(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "±" is two bytes but one
  // column.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Pad(const std::string& text, std::size_t width) {
  // The comparison keeps the unsigned difference from wrapping when the text is already wide
  // enough.
  return text + std::string(width > Width(text) ? width - Width(text) : 0, ' ');
}

std::string Seconds(const std::optional<double>& t) {
  if (!t) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", *t);
  return text;
}

std::string Number(const std::optional<int>& n, const char* prefix = "") {
  return n ? prefix + std::to_string(*n) : "-";
}

}  // namespace

void PrintTable(std::ostream& out, const std::vector<CheckRow>& rows) {
  const std::vector<std::string> heads{"run", "result", "time", "scales", "multiplier", "note"};
  // The headings go in as the first line, so they count towards the widths and are padded like the
  // rest.
  std::vector<std::vector<std::string>> cells{heads};
  for (const CheckRow& row : rows)
    cells.push_back({row.run, row.result, Seconds(row.time), Number(row.scalesCoins), Number(row.multiplier, "x"),
                     (row.problem ? "!! " : "") + row.note});
  std::vector<std::size_t> widths(heads.size(), 0);
  for (const auto& line : cells)
    for (std::size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], Width(line[i]));
  for (const auto& line : cells) {
    std::string text;
    // The last column is left unpadded; the others get two spaces beyond their widest cell. An
    // empty note would leave those spaces at the line's end, so they are stripped below.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) text += Pad(line[i], widths[i] + 2);
    text += line.back();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << '\n';
  }
}

}  // namespace Tools
