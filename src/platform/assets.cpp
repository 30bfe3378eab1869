// Asset database: templates and scenes from JSON.
#include "platform/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/engine.h"
#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/object.h"

namespace hr {

namespace fs = std::filesystem;
using nlohmann::json;

// A component whose fields wait for every object of the file to exist, so references resolve.
struct AssetDb::Pending {
  Component* component;
  // Points into the parsed file, so that JSON must stay alive and unchanged until apply_fields and
  // the checks after it have run.
  const json* def;
  std::string object_path;
};

// Only file names are gathered here; no JSON is parsed until a template or scene is first asked
// for. Both folders add to the same list of duplicates.
AssetDb::AssetDb(Engine& engine, fs::path root) : m_engine(engine), m_root(std::move(root)) {
  index_folder(m_root / "templates", m_template_files, m_duplicates);
  index_folder(m_root / "scenes", m_scene_files, m_duplicates);
}

AssetDb::~AssetDb() = default;

void AssetDb::index_folder(const fs::path& folder, FileMap& out,
                           std::vector<std::string>& duplicates) {
  std::error_code ec;
  // A missing folder leaves the index empty instead of failing, so the error comes later, when a
  // name is asked for.
  if (!fs::is_directory(folder, ec)) return;
  std::vector<fs::path> files;
  // The error_code forms end the walk at a folder that cannot be listed, where a plain ++ would
  // throw; files found before it are still indexed.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  }
  // Directory order differs between systems. Sorting makes the first path in order the one that
  // keeps a shared name, on every machine.
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    // The name is the file name without folders or extension: templates/plants/a.json and
    // templates/zombies/a.json are both "a", and the second goes to the duplicates.
    const std::string name = f.stem().string();
    if (!out.emplace(name, f).second) duplicates.push_back(name);
  }
}

std::vector<std::string> AssetDb::template_names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : m_template_files) out.push_back(k);
  return out;
}

std::vector<std::string> AssetDb::scene_names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : m_scene_files) out.push_back(k);
  return out;
}

// An unknown name gives an empty path, not an error.
fs::path AssetDb::template_file(std::string_view name) const {
  auto it = m_template_files.find(name);
  return it == m_template_files.end() ? fs::path() : it->second;
}

json AssetDb::parse_json_file(const fs::path& file) {
  // Binary mode hands the parser the bytes as they are on disk, with no line-end translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(file.string(), "", "", "cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    return parse_json_text(ss.str());
  } catch (const JsonTextError& e) {
    // A parse error knows nothing of the file it came from, so it is rethrown with the path in
    // front.
    throw AssetError(file.string(), "", "", e.what());
  }
}

namespace {

// The pipeline's marker on a file's top level: checked and dropped, so no object reader sees it.
void drop_generated_marker(json& def, const std::string& file) {
  // A top level that is not an object passes untouched; readers that need an object report that
  // themselves.
  if (!def.is_object()) return;
  auto it = def.find(kGeneratedKey);
  if (it == def.end()) return;
  if (!it->is_string())
    throw AssetError(file, "", kGeneratedKey, "expected a string naming the table the file is made from");
  // Left in place, the marker would be refused as an unknown key by build_object or scene.
  def.erase(it);
}

}  // namespace

json AssetDb::load_json(const fs::path& relative) const {
  const fs::path file = m_root / relative;
  std::error_code ec;
  // Checked apart from the read, so a wrong path says "missing file" and a file that exists but
  // will not open says "cannot be read".
  if (!fs::exists(file, ec)) throw AssetError(file.string(), "", "", "missing file");
  json def = parse_json_file(file);
  drop_generated_marker(def, file.string());
  return def;
}

