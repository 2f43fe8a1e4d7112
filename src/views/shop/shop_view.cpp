// The shop screen and the scripts of its items. The shop's logics fill the screen.
#include <algorithm>

#include "app/config/shop_config.h"
#include "app/screens/context_extensions.h"
#include "app/text/localizer.h"
#include "app/view/host_button.h"
#include "app/view/host_view.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/view_interfaces.h"

namespace tessera {
namespace {

// Holds the shop screen and the scripts that its items are built from. The screen hands out three
// parents for others to fill, while each item script reads its linked entity and answers a click
// by raising a flag on it or opening the shop. Names and icons come from the shop's configuration,
// matched by IapId for offers and coin bundles, and by index for instant coins and booster packs.
// Buy buttons and names are redrawn on events; icons are chosen once, in Set.
class ShopView final : public HostView, public IShopView {
 public:
  SceneObject& coinBundlesParentTransform() const override { return *_coinBundlesParent; }
  SceneObject& boosterPacksParentTransform() const override { return *_boosterPacksParent; }
  SceneObject& offersParentTransform() const override { return *_offersParent; }

  // Uses nothing of the view, so it works for any root. The layout is marked as stale first and
  // then updated within the same call, so that sizes can be read right afterwards.
  static void refreshlayout_groups_immediate_and_recursive(SceneObject& root) {
    RectTransform& rectangle = RectTransform::Of(root);
    rectangle.InvalidateLayout();
    rectangle.UpdateLayout();
  }

 private:
  void Fields(FieldList& field) override {
    field("CloseButton", _closeButton);
    field("CoinBundlesParentTransform", _coinBundlesParent);
    field("BoosterPacksParentTransform", _boosterPacksParent);
    field("OffersParentTransform", _offersParent);
  }

  void Set() override {
    // Closes by way of the entity's flag, and leaves the screen object itself alone.
    _closeButton->OnClick(_subs, {*this, [this] { _linkedEntity->isOpen(false); }});
  }

  Handle<HostButton> _closeButton;
  Handle<SceneObject> _coinBundlesParent;
  Handle<SceneObject> _boosterPacksParent;
  Handle<SceneObject> _offersParent;
};
REGISTER_SCRIPT(ShopView);

// These two only mark the root of an item; the smaller views in it do the work.
class CoinBundleView final : public HostView {
  void Fields(FieldList& field) override { field("Icon", _icon); }
  void Set() override {}

  Handle<Image> _icon;
};
REGISTER_SCRIPT(CoinBundleView);

class OfferView final : public HostView {
  void Set() override {}
};
REGISTER_SCRIPT(OfferView);

class ClaimButtonSelfView final : public HostView {
  void Fields(FieldList& field) override { field("ClaimButton", _claimButton); }

  void Set() override {
    // Only raises the request; granting the reward is not done here.
    _claimButton->OnClick(_subs, {*this, [this] { _linkedEntity->isClaim(true); }});
  }

  Handle<HostButton> _claimButton;
};
REGISTER_SCRIPT(ClaimButtonSelfView);

// For anything that has a price in coins.
class BuyButtonSelfView final : public HostView {
  void Fields(FieldList& field) override {
    field("Button", _button);
    field("OpenStoreIfNotAffordable", _openStoreIfNotAffordable);
  }

  void Set() override {
    // UpdateView and Buy are hooked up only past this check, which is why they use the button and
    // entity without testing for a button.
    if (!_button) return;
    _subs.Add(_linkedEntity->OnAffordable({*this, &BuyButtonSelfView::UpdateView}));
    _subs.Add(_linkedEntity->OnAffordableRemoved({*this, &BuyButtonSelfView::UpdateView}));
    _button->OnClick(_subs, {*this, &BuyButtonSelfView::Buy});
    UpdateView();
  }

  void UpdateView() {
    // With the store option on, the button stays clickable even when the price is too high, as the
    // click then has somewhere to lead. Without it, the button follows affordability.
    _button->interactable(_openStoreIfNotAffordable || _linkedEntity->isAffordable());
  }

  void Buy() {
    // Affordability is read again at the click. An affordable item is bought whatever the option
    // says; otherwise the option decides between opening the shop and doing nothing.
    if (_linkedEntity->isAffordable()) {
      _linkedEntity->isTryBuy(true);
    } else if (_openStoreIfNotAffordable) {
      ContextExtensions::OpenShop(*_context);
    }
  }

