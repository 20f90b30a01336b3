#pragma once
// Texts that a key-value store must keep byte for byte, as keys and as values: quotes, SQL,
// placeholders, unicode, bytes that are not UTF-8, control characters, a long text.
#include <string>
#include <vector>

namespace testing_support {

inline const std::vector<std::string>& oddSettingsTexts() {
    static const std::vector<std::string> texts = {
        "",
        "'",
        "\"",
        "it's \"quoted\"",
        "'; DROP TABLE settings; --",
        "x'); DELETE FROM settings; --",
        "?1 ?2 :key @value $x ?",
        "%s %d %n",
        "back\\slash \\0 \\'",
        "Z\xc3\xbcrich \xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x9a\x82",  // Zurich, Tokyo, a locomotive
        "\xff\xfe\x80\xc0\xaf binary \x01\x02\x7f",                 // not UTF-8 at all
        "  leading and trailing  ",
        "tab\tnew\nline\rreturn",
        std::string(100000, 'w'),
        std::string("nul\0inside", 10),
    };
    return texts;
}

// A short, printable form of one of them for failure messages.
inline std::string printableText(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < 40; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) out += static_cast<char>(c);
        else out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
    }
    out += text.size() > 40 ? "\"... (" + std::to_string(text.size()) + " bytes)" : "\"";
    return out;
}

}  // namespace testing_support