namespace {

[[noreturn]] void fail(const std::string& file, const std::string& object, const std::string& field,
                       const std::string& fault) {
  throw AssetError(file, object, field, fault);
}

// The fallback is for an absent key only. A value of the wrong type is an error, so a quoted
// number cannot quietly turn into the default.
float number_or(const json& def, const char* key, float fallback, const std::string& file, const std::string& path) {
  auto it = def.find(key);
  if (it == def.end()) return fallback;
  if (!it->is_number()) fail(file, path, key, "expected a number");
  return it->get<float>();
}

// Keys an object definition may hold besides its components and children.
bool is_object_key(const std::string& k) {
  // The unknown-key message in build_object spells out most of these by hand; a new key belongs in
  // both places.
  static const char* keys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                               "components", "children", "template", "comment"};
  return std::any_of(std::begin(keys), std::end(keys), [&](const char* s) { return k == s; });
}

// Levels of objects below a root, the root included; walked without recursion.
int tree_height(const GameObject& root) {
  int height = 0;
  // Each entry carries its own level, the root being 1: a root with a child that has a child of
  // its own pushes 1, 2 and 3, and the result is 3.
  std::vector<std::pair<const GameObject*, int>> stack{{&root, 1}};
  while (!stack.empty()) {
    auto [o, depth] = stack.back();
    stack.pop_back();
    height = std::max(height, depth);
    for (ObjectHandle h : o->children())
      if (const GameObject* c = h.get()) stack.emplace_back(c, depth + 1);
  }
  return height;
}

// A finished tree deeper than kMaxObjectDepth is refused: transforms, activity and copies walk it.
void check_height(const GameObject& root, const std::string& file) {
  // The depth counted in build_object covers nesting within one file, not the levels a copied
  // template brings along. An object at level 3 based on a template 4 levels high reaches level 6,
  // which only the finished tree shows.
  if (tree_height(root) > kMaxObjectDepth)
    fail(file, root.name(), "children",
         "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels (templates included)");
}

// Lets a component's field turn a name into an object while it is read. Its own faults are thrown
// as a bare FieldError, since only apply_fields knows the file, object and field to report.
class RefContext : public FieldContext {
 public:
  RefContext(AssetDb& db, const std::function<ObjectHandle(const std::string&)>& refs) : m_db(db), m_refs(refs) {}
  ObjectHandle resolve_asset(const std::string& name) override {
    if (!m_db.has_template(name)) throw FieldError{"no template named \"" + name + "\""};
    // May load and build that template on the spot, in the middle of applying another's fields. An
    // AssetError from that nested load is wrapped by apply_fields.
    return m_db.prototype(name);
  }
  ObjectHandle resolve_ref(const std::string& path) override {
    ObjectHandle h = m_refs(path);
    if (h.is_null()) throw FieldError{"no object at \"" + path + "\""};
    return h;
  }

 private:
  AssetDb& m_db;
  // Held by reference: the function must outlive the context, which lives only as long as one
  // apply_fields call.
  const std::function<ObjectHandle(const std::string&)>& m_refs;
};

}  // namespace

