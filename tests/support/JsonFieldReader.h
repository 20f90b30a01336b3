#pragma once
// A FieldReader over a JSON value, for tests that read described fields and assets the
// way scene data would. Assets resolve against a library; objects never resolve.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/FieldReader.h"

namespace testing_support {

class JsonFieldReader : public engine::FieldReader {
public:
    JsonFieldReader(const nlohmann::json& value, const engine::AssetLibrary* assets = nullptr,
                    std::shared_ptr<std::vector<std::string>> errors = std::make_shared<std::vector<std::string>>(),
                    std::string path = "$")
        : value_(value), assets_(assets), errors_(std::move(errors)), path_(std::move(path)) {}

    bool isNull() const override { return value_.is_null(); }
    bool isBool() const override { return value_.is_boolean(); }
    bool isNumber() const override { return value_.is_number(); }
    bool isInteger() const override { return value_.is_number_integer(); }
    bool isString() const override { return value_.is_string(); }
    bool isArray() const override { return value_.is_array(); }
    bool isObject() const override { return value_.is_object(); }
    bool asBool() const override { return value_.get<bool>(); }
    long long asInteger() const override { return value_.get<long long>(); }
    double asNumber() const override { return value_.get<double>(); }
    std::string asString() const override { return value_.get<std::string>(); }
    size_t size() const override { return value_.size(); }
    std::unique_ptr<engine::FieldReader> element(size_t i) const override {
        return std::make_unique<JsonFieldReader>(value_.at(i), assets_, errors_, path_ + "[" + std::to_string(i) + "]");
    }
    std::unique_ptr<engine::FieldReader> member(std::string_view name) const override {
        auto it = value_.find(std::string(name));
        if (it == value_.end()) return nullptr;
        return std::make_unique<JsonFieldReader>(*it, assets_, errors_, path_ + "." + std::string(name));
    }
    std::vector<std::string> memberNames() const override {
        std::vector<std::string> out;
        for (auto it = value_.begin(); it != value_.end(); ++it) out.push_back(it.key());
        return out;
    }
    bool fail(std::string reason) override {
        errors_->push_back(path_ + ": " + reason);
        return false;
    }
    engine::SceneObject* resolveObject(std::string_view) override { return nullptr; }
    std::shared_ptr<engine::Asset> resolveAsset(std::string_view kind, std::string_view name) override {
        return assets_ ? assets_->find(kind, name) : nullptr;
    }
    const engine::ComponentRegistry* registry() const override { return nullptr; }

    const std::vector<std::string>& errors() const { return *errors_; }

private:
    const nlohmann::json& value_;
    const engine::AssetLibrary* assets_;
    std::shared_ptr<std::vector<std::string>> errors_;
    std::string path_;
};

}  // namespace testing_support
