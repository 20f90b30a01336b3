/*
 * Turns JSON text into live scene objects, components and shared assets. A file is read and parsed
 * into a SceneDocument, and a Build then checks its structure, creates objects parents first with
 * their components attached, and fills in component fields last, when references can be resolved.
 * Failures are reported through a LoadError that names the file and the place inside the document,
 * and a failed build destroys what it had made. Assets follow a similar path but are collected
 * aside and added to the engine only when the whole asset file has been read.
 */
#include "engine/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <algorithm>
#include <sstream>
#include <unordered_map>

#include "engine/ComponentRegistry.h"
#include "engine/ContentPaths.h"
#include "engine/Engine.h"
#include "engine/JsonFieldReader.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Gives the wording that follows "found" in messages, so all three number types read simply as "a
// number".
const char* kindOf(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "true or false";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "a number";
        default: return "an unreadable value";
    }
}

// For example, "a string" wanted and 5 given yields "expected a string, found a number".
std::string expected(const char* what, const json& found) { return std::string("expected ") + what + ", found " + kindOf(found); }

// The reader's messages start with "[json.exception.parse_error.101] parse error at line
// 3, column 5: "; keep only what follows, the position is ours.
std::string parseDetail(const std::string& what) {
    // The search for ": " starts at "column " so that an earlier colon cannot cut the text short.
    // Messages without a position lose only their bracketed prefix, and a message with neither is
    // kept whole.
    size_t col = what.find("column ");
    size_t colon = col == std::string::npos ? std::string::npos : what.find(": ", col);
    if (colon != std::string::npos) return what.substr(colon + 2);
    size_t bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

// Lets the id map be searched with a string_view, without making a string per lookup.
struct IdHash {
    using is_transparent = void;
    // Stored std::string keys convert to string_view and pass through here too, so a key and a
    // view with the same characters hash alike. Lookup by view also needs the transparent
    // std::equal_to<> in the type of ids_.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// What one entry of "objects" says, before anything is created from it. data points into the
// document's JSON, so the document must stay alive and unchanged during the build. An entry
// without an id keeps id empty, and parent -1 means that the document names no parent for it.
struct ObjectSpec {
    const json* data = nullptr;
    std::string path;  // "/objects/3"
    std::string id;
    int parent = -1;   // index into the specs
};

// A component already attached but with its fields still unread. The weak reference shows if the
// component dies before its turn, and fields is null when the document gives none.
struct ComponentSpec {
    Ref<Component> component;
    const TypeInfo* type = nullptr;
    const json* fields = nullptr;
    std::string path;  // "/objects/3/components/0"
};

// One build of one document: its id scope, what it made so far, and the way back.
class Build {
public:
    // The context is shared by the readers of this build, so an error recorded through one of them
    // is seen by failed().
    Build(Engine& engine, const SceneDocument& doc, LoadError& error, bool isTemplate)
        : engine_(engine), doc_(doc), isTemplate_(isTemplate), context_(std::make_shared<JsonReadContext>()) {
        context_->engine = &engine;
        context_->registry = engine.registry();
        context_->file = doc.file;
        context_->error = &error;
        // Looks an id up among this document's objects only. The result is null for an unknown id,
        // for an object not made yet and for one already destroyed. The lambda holds this, so it
        // must not be called once the Build is gone.
        context_->resolveObject = [this](std::string_view id) -> SceneObject* {
            auto it = ids_.find(id);
            if (it == ids_.end() || it->second >= made_.size()) return nullptr;
            return made_[it->second].get();
        };
    }

    // The structural checks come first and create nothing, so their failure needs no undo. From
    // the first makeObject on, each failure goes through undo. Roots are appended only after
    // success.
    bool run(SceneObject* templateParent, std::vector<SceneObject*>& roots) {
        if (!readSpecs() || !orderParentsFirst() || !checkRoots()) return false;
        // Sized up front because objects are made in order_ but stored by spec index; the gaps
        // read as null until they are filled.
        made_.resize(specs_.size());
        for (size_t i : order_)
            if (!makeObject(i, templateParent)) return undo();
        if (!readFields()) return undo();
        // Walks the specs, not order_, so the roots come out in file order. A root that was
        // destroyed meanwhile is left out.
        for (size_t i = 0; i < specs_.size(); ++i)
            if (specs_[i].parent < 0)
                if (SceneObject* o = made_[i].get()) roots.push_back(o);
        return true;
    }

    // Callers pass the result straight back as their own failure, so they count on it being false.
    bool fail(const std::string& path, std::string reason) { return context_->fail(path, std::move(reason)); }
    bool failed() const { return context_->failed; }

    // Destroys everything this build made; nothing of it has woken (the batch is open).
    bool undo() {
        // Goes backwards through creation order and destroys only objects without a parent in the
        // document, since the others hang below those. The size check covers a failure before
        // made_ was sized, and because made_ is cleared at the end, a second call does nothing.
        for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
            if (*it >= made_.size() || specs_[*it].parent >= 0) continue;
            if (SceneObject* o = made_[*it].get()) engine_.destroyImmediate(*o);
        }
        made_.clear();
        return false;
    }

private:
    // An unknown key is an error, so a misspelling such as "positon" stops the load at its own
    // path instead of being silently ignored.
    bool checkKeys(const json& obj, const std::string& path, std::initializer_list<std::string_view> allowed) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = false;
            for (std::string_view a : allowed) known = known || it.key() == a;
            if (!known) return fail(JsonFieldReader::child(path, it.key()), "unknown key \"" + it.key() + "\"");
        }
        return true;
    }

    // The member `key` of obj when it is present and of the wanted kind.
    const json* member(const json& obj, std::string_view key, json::value_t kind, const char* what,
                       const std::string& path, bool& ok) {
        // Null is returned both for an absent key and for a wrong kind; only ok tells them apart.
        // ok is never set back to true, so one flag can collect the outcome of several calls. The
        // kind must match exactly, so an explicit JSON null fails as well.
        auto it = obj.find(key);
        if (it == obj.end()) return nullptr;
        const bool match = it->type() == kind;
        if (!match) ok = fail(JsonFieldReader::child(path, key), expected(what, *it));
        return match ? &*it : nullptr;
    }

    // Fills specs_ and ids_ in two passes: the first records every id, the second resolves
    // parents, so a child may stand before its parent in the file.
    bool readSpecs() {
        const json& root = doc_.json;
        if (!root.is_object()) return fail("/", expected("an object with \"objects\"", root));
        if (isTemplate_) {
            if (!checkKeys(root, "", {"objects", "root"})) return false;
        } else if (!checkKeys(root, "", {"objects"})) {
            return false;
        }
        auto objects = root.find("objects");
        if (objects == root.end()) return fail("/", "missing \"objects\" list");
        if (!objects->is_array()) return fail("/objects", expected("a list of objects", *objects));

        // Sized once and not grown afterwards, so spec indexes and the references taken below stay
        // valid.
        specs_.resize(objects->size());
        ids_.reserve(objects->size());
        for (size_t i = 0; i < objects->size(); ++i) {
            ObjectSpec& s = specs_[i];
            s.data = &(*objects)[i];
            s.path = JsonFieldReader::child("/objects", i);
            if (!s.data->is_object()) return fail(s.path, expected("an object", *s.data));
            if (!checkKeys(*s.data, s.path,
                           {"id", "name", "tag", "active", "parent", "transform", "survivesSceneLoads", "components"}))
                return false;
            bool ok = true;
            const json* id = member(*s.data, "id", json::value_t::string, "a string", s.path, ok);
            if (!ok) return false;
            // An id is optional. Without one an object cannot be named as a parent or found
            // through resolveObject.
            if (!id) continue;
            s.id = id->get<std::string>();
            if (s.id.empty()) return fail(s.path + "/id", "empty id");
            // emplace leaves the existing entry alone on a duplicate, so it->second still leads to
            // the first holder of the id for the message.
            auto [it, fresh] = ids_.emplace(s.id, i);
            if (!fresh) return fail(s.path + "/id", "duplicate id \"" + s.id + "\" (first at " + specs_[it->second].path + ")");
        }
        for (ObjectSpec& s : specs_) {
            bool ok = true;
            const json* parent = member(*s.data, "parent", json::value_t::string, "a parent id", s.path, ok);
            if (!ok) return false;
            if (!parent) continue;
            auto it = ids_.find(parent->get_ref<const std::string&>());
            if (it == ids_.end())
                return fail(s.path + "/parent", "dangling reference to parent \"" + parent->get<std::string>() + "\"");
            s.parent = static_cast<int>(it->second);
        }
        return true;
    }

    // File order, except that a parent declared later is made before its children.
    bool orderParentsFirst() {
        // OnChain marks specs met in the current upward walk; Placed marks those already in
        // order_.
        enum State : unsigned char { Unvisited, OnChain, Placed };
        std::vector<State> state(specs_.size(), Unvisited);
        std::vector<size_t> chain;
        order_.reserve(specs_.size());
        for (size_t i = 0; i < specs_.size(); ++i) {
            chain.clear();
            // Climbs from spec i to a root or to an ancestor already placed. If spec 0 has parent
            // 2 and specs 1 and 2 have none, the first walk collects 0, 2 and the final order is
            // 2, 0, 1. Each spec joins a chain once, so the work stays linear.
            for (int at = static_cast<int>(i); at >= 0 && state[at] != Placed; at = specs_[at].parent) {
                // Every finished walk turns its marks into Placed, so meeting OnChain means this
                // walk has come back to itself. If A and B name each other as parent, the message
                // shows "A" -> "B" -> "A"; an object that is its own parent shows "A" -> "A".
                if (state[at] == OnChain) {
                    std::string loop = "\"" + specs_[at].id + "\"";
                    for (int k = specs_[at].parent; k != at; k = specs_[k].parent) loop += " -> \"" + specs_[k].id + "\"";
                    loop += " -> \"" + specs_[at].id + "\"";
                    return fail(specs_[at].path + "/parent", "parent cycle: " + loop);
                }
                state[at] = OnChain;
                chain.push_back(static_cast<size_t>(at));
            }
            // The chain runs from child to ancestor, so it is appended in reverse to put the
            // parent first.
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                state[*it] = Placed;
                order_.push_back(*it);
            }
        }
        return true;
    }

    // A scene may have any number of roots, but buildTemplate hands back a single object, so a
    // template needs exactly one. Cycles are already ruled out, so finding none means the list is
    // empty.
    bool checkRoots() {
        if (!isTemplate_) return true;
        std::vector<size_t> roots;
        for (size_t i = 0; i < specs_.size(); ++i)
            if (specs_[i].parent < 0) roots.push_back(i);
        if (roots.size() != 1) {
            std::string names;
            for (size_t r : roots) names += (names.empty() ? "" : ", ") + ("\"" + specs_[r].id + "\"");
            return fail("/objects", "a template has exactly one root object; found " + std::to_string(roots.size()) +
                                        (names.empty() ? "" : " (" + names + ")"));
        }
        bool ok = true;
        // "root" is optional and only confirms the root found from the parent links; it does not
        // choose one.
        if (const json* named = member(doc_.json, "root", json::value_t::string, "an object id", "", ok)) {
            if (named->get<std::string>() != specs_[roots[0]].id)
                return fail("/root", "\"" + named->get<std::string>() + "\" is not the template's root object (\"" +
                                         specs_[roots[0]].id + "\" is)");
        }
        return ok;
    }

    // Kinds of all members are checked before the object is created, so a wrong kind stops here
    // without leaving an object behind. Components are attached last, with their fields left for
    // readFields.
    bool makeObject(size_t index, SceneObject* templateParent) {
        const ObjectSpec& s = specs_[index];
        const json& d = *s.data;
        bool ok = true;
        const json* name = member(d, "name", json::value_t::string, "a string", s.path, ok);
        const json* tag = member(d, "tag", json::value_t::string, "a string", s.path, ok);
        const json* active = member(d, "active", json::value_t::boolean, "true or false", s.path, ok);
        const json* survives = member(d, "survivesSceneLoads", json::value_t::boolean, "true or false", s.path, ok);
        const json* transform = member(d, "transform", json::value_t::object, "an object", s.path, ok);
        const json* components = member(d, "components", json::value_t::array, "a list of components", s.path, ok);
        if (!ok) return false;

        // order_ puts parents first, so the parent's slot is already filled. A spec without a
        // parent goes under templateParent, which is null for scenes.
        SceneObject* parent = s.parent >= 0 ? made_[s.parent].get() : templateParent;
        // The name falls back to the id, then to "Object".
        std::string objectName = name ? name->get<std::string>() : !s.id.empty() ? s.id : "Object";
        SceneObject& o = engine_.createObject(std::move(objectName), parent);
        // Recorded right after creation so that undo can find the object if a later step fails or
        // throws.
        made_[index].reset(&o);
        o.setDataId(s.id);
        if (tag) o.setTag(tag->get<std::string>());
        if (active && !active->get<bool>()) o.setActive(false);
        if (transform && !readTransform(*transform, s.path + "/transform", o)) return false;
        // The test looks at the real parent, so the root of a template built under another object
        // also gets the warning. The flag is then skipped and the load goes on.
        if (survives && survives->get<bool>()) {
            if (o.parent())
                engine_.log().warning(doc_.file + ": " + s.path + ": \"" + o.name() +
                                      "\" is not a root object; survivesSceneLoads is ignored");
            else
                o.setSurvivesSceneLoads(true);
        }
        return !components || makeComponents(*components, s.path + "/components", o);
    }

    // Values are local to the parent, and an absent key leaves that part as createObject set it.
    // Each reader gets its own path, such as "/objects/3/transform/position", for messages.
    bool readTransform(const json& t, const std::string& path, SceneObject& o) {
        if (!checkKeys(t, path, {"position", "rotation", "scale"})) return false;
        if (auto it = t.find("position"); it != t.end()) {
            JsonFieldReader r(*it, context_, path + "/position");
            Vector3 v;
            if (!FieldCodec<Vector3>::read(r, v)) return false;
            o.transform().setLocalPosition(v);
        }
        if (auto it = t.find("rotation"); it != t.end()) {
            JsonFieldReader r(*it, context_, path + "/rotation");
            Quaternion q;
            if (!FieldCodec<Quaternion>::read(r, q)) return false;
            o.transform().setLocalRotation(q);
        }
        if (auto it = t.find("scale"); it != t.end()) {
            JsonFieldReader r(*it, context_, path + "/scale");
            Vector3 v;
            if (!FieldCodec<Vector3>::read(r, v)) return false;
            o.transform().setLocalScale(v);
        }
        return true;
    }

    // Creates and attaches the components in list order, and notes each in components_ for
    // readFields. Field values wait because they may refer to objects that do not exist yet.
    bool makeComponents(const json& list, const std::string& path, SceneObject& o) {
        const ComponentRegistry* registry = engine_.registry();
        for (size_t j = 0; j < list.size(); ++j) {
            const json& c = list[j];
            std::string cpath = JsonFieldReader::child(path, j);
            if (!c.is_object()) return fail(cpath, expected("an object", c));
            if (!checkKeys(c, cpath, {"type", "enabled", "fields"})) return false;
            bool ok = true;
            const json* type = member(c, "type", json::value_t::string, "a component type name", cpath, ok);
            const json* enabled = member(c, "enabled", json::value_t::boolean, "true or false", cpath, ok);
            const json* fields = member(c, "fields", json::value_t::object, "an object of fields", cpath, ok);
            if (!ok) return false;
            if (!type) return fail(cpath, "missing \"type\"");
            std::string typeName = type->get<std::string>();
            // A missing registry matters only here, so a document without components can be built
            // without one.
            if (!registry)
                return fail(cpath + "/type", "no component registry: cannot make component \"" + typeName + "\"");
            const TypeInfo* info = registry->find(typeName);
            if (!info) return fail(cpath + "/type", "unknown component type \"" + typeName + "\"");
            std::unique_ptr<Component> made = registry->create(typeName);
            // A type can be known to the registry and still have no way to be created, which is
            // reported apart from an unknown name.
            if (!made)
                return fail(cpath + "/type", "component type \"" + typeName + "\" cannot be made from scene data");
            if (enabled && !enabled->get<bool>()) made->setEnabled(false);
            Component& attached = o.attach(std::move(made));
            // cpath is moved away here, so this has to stay the last use of it in the loop.
            components_.push_back({Ref<Component>(&attached), info, fields, std::move(cpath)});
        }
        return true;
    }

    // After every object and component exists, so references may point anywhere in the file.
    bool readFields() {
        // Takes components in the order they were made. Within one, the JSON library iterates keys
        // sorted by name, so fields are set in name order, not in the order written in the file.
        for (const ComponentSpec& c : components_) {
            if (!c.fields) continue;
            const std::string fieldsPath = c.path + "/fields";
            for (auto it = c.fields->begin(); it != c.fields->end(); ++it) {
                std::string path = JsonFieldReader::child(fieldsPath, it.key());
                const MemberInfo<Component>* field = c.type->field(it.key());
                if (!field) return fail(path, "unknown field \"" + it.key() + "\" of " + c.type->name);
                // Fetched anew for each field, because reading an earlier one may run code that
                // destroys the component.
                Component* target = c.component.get();
                if (!target) return fail(c.path, "the component was destroyed while loading");
                JsonFieldReader reader(it.value(), context_, path);
                bool read = field->read(*target, reader);
                // A reader may return false without recording a reason, so a general one is added.
                // An error recorded in the context stops the load even if read returned true.
                if (!read && !failed()) fail(path, "cannot read the value of \"" + it.key() + "\"");
                if (failed()) return false;
            }
        }
        return true;
    }

    Engine& engine_;
    const SceneDocument& doc_;
    bool isTemplate_;
    std::shared_ptr<JsonReadContext> context_;
    std::vector<ObjectSpec> specs_;
    // Maps an id to its spec index, which is also the object's index in made_.
    std::unordered_map<std::string, size_t, IdHash, std::equal_to<>> ids_;
    // Spec indexes in creation order, parents before children; undo walks it backwards.
    std::vector<size_t> order_;
    std::vector<Ref<SceneObject>> made_;  // by spec index
    std::vector<ComponentSpec> components_;
};

}  // namespace

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

