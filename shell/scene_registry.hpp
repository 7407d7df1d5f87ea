#pragma once
// Scenes by name. Each scene registers itself from its own .cpp with TOVIK_SCENE, so a
// new scene needs no edit of a central list. (The game library must be linked whole
// into the programs so that these registrations are kept.)
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/scene.hpp"

namespace tovik::shell {

using SceneFactory = std::function<std::unique_ptr<Scene>(AppContext&)>;

class SceneRegistry {
 public:
  // The registry the TOVIK_SCENE registrations fill.
  static SceneRegistry& global();

  // A second registration under one name replaces the first (logged): tests may stand
  // in for a scene; the real scene replaces a minimal one through this too.
  void add(const std::string& name, SceneFactory factory, bool minimal = false);
  bool has(const std::string& name) const;
  // True when the scene under this name is a minimal placeholder.
  bool isMinimal(const std::string& name) const;
  std::vector<std::string> names() const;
  // A fresh scene, or nothing when no scene has this name.
  std::unique_ptr<Scene> make(const std::string& name, AppContext& context) const;

 private:
  struct Entry {
    SceneFactory factory;
    bool minimal = false;
  };
  std::map<std::string, Entry> scenes_;
};

struct SceneRegistrar {
  SceneRegistrar(const char* name, SceneFactory factory, bool minimal = false);
};

}  // namespace tovik::shell

#define TOVIK_SCENE_CONCAT2(a, b) a##b
#define TOVIK_SCENE_CONCAT(a, b) TOVIK_SCENE_CONCAT2(a, b)
// Registers Class (constructed from AppContext&) as the scene `name`.
#define TOVIK_SCENE(name, Class)                                                                          \
  static const ::tovik::shell::SceneRegistrar TOVIK_SCENE_CONCAT(tovikSceneRegistrar_, __LINE__){        \
      name, [](::tovik::shell::AppContext& context) -> std::unique_ptr<::tovik::shell::Scene> {           \
        return std::make_unique<Class>(context);                                                          \
      }};
// A placeholder for a scene whose real screen is not written yet; the real one wins.
#define TOVIK_MINIMAL_SCENE(name, Class)                                                                  \
  static const ::tovik::shell::SceneRegistrar TOVIK_SCENE_CONCAT(tovikSceneRegistrar_, __LINE__){        \
      name,                                                                                               \
      [](::tovik::shell::AppContext& context) -> std::unique_ptr<::tovik::shell::Scene> {                 \
        return std::make_unique<Class>(context);                                                          \
      },                                                                                                  \
      true};
