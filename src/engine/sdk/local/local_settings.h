// How the local stand-ins behave: the resource "config/LocalServices.json". Its switches let every
// failure of an outside service be tried. `Resources` owns the loaded settings.
#pragma once

#include <map>
#include <string>

#include "engine/io/resources.h"
#include "engine/sdk/attribution.h"

namespace engine {

// Remote values are texts. Any other JSON value stands for its own text.
struct RemoteText {
  std::string text;
};

template <>
struct Codec<RemoteText> {
  static void Read(const JsonReader& json, RemoteText& value);
};

struct LocalSettings {
  // A missing or damaged file leaves everything at its default.
  static Asset<LocalSettings> Load(Resources& resources, std::string_view path);
  // Read on first use. A change takes effect with the next request.
  static LocalSettings& Current();

  void Fields(FieldList& field);

  bool adsHaveNoFill = false;
  bool adsFailOnDisplay = false;
  bool analyticsUnavailable = false;
  bool remoteFetchFails = false;
  bool socialFails = false;
  bool consentRequired = false;
  bool consentUpdateFails = false;
  bool consentFormFails = false;
  InstallSource installSource;
  std::map<std::string, RemoteText> remoteValues;
};

}  // namespace engine
