// The texts of the interface: messages built from pieces through placeholders, and the
// placeholders that every language of a message must share.

#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"
#include "support/EveryTextId.h"

#include <QTest>

#include <algorithm>
#include <set>

using namespace zuz;

namespace {

// Collects each percent sign followed by a digit from 1 to 9 as a two-character token. A percent
// followed by anything else is not counted, and the loop bound ignores a percent in the last
// position. A placeholder used twice counts once, since a set is returned.
std::set<std::string> placeholdersOf(std::string_view message)
{
    std::set<std::string> found;
    for (std::size_t i = 0; i + 1 < message.size(); ++i)
        if (message[i] == '%' && message[i + 1] >= '1' && message[i + 1] <= '9')
            found.insert(std::string(message.substr(i, 2)));
    return found;
}

} // namespace

class TextsTest : public QObject {
    Q_OBJECT

private slots:
    // fill replaces each %n by the nth value in one pass. An inserted value is not scanned again,
    // so a %2 inside the first value survives. A %n with no value, and a percent not followed by a
    // digit, both stay in the text.
    void fill_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filled");
        QTest::newRow("a value at its place")
            << "%1 QSO concernés" << QStringList{"12"} << "12 QSO concernés";
        QTest::newRow("the language's own order")
            << "%2 by %1" << QStringList{"F4ABC", "12 sites"} << "12 sites by F4ABC";
        QTest::newRow("a value twice") << "%1-%1" << QStringList{"FFF"} << "FFF-FFF";
        QTest::newRow("a value that holds a placeholder stays as it is")
            << "saved under %1 (%2)" << QStringList{"C:/%2/log", "x"}
            << "saved under C:/%2/log (x)";
        QTest::newRow("a percent of the text stays")
            << "100% of %1, 5%" << QStringList{"sites"} << "100% of sites, 5%";
        QTest::newRow("a placeholder without its value stays")
            << "%1 and %2" << QStringList{"one"} << "one and %2";
        QTest::newRow("an empty value") << "(%1)" << QStringList{""} << "()";
        QTest::newRow("a value at the very end") << "Rev %1" << QStringList{"003"} << "Rev 003";
    }

    void fill()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, values);
        std::vector<std::string> bytes;
        for (const QString& value : values)
            bytes.push_back(value.toStdString());
        std::string filled;
        // The rows hold only one or two values, and each size is passed to fill as its own brace
        // list.
        if (bytes.size() == 1)
            filled = zuz::fill(pattern.toStdString(), {bytes[0]});
        else
            filled = zuz::fill(pattern.toStdString(), {bytes[0], bytes[1]});
        QTEST(QString::fromStdString(filled), "filled");
    }

    // A translation that lost a placeholder would drop a count or a name from its message.
    void placeholders_areTheSameInEveryLanguage()
    {
        // The search for LogNotCreated checks that the id list is not empty or cut short, since an
        // empty list would let the loop pass without checking anything.
        const auto ids = test::everyTextId();
        QVERIFY(std::find(ids.begin(), ids.end(), TextId::LogNotCreated) != ids.end());
        for (const TextId id : ids) {
            const auto french = placeholdersOf(text(id, Language::Francais));
            // French is the reference: Italian and English must use exactly the same set of
            // placeholders, and a failure prints the message's numeric id.
            QVERIFY2(placeholdersOf(text(id, Language::Italien)) == french,
                     qPrintable(QString::number(int(id))));
            QVERIFY2(placeholdersOf(text(id, Language::Anglais)) == french,
                     qPrintable(QString::number(int(id))));
        }
    }
};

// No application object is created for these tests.
QTEST_APPLESS_MAIN(TextsTest)
#include "tst_texts.moc"
