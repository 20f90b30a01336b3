/*
 * Collects keywords in the order they were first added and extras by key, with adders that return
 * the request for chaining.
 */
#include "engine/ads/AdRequest.h"

#include <algorithm>

namespace engine {

AdRequest& AdRequest::addKeyword(std::string keyword) {
    if (!hasKeyword(keyword)) keywords_.push_back(std::move(keyword));
    return *this;
}

AdRequest& AdRequest::addExtra(std::string key, std::string value) {
    extras_[std::move(key)] = std::move(value);
    return *this;
}

bool AdRequest::hasKeyword(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// An extra stored with an empty value reads the same as a missing one.
std::string AdRequest::extra(const std::string& key) const {
    auto it = extras_.find(key);
    return it == extras_.end() ? std::string() : it->second;
}

}  // namespace engine
