/*
 * Turns the JSON lines of the events file into plain text that a test can compare, then deletes
 * the file so that the next call starts afresh.
 */
#include "services/services_fixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace tessera {

std::vector<std::string> ServicesFixture::TakeReports() {
  const auto textOf = [](const Json& value) {
    // dump() would put quotes around a string, so only other values go through it.
    return value.is_string() ? value.get<std::string>() : value.dump();
  };
  std::vector<std::string> reports;
  std::ifstream stream(eventsFile());
  for (std::string line; std::getline(stream, line);) {
    const Json report = Json::parse(line);
    std::string& text =
        reports.emplace_back(textOf(report["service"]) + " " + textOf(report["event"]));
    for (const auto& [name, value] : report["parameters"].items())
      text += " " + name + "=" + textOf(value);
  }
  std::filesystem::remove(eventsFile());
  return reports;
}

}  // namespace tessera
