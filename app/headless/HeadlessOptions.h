#pragma once
// Command line of trainsim-headless.
#include <optional>
#include <string>

struct HeadlessOptions {
    std::string content;        // --content DIR
    std::string scene;          // --scene NAME (default: build index 0)
    std::string dataDir;        // --data-dir DIR
    std::string scenario;       // --scenario FILE.json
    std::optional<double> seconds;  // --seconds S
    std::optional<long> frames;     // --frames N
    std::optional<int> mode, level, train;  // --mode M --level L --train T
    std::optional<unsigned> seed;           // --seed N
    bool memorySettings = false;            // --memory-settings: nothing written to disk
    bool help = false;
};

// Parses argv; on a bad command line returns nothing and sets `error`.
std::optional<HeadlessOptions> parseHeadlessOptions(int argc, char** argv, std::string& error);
const char* headlessUsage();
