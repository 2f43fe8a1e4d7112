/*
 * Asks a configured host for a small response and stores whether it succeeded as a flag on the
 * context. One logic creates the service from the settings; the other calls it at initialization
 * and whenever the paused flag is removed. The answer arrives later through a callback, so the
 * flag keeps its former value until then.
 */
#include "app/device/internet.h"

#include "app/util/debug.h"
#include "engine/io/resources.h"
#include "engine/io/web_client.h"

namespace tessera {
namespace {

constexpr float kTimeoutSeconds = 5;

struct InternetCheckSettings {
  // With its scheme, as in "https://example.org".
  std::string Host;

  void Fields(FieldList& field) { field("Host", Host); }
};

class HttpInternetService final : public IInternetService {
 public:
  // The path is appended with its own slash, so the host is given without one at the end. An empty
  // host leaves the whole URL empty.
  explicit HttpInternetService(const std::string& host)
      : _url(host.empty() ? "" : host + "/generate_204") {}

  void CheckAsync(Lifetime owner, std::function<void(bool)> done) override {
    WebClient::Current().Head(owner, _url, kTimeoutSeconds,
                              [done](const WebResponse& response) { done(response.succeeded()); });
  }

 private:
  std::string _url;
};

class InternetServiceInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    const auto settings =
        Resources::Current().ReadRecord<InternetCheckSettings>("config/InternetCheck.json");
    _context.SetInternetService(
        std::make_shared<HttpInternetService>(settings ? settings->Host : ""));
  }
};

class InternetCheckLogic final : public ReactiveLogic, public IInitializeLogic {
 public:
  explicit InternetCheckLogic(Context& context)
      : ReactiveLogic(context, Query::AppPaused.Removed()) {}

  void Initialize() override { CheckAsync(); }

 private:
  void Handle(std::span<Entity* const>) override { CheckAsync(); }

  void CheckAsync() {
    // Passing the logic as owner protects the captured `this`: no answer is delivered once the
    // logic is gone.
    _context.internetService().Value->CheckAsync(*this, [this](bool isAvailable) {
      _context.isInternetAvailable(isAvailable);
      Debug::Log("[Internet] Available: {0}", BoolText(isAvailable));
    });
  }
};

}  // namespace

InternetFeature::InternetFeature(Context& context) {
  // Comes first because the check already uses the service in its own Initialize.
  Add<InternetServiceInitializeLogic>(context);
  Add<InternetCheckLogic>(context);
}

}  // namespace tessera