// Returns null and fills error on failure. The error carries the relative name, while the message
// shows the full path that was tried. The filesystem calls take an error code, so they report
// trouble without throwing.
std::shared_ptr<SceneDocument> SceneLoader::read(const std::string& relativeFile, LoadError& error) const {
    const std::string full = ContentPaths(engine_.contentDir()).full(relativeFile);
    std::error_code ec;
    if (!std::filesystem::exists(full, ec)) {
        error = {relativeFile, "/", "missing file (looked in \"" + full + "\")"};
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(full, ec)) {
        error = {relativeFile, "/", "not a regular file: \"" + full + "\""};
        return nullptr;
    }
    // Binary mode keeps the byte count equal to file_size. With line-end translation fewer
    // characters could arrive than asked for, and the read below would count as failed.
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        error = {relativeFile, "/", "cannot open \"" + full + "\""};
        return nullptr;
    }
    // Read in one go into a buffer of the file's size (a stream copy costs a second pass).
    std::string text;
    const auto size = std::filesystem::file_size(full, ec);
    if (!ec) text.resize(static_cast<size_t>(size));
    // Asking for more bytes than the file delivers sets the fail state, so a file that shrank
    // after its size was taken is reported, not parsed with padding.
    if (!ec && !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        error = {relativeFile, "/", "cannot read \"" + full + "\""};
        return nullptr;
    }
    // The size could not be found, so read until the stream ends instead.
    if (ec) {
        std::ostringstream stream;
        stream << in.rdbuf();
        text = stream.str();
    }
    return parse(text, relativeFile, error);
}

