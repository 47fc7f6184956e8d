#include "core/cluster/TelnetLines.h"

namespace zuz::cluster {
namespace {

// Telnet commands (RFC 854).
constexpr unsigned char Iac = 255;
constexpr unsigned char Dont = 254;
constexpr unsigned char Do = 253;
constexpr unsigned char Wont = 252;
constexpr unsigned char Will = 251;
constexpr unsigned char Sb = 250;
constexpr unsigned char Se = 240;

} // namespace

std::vector<std::string> TelnetLines::take(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (m_state) {
        case State::Text:
            if (byte == Iac)
                m_state = State::Command;
            else
                takeText(c, lines);
            break;
        case State::Command:
            takeCommand(byte);
            if (byte == Iac)
                takeText(c, lines); // IAC IAC: a data byte 255
            break;
        case State::Option:
            answer(m_request, byte);
            m_state = State::Text;
            break;
        case State::Subnegotiation:
            if (byte == Iac)
                m_state = State::SubnegotiationCommand;
            break;
        case State::SubnegotiationCommand:
            m_state = byte == Se ? State::Text : State::Subnegotiation;
            break;
        }
    }
    return lines;
}

void TelnetLines::takeCommand(unsigned char byte)
{
    if (byte == Will || byte == Wont || byte == Do || byte == Dont) {
        m_request = byte;
        m_state = State::Option;
    } else if (byte == Sb) {
        m_state = State::Subnegotiation;
    } else {
        m_state = State::Text; // a command of one byte (NOP, GA...), or IAC IAC
    }
}

// Every option stays off: WILL is answered DONT, DO is answered WONT, each once, so that
// a server repeating itself never starts a loop. WONT and DONT agree already.
void TelnetLines::answer(unsigned char request, unsigned char option)
{
    if (request != Will && request != Do)
        return;
    if (!m_answered.emplace(request, option).second)
        return;
    m_replies += char(Iac);
    m_replies += char(request == Will ? Dont : Wont);
    m_replies += char(option);
}

void TelnetLines::takeText(char byte, std::vector<std::string>& lines)
{
    if (byte == '\n') {
        if (!m_discarding)
            lines.push_back(std::move(m_line));
        m_line.clear();
        m_discarding = false;
        return;
    }
    // CR belongs to the line end, NUL follows a bare CR in telnet.
    if (byte == '\r' || byte == '\0' || m_discarding)
        return;
    if (m_line.size() == MaxLineLength) {
        m_discarding = true;
        m_line.clear();
        m_line.shrink_to_fit();
        return;
    }
    m_line += byte;
}

std::optional<std::string> TelnetLines::finish()
{
    std::optional<std::string> last;
    if (!m_discarding && !m_line.empty())
        last = std::move(m_line);
    m_line.clear();
    m_discarding = false;
    m_state = State::Text;
    return last;
}

std::string TelnetLines::takeReplies()
{
    return std::exchange(m_replies, {});
}

} // namespace zuz::cluster
