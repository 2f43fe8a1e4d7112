// Where the local stand-ins put what a real service would send away: one JSON object per line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/sdk/report.h"

namespace engine {

class EventLog {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 1 << 20;

  // With an empty path nothing is written. A full file drops its older half.
  explicit EventLog(std::filesystem::path file, std::size_t maxBytes = kDefaultMaxBytes)
      : _file(std::move(file)), _maxBytes(maxBytes) {}

  // A failure is logged once and never thrown.
  void Append(std::string_view service, std::string_view event,
              const ReportParameters& parameters = {});

 private:
  bool Write(std::string_view line) const;

  std::filesystem::path _file;
  std::size_t _maxBytes;
  bool _hasFailed = false;
};

}  // namespace engine