// Creates the object and its children depth first, setting names, transforms and flags at once but
// only queueing component fields in `pending`. What it creates goes into `made`, so the caller can
// discard a half-built tree when this throws.
GameObject* AssetDb::build_object(const json& def, const std::string& file, const std::string& parent_path,
                                  GameObject* parent, std::vector<Pending>& pending, std::vector<GameObject*>& made,
                                  int depth) {
  if (!def.is_object()) fail(file, parent_path, "", "an object definition must be a JSON object");
  if (depth > kMaxObjectDepth)
    fail(file, parent_path, "children", "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  std::string name = def.contains("name") && def["name"].is_string() ? def["name"].get<std::string>() : "";
  if (def.contains("name") && !def["name"].is_string()) fail(file, parent_path, "name", "expected a string");

  GameObject* o = nullptr;
  // Used for errors until the final name is known; a definition without a name may still take its
  // template's.
  const std::string named_path = parent_path.empty() ? name : parent_path + "/" + name;
  if (auto it = def.find("template"); it != def.end()) {
    // Based on another template: a copy of it, then this definition's values on top.
    if (!it->is_string()) fail(file, named_path, "template", "expected a template name");
    const std::string base = it->get<std::string>();
    if (!has_template(base)) fail(file, named_path, "template", "no template named \"" + base + "\"");
    GameObject* proto = prototype(base).get();
    // Pairs each prototype object with its copy. The copies are then remapped with these pairs, so
    // handles from one part of the template to another can follow into the copy.
    std::vector<std::pair<ObjectHandle, ObjectHandle>> map;
    o = m_engine.clone_tree(*proto, map, true);
    std::vector<GameObject*> copies;
    for (auto& [from, to] : map) copies.push_back(to.get());
    m_engine.remap_handles(copies, map);
    if (name.empty()) name = o->name();
  } else {
    o = m_engine.allocate(name, true);
  }
  // Recorded before the checks below, as any of them may throw and the object must then be found
  // by discard.
  made.push_back(o);
  o->set_name(name);
  const std::string path = parent_path.empty() ? name : parent_path + "/" + name;
  if (parent) {
    // Both directions are linked here, and children keep the order of the file. discard relies on
    // the parent link to tell roots from the rest.
    o->m_parent = parent->handle();
    parent->m_children.push_back(o->handle());
  }

  for (auto& [key, value] : def.items()) {
    if (!is_object_key(key)) fail(file, path, key, "unknown key (expected name, tag, layer, active, position, "
                                                   "rotation, scale, components, children or template)");
  }
  if (auto it = def.find("tag"); it != def.end()) {
    if (!it->is_string()) fail(file, path, "tag", "expected a string");
    o->m_tag = it->get<std::string>();
  }
  if (auto it = def.find("layer"); it != def.end()) {
    if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 31)
      fail(file, path, "layer", "expected a whole number from 0 to 31");
    o->m_layer = it->get<int>();
  }
  if (auto it = def.find("active"); it != def.end()) {
    if (!it->is_boolean()) fail(file, path, "active", "expected true or false");
    o->m_active = it->get<bool>();
  }
  if (auto it = def.find("position"); it != def.end()) {
    if (!it->is_array() || it->size() < 2 || it->size() > 3 || !std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); }))
      fail(file, path, "position", "expected [x, y] or [x, y, z]");
    // Two numbers set z to 0, also over a template's own z: [3, 4] becomes (3, 4, 0). Leaving the
    // key out keeps the whole position.
    o->m_position = {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() == 3 ? (*it)[2].get<float>() : 0.f};
  }
  // The current value is the fallback, so a template's rotation survives when the definition gives
  // none.
  o->m_rotation = number_or(def, "rotation", o->m_rotation, file, path);
  if (auto it = def.find("scale"); it != def.end()) {
    // One number scales both axes: 2 becomes (2, 2).
    if (it->is_number()) o->m_scale = {it->get<float>(), it->get<float>()};
    else if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
      o->m_scale = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    else fail(file, path, "scale", "expected a number or [sx, sy]");
  }

  if (auto it = def.find("components"); it != def.end()) {
    if (!it->is_array()) fail(file, path, "components", "expected a list");
    for (const json& cdef : *it) {
      if (!cdef.is_object() || !cdef.contains("type") || !cdef["type"].is_string())
        fail(file, path, "components", "each component needs a \"type\" string");
      const std::string type_name = cdef["type"].get<std::string>();
      const TypeInfo* type = ComponentRegistry::instance().find(type_name);
      if (!type) fail(file, path, type_name, "unknown component type \"" + type_name + "\"");
      // On a template-based object a component of the same type is overridden, not added.
      Component* c = o->get_component(*type);
      // Only an exact match of type is overridden; a component found under another type is left
      // alone and a new one is appended.
      if (!c || &c->type() != type) {
        c = o->append_component(type->create());
      }
      pending.push_back({c, &cdef, path});
    }
  }
  if (auto it = def.find("children"); it != def.end()) {
    if (!it->is_array()) fail(file, path, "children", "expected a list");
    // On a template-based object these are added after the children copied from the template; they
    // do not replace or merge with those of the same name.
    for (const json& child : *it) build_object(child, file, path, o, pending, made, depth + 1);
  }
  return o;
}

