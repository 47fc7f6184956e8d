// What a screen reader says of a line of the program's lists and of an entry field: the
// fields of a contact in order, no run of blanks, the flags and the refusals in words.

#include "core/cluster/ReadableSpot.h"
#include "core/entry/FieldDescription.h"
#include "core/log/ListLine.h"
#include "core/reports/ContactedSites.h"
#include "core/reports/PrefixList.h"
#include "core/reports/ReadableLines.h"
#include "support/LogLineBuilder.h"

#include <QTest>

using namespace zuz;
using test::LogLineBuilder;

// Registering these types with the meta-type system lets them serve as test-data columns for
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(zuz::Language)
Q_DECLARE_METATYPE(zuz::TextId)
Q_DECLARE_METATYPE(zuz::entry::Field)
Q_DECLARE_METATYPE(std::optional<zuz::TextId>)
Q_DECLARE_METATYPE(zuz::cluster::SpotMark)

namespace {

// Every row below starts from this one const contact and chains a change or two onto it, so each
// expected text differs from the whole contact only in those fields.
const LogLineBuilder Contact = LogLineBuilder()
                                   .callsign("F5XYZ")
                                   .reference("FFF-0025")
                                   .date("13/12/26")
                                   .time("08:49")
                                   .mode("CW")
                                   .band("14 Mhz")
                                   .reports("599", "599")
                                   .siteName("Marais de la Vilaine");

// The readable functions give back UTF-8 bytes, and decoding them here lets the accented letters
// compare equal to the QString literals in the rows.
QString utf8(const std::string& text)
{
    return QString::fromUtf8(text);
}

} // namespace

class ReadableLinesTest : public QObject {
    Q_OBJECT

private slots:
    // The spoken contact joins its fields with ", ", puts a single blank between date and time and
    // between the two reports, and adds the QSL flags after the site name.
    void contact_data()
    {
        QTest::addColumn<std::string>("logLine");
        QTest::addColumn<qulonglong>("number");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("said");
        // The rows use line numbers 1, 7 and 1234567, and none of that number appears in the
        // expected text, so the number of the list line is never spoken.
        const QString whole =
            "F5XYZ, FFF-0025, 13/12/26 08:49, CW, 14 Mhz, 599 599, Marais de la Vilaine";
        QTest::newRow("whole contact") << Contact.line() << 1ULL << Language::Francais << whole;
        // The received flag comes before the sent one, each worded in the language asked for.
        QTest::newRow("QSL flags in French")
            << Contact.qslReceived().qslSent().line() << 1ULL << Language::Francais
            << whole + ", QSL reçue, QSL envoyée";
        QTest::newRow("QSL sent in English")
            << Contact.qslSent().line() << 1ULL << Language::Anglais << whole + ", QSL sent";
        // With no site name the text stops at the reports, leaving no trailing comma or blank.
        QTest::newRow("no site name") << Contact.siteName("").line() << 7ULL << Language::Francais
                                      << "F5XYZ, FFF-0025, 13/12/26 08:49, CW, 14 Mhz, 599 599";
        // A reference written with a short number, as "FFF-25", is spoken as "FFF-0025", exactly
        // as in the whole contact.
        QTest::newRow("short number read in its four-digit form")
            << Contact.reference("FFF-25").line() << 1ULL << Language::Francais << whole;
        // The literal is split in two because a hex escape goes on eating hex digits, so "\xF1ana"
        // would read the 'a' as part of the escape. The single byte 0xF1 is expected to come out
        // as the UTF-8 letter ñ.
        QTest::newRow("8-bit site name") << Contact
                                                .siteName("Do\xF1"
                                                          "ana")
                                                .line()
                                         << 1ULL << Language::Italien
                                         << "F5XYZ, FFF-0025, 13/12/26 08:49, CW, 14 Mhz, "
                                            "599 599, Doñana";
        QTest::newRow("line number beyond five digits")
            << Contact.line() << 1234567ULL << Language::Francais << whole;
    }

    void contact()
    {
        QFETCH(std::string, logLine);
        QFETCH(qulonglong, number);
        QFETCH(Language, language);
        QFETCH(QString, said);
        // The number and the log line are first made into a list line, and that list line is what
        // gets spoken.
        QCOMPARE(utf8(readable::contact(ListLine::build(number, logLine), language)), said);
    }