// file is only a label for messages; nothing is opened here. Returns null with error set when the
// text is not valid JSON.
std::shared_ptr<SceneDocument> SceneLoader::parse(std::string_view text, std::string file, LoadError& error) {
    auto doc = std::make_shared<SceneDocument>();
    doc->file = std::move(file);
    try {
        doc->json = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // e.byte counts the characters read up to and including the offending one.
        size_t end = std::min<size_t>(e.byte, text.size());
        size_t line = 1, column = 0;
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 0;
            } else {
                ++column;
            }
        }
        error = {doc->file, "/", "bad JSON at line " + std::to_string(line) + ", column " + std::to_string(column) +
                                     ": " + parseDetail(e.what())};
        return nullptr;
    } catch (const json::exception& e) {
        // Other JSON errors give no byte position to work from. This handler has to follow the one
        // for parse_error, which derives from json::exception and would otherwise be caught here.
        error = {doc->file, "/", std::string("bad JSON: ") + parseDetail(e.what())};
        return nullptr;
    }
    return doc;
}

bool SceneLoader::build(const SceneDocument& doc, bool isTemplate, SceneObject* parent, LoadError& error,
                        std::vector<SceneObject*>& roots) {
    // Opened before anything is created and declared before b, so it is still open while undo runs
    // and closes only after b is gone.
    AwakeBatch batch(engine_);
    Build b(engine_, doc, error, isTemplate);
    try {
        return b.run(parent, roots);
    } catch (const std::exception& e) {
        // A component's own code threw while being made or filled: no half-built scene.
        if (!b.failed()) b.fail("/", std::string("internal error while building: ") + e.what());
        // Drops the pointers before undo destroys the objects they may point to. An error recorded
        // earlier is kept, since it is closer to the cause.
        roots.clear();
        return b.undo();
    }
}

