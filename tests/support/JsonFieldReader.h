#pragma once
// The engine's JSON field reader set up for tests that read described fields and assets
// the way scene data would, outside a scene load: assets resolve against a given library,
// object ids never resolve, and the failure (the engine keeps the first) is readable.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/JsonFieldReader.h"

namespace testing_support {

class JsonFieldReader {
public:
    explicit JsonFieldReader(const nlohmann::json& value, const engine::AssetLibrary* assets = nullptr)
        : context_(makeContext(assets, error_)), reader_(value, context_, "") {}
    JsonFieldReader(const JsonFieldReader&) = delete;
    JsonFieldReader& operator=(const JsonFieldReader&) = delete;

    // Passed wherever a described field or asset factory wants a reader.
    operator engine::FieldReader&() { return reader_; }
    engine::FieldReader& reader() { return reader_; }

    // "$.member[index]: reason", the path written as test expectations read it.
    std::vector<std::string> errors() const {
        if (!context_->failed) return {};
        return {dotted(error_.path) + ": " + error_.reason};
    }

private:
    static std::string dotted(const std::string& pointer) {
        std::string out = "$";
        size_t at = 0;
        while (at < pointer.size() && pointer[at] == '/') {
            size_t next = pointer.find('/', at + 1);
            std::string part = pointer.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
            bool index = !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
            out += index ? "[" + part + "]" : "." + part;
            if (next == std::string::npos) break;
            at = next;
        }
        return out;
    }

    static std::shared_ptr<engine::JsonReadContext> makeContext(const engine::AssetLibrary* assets,
                                                                engine::LoadError& error) {
        auto c = std::make_shared<engine::JsonReadContext>();
        c->file = "test";
        c->error = &error;
        c->resolveObject = [](std::string_view) -> engine::SceneObject* { return nullptr; };
        c->resolveAsset = [assets](std::string_view kind, std::string_view name) -> std::shared_ptr<engine::Asset> {
            return assets ? assets->find(kind, name) : nullptr;
        };
        return c;
    }

    engine::LoadError error_;
    std::shared_ptr<engine::JsonReadContext> context_;
    engine::JsonFieldReader reader_;
};

}  // namespace testing_support
