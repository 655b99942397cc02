#pragma once

#include "engine/core/Result.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vantor {

class AssetStore;
class Node;
class PrefabJson;
class KindRegistry;
class ScriptRegistry;

/// Builds element subtrees from prefab files ("Scene/<Name>" is the file
/// "Scene/<Name>.json" in the asset store). Everything is checked while
/// building: an unknown kind, property, script, field or operation, a bad
/// path in a track or connection, or a value of the wrong type is an error
/// naming the file and the element, and nothing is returned.
class PrefabLoader {
  public:
    explicit PrefabLoader(AssetStore& assets);
    PrefabLoader(AssetStore* assets, const KindRegistry& kinds, const ScriptRegistry& scripts);

    /// Loads and builds the prefab at a logical path ("Scene/Menu").
    Result<std::unique_ptr<Node>> instantiate(std::string_view prefabPath);
    /// Builds from prefab text; `file` names it in errors.
    Result<std::unique_ptr<Node>> fromText(std::string_view text, std::string_view file);

  private:
    Result<std::unique_ptr<Node>> build(const PrefabJson& doc, const std::string& file, int depth);
    Result<std::unique_ptr<Node>> load(std::string_view prefabPath, int depth);

    AssetStore* m_assets;
    const KindRegistry& m_kinds;
    const ScriptRegistry& m_scripts;
    std::vector<std::string> m_loading; // files being built, outermost first
    std::size_t m_built = 0;            // elements of the screen being built
};

} // namespace vantor
