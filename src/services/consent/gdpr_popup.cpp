// The notice that precedes the consent form, with links to the terms and the privacy policy.
#include "app/text/localizer.h"
#include "app/view/host_view.h"
#include "engine/text/text.h"
#include "services/consent/gdpr_config.h"

namespace tessera {
namespace {

class GdprPopup final : public HostView {
  void Fields(FieldList& field) override { field("Message", _message); }

  void Set() override {
    if (!_message) return;
    const auto& config = _context->gdprConfig().Value;
    const IGdprConfig links = config ? *config : IGdprConfig();
    const SharedLocalizer& texts = Localizer::Shared;
    _message->text(
        texts.GdprMessageText(AsLink(texts.TermsOfUseLinkLable(), links.TermsOfUseUrl),
                              AsLink(texts.PrivacyPolicyLinkLable(), links.PrivacyPolicyUrl)));
  }

  static std::string AsLink(std::string_view text, std::string_view link) {
    return fmt::format(R"(<link="{}"><u>{}</u></link>)", link, text);
  }

  Handle<Text> _message;
};

REGISTER_SCRIPT(GdprPopup);

}  // namespace
}  // namespace tessera
