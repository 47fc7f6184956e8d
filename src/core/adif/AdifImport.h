#pragma once

#include "core/adif/AdifReader.h"
#include "core/log/LogFile.h"
#include "core/log/LoggedContacts.h"
#include "core/sites/SiteList.h"
#include "core/texts/Texts.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// Contacts of an ADIF file, written by this program or by another logger, into the log.
//
// Each record becomes one log line. The reference is taken from SIG when it holds a "-";
// else from SIG_INFO when that holds a reference of this award (standard ADIF puts the
// programme's name in SIG and the reference in SIG_INFO); else from the first field whose
// name ends in "_REF" that holds one. Fields of the operator's own station (MY_...) never
// count. A record left without a reference of this award's form is refused and counted:
// the log never receives a line without one.
//
// Values are upper-cased; control characters in them become blanks, so a value holding a
// line break cannot split a log line. A missing or unusable date, time, callsign or band
// is replaced by a default and counted; a date is usable as eight digits YYYYMMDD, a time
// as at least four digits HHMM. A missing site name is looked up in the site list and
// written in capitals, as every name the program fills in.
//
// A record whose contact the log already holds (LoggedContacts), or that an earlier record
// of the same file gave, is not added again but counted. A record that took a default
// date, time, callsign or band names no contact for certain: it is always added, so that
// two contacts are never taken for one.
class AdifImport {
public:
    // LogRefused: the log may not be changed or read (LogFile::hold, readRewritable).
    enum class Outcome { Done, FileUnreadable, NoRecord, LogUnwritable, LogRefused, Cancelled };

    // The largest ADIF file read: a file is converted whole in memory, and a million
    // contacts take far less.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t(512) << 20;

    // Told how far the reading has come (in bytes); false stops with nothing written.
    using Progress = std::function<bool(std::size_t done, std::size_t total)>;

    // One default (named by the message that reports it) and how many contacts took it.
    struct DefaultCount {
        TextId message;
        std::size_t contacts = 0;

        bool operator==(const DefaultCount&) const = default;
    };
    // The defaults used, each once, in the order a record is converted: date, time,
    // callsign, band.
    using DefaultCounts = std::vector<DefaultCount>;

    // The log lines of the accepted records, each ended by CR LF, and the counts.
    struct Conversion {
        std::string text;
        std::size_t records = 0;
        std::size_t imported = 0;
        std::size_t duplicates = 0;
        std::size_t refused = 0;
        DefaultCounts defaults;
        bool cancelled = false;
    };

    // `imported` and `defaults` describe the contacts that went into the log; a file or a
    // log that could not be read or written carries the system's reason.
    struct Report {
        Outcome outcome = Outcome::Done;
        std::optional<FileError> fileError;
        std::optional<LogChange> logRefusal;
        std::size_t records = 0;
        std::size_t imported = 0;
        std::size_t duplicates = 0; // already in the log, or earlier in the file
        std::size_t refused = 0;
        DefaultCounts defaults;
    };

    // Every record of `text` converted, site names looked up; the contacts of `logged` and
    // those converted before are counted as duplicates, and each contact converted joins
    // `logged`.
    static Conversion convertText(std::string_view text, const SiteList& sites,
                                  const Progress& progress, LoggedContacts& logged);

    // Converts the file and puts its contacts into the log, then sorts the log: the sorted
    // whole replaces the log through its temporary file, so the log receives all the
    // contacts or, on any failure or a stop, none. A file without any record leaves the
    // log untouched.
    static Report importFile(const std::filesystem::path& file, const LogFile& log,
                             const SiteList& sites, const Progress& progress);

    // The message of a default followed by the number of contacts that took it, in
    // `language`: one message per kind, however many records lacked the field.
    static std::string defaultMessage(const DefaultCount& count, Language language);
};

} // namespace zuz