void AssetDb::apply_fields(std::vector<Pending>& pending, const std::string& file,
                           const std::function<ObjectHandle(const std::string&)>& resolve_ref) {
  RefContext ctx(*this, resolve_ref);
  // A field may load further templates during this loop. Each of those builds fills a list of its
  // own, so `pending` does not change underneath it.
  for (Pending& p : pending) {
    const TypeInfo& type = p.component->type();
    // nlohmann::json walks keys in sorted order, so fields are read alphabetically and not as
    // written; no field may count on another being read first.
    for (auto& [key, value] : p.def->items()) {
      if (key == "type" || key == "comment") continue;
      const FieldInfo* field = type.find_field(key);
      if (!field) fail(file, p.object_path, type.name() + "." + key, "unknown field of " + type.name());
      try {
        field->read(*p.component, value, ctx);
      } catch (const FieldError& e) {
        fail(file, p.object_path, type.name() + "." + key, e.fault);
      } catch (const AssetError& e) {
        // Keeps both places in the message: the field that refers, then the full text of the fault
        // in the asset it refers to.
        fail(file, p.object_path, type.name() + "." + key, std::string("in a referenced asset: ") + e.what());
      }
    }
  }
}

void AssetDb::discard(std::vector<GameObject*>& made) {
  // Roots only: discarding a root frees its children too.
  std::vector<ObjectHandle> roots;
  // Handles, not pointers, are kept: each is looked up again just before its tree is discarded,
  // and one that no longer resolves is skipped.
  for (GameObject* o : made)
    if (!o->parent()) roots.push_back(o->handle());
  for (ObjectHandle h : roots)
    if (GameObject* o = h.get()) m_engine.discard_tree(o);
  made.clear();
}

ObjectHandle AssetDb::build_prototype(const json& def, const std::string& file, const std::string& name) {
  std::vector<Pending> pending;
  std::vector<GameObject*> made;
  try {
    GameObject* root = build_object(def, file, "", nullptr, pending, made, 1);
    // The file's own name for the root wins; the template's name fills in only when there is none.
    if (root->name().empty()) root->set_name(name);
    check_height(*root, file);
    if (!name.empty()) m_prototypes[name] = root->handle();  // registered early: a template may name itself
    const ObjectHandle root_handle = root->handle();
    // Paths start below the root, whose own name is not part of them, unlike in a scene. An
    // unresolved path gives a null handle, which RefContext turns into an error.
    apply_fields(pending, file, [root_handle](const std::string& path) {
      GameObject* r = root_handle.get();
      GameObject* o = r ? r->find_child(path) : nullptr;
      return o ? o->handle() : ObjectHandle{};
    });
    // Refused here, with the file named, rather than failing later inside a battle.
    for (const Pending& p : pending)
      if (std::string fault = p.component->template_fault(); !fault.empty())
        fail(file, p.object_path, p.component->type().name(), fault);
    return root_handle;
  } catch (...) {
    // Undoes the early registration, so a later request builds the template again instead of
    // getting a handle to a discarded object.
    if (!name.empty()) m_prototypes.erase(name);
    discard(made);
    throw;
  }
}

ObjectHandle AssetDb::prototype(std::string_view name) {
  if (auto it = m_prototypes.find(name); it != m_prototypes.end()) return it->second;
  return load_prototype(std::string(name));
}

ObjectHandle AssetDb::load_prototype(const std::string& name) {
  // Refused when asked for, not at start-up, so a clash of names stops only the loads that use
  // that name.
  if (std::find(m_duplicates.begin(), m_duplicates.end(), name) != m_duplicates.end())
    throw AssetError(name, "", "", "two template or scene files share this name");
  auto it = m_template_files.find(name);
  if (it == m_template_files.end()) throw AssetError(name, "", "", "no template of this name under " + (m_root / "templates").string());
  // A template based on another loads that one inside its own build: a cycle would never end,
  // and a long chain is bounded like any nesting.
  if (std::find(m_building.begin(), m_building.end(), name) != m_building.end()) {
    // With a based on b and b on a, m_building holds a and b when a is asked for again, giving "a
    // -> b -> a". A field naming its own template does not get here: by then build_prototype has
    // registered it.
    std::string chain;
    for (const std::string& t : m_building) chain += t + " -> ";
    throw AssetError(it->second.string(), "", "template", "template based on itself (" + chain + name + ")");
  }
  if (m_building.size() >= static_cast<size_t>(kMaxObjectDepth))
    throw AssetError(it->second.string(), "", "template",
                     "templates based on templates more than " + std::to_string(kMaxObjectDepth) + " deep");
  json def = parse_json_file(it->second);
  drop_generated_marker(def, it->second.string());
  m_building.push_back(name);
  // Pops on exceptions as well. A name left behind by a failed build would make the next attempt
  // look like a cycle.
  struct Unwind {
    std::vector<std::string>& building;
    ~Unwind() { building.pop_back(); }
  } unwind{m_building};
  return build_prototype(def, it->second.string(), name);
}

