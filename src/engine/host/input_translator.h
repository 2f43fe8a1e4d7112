// Passes the window system's mouse, touch and keyboard events on to `Input`, in screen pixels.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

union SDL_Event;

namespace engine {

class InputTranslator {
 public:
  void Translate(const SDL_Event& event);

 private:
  void TranslateFinger(const SDL_Event& event);
  int FreeFingerId() const;

  // By device and the system's own number for the finger, which can be anything.
  std::map<std::pair<std::int64_t, std::int64_t>, int> _fingerIds;
};

}  // namespace engine
