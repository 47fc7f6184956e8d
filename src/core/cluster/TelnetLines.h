#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuz::cluster {

// The text of a telnet connection as lines: the telnet commands taken out (an option the
// server proposes is refused, the only answer that needs no support of it), CR LF or LF
// ending a line, and a line that grows beyond MaxLineLength without an end dropped whole,
// so that a runaway server costs no memory.
class TelnetLines {
public:
    static constexpr std::size_t MaxLineLength = 1024;

    // Takes the bytes as received; returns the lines they complete, without line ends.
    std::vector<std::string> take(std::string_view bytes);

    // The text received since the last line end: a prompt waits there for its answer.
    std::string_view pending() const { return m_discarding ? std::string_view() : m_line; }
    // Forgets the pending text: a prompt once answered, which the next line must not
    // begin with.
    void dropPending() { m_line.clear(); }

    // The last line when the connection ends without its line end; nullopt when none.
    std::optional<std::string> finish();

    // The answers owed to the server's option requests since the last call, to send as
    // they are.
    std::string takeReplies();

private:
    enum class State { Text, Command, Option, Subnegotiation, SubnegotiationCommand };

    void takeText(char byte, std::vector<std::string>& lines);
    void takeCommand(unsigned char byte);
    void answer(unsigned char request, unsigned char option);

    State m_state = State::Text;
    unsigned char m_request = 0; // WILL, WONT, DO or DONT awaiting its option
    std::string m_line;
    bool m_discarding = false; // until the next line end
    std::string m_replies;
    std::set<std::pair<unsigned char, unsigned char>> m_answered;
};

} // namespace zuz::cluster