const SceneAsset& AssetDb::scene(const std::string& name) {
  if (auto it = m_scenes.find(name); it != m_scenes.end()) return *it->second;
  auto fit = m_scene_files.find(name);
  if (fit == m_scene_files.end()) throw AssetError(name, "", "", "no scene of this name under " + (m_root / "scenes").string());
  const std::string file = fit->second.string();
  json def = parse_json_file(fit->second);
  if (!def.is_object()) fail(file, "", "", "a scene must be a JSON object");
  drop_generated_marker(def, file);

  auto scene = std::make_unique<SceneAsset>();
  scene->name = name;
  for (auto& [key, value] : def.items()) {
    // "name" is accepted but not used: the scene is called what its file is called.
    if (key != "name" && key != "objects" && key != "collision" && key != "settings" && key != "comment")
      fail(file, "", key, "unknown key (expected objects, collision or settings)");
  }
  if (auto it = def.find("collision"); it != def.end()) {
    // A wrong type, a missing "ignore" and an "ignore" that is not a list all end in the same
    // error below.
    const json* ignore = it->is_object() && it->contains("ignore") ? &(*it)["ignore"] : nullptr;
    if (!ignore || !ignore->is_array()) fail(file, "", "collision", "expected {\"ignore\": [[layer, layer], ...]}");
    for (const json& pair : *ignore) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer() ||
          pair[0].get<int>() < 0 || pair[0].get<int>() > 31 || pair[1].get<int>() < 0 || pair[1].get<int>() > 31)
        fail(file, "", "collision.ignore", "each entry must be a pair of layers from 0 to 31");
      scene->collision.emplace_back(pair[0].get<int>(), pair[1].get<int>());
    }
  }
  if (auto it = def.find("settings"); it != def.end()) {
    if (!it->is_object()) fail(file, "", "settings", "expected an object");
    scene->settings = *it;
  }

  // Shared by all roots of the scene: fields wait until the last root exists, so an early object
  // can refer to a later one, and a failure discards every root made so far.
  std::vector<Pending> pending;
  std::vector<GameObject*> made;
  try {
    auto it = def.find("objects");
    if (it == def.end() || !it->is_array()) fail(file, "", "objects", "expected a list of objects");
    for (const json& odef : *it) {
      GameObject* root = build_object(odef, file, "", nullptr, pending, made, 1);
      check_height(*root, file);
      scene->roots.push_back(root->handle());
    }
    // A scene reference names a root object, then a path below it.
    const auto& roots = scene->roots;
    apply_fields(pending, file, [&roots](const std::string& path) {
      // "House/Door/Lock" looks for a root named House, then for "Door/Lock" below it. If several
      // roots share the name, the first in file order that has the rest of the path is taken.
      const size_t cut = path.find('/');
      const std::string head = path.substr(0, cut);
      for (ObjectHandle h : roots) {
        GameObject* r = h.get();
        if (r && r->name() == head) {
          GameObject* o = cut == std::string::npos ? r : r->find_child(path.substr(cut + 1));
          if (o) return o->handle();
        }
      }
      return ObjectHandle{};
    });
  } catch (...) {
    discard(made);
    throw;
  }
  // Stored only once everything has succeeded, so a scene that failed is read afresh at the next
  // request.
  auto& slot = m_scenes[name];
  slot = std::move(scene);
  return *slot;
}

}  // namespace hr