  Handle<HostButton> _button;
  bool _openStoreIfNotAffordable = false;
};
REGISTER_SCRIPT(BuyButtonSelfView);

// Names an offer by the name that the shop's configuration gives it, so that two packs of one kind
// can be told apart. An offer whose name the string table lacks takes the template's title.
class OfferNameSelfView final : public HostView {
  void Fields(FieldList& field) override {
    field("Lable", _lable);
    field("Key", _key);
  }

  void Set() override {
    _linkedEntity->OnAnyLocale({*this, &OfferNameSelfView::UpdateView});
    UpdateView();
  }

  void UpdateView() {
    if (!_lable) return;
    const std::string name = ConfiguredName();
    // The configured name is a key into the string table, not the text to show. The table is asked
    // at each update, so after a change of language the choice between name and template key is
    // made afresh.
    _lable->text(
        Localizer::Ui.Localize(Localizer::Ui.table().entries.contains(name) ? name : _key));
  }

  // An entity without an id and an id that no offer carries both give an empty name, and the
  // lookup in UpdateView goes on from there.
  std::string ConfiguredName() const {
    if (!_linkedEntity->hasIapId()) return "";
    const auto& offers = OrEmpty(_context->shopConfig().Value).Offers;
    // If two offers carry the same id, the first one in the configuration counts.
    const auto offer = std::ranges::find(offers, _linkedEntity->iapId().Value, &OfferConfig::IapId);
    return offer != offers.end() ? offer->Name : "";
  }

  Handle<Text> _lable;
  std::string _key;
};
REGISTER_SCRIPT(OfferNameSelfView);

// Shows the icon that the shop's configuration gives the item, or none.
class ShopConfigIconFinderBase : public HostView {
 protected:
  // Called from Set, when the entity is already linked. Null means that there is no icon, and
  // hides the image.
  virtual Asset<Sprite> FindIcon() const = 0;

  const IShopConfig& config() const { return OrEmpty(_context->shopConfig().Value); }

  // Works for any record type with the members IapId and Icon. The first match wins.
  template <class Record>
  Asset<Sprite> IconByIapId(const std::vector<Record>& records) const {
    if (!_linkedEntity->hasIapId()) return nullptr;
    const auto record = std::ranges::find(records, _linkedEntity->iapId().Value, &Record::IapId);
    return record != records.end() ? record->Icon : nullptr;
  }

  // The position in the configured list is the key, so reordering the records there changes which
  // icon an item gets.
  template <class Record>
  Asset<Sprite> IconByIndex(const std::vector<Record>& records) const {
    if (!_linkedEntity->hasIndex()) return nullptr;
    const int index = _linkedEntity->index().Value;
    // With 4 records, 0 to 3 find an icon, while -1 and 4 give null instead of reading outside the
    // list.
    return index >= 0 && index < std::ssize(records) ? records[index].Icon : nullptr;
  }

 private:
  void Fields(FieldList& field) override { field("image", _image); }

  void Set() override {
    _image->sprite(FindIcon());
    // An image without a sprite would draw a plain rectangle.
    _image->enabled(_image->sprite() != nullptr);
  }

  Handle<Image> _image;
};

class CoinBundleIconView final : public ShopConfigIconFinderBase {
  // The kind is tested first, so that this script shows no icon on an entity of another kind.
  Asset<Sprite> FindIcon() const override {
    return _linkedEntity->isCoinBundle() ? IconByIapId(config().CoinBundles) : nullptr;
  }
};
REGISTER_SCRIPT(CoinBundleIconView);

class OfferIconView final : public ShopConfigIconFinderBase {
  Asset<Sprite> FindIcon() const override {
    return _linkedEntity->isOffer() ? IconByIapId(config().Offers) : nullptr;
  }
};
REGISTER_SCRIPT(OfferIconView);

class InstantCoinsIconView final : public ShopConfigIconFinderBase {
  Asset<Sprite> FindIcon() const override {
    // The test of the kind matters here, because an index alone does not tell the lists apart: a
    // booster pack with index 1 would otherwise get the icon of the second instant coins record.
    return _linkedEntity->isInstantCoins() ? IconByIndex(config().InstantCoins) : nullptr;
  }
};
REGISTER_SCRIPT(InstantCoinsIconView);

class BoosterPackIconView final : public ShopConfigIconFinderBase {
  Asset<Sprite> FindIcon() const override {
    // Same lookup by position, but in the list of booster packs, whose indices also start at 0.
    return _linkedEntity->isBoosterPack() ? IconByIndex(config().BoosterPacks) : nullptr;
  }
};
REGISTER_SCRIPT(BoosterPackIconView);

}  // namespace
}  // namespace tessera
