/*
 * Tests how SDL mouse and finger events become touches. Events go through the translator into the
 * current input, and NextFrame makes them visible as the touches of a new frame.
 */
#include "engine/host/input_translator.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

using testing::ElementsAre;

// A high-density window with a bar of 200 pixels on either side.
class InputTranslatorTest : public testing::Test {
 protected:
  InputTranslatorTest() { screen.density(2); }

  void SendButton(Uint8 button, int x, int y) {
    translator.Translate(
        {.button = {
             .type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
  }

  void SendFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    translator.Translate(
        {.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y, .windowID = 1}});
  }

  std::vector<Touch> NextFrame() {
    input.BeginFrame();
    return {input.touches().begin(), input.touches().end()};
  }

  Screen screen{{1000, 800}};
  Input input;
  InputTranslator translator;
};

TEST_F(InputTranslatorTest, TheLeftButtonIsFingerZeroInScreenPixels) {
  SendButton(SDL_BUTTON_RIGHT, 0, 0);
  SendButton(SDL_BUTTON_LEFT, 150, 100);
  // The density doubles 150 to 300, less the bar of 200 gives 100. Height counts from the bottom:
  // 800 - 2 * 100 = 600.
  EXPECT_THAT(NextFrame(), ElementsAre(Touch{0, TouchPhase::Began, {100, 600}}));
}

TEST_F(InputTranslatorTest, EachFingerKeepsAnIdOfItsOwn) {
  // Fingers come as fractions of the window: 0.5 * 1000 - 200 = 300. This id does not fit into 32
  // bits, and SDL's finger 0 must not be mistaken for the mouse, so the touches are numbered from
  // 1.
  SendFinger(SDL_FINGERDOWN, 1LL << 40, 0.5f, 0.25f);
  SendFinger(SDL_FINGERDOWN, 0, 0.25f, 0.5f);
  // Ends the frame in which both touches began, so the next one shows how they went on.
  NextFrame();
  SendFinger(SDL_FINGERUP, 1LL << 40, 0.5f, 0.25f);
  SendFinger(SDL_FINGERMOTION, 0, 0.25f, 0.75f);
  EXPECT_THAT(NextFrame(), ElementsAre(Touch{1, TouchPhase::Ended, {300, 600}},
                                       Touch{2, TouchPhase::Moved, {50, 200}}));
}

}  // namespace
}  // namespace engine
