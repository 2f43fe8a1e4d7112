// Whole scenes, each a template at the top of the tree. The routines take a few frames; start them
// on an owner that the change does not remove.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace engine::SceneLoading {

// Adds the scene to what is there, at once. Null when there is no such template.
SceneObject* Add(const std::string& path);

// Unless `additive`, everything else goes first. Throws, with nothing removed, for a missing scene.
Routine Load(std::string path, bool additive);

// `name` is the scene's path or the last part of it. Throws if no such scene is loaded.
Routine Unload(std::string name);

// Spares a top-level object when a scene is loaded alone.
void KeepAcrossLoads(SceneObject& object);

}  // namespace engine::SceneLoading
