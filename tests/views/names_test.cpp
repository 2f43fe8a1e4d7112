// A misspelt template or string key compiles, and shows only on the screen that needs it. These
// tests read the sources for such names.
#include <fstream>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "engine/host/headless_host.h"
#include "engine/text/localization.h"

namespace tessera {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The first group of every match, on the lines of the folder's files that `skipped` does not match.
Names FindAll(const fs::path& folder, const std::string& pattern, const char* skipped = "^ *//") {
  const std::regex name(pattern);
  const std::regex skip(skipped);
  Names found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      if (line.find('"') == std::string::npos || std::regex_search(line, skip)) continue;
      found.insert(std::sregex_token_iterator(line.begin(), line.end(), name, 1), {});
    }
  }
  EXPECT_FALSE(found.empty()) << pattern;
  return found;
}

class NamesTest : public testing::Test {
 protected:
  NamesTest() { host.Start(""); }

  HeadlessHost host;
  const fs::path code = TESSERA_CODE_FOLDER;
  const fs::path templates = host.resources.folder() / "templates";
};

TEST_F(NamesTest, EveryTemplateThatIsNamedExists) {
  // A template is called "...View" or "...Popup", or lies in a folder of templates.
  std::string forms = R"([A-Z]\w+View\d?|[A-Z]\w+Popup)";
  for (const fs::directory_entry& entry : fs::directory_iterator(templates)) {
    if (entry.is_directory()) forms += "|" + entry.path().filename().string() + R"(/\w+)";
  }
  Names paths = FindAll(code, "\"(" + forms + ")\"", R"(^ *//|field\(|CreateEntity\("Loading)");
  paths.merge(FindAll(host.resources.folder() / "config", R"re("Prefab": *"([^"]+)")re"));

  for (const std::string& path : paths) {
    EXPECT_TRUE(host.resources.HasFile("templates/" + path + ".json")) << path;
  }
}

// That each entry is translated is tested with the tables.
TEST_F(NamesTest, EveryStringKeyThatIsNamedHasAnEntry) {
  Names keys = FindAll(code, R"re(Localize\((?:"UI", )?"([^"]+)")re");
  keys.merge(FindAll(templates, R"re("(?:key|title)": *"([^"$]+)")re"));

  for (const std::string& key : keys) {
    EXPECT_TRUE(Localization::Current().Table("UI").entries.contains(key)) << key;
  }
}

}  // namespace
}  // namespace tessera
