#include "engine/host/headless_host.h"
#include "engine/scene/template.h"

namespace tessera {
namespace {

using namespace engine;
namespace fs = std::filesystem;

TEST(TemplatesTest, EveryShippedTemplateLoads) {
  HeadlessHost host;
  host.Start("");
  const fs::path folder = host.resources.folder() / "templates";
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    if (file.is_directory()) continue;
    const std::string path = file.path().lexically_relative(folder).replace_extension();
    EXPECT_NO_THROW(host.resources.Load<Template>(path)) << path;
  }
}

}  // namespace
}  // namespace tessera
