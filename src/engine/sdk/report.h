// What the outside services have in common: the parameters of a report and the form of an answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct ReportParameter {
  std::string name;
  std::variant<std::string, double> value;

  friend bool operator==(const ReportParameter&, const ReportParameter&) = default;
};

using ReportParameters = std::vector<ReportParameter>;

struct SdkError {
  std::string message;
  int code = 0;
};

// Receives nothing on success.
using SdkAnswer = std::function<void(const std::optional<SdkError>&)>;

}  // namespace engine
