/*
 * Downloads spreadsheet tabs as CSV and turns CSV text into rows keyed by header. The parser goes
 * line by line: TakeLine cuts a line off the front, SplitCells divides it, and Unquoted strips
 * each value. Downloading and parsing do not call each other, so a tool passes the text on itself.
 */
#include "app/text/sheets.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/io/encodings.h"
#include "engine/io/web_client.h"

namespace tessera {
namespace {

// A break of two characters leaves an empty line, which has no first cell.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  // The extra character is the break; the minimum covers a last line without one.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

// A comma separates cells unless an odd number of quotes follows it.
std::vector<std::string> SplitCells(std::string_view line) {
  // In a,"b,c" the first comma has two quotes ahead and separates; the second has one ahead and
  // stays in its cell.
  auto quotesAhead = std::ranges::count(line, '"');
  std::vector<std::string> cells(1);
  for (const char c : line) {
    if (c == '"') --quotesAhead;
    if (c == ',' && quotesAhead % 2 == 0) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

std::string Unquoted(std::string cell) {
  // For a cell of nothing but quotes the search gives npos, and npos + 1 wraps to 0, so the whole
  // cell is erased.
  cell.erase(cell.find_last_not_of('"') + 1);
  cell.erase(0, cell.find_first_not_of('"'));
  std::erase(cell, '\\');
  return cell;
}

// The ids are escaped, while `service` goes in as it is.
std::string ExportUrl(std::string_view service, std::string_view docId, std::string_view tabId) {
  return fmt::format("{}/spreadsheets/d/{}/export?format=csv{}{}", service,
                     engine::EscapeForUrl(docId),
                     tabId.empty() ? "" : "&gid=", engine::EscapeForUrl(tabId));
}

}  // namespace

std::vector<CsvReader::Row> CsvReader::ReadText(std::string_view text) {
  const std::vector<std::string> headers = SplitCells(TakeLine(text));
  std::vector<Row> rows;
  while (!text.empty()) {
    const std::vector<std::string> cells = SplitCells(TakeLine(text));
    // SplitCells returns at least one cell, even for an empty line, so `front` is valid.
    if (cells.front().empty()) continue;
    Row& row = rows.emplace_back();
    // A short line leaves its last headers out of the row; cells beyond the headers are dropped.
    for (std::size_t i = 0; i < std::min(headers.size(), cells.size()); ++i) {
      row[headers[i]] = Unquoted(cells[i]);
    }
  }
  return rows;
}

std::string GoogleSheetsHelpers::DownloadSheetAsCsvString(std::string_view service,
                                                          std::string_view docId,
                                                          std::string_view tabId) {
  return engine::WebClient::DownloadText(ExportUrl(service, docId, tabId));
}

void GoogleSheetsHelpers::DownloadSheetAsCsvFile(std::string_view service,
                                                 const std::filesystem::path& destination,
                                                 std::string_view docId, std::string_view tabId) {
  engine::WebClient::DownloadFile(ExportUrl(service, docId, tabId), destination);
}

}  // namespace tessera
