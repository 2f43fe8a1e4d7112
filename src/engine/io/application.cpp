/*
 * Holds the part of the application that is the same on every device: the checks before an address
 * is opened, the frame rate and the service environment. `OpenUrl` filters the address and leaves
 * the opening to the host's `Launch`.
 */
#include "engine/io/application.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/completions.h"
#include "engine/core/log.h"

namespace engine {
namespace {

bool IsSafeToOpen(std::string_view url) {
  const auto hasScheme = [url](std::string_view scheme) {
    return std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                              [](unsigned char letter) { return std::tolower(letter); });
  };
  return (hasScheme("http://") || hasScheme("https://") || hasScheme("mailto:")) &&
         std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
}

}  // namespace

std::string Application::productName() { return PRODUCT_NAME; }

std::string Application::version() { return PRODUCT_VERSION; }

void Application::OpenUrl(std::string_view url) {
  if (IsSafeToOpen(url)) {
    Launch(std::string(url));
  } else {
    Log::Warning("[Application] Refused to open \"{}\": it is no web or mail address", url);
  }
}

void Application::targetFrameRate(int framesPerSecond) {
  if (framesPerSecond <= 0) throw std::invalid_argument("The frame rate must be positive");
  _targetFrameRate = framesPerSecond;
}

void Application::InitializeServices(Lifetime owner, std::string environment,
                                     std::function<void()> done) {
  if (environment.empty()) throw std::invalid_argument("The environment needs a name");
  _environment = std::move(environment);
  // `done` is handed to the completions rather than called here, and is tied to `owner`.
  Completions::Current().Post(owner, std::move(done));
}

}  // namespace engine
