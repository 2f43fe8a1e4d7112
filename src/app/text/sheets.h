// Tables from a spreadsheet, for tools that prepare content. The game calls none of this.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

namespace CsvReader {

// Cells by their header, without the quotes around them and without backslashes.
using Row = std::map<std::string, std::string>;

// The first line holds the headers. Lines whose first cell is empty are skipped.
std::vector<Row> ReadText(std::string_view text);

}  // namespace CsvReader

// `service` is the scheme and host of the spreadsheet service. An empty `tabId` is the first tab.
// Both block, and throw if the download fails.
namespace GoogleSheetsHelpers {

std::string DownloadSheetAsCsvString(std::string_view service, std::string_view docId,
                                     std::string_view tabId);
void DownloadSheetAsCsvFile(std::string_view service, const std::filesystem::path& destination,
                            std::string_view docId, std::string_view tabId);

}  // namespace GoogleSheetsHelpers

}  // namespace tessera
