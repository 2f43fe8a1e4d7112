/*
 * Creates feature entities and answers questions about them by name. The name is stored as the
 * Feature component, which is what the lookup searches, so an entity made without it is not found.
 */
#include "app/features/features.h"

namespace tessera::FeatureExtensions {

Entity& CreateFeatureEntity(Context& context, std::string_view name) {
  Entity& feature = context.CreateEntity(name);
  feature.SetFeature(std::string(name));
  return feature;
}

Entity* GetFeatureEntity(const Context& context, std::string_view name) {
  return context.GetEntityWithFeature(std::string(name));
}

bool IsFeature(const Entity& entity, std::string_view name) {
  return entity.hasFeature() && entity.feature().Value == name;
}

bool IsFeatureUnlocked(const Context& context, std::string_view name) {
  const Entity* feature = GetFeatureEntity(context, name);
  // A feature without an entity counts as locked, so callers need no null check.
  return feature && !feature->isLocked();
}

bool IsFeatureUnlockedAndAvailable(const Context& context, std::string_view name) {
  const Entity* feature = GetFeatureEntity(context, name);
  return feature && !feature->isLocked() && feature->isAvailable();
}

}  // namespace tessera::FeatureExtensions
