/*
 * Builds the view of a reward from the prefab that is found for it, and lets the script on that
 * prefab fill itself in. Create instantiates the prefab, finds its RewardViewBase and calls the
 * virtual Set; overrides call the base Set first, which stores the context and entity, and then
 * write their label or images. RewardsSelfView does this for a whole list, and discards the old
 * views before it makes new ones.
 */
#include "views/rewards/reward_view.h"

#include "app/text/number_extensions.h"
#include "app/view/entity_extensions.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/rewards/reward_extensions.h"
#include "views/skins/card_back.h"

namespace tessera {

REGISTER_SCRIPT(RewardViewBase);

RewardViewBase* RewardViewBase::Create(Context& context, Entity& rewardEntity,
                                       SceneObject& parent) {
  const std::optional<std::string> path = RewardExtensions::FindRewardPrefab(context, rewardEntity);
  // A missing path and a failed instantiation both end as null, which RewardReceivedView takes as
  // a cue to try the next reward.
  SceneObject* instance = path ? EntityExtensions::InstantiateUiPrefab(*path, parent) : nullptr;
  if (!instance) return nullptr;
  RewardViewBase& view = instance->Require<RewardViewBase>();
  view.Set(context, rewardEntity);
  return &view;
}

void RewardViewBase::Set(Context& context, Entity& rewardEntity) {
  _context = &context;
  _rewardEntity = &rewardEntity;
}

void RewardViewBase::Discard() {
  Remove();
  // Switched off before it is destroyed, because RewardsSelfView passes over inactive views: one
  // that lingers after Destroy is not discarded a second time.
  object().SetActive(false);
  object().Destroy();
}

namespace {

class RewardRewardAmountView : public RewardViewBase {
 public:
  explicit RewardRewardAmountView(std::string prefix = "") : _prefix(std::move(prefix)) {}

 protected:
  void Fields(FieldList& field) override { field("Lable", _lable); }

  std::string _prefix;

 private:
  void Set(Context& context, Entity& reward) override {
    RewardViewBase::Set(context, reward);
    // Without an amount the template's own text stays. The amount is written once here; later
    // changes to it are not followed.
    if (!_lable || !reward.hasRewardAmount()) return;
    _lable->text(_prefix + NumberExtensions::ToGameString(reward.rewardAmount().Value));
  }

  Handle<Text> _lable;
};
REGISTER_SCRIPT(RewardRewardAmountView);

class RewardBoosterRewardAmountView final : public RewardRewardAmountView {
 public:
  RewardBoosterRewardAmountView() : RewardRewardAmountView("x") {}
};
REGISTER_SCRIPT(RewardBoosterRewardAmountView);

class RewardPrefixRewardAmountView final : public RewardRewardAmountView {
  void Fields(FieldList& field) override {
    RewardRewardAmountView::Fields(field);
    field("Prefix", _prefix);
  }
};
REGISTER_SCRIPT(RewardPrefixRewardAmountView);

class RewardCardSkinView final : public RewardViewBase {
  void Fields(FieldList& field) override { field("skinBackSideImages", _skinBackSideImages); }

  void Set(Context& context, Entity& reward) override {
    RewardViewBase::Set(context, reward);
    const Asset<Sprite> back = FindCardBack(context, reward);
    for (const Handle<Image>& image : _skinBackSideImages) {
      image->sprite(back);
      // A reward without a known skin gives null, and then the images are hidden instead of being
      // drawn without a picture.
      image->enabled(back != nullptr);
    }
  }

  std::vector<Handle<Image>> _skinBackSideImages;
};
REGISTER_SCRIPT(RewardCardSkinView);

class RewardNoAdsView final : public RewardViewBase {
  void Fields(FieldList& field) override { field("Lable", _lable); }

  Handle<Text> _lable;
};
REGISTER_SCRIPT(RewardNoAdsView);

// Lists everything that its entity grants.
class RewardsSelfView final : public HostView {
  void Fields(FieldList& field) override { field("RewardsHolder", _rewardsHolder); }

  void Set() override {
    _linkedEntity->OnRewards({*this, &RewardsSelfView::UpdateView});
    // Losing the whole component is a separate event from changing it, and must empty the list
    // too.
    _linkedEntity->OnRewardsRemoved({*this, &RewardsSelfView::UpdateView});
    UpdateView();
  }

  void UpdateView() {
    // Rebuilds the list from nothing, so rewards that stay are not shown twice. The search covers
    // this object's children, so the holder that receives the new views has to lie beneath it.
    for (const Handle<RewardViewBase>& view : object().GetAllInChildren<RewardViewBase>()) {
      if (view->object().activeSelf()) view->Discard();
    }
    if (!_linkedEntity->hasRewards()) return;
    for (const EntityRef& reference : _linkedEntity->rewards().Value) {
      Entity* reward = reference.entity();
      // A reference can resolve to no entity, and is then skipped.
      if (reward) RewardViewBase::Create(*_context, *reward, *_rewardsHolder);
    }
  }

  Handle<SceneObject> _rewardsHolder;
};
REGISTER_SCRIPT(RewardsSelfView);

}  // namespace
}  // namespace tessera
