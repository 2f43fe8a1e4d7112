/*
 * Builds a mail link from the configured address, the product name and a description of the
 * device, and opens it when the support button is clicked. The address comes from the support
 * configuration on the context, so that must be set before the click. The device details are
 * gathered anew for each link.
 */
#include "app/device/support.h"

#include "app/config/app_config.h"
#include "app/text/localizer.h"
#include "app/util/debug.h"
#include "app/view/host_button.h"
#include "app/view/host_view.h"
#include "engine/io/application.h"
#include "engine/io/encodings.h"

namespace tessera {
namespace {

std::string MailBody() {
  // Round brackets matter: with braces this would be a string of two characters, not 36 dashes.
  const std::string rule(36, '-');
  const Application& app = Application::Current();
  return fmt::format("{}\n{}\nDevice Type: {}\nDevice OS: {}\nBuild: {}\n{}\n\n\n",
                     Localizer::Shared.SupportEmailBody(), rule, app.deviceModel(),
                     app.operatingSystem(), Application::version(), rule);
}

class SupportButtonView final : public HostView {
  void Fields(FieldList& field) override { field("Button", _button); }
  void Set() override { _button->OnClick(_subs, {*this, &SupportButtonView::WriteMail}); }
  void WriteMail() { Application::Current().OpenUrl(SupportExtensions::GetMailUsUrl(*_context)); }

  Handle<HostButton> _button;
};
REGISTER_SCRIPT(SupportButtonView);

}  // namespace

std::string SupportExtensions::GetMailUsUrl(Context& context) {
  // The component can be missing, or present with a null configuration after a failed load.
  if (!context.hasSupportConfig() || !context.supportConfig().Value) {
    Debug::Error("[Support] Config is not found!");
    return "";
  }
  const std::string& address = context.supportConfig().Value->SupportUrl;
  if (address.empty()) {
    Debug::Error("[Support] Email is not set!");
    return "";
  }
  // The subject and body are escaped because a line break, space or "&" in them would break the
  // link's query.
  return fmt::format("mailto:{}?subject={}&body={}", address, FixedUrl(Application::productName()),
                     FixedUrl(MailBody()));
}

std::string SupportExtensions::FixedUrl(std::string_view text) { return EscapeForUrl(text); }

}  // namespace tessera
