// The asset database: finds templates and scenes by name and builds them from JSON into
// prototype objects, which instantiation copies. Any fault throws AssetError naming the file,
// the object and the field.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/asset_error.h"
#include "platform/function_ref.h"
#include "platform/handle.h"

namespace hr {

class Engine;
class GameObject;

// Objects may nest this deep in a template or scene, templates they are based on included.
constexpr int kMaxObjectDepth = 64;

// Files the content pipeline writes name the table they come from under this top-level key, so a
// reader knows where to edit them; the loaders accept it (a string) and ignore it.
inline constexpr const char* kGeneratedKey = "_generated";

struct SceneAsset {
  std::string name;
  std::vector<ObjectHandle> roots;                // prototypes, copied into the scene on load
  std::vector<std::pair<int, int>> collision;    // layer pairs that do not meet
  nlohmann::json settings = nlohmann::json::object();  // free-form scene values ("settings")
};

class AssetDb {
 public:
  AssetDb(Engine& engine, std::filesystem::path root);
  ~AssetDb();

  const std::filesystem::path& root() const { return m_root; }

  // The template's prototype, loaded on first use; one already loaded costs no string.
  ObjectHandle prototype(std::string_view name);
  bool has_template(std::string_view name) const { return m_template_files.count(name) > 0; }
  const SceneAsset& scene(const std::string& name);
  bool has_scene(std::string_view name) const { return m_scene_files.count(name) > 0; }
  std::vector<std::string> template_names() const;
  std::vector<std::string> scene_names() const;
  std::filesystem::path template_file(std::string_view name) const;

  // A JSON file under the asset root, without the pipeline's marker; throws AssetError on a missing or
  // malformed file.
  nlohmann::json load_json(const std::filesystem::path& relative) const;
  static nlohmann::json parse_json_file(const std::filesystem::path& file);

  // A cache for other kinds of asset (armatures, clips, wave tables): built once per key.
  template <class T>
  const T& cached(std::string_view key, FunctionRef<std::unique_ptr<T>()> make) {
    // The key is put together in a kept buffer and the maker is only referred to: a value
    // already made costs no allocation.
    m_cache_key.assign(typeid(T).name());
    m_cache_key += '|';
    m_cache_key += key;
    auto it = m_cache.find(std::string_view(m_cache_key));
    if (it == m_cache.end()) it = m_cache.emplace(m_cache_key, nullptr).first;
    auto& slot = it->second;
    if (!slot) slot = std::shared_ptr<void>(make().release(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<const T*>(slot.get());
  }

  // Builds a stand-alone prototype from JSON (tests, tools). `file` names it in errors.
  ObjectHandle build_prototype(const nlohmann::json& def, const std::string& file, const std::string& name);

 private:
  struct Pending;
  ObjectHandle load_prototype(const std::string& name);

  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class V>
  using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;
  using FileMap = std::map<std::string, std::filesystem::path, std::less<>>;

  void index_folder(const std::filesystem::path& folder, FileMap& out,
                    std::vector<std::string>& duplicates);
  GameObject* build_object(const nlohmann::json& def, const std::string& file, const std::string& path,
                           GameObject* parent, std::vector<Pending>& pending, std::vector<GameObject*>& made,
                           int depth);
  void apply_fields(std::vector<Pending>& pending, const std::string& file,
                    const std::function<ObjectHandle(const std::string&)>& resolve_ref);
  void discard(std::vector<GameObject*>& made);

  Engine& m_engine;
  std::filesystem::path m_root;
  FileMap m_template_files, m_scene_files;
  std::vector<std::string> m_duplicates;
  NameMap<ObjectHandle> m_prototypes;
  std::unordered_map<std::string, std::unique_ptr<SceneAsset>> m_scenes;
  NameMap<std::shared_ptr<void>> m_cache;
  std::string m_cache_key;
  std::vector<std::string> m_building;  // templates being built, each inside the one before
};

}  // namespace hr
