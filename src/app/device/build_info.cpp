/*
 * Reads the build number and the build docket from resources, and joins the number with the
 * application's version for display. Both readers go through the current Resources and turn a
 * missing file into an empty result, so callers need no error handling. The docket is parsed
 * inside its asset loader, where bad content throws, and the public function catches that.
 */
#include "app/device/build_info.h"

#include "app/text/localizer.h"
#include "app/util/debug.h"
#include "app/util/parse_integer.h"
#include "engine/io/application.h"
#include "engine/io/resources.h"

namespace tessera {
namespace {

using namespace engine;

// An asset, so that the resources cache it once it has been read.
struct Docket {
  static Asset<Docket> Load(Resources& resources, std::string_view path) {
    const Asset<TextAsset> file = TextAsset::Load(resources, path);
    if (!file) return nullptr;
    const std::shared_ptr<Json> tree = ParseJson(file->text);
    // Text such as a bare list is valid JSON too, so the top level is checked before anyone looks
    // up keys in it.
    if (!JsonReader(*tree, {}).isObject()) throw JsonError("", "expected an object");
    return std::make_shared<Docket>(tree);
  }

  std::shared_ptr<const Json> tree;
};

}  // namespace

std::string BuildInfoExtensions::GetBuildNumberAsString() {
  const Asset<TextAsset> file = Resources::Current().Load<TextAsset>("BuildNumber");
  // The text passes through an int, so stray content yields an empty string and is not shown.
  const std::optional<int> number = file ? ParseInteger<int>(file->text) : std::nullopt;
  return number ? std::to_string(*number) : "";
}

std::shared_ptr<const Json> BuildInfoExtensions::GetBuildInfoDocket() try {
  const Asset<Docket> docket = Resources::Current().Load<Docket>("BuildInfo");
  return docket ? docket->tree : nullptr;
} catch (const std::exception&) {
  Debug::Error("[BuildInfo] File not found!");
  return nullptr;
}

std::string BuildInfoExtensions::GetLocalizedAppInfoString() {
  return fmt::format("{}({}){}", Localizer::Ui.Version(Application::version()),
                     GetBuildNumberAsString(),
                     DeveloperExtensions::IsDeveloperMode() ? " Developer Build" : "");
}

bool DeveloperExtensions::IsDeveloperMode() { return TESSERA_DEVELOPER_MODE; }

void DeveloperExtensions::ForceQuit() { Application::Current().Quit(); }

}  // namespace tessera