// built is optional; it is replaced on success and left untouched on failure.
bool SceneLoader::buildScene(const SceneDocument& doc, LoadError& error, std::vector<SceneObject*>* built) {
    std::vector<SceneObject*> roots;
    if (!build(doc, false, nullptr, error, roots)) return false;
    if (built) *built = std::move(roots);
    return true;
}

// parent may be null, which makes the template's root a root object. A parent that is dead or due
// to be destroyed is refused before anything is created.
SceneObject* SceneLoader::buildTemplate(const SceneDocument& doc, SceneObject* parent, LoadError& error) {
    if (parent && (parent->destroyRequested() || !parent->alive())) {
        error = {doc.file, "/", "the parent object is destroyed"};
        return nullptr;
    }
    std::vector<SceneObject*> roots;
    if (!build(doc, true, parent, error, roots)) return nullptr;
    // checkRoots guarantees one root in the document, so the list is empty only if that object was
    // destroyed during the build.
    return roots.empty() ? nullptr : roots.front();
}

// Does its work once: later calls return true at once. The flag is set only on success or when
// there is no asset file, so a failed load can be tried again.
bool SceneLoader::loadAssets(LoadError& error) {
    if (assetsLoaded_) return true;
    const std::string file = ContentPaths::kAssetsFile;
    std::error_code ec;
    if (!std::filesystem::exists(ContentPaths(engine_.contentDir()).full(file), ec)) {
        assetsLoaded_ = true;  // a content folder without assets
        return true;
    }
    auto doc = read(file, error);
    if (!doc) return false;
    if (!doc->json.is_object()) {
        error = {file, "/", expected("an object of asset kinds", doc->json)};
        return false;
    }

    // Assets may name assets made before them in the same file (kinds in name order).
    std::vector<std::pair<std::string, std::shared_ptr<Asset>>> made;
    auto context = std::make_shared<JsonReadContext>();
    context->engine = &engine_;
    context->registry = engine_.registry();
    context->file = file;
    context->error = &error;
    // Asset data cannot refer to scene objects, so every object id resolves to nothing.
    context->resolveObject = [](std::string_view) -> SceneObject* { return nullptr; };
    // Looks through the assets read so far, then those the engine already holds. It captures
    // locals by reference, so it is usable only during this call.
    context->resolveAsset = [&](std::string_view kind, std::string_view name) -> std::shared_ptr<Asset> {
        for (const auto& [k, a] : made)
            if (k == kind && a->name() == name) return a;
        return engine_.assets().find(kind, name);
    };
    try {
        // Kinds come sorted by name, so an asset of kind "b" can name one of kind "a" from this
        // file, but not the other way round.
        for (auto kind = doc->json.begin(); kind != doc->json.end(); ++kind) {
            const std::string kindPath = JsonFieldReader::child("", kind.key());
            if (!context->registry)
                return context->fail(kindPath, "no component registry: cannot read asset kind \"" + kind.key() + "\"");
            const auto* factory = context->registry->assetFactory(kind.key());
            if (!factory) return context->fail(kindPath, "unknown asset kind \"" + kind.key() + "\"");
            if (!kind->is_array()) return context->fail(kindPath, expected("a list of assets", *kind));
            for (size_t i = 0; i < kind->size(); ++i) {
                JsonFieldReader reader((*kind)[i], context, JsonFieldReader::child(kindPath, i));
                std::shared_ptr<Asset> asset = (*factory)(reader);
                if (!asset && !context->failed) context->fail(reader.path(), "cannot read the asset");
                if (context->failed) return false;
                // Runs before the asset joins made, so it cannot match itself. It catches a
                // repeated name within the kind, both in this file and among assets the engine
                // already has.
                if (context->resolveAsset(kind.key(), asset->name()))
                    return context->fail(reader.path() + "/name",
                                         "duplicate " + kind.key() + " asset \"" + asset->name() + "\"");
                made.emplace_back(kind.key(), std::move(asset));
            }
        }
    } catch (const std::exception& e) {
        if (!context->failed) context->fail("/", std::string("internal error while reading assets: ") + e.what());
        return false;
    }
    // Reached only when every asset was read, so a failure above leaves the engine's assets as
    // they were.
    for (auto& [kind, asset] : made) engine_.assets().add(kind, std::move(asset));
    assetsLoaded_ = true;
    return true;
}

}  // namespace engine
