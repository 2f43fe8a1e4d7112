// The labels that say how much their own entity grants.
#include "app/text/number_extensions.h"
#include "app/view/host_view.h"
#include "engine/text/text.h"

namespace tessera {
namespace {

// Writes an entity's reward amount onto a label behind a prefix; with the prefix "x", the
// formatted amount follows directly after the "x". Set subscribes to changes of the amount and
// then draws once itself, so the label is right before the first change. The subclasses differ
// only in where the prefix comes from: a constructor argument or a field of the template.
class RewardAmountSelfView : public HostView {
 public:
  explicit RewardAmountSelfView(std::string prefix = "") : _prefix(std::move(prefix)) {}

 protected:
  void Fields(FieldList& field) override { field("Text", _text); }

  std::string _prefix;

 private:
  void Set() override {
    _subs.Add(_linkedEntity->OnRewardAmount({*this, &RewardAmountSelfView::UpdateView}));
    UpdateView();
  }

  void UpdateView() {
    if (!_text) return;
    // Without an amount the prefix stands alone, so no old number stays on the label.
    if (!_linkedEntity->hasRewardAmount()) return _text->text(_prefix);
    _text->text(_prefix + NumberExtensions::ToGameString(_linkedEntity->rewardAmount().Value));
  }

  Handle<Text> _text;
};
REGISTER_SCRIPT(RewardAmountSelfView);

class PrefixRewardAmountSelfView final : public RewardAmountSelfView {
  void Fields(FieldList& field) override {
    // The base call binds the label; without it UpdateView would return early.
    RewardAmountSelfView::Fields(field);
    field("Prefix", _prefix);
  }
};
REGISTER_SCRIPT(PrefixRewardAmountSelfView);

class BoosterRewardAmountSelfView final : public RewardAmountSelfView {
 public:
  BoosterRewardAmountSelfView() : RewardAmountSelfView("x") {}
};
REGISTER_SCRIPT(BoosterRewardAmountSelfView);

}  // namespace
}  // namespace tessera
