#pragma once
// What every ad load sends along: targeting keywords and network extras (e.g. "npa").
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AdRequest {
public:
    // A keyword is kept once however often it is added.
    AdRequest& addKeyword(std::string keyword);
    // A later value for the same key replaces the earlier one.
    AdRequest& addExtra(std::string key, std::string value);

    const std::vector<std::string>& keywords() const { return keywords_; }
    const std::map<std::string, std::string>& extras() const { return extras_; }
    bool hasKeyword(std::string_view keyword) const;
    // The extra's value, or empty when the key was never added.
    std::string extra(const std::string& key) const;

private:
    std::vector<std::string> keywords_;
    std::map<std::string, std::string> extras_;
};

}  // namespace engine