    // Once the contact is turned into a contacted-sites line, the reference comes first and the
    // callsign second; the rest keeps the main-list order.
    void contactedSite_saysTheSiteFirst()
    {
        const std::string line = ContactedSites::siteLine(Contact.qslReceived().line());
        QCOMPARE(utf8(readable::contactedSite(line, Language::Anglais)),
                 "FFF-0025, F5XYZ, 13/12/26 08:49, CW, 14 Mhz, 599 599, Marais de la Vilaine, "
                 "QSL received");
    }

    // An empty country gives the prefix alone with no comma, and a six-character prefix is still
    // read whole.
    void prefix_data()
    {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<QString>("said");
        QTest::newRow("with its country") << PrefixList::line("FFF", "France") << "FFF, France";
        QTest::newRow("unknown to the site list") << PrefixList::line("ONFF", "") << "ONFF";
        QTest::newRow("longer than its column")
            << PrefixList::line("3D2CFF", "Conway Reef") << "3D2CFF, Conway Reef";
    }

    void prefix()
    {
        QFETCH(std::string, line);
        QFETCH(QString, said);
        QCOMPARE(utf8(readable::prefix(line)), said);
    }

    // The spotter is never spoken. An award spot adds its reference and site name after the
    // callsign and its mark in French after the time. Another spot, marked None, goes straight
    // from the callsign to the frequency.
    void spot_data()
    {
        QTest::addColumn<bool>("award");
        QTest::addColumn<cluster::SpotMark>("mark");
        QTest::addColumn<QString>("said");
        QTest::newRow("award spot of a site worked")
            << true << cluster::SpotMark::Worked
            << "F5XYZ, FFF-0025, Marais de la Vilaine, 14025.5 kHz, 14 Mhz, 08:49, Contacté, CW "
               "FFF-0025";
        QTest::newRow("award spot of a new band")
            << true << cluster::SpotMark::NewBand
            << "F5XYZ, FFF-0025, Marais de la Vilaine, 14025.5 kHz, 14 Mhz, 08:49, Nouvelle "
               "bande, CW FFF-0025";
        QTest::newRow("other spot")
            << false << cluster::SpotMark::None << "F5XYZ, 14025.5 kHz, 14 Mhz, 08:49, CW FFF-0025";
    }

    void spot()
    {
        QFETCH(bool, award);
        QFETCH(cluster::SpotMark, mark);
        QFETCH(QString, said);
        // The reference and site name start empty and are filled only for award rows. The
        // frequency of 14025500 Hz is expected as 14025.5 kHz (14025500 / 1000), and hours 8 and
        // minutes 49 as 08:49.
        cluster::Spot spot{.hours = 8,
                           .minutes = 49,
                           .hertz = 14025500,
                           .band = "14 Mhz",
                           .spotter = "DL1ABC",
                           .callsign = "F5XYZ",
                           .comment = "CW FFF-0025",
                           .reference = "",
                           .siteName = "",
                           .mode = ""};
        if (award) {
            spot.reference = "FFF-0025";
            spot.siteName = "Marais de la Vilaine";
        }
        QCOMPARE(utf8(cluster::readable(spot, mark, Language::Francais)), said);
    }

    // A refusal is said first, followed by ". " and then the field's rule. A combo box starts with
    // its label and a colon, and names both the arrows and the typed form.
    void fieldDescription_data()
    {
        QTest::addColumn<entry::Field>("field");
        QTest::addColumn<std::optional<TextId>>("refusal");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("said");
        using entry::Field;
        QTest::newRow("rule") << Field::Num_A << std::optional<TextId>() << Language::Francais
                              << "Quatre chiffres, puis Entrée";
        QTest::newRow("refusal first")
            << Field::Ind_A << std::optional(TextId::EmptyCallsign) << Language::Francais
            << "Refusé : Entrez un indicatif. 12 caractères au plus, puis Entrée";
        QTest::newRow("combo box says what it holds")
            << Field::Bande_A << std::optional<TextId>() << Language::Anglais
            << "Band: up and down arrows, or 7 characters at most, then Enter";
        // For the save button the expected description is empty, even in Italian.
        QTest::newRow("save button has its tooltip")
            << Field::Valide_A << std::optional<TextId>() << Language::Italien << "";
    }

    void fieldDescription()
    {
        QFETCH(entry::Field, field);
        QFETCH(std::optional<TextId>, refusal);
        QFETCH(Language, language);
        QFETCH(QString, said);
        // The refusal is optional: when empty, only the rule is said.
        QCOMPARE(utf8(entry::description(field, refusal, language)), said);
    }
};

// The tests run without any application object being created first.
QTEST_APPLESS_MAIN(ReadableLinesTest)
#include "tst_readable_lines.moc"
