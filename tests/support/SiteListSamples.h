#pragma once

#include <QByteArray>

namespace zuz::test {

// Two revisions of a small site list as a server sends them, in the columns the program
// checks: the one installed, and a newer one with the same sites renamed.
inline const QByteArray SiteListTitles = "Reference;Id;Nom;Prefixe;a;b;c;Continent\r\n";
inline const QByteArray OldSiteList =
    "Rev 001 17/10/22;;;;;;;\r\n" + SiteListTitles +
    "FFF-0001;1;Old name;FFF;;;;EU\r\nFFF-0002;2;Another old name;FFF;;;;EU\r\n";
inline const QByteArray NewSiteList = "Rev 002 01/02/23;;;;;;;\r\n" + SiteListTitles +
                                      "FFF-0001;1;New;FFF;;;;EU\r\nFFF-0002;2;Other;FFF;;;;EU\r\n";

} // namespace zuz::test
