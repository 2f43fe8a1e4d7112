/*
 * Appends events to a file, one JSON object per line, and keeps the file within its byte limit.
 * Append builds the line and Write stores it, opening the file anew each time. When a line would
 * not fit, Write rewrites the file with its newest half and the line.
 */
#include "engine/sdk/local/event_log.h"

#include <fstream>
#include <iterator>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"

namespace engine {
namespace {

std::string LineOf(std::string_view service, std::string_view event,
                   const ReportParameters& parameters) {
  JsonWriter json;
  json.BeginObject();
  json.Key("time");
  WriteValue(json, WallClock::Current().utcNow());
  json.Key("service");
  json.String(service);
  json.Key("event");
  json.String(event);
  json.Key("parameters");
  json.BeginObject();
  for (const ReportParameter& parameter : parameters) {
    json.Key(parameter.name);
    std::visit([&json](const auto& value) { WriteValue(json, value); }, parameter.value);
  }
  json.EndObject();
  json.EndObject();
  return json.Take() + '\n';
}

// The whole lines that begin after `offset`.
std::string LinesAfter(const std::filesystem::path& file, std::uintmax_t offset) {
  std::ifstream stream(file, std::ios::binary);
  std::string cutLine;
  // Skips to the next line break, since the offset mostly falls inside a line. A line that starts
  // exactly at the offset is dropped too.
  std::getline(stream.seekg(static_cast<std::streamoff>(offset)), cutLine);
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

void EventLog::Append(std::string_view service, std::string_view event,
                      const ReportParameters& parameters) {
  if (_file.empty() || Write(LineOf(service, event, parameters))) return;
  if (!std::exchange(_hasFailed, true)) Log::Warning("[EventLog] Cannot write {}", _file.string());
}

bool EventLog::Write(std::string_view line) const {
  const std::size_t half = _maxBytes / 2;
  // With a limit of 1000, at most 500 old bytes and a line of at most 500 fit together. It also
  // keeps `size - half` below from going under zero.
  if (line.size() > half) return false;

  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(_file, missing);
  const bool isFull = !missing && size + line.size() > _maxBytes;
  // Must be read before the stream below truncates the file.
  const std::string kept = isFull ? LinesAfter(_file, size - half) : "";
  std::ofstream stream(_file, std::ios::binary | (isFull ? std::ios::trunc : std::ios::app));
  return (stream << kept << line << std::flush).good();
}

}  // namespace engine
