// The developer's jump to any level.
#include "app/savedata/game_savedata.h"
#include "app/screens/context_extensions.h"
#include "app/util/coroutines.h"
#include "app/util/debug.h"
#include "app/util/parse_integer.h"
#include "app/view/host_button.h"
#include "app/view/host_view.h"
#include "engine/text/text_field.h"
#include "levels/level_service.h"
#include "play/level/level.h"

namespace tessera {
namespace {

// JumpToLevel pauses this long after each request to write the savedata, so the restart is asked
// for at least 0.2 s after the jump began.
constexpr double kStepSeconds = 0.1;

// The id must already be checked, as Enter does. The pauses hand control back to the game, so the
// exit flags are up for a while before the new level is stored.
Routine JumpToLevel(Context& context, int id) {
  Debug::BrightLog("Entering level... {}", id);
  context.isExitMainMenu(true);
  context.isExitLevel(true);
  context.gameSavedata().Value->tutorial.isActive = false;
  context.isSavedataWrite(true);
  co_await Seconds(kStepSeconds);

  // Stored only after the first pause, so it takes the place of the level that was just left. The
  // second write request covers it.
  context.gameSavedata().Value->level = CreateUndealtLevel(id);
  // On a world entity, which the restart clears away before it makes the level's own.
  Entity* world = context.worldIdEntity();
  (world ? *world : ContextExtensions::CreateWorldEntity(context, id)).SetWorldId(id);
  context.isSavedataWrite(true);
  co_await Seconds(kStepSeconds);

  context.isRestart(true);
}

class CheatsEnterLevelView final : public HostView {
  void Fields(FieldList& field) override {
    field("InputField", _inputField);
    field("EnterButton", _enterButton);
  }

  void Set() override {
    _inputField->text("1");
    _enterButton->OnClick(_subs, {*this, &CheatsEnterLevelView::Enter});
  }

  void Enter() {
    const std::optional<int> id = ParseInteger<int>(_inputField->text());
    // Text that is no integer, a number below 1 and an id without a level description are all
    // ignored without a message, and the view stays as it is.
    if (!id || *id < 1 || !_context->levelService().Value->GetLevelDesc(*id)) return;
    Coroutines::Execute(JumpToLevel(*_context, *id));
  }

  Handle<TextField> _inputField;
  Handle<HostButton> _enterButton;
};
REGISTER_SCRIPT(CheatsEnterLevelView);

}  // namespace
}  // namespace tessera
