// The search of the main list's lines: the checks on Enter, the three criteria and the
// band index that the window remembers.

#include "core/log/ListLine.h"
#include "core/search/QsoSearch.h"
#include "support/LogLineBuilder.h"

#include <QTest>

using namespace zuz;
using Criterion = QsoSearch::Criterion;
using Rows = std::vector<std::size_t>;

// These registrations let the data columns hold the row vector, the criterion and the optional
// refusal.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(zuz::QsoSearch::Criterion)
Q_DECLARE_METATYPE(std::optional<zuz::TextId>)

namespace {

// Holds the date and time that every entry of Log shares; each entry chains its own callsign,
// reference and band onto this const builder.
const test::LogLineBuilder Contact = test::LogLineBuilder().date("12/03/16").time("18:34");

// The main list: a line each, numbered from 1 as the main window shows them.
const std::vector<std::string> Log = {
    Contact.callsign("F5ABC").reference("FFF-0025").band("14 Mhz"),
    Contact.callsign("ON4XYZ").reference("ONFF-0123").band("7.0 Mhz"),
    Contact.callsign("EA/F5XY").reference("FFF-25").band("144 Mhz"),
    Contact.callsign("DL1AB").reference("DLFF-0001").band("14 Mhz"),
};

// Rows are counted from 0 in Log but from 1 in the list, hence row + 1; at() throws
// std::out_of_range for a row past the end.
std::string listLine(std::size_t row)
{
    return ListLine::build(row + 1, Log.at(row));
}

} // namespace

class QsoSearchTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the criterion, the typed text and the refusal checkOnEnter should return, or
    // none to accept it. The limits are 12 characters for a callsign (13 is refused) and 10 for a
    // reference (11 is refused). Empty text is refused under each criterion.
    void checkOnEnter_data()
    {
        QTest::addColumn<Criterion>("criterion");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<TextId>>("refusal");
        const std::optional<TextId> none;
        QTest::newRow("callsign of 12") << Criterion::Callsign << "F5ABCDEFGHIJ" << none;
        QTest::newRow("callsign of 13")
            << Criterion::Callsign << "F5ABCDEFGHIJK" << std::optional(TextId::CallsignTooLong);
        QTest::newRow("no callsign")
            << Criterion::Callsign << "" << std::optional(TextId::EmptyCallsign);
        QTest::newRow("reference of 10") << Criterion::Reference << "ABCFF-0001" << none;
        QTest::newRow("reference of 11") << Criterion::Reference << "ABCDFF-0001"
                                         << std::optional(TextId::SearchReferenceTooLong);
        QTest::newRow("no reference")
            << Criterion::Reference << "" << std::optional(TextId::SearchEmptyReference);
        QTest::newRow("no band") << Criterion::Band << "" << std::optional(TextId::EmptyBand);
        // A single blank is accepted for the band, so the band check refuses only text that is
        // empty as typed.
        QTest::newRow("blank band is searched") << Criterion::Band << " " << none;
    }

    void checkOnEnter()
    {
        QFETCH(Criterion, criterion);
        QFETCH(QString, typed);
        QFETCH(std::optional<TextId>, refusal);
        QCOMPARE(QsoSearch::checkOnEnter(criterion, typed.toStdString()), refusal);
    }

    // The expected rows are indices into Log, counted from 0, in the order the list holds them.
    void search_data()
    {
        QTest::addColumn<Criterion>("criterion");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<Rows>("rows");
        // A callsign matches on any part: "F5" is found in F5ABC and inside EA/F5XY, giving rows 0
        // and 2.
        QTest::newRow("part of a callsign, in list order")
            << Criterion::Callsign << "F5" << Rows{0, 2};
        QTest::newRow("callsign letter case ignored") << Criterion::Callsign << "on4" << Rows{1};
        QTest::newRow("callsign with stroke") << Criterion::Callsign << "A/F" << Rows{2};
        // Row 2 is stored as FFF-25, yet it is found by FFF-0025 and not by FFF-25, so the
        // reference is compared whole, against the form the list line shows.
        QTest::newRow("whole reference as the list shows it")
            << Criterion::Reference << "FFF-0025" << Rows{0, 2};
        QTest::newRow("short number finds nothing") << Criterion::Reference << "FFF-25" << Rows{};
        QTest::newRow("reference in capitals") << Criterion::Reference << "onff-0123" << Rows{1};
        QTest::newRow("part of a reference finds nothing")
            << Criterion::Reference << "FFF" << Rows{};
        // A band must match whole after the typed text is trimmed, with letter case ignored; "14"
        // alone finds nothing.
        QTest::newRow("whole band") << Criterion::Band << "14 Mhz" << Rows{0, 3};
        QTest::newRow("band trimmed") << Criterion::Band << " 144 Mhz " << Rows{2};
        QTest::newRow("band in capitals as the field types it")
            << Criterion::Band << "14 MHZ" << Rows{0, 3};
        QTest::newRow("part of a band finds nothing") << Criterion::Band << "14" << Rows{};
    }

    void search()
    {
        QFETCH(Criterion, criterion);
        QFETCH(QString, wanted);
        QFETCH(Rows, rows);
        // The search gets the number of lines and listLine to fetch each one, so it reads the
        // lines exactly as ListLine::build makes them for the window.
        QCOMPARE(QsoSearch::Rechercher_QSO(Log.size(), listLine, criterion, wanted.toStdString()),
                 rows);
    }

    // A six-digit line number lengthens the start of the line; each of the three criteria must
    // still find its field in it.
    void search_findsFieldsOfLogsBeyondFiveDigitNumbers()
    {
        const std::string line = ListLine::build(123456, Log.at(1));
        QVERIFY(QsoSearch::matches(line, Criterion::Callsign, "ON4"));
        QVERIFY(QsoSearch::matches(line, Criterion::Reference, "ONFF-0123"));
        QVERIFY(QsoSearch::matches(line, Criterion::Band, "7.0 Mhz"));
    }

    // 1.8 Mhz is index 0 and 144 Mhz is index 10. 432 Mhz gets -1 even though it is a band. Letter
    // case is ignored, so "14 MHZ" gives 4, while an unknown "15 MHZ" still gives -1.
    void bandIndex()
    {
        QCOMPARE(QsoSearch::bandIndex("1.8 Mhz"), 0);
        QCOMPARE(QsoSearch::bandIndex("144 Mhz"), 10);
        QCOMPARE(QsoSearch::bandIndex("432 Mhz"), -1);
        QCOMPARE(QsoSearch::bandIndex("14 MHZ"), 4);
        QCOMPARE(QsoSearch::bandIndex("15 MHZ"), -1);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which these tests need without any widgets.
QTEST_GUILESS_MAIN(QsoSearchTest)
#include "tst_qso_search.moc"
