/*
 * Keeps a list of the living sinks' writers and passes lines to them in order of construction.
 */
#include "engine/core/log.h"

#include <vector>

namespace engine {
namespace {

// Built on first use, so sinks in static objects can register during start-up.
std::vector<const LogSink::Writer*>& Writers() {
  static std::vector<const LogSink::Writer*> writers;
  return writers;
}

}  // namespace

LogSink::LogSink(Writer writer) : _writer(std::move(writer)) { Writers().push_back(&_writer); }

LogSink::~LogSink() { std::erase(Writers(), &_writer); }

// A writer must not create or destroy sinks, which would change the list under this loop.
void Log::Write(LogLevel level, std::string_view line) {
  for (const LogSink::Writer* writer : Writers()) (*writer)(level, line);
}

}  // namespace engine
