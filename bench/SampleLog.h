#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zuz::bench {

// A new empty folder under the system's temporary folder, its name starting with `prefix`.
std::filesystem::path makeTemporaryFolder(const std::string& prefix);

// A generated station log of a given number of contacts, alone in its own folder (the log
// file writes its temporary file beside itself). The contacts are in date order, one every
// 47 minutes from 1 January 2010, with varied callsigns, references, modes and bands.
struct SampleLog {
    static constexpr const char* Callsign = "F4ZUZ";

    SampleLog(const std::filesystem::path& directory, int contacts);

    // The log line of the i-th contact (0-based); the same line every time.
    static std::string contactLine(int index);

    std::filesystem::path directory;
    std::filesystem::path logPath;
    int contacts = 0;
    std::uintmax_t bytes = 0; // size of the file as generated

    std::string middleLine;   // the line in the middle of the log, as written
    std::string insertedLine; // a new contact dated like the middle line
    std::string appendedLine; // a new contact dated after the last line
};

} // namespace zuz::bench
