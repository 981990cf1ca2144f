#pragma once

namespace engine {

class World;

// Checks the whole content folder of a world once, at start, so that an
// error in authored data stops the game before it plays (naming the file,
// relative to the content folder, and the JSON path), instead of showing up
// when, and each time, something first needs it:
// - build.json is a file that names at least one scene, each with its file;
// - every file of a known kind (a loader's suffix, or ".scene.json") is a
//   regular file and loads: scenes and prefabs are built whole (objects,
//   components, fields and links) without running any of their code, other
//   assets through their loaders (and stay loaded);
// - every asset the game requires (AssetDatabase::Require) is there, of its type.
// Files are checked in name order; the first fault throws AuthoredDataError.
void CheckContent(World& world);

}  // namespace engine
