/*
 * Generates benchmark logs that are the same on every run. contact derives every field of a
 * QsoRecord from its index alone, and dateAndTime turns a minute offset into the log's date and
 * time texts. The SampleLog constructor writes the contacts in index order, MinutesBetweenContacts
 * apart and CR LF ended. It then records the file size and builds three lines for tests that edit
 * the log. makeTemporaryFolder gives each log a fresh folder.
 */
#include "SampleLog.h"

#include "core/log/LogFile.h"
#include "core/log/QsoRecord.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace zuz::bench {

std::filesystem::path makeTemporaryFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    // mkdtemp replaces the trailing XXXXXX inside the string's own buffer and creates the folder,
    // so pattern then holds the real path; a null return means nothing was created.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

namespace {

constexpr int MinutesBetweenContacts = 47;

constexpr std::array<std::string_view, 8> CallsignPrefixes{"F", "DL", "ON", "EA",
                                                           "G", "I",  "SP", "OK"};
constexpr std::array<std::string_view, 8> ReferencePrefixes{"FFF", "DLFF", "ONFF", "EAFF",
                                                            "GFF", "IFF",  "SPFF", "OKFF"};
constexpr std::array<std::string_view, 4> Modes{"SSB", "CW", "FM", "FT8"};
constexpr std::array<std::string_view, 6> Bands{"3.5 Mhz", "7 Mhz",  "14 Mhz",
                                                "21 Mhz",  "28 Mhz", "144 Mhz"};
// Site names in Windows-1252, some with accented letters, as the file holds them.
constexpr std::array<std::string_view, 5> SiteNames{"Parc naturel r\xE9gional du Vercors",
                                                    "Nationalpark Bayerischer Wald",
                                                    "R\xE9serve naturelle de la baie de Somme",
                                                    "Parque Natural de Monfrag\xFC"
                                                    "e",
                                                    "Forest of Bowland"};

// Date "DD/MM/YY" and time "HH:MM" of a contact `minutes` after 1 January 2010, 00:00.
std::pair<std::string, std::string> dateAndTime(long long minutes)
{
    using namespace std::chrono;
    // Example: 31 contacts in, minutes = 31 × 47 = 1457 = 24 h 17 min, so the day is 2 January and
    // the clock 00:17, giving "02/01/10" and "00:17".
    const sys_time<std::chrono::minutes> when =
        sys_days{2010y / January / 1} + std::chrono::minutes{minutes};
    const sys_days day = floor<days>(when);
    const year_month_day ymd{day};
    const auto clock = hh_mm_ss{when - day};
    char date[16];
    char time[16];
    // The year modulo 100 keeps the two-digit year of the log format.
    std::snprintf(date, sizeof date, "%02u/%02u/%02d", unsigned(ymd.day()), unsigned(ymd.month()),
                  int(ymd.year()) % 100);
    std::snprintf(time, sizeof time, "%02d:%02d", int(clock.hours().count()),
                  int(clock.minutes().count()));
    return {date, time};
}

QsoRecord contact(int index, long long minutes)
{
    const auto n = std::size_t(index);
    QsoRecord r;
    // Example for index 30: prefix 30 % 8 = 6 gives "SP", digit 1 + 30 % 9 = 4, letters 'A' + 4,
    // 'A' + 1, 'A' + 0, so "SP4EBA"; the three letters repeat only after 17,576 indices.
    r.callsign = std::string(CallsignPrefixes[n % CallsignPrefixes.size()]) +
                 std::to_string(1 + n % 9) + char('A' + n % 26) + char('A' + n / 26 % 26) +
                 char('A' + n / 676 % 26);
    char number[8];
    // 1 + n × 7 % 2999 stays within 1 to 2999, four digits zero-padded, e.g. index 30 gives "0211"
    // and reference "ONFF-0211".
    std::snprintf(number, sizeof number, "%04u", unsigned(1 + n * 7 % 2999));
    r.reference = std::string(ReferencePrefixes[n / 3 % ReferencePrefixes.size()]) + '-' + number;
    std::tie(r.date, r.time) = dateAndTime(minutes);
    r.mode = Modes[n % Modes.size()];
    r.band = Bands[n / 5 % Bands.size()];
    r.rstReceived = "59";
    r.rstSent = "59";
    r.siteName = SiteNames[n / 3 % SiteNames.size()];
    // Every third contact has its card received and every second its card sent.
    r.qslReceived = n % 3 == 0 ? '*' : ' ';
    r.qslSent = n % 2 == 0 ? '*' : ' ';
    return r;
}

} // namespace

std::string SampleLog::contactLine(int index)
{
    return contact(index, (long long)index * MinutesBetweenContacts).toLine();
}

SampleLog::SampleLog(const std::filesystem::path& folder, int count)
    : directory(folder)
    , logPath(LogFile(folder, Callsign).path())
    , contacts(count)
{
    std::filesystem::create_directories(directory);
    {
        // Binary mode writes the "\r\n" ends exactly, and trunc replaces any earlier file; the
        // enclosing block closes the stream before the size is read.
        std::ofstream out(logPath, std::ios::binary | std::ios::trunc);
        for (int i = 0; i < contacts; ++i)
            out << contactLine(i) << "\r\n";
        if (!out.flush())
            throw std::runtime_error("cannot write " + logPath.string());
    }
    bytes = std::filesystem::file_size(logPath);

    middleLine = contactLine(contacts / 2);
    // Uses an index past every written line and the middle line's date; no generated callsign
    // starts with "ZZ", so "ZZ9ZZ" matches no existing contact.
    QsoRecord inserted = contact(contacts + 1, (long long)(contacts / 2) * MinutesBetweenContacts);
    inserted.callsign = "ZZ9ZZ";
    insertedLine = inserted.toLine();
    // Dated contacts × 47 minutes, one interval after the last written line at (contacts − 1) ×
    // 47.
    QsoRecord appended = contact(contacts + 2, (long long)contacts * MinutesBetweenContacts);
    appended.callsign = "ZZ8ZZ";
    appendedLine = appended.toLine();
}

} // namespace zuz::bench
