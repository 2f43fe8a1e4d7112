// The pop-up that presents claimed rewards, one for each tap.
#include <fmt/format.h>

#include "app/feedback/audio_extensions.h"
#include "app/view/host_button.h"
#include "engine/animation/animate.h"
#include "engine/text/text.h"
#include "meta/view_interfaces.h"
#include "views/rewards/reward_view.h"

namespace tessera {
namespace {

// Presents a queue of rewards one at a time, each growing into the holder and shrinking away on a
// tap. Initialize takes the queue and shows the first; each accepted tap runs AnimateOut, whose
// completion discards the item and calls ShowNext, until nothing is left to show and the pop-up's
// entity is closed. The flag _isAnimating is raised by a tap and lowered by RemoveCurrentItem, so
// taps in between are dropped. The holder keeps one tween and kills it before starting another, so
// that growing and shrinking do not compete for the scale.
class RewardItemHolderView final : public Script {
 public:
  void AnimateIn() {
    KillTween();
    object().localScale(0);
    _tween = Animate::Scale(object(), 1, kInSeconds).Ease(Ease::OutBack);
  }

  void AnimateOut(std::function<void()> onComplete) {
    KillTween();
    _tween = Animate::Scale(object(), 0, kOutSeconds)
                 .Ease(Ease::InBack)
                 .OnComplete(*this, std::move(onComplete));
  }

  void KillTween() { _tween.Kill(); }

 private:
  static constexpr float kInSeconds = 0.3f;
  static constexpr float kOutSeconds = 0.2f;

  Tween _tween;
};
REGISTER_SCRIPT(RewardItemHolderView);

class RewardReceivedView final : public Script, public IRewardReceivedView {
  void Fields(FieldList& field) override {
    field("TapButton", _tapButton);
    field("ItemHolder", _itemHolder);
    field("CounterLabel", _counterLabel);
  }

  void Initialize(Context& context, Entity& popupEntity, RewardQueue rewards) override {
    // Clears an earlier run first. A view left in _currentView would make ShowNext skip its loop,
    // and an old click subscription would still be in place.
    Remove();
    _context = &context;
    _popupEntity = &popupEntity;
    _queue = std::move(rewards);
    // Taken before ShowNext starts popping, so the total stays put while the queue shrinks.
    _totalCount = std::ssize(_queue);
    _currentIndex = 0;
    _tapButton->OnClick(_subs, {*this, &RewardReceivedView::OnTap});
    ShowNext();
  }

  void Remove() override {
    _subs.CancelAll();
    RemoveCurrentItem();
  }

  void OnTap() {
    // Reads the old flag and raises it in one step: the first tap gets false and goes on, a second
    // gets true and is dropped.
    if (std::exchange(_isAnimating, true)) return;
    _itemHolder->AnimateOut([this] {
      RemoveCurrentItem();
      ShowNext();
    });
  }

  void ShowNext() {
    // The pop runs after each pass, even the one that made a view, so the reward on show is
    // already off the queue. Null entries and rewards without a view are passed over: from null,
    // A, B the loop pops two, shows A and leaves B.
    for (; !_currentView && !_queue.empty(); _queue.pop()) {
      const Handle<Entity> reward = _queue.front();
      if (reward) _currentView = RewardViewBase::Create(*_context, *reward, _itemHolder->object());
    }
    if (!_currentView) {
      _subs.CancelAll();
      _popupEntity->isOpen(false);
      return;
    }
    ++_currentIndex;
    UpdateCounter();
    AudioExtensions::PlayReward(*_context);
    _itemHolder->object().SetActive(true);
    _itemHolder->AnimateIn();
  }

  void UpdateCounter() {
    if (!_counterLabel) return;
    _counterLabel->text(fmt::format("{0}/{1}", _currentIndex, _totalCount));
    // A lone reward needs no "1/1".
    _counterLabel->object().SetActive(_totalCount > 1);
  }

  // Also calls off a tap that is still being animated, which would move on to another reward.
  void RemoveCurrentItem() {
    if (const Handle<RewardViewBase> view = std::exchange(_currentView, nullptr)) view->Discard();
    _itemHolder->KillTween();
    _itemHolder->object().SetActive(false);
    _isAnimating = false;
  }

  Handle<InvisibleButton> _tapButton;
  Handle<RewardItemHolderView> _itemHolder;
  Handle<Text> _counterLabel;

  Handle<Context> _context;
  Handle<Entity> _popupEntity;
  RewardQueue _queue;
  Handle<RewardViewBase> _currentView;
  bool _isAnimating = false;
  int _totalCount = 0;
  int _currentIndex = 0;
  Subscriptions _subs;
};
REGISTER_SCRIPT(RewardReceivedView);

}  // namespace
}  // namespace tessera
