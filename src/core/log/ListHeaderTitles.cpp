#include "core/log/ListHeaderTitles.h"

#include "core/log/ListLine.h"
#include "core/reports/ContactedSites.h"

#include <array>
#include <span>

namespace zuz {
namespace {

// A title that begins at `captionColumn` (1-based, in characters) of a caption names the
// list column `listColumn`. The captions of the three languages begin their titles at the
// same columns.
struct Anchor {
    std::size_t captionColumn;
    std::size_t listColumn;
};

constexpr Anchor FieldAnchors[] = {
    {6, ListLine::Number.start},          {11, ListLine::Callsign.start},
    {31, ListLine::ReferenceField.start}, {49, ListLine::Date.start},
    {59, ListLine::Time.start},           {65, ListLine::Mode.start},
    {71, ListLine::Band.start},           {78, ListLine::RstReceived.start},
    {83, ListLine::RstSent.start},        {103, ListLine::SiteName.start},
};
constexpr Anchor SiteFieldAnchors[] = {
    {8, ContactedSites::ReferenceField.start}, {22, ContactedSites::Callsign.start},
    {38, ContactedSites::Date.start},          {47, ContactedSites::Time.start},
    {53, ContactedSites::Mode.start},          {59, ContactedSites::Band.start},
    {66, ContactedSites::RstReceived.start},   {71, ContactedSites::RstSent.start},
    {87, ContactedSites::SiteName.start},
};

// The flags' own titles ("R  E"), one a flag; "QSL" stands over the first of them.
constexpr std::array<Anchor, 2> qslFlagAnchors(std::size_t received, std::size_t sent)
{
    return {Anchor{1, received}, Anchor{2, sent}};
}
constexpr auto QslFlagAnchors =
    qslFlagAnchors(ListLine::QslReceivedColumn, ListLine::QslSentColumn);
constexpr auto SiteQslFlagAnchors =
    qslFlagAnchors(ContactedSites::QslReceived.start, ContactedSites::QslSent.start);

std::span<const Anchor> anchorsOf(ListHeaderTitles::Header header)
{
    using Header = ListHeaderTitles::Header;
    switch (header) {
    case Header::Fields:
        return FieldAnchors;
    case Header::QslFlags:
        return QslFlagAnchors;
    case Header::Qsl:
        return std::span(QslFlagAnchors).first<1>();
    case Header::SiteFields:
        return SiteFieldAnchors;
    case Header::SiteQslFlags:
        return SiteQslFlagAnchors;
    case Header::SiteQsl:
        return std::span(SiteQslFlagAnchors).first<1>();
    }
    return {};
}

// The anchor a word beginning at `column` belongs to: the last one that begins at or before
// it (the first one for a word before every anchor).
std::size_t anchorIndex(std::span<const Anchor> anchors, std::size_t column)
{
    std::size_t index = 0;
    while (index + 1 < anchors.size() && anchors[index + 1].captionColumn <= column)
        ++index;
    return index;
}

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::vector<ListHeaderTitles::Title> ListHeaderTitles::split(Header header,
                                                             std::string_view caption)
{
    const auto anchors = anchorsOf(header);
    std::vector<Title> titles;
    std::size_t titleAnchor = 0;
    std::size_t titleStart = 0; // byte where the last title begins
    std::size_t column = 0;     // 1-based character column of the byte at `i`
    for (std::size_t i = 0; i < caption.size();) {
        if (!continuesCharacter(caption[i]))
            ++column;
        if (caption[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < caption.size() && caption[end] != ' ')
            ++end;
        const std::size_t anchor = anchorIndex(anchors, column);
        if (!titles.empty() && anchor == titleAnchor) {
            titles.back().text = std::string(caption.substr(titleStart, end - titleStart));
        } else {
            titles.push_back({std::string(caption.substr(i, end - i)), anchors[anchor].listColumn});
            titleAnchor = anchor;
            titleStart = i;
        }
        for (++i; i < end; ++i)
            if (!continuesCharacter(caption[i]))
                ++column;
    }
    return titles;
}

} // namespace zuz
