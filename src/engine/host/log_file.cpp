/*
 * Builds the writer behind a `LogFile`: a line is cut to length, loses its colour tags and goes to
 * a rotating file, and to the terminal as well if `echo` is set.
 */
#include "engine/host/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

constexpr std::size_t kLongestLine = 16 << 10;

// "a<color=red>b</color>" becomes "ab". A tag that lacks its ">" is copied as it stands, one
// character at a time.
std::string WithoutColorMarkup(std::string_view line) {
  std::string plain;
  while (!line.empty()) {
    const bool isTag = line.starts_with("<color=") || line.starts_with("</color>");
    const std::size_t tagEnd = isTag ? line.find('>') : std::string_view::npos;
    if (tagEnd == std::string_view::npos) plain += line.front();
    line.remove_prefix(tagEnd == std::string_view::npos ? 1 : tagEnd + 1);
  }
  return plain;
}

spdlog::level::level_enum Severity(LogLevel level) {
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

LogSink::Writer MakeWriter(const std::filesystem::path& file, bool echo) {
  auto logger = std::make_shared<spdlog::logger>("log");
  if (echo) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  // A file that cannot be opened does not stop the game. Without `echo` the logger then has no
  // sinks, and its lines go nowhere.
  try {
    logger->sinks().push_back(
        std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, LogFile::kLargestBytes, 1));
  } catch (const spdlog::spdlog_ex& error) {
    logger->warn(error.what());
  }
  // Comes after the sinks are added, since it applies to those present.
  logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %^%L%$ %v");
  // The last lines before a crash are the ones that matter.
  logger->flush_on(spdlog::level::info);
  // Replaces spdlog's own handler, which would print failures to the terminal.
  logger->set_error_handler([](const std::string&) {});
  return [logger](LogLevel level, std::string_view line) {
    // Cuts before stripping, so at most 16384 bytes are searched for tags. A tag split by the cut
    // stays as text.
    logger->log(Severity(level), WithoutColorMarkup(line.substr(0, kLongestLine)));
  };
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& file, bool echo) : _sink(MakeWriter(file, echo)) {}

}  // namespace engine
