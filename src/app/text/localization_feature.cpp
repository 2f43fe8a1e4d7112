/*
 * Copies the selected locale from the localization engine into the context once, at
 * initialization; later changes of language are not followed here.
 */
#include "app/text/localization_feature.h"

#include "engine/text/localization.h"

namespace tessera {
namespace {

class LocalizationLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    _context.SetLocale(std::make_shared<Locale>(Localization::Current().selectedLocale()));
  }
};

}  // namespace

LocalizationFeature::LocalizationFeature(Context& context) { Add<LocalizationLogic>(context); }

}  // namespace tessera
