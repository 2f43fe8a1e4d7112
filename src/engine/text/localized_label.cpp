#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"

namespace engine {

// Keeps the `Text` of its object at one entry of a string table, in the selected language.
// Without a key it leaves the text to others.
class LocalizedLabel final : public Script {
 public:
  void Fields(FieldList& field) override {
    field("table", _table);
    field("key", _key);
    field("upperCase", _upperCase);
  }

 private:
  void OnCreate() override {
    if (_key.empty()) return;
    Localization::Current().selectedLocaleChanged.Add(*this, [this](const Locale&) { Refresh(); });
    Refresh();
  }

  void Refresh() {
    const std::string text = Localization::Current().Localize(_table, _key);
    object().Require<Text>().text(_upperCase ? UpperCaseOutsideTags(text) : text);
  }

  std::string _table = "UI";
  std::string _key;
  bool _upperCase = false;
};

REGISTER_SCRIPT(LocalizedLabel);

}  // namespace engine
