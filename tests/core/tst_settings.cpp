// The settings table: each setting's default, its round trip through the file and the
// exact text it leaves there; sections; stored values of an unexpected form.

#include "core/station/Settings.h"
#include "platform/IniSettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace zuz;

namespace {

// A setting read through its typed accessor, shown as text to compare.
using Reader = std::function<std::string(const Settings&)>;
// A setting written through its typed setter.
using Writer = std::function<void(Settings&)>;

// Station settings are written and read for this callsign, so they land in the "Setup F4ABC"
// section.
constexpr std::string_view Station = "F4ABC";

// This is the comparison form for flags, which differs from the "True"/"Oui" words the file
// stores.
std::string shown(bool value)
{
    return value ? "true" : "false";
}

// An absent language shows as "none", so a missing value is told apart from any named language.
std::string shown(std::optional<Language> value)
{
    return value ? std::string(languageName(*value)) : "none";
}

// Reads `setting` (of `Station` when it is a station's) through the accessor of its type.
template <typename Setting> Reader reader(const Setting& setting)
{
    // The lambda keeps the setting by reference, so the setting passed in must outlive the Reader.
    return [&setting](const Settings& s) -> std::string {
        // Because the type and scope are compile-time members, if constexpr compiles only the
        // branch that fits each setting. Numbers are tested before scope, and all of them are read
        // without a station. Other program settings are read as text, also without a station. Only
        // what is left gets Station. The Language branch ignores the setting and reads the
        // station's language, and any type not named above goes to the automatic site-list update.
        constexpr ValueType type = Setting::type;
        if constexpr (type == ValueType::Number)
            return std::to_string(s.number(setting));
        else if constexpr (Setting::scope == Scope::Program)
            return s.text(setting);
        else if constexpr (type == ValueType::Text)
            return s.text(setting, Station);
        else if constexpr (type == ValueType::Index)
            return std::to_string(s.index(setting, Station));
        else if constexpr (type == ValueType::Flag)
            return shown(s.flag(setting, Station));
        else if constexpr (type == ValueType::Language)
            return shown(s.language(Station));
        else if constexpr (type == ValueType::YesNo)
            return shown(s.yes(setting, Station));
        else
            return shown(s.automaticSiteListUpdate(Station));
    };
}

// Writes `value` to `setting` through the setter of its type.
template <typename Setting, typename Value> Writer writer(const Setting& setting, Value value)
{
    // The value is captured by copy and the setting by reference. The branches follow the same
    // order as in reader, so each setting is written where it is read.
    return [&setting, value](Settings& s) {
        constexpr ValueType type = Setting::type;
        if constexpr (type == ValueType::Number)
            s.setNumber(setting, value);
        else if constexpr (Setting::scope == Scope::Program)
            s.setText(setting, value);
        else if constexpr (type == ValueType::Text)
            s.setText(setting, Station, value);
        else if constexpr (type == ValueType::Index)
            s.setIndex(setting, Station, value);
        else if constexpr (type == ValueType::Flag)
            s.setFlag(setting, Station, value);
        else if constexpr (type == ValueType::Language)
            s.setLanguage(Station, value);
        else if constexpr (type == ValueType::YesNo)
            s.setYes(setting, Station, value);
        else
            s.setAutomaticSiteListUpdate(Station, value);
    };
}

// For a stored language the code does not know, this reads the default where language() gives
// none.
const Reader readLanguageOrDefault = [](const Settings& s) {
    return shown(s.languageOrDefault(Station));
};

} // namespace

Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Writer)

class SettingsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The settings file sits inside the temporary directory, so nothing outside the test is
    // touched.
    QString iniFile() const { return m_dir.filePath(QStringLiteral("ZUZ.ini")); }

private slots:
    // The file is removed before each test function and each data row, so every read of a default
    // starts from an empty file.
    void init() { QFile::remove(iniFile()); }

    // Each row gives the value read from an empty file, the value written, and the section and key
    // with the exact text left in the file. The written value must also read back from a new
    // store. Program settings live in "Setup " with its trailing blank, and station settings in
    // "Setup F4ABC".
    void setting_defaultRoundTripAndStoredText_data()
    {
        QTest::addColumn<Reader>("read");
        QTest::addColumn<Writer>("write");
        QTest::addColumn<QString>("byDefault");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");

        // This adds one row with all seven columns, turning the C strings into QStrings.
        const auto row = [](const char* name, Reader read, Writer write, const char* byDefault,
                            const char* written, const char* section, const char* key,
                            const char* stored) {
            QTest::newRow(name) << read << write << QString(byDefault) << QString(written)
                                << QString(section) << QString(key) << QString(stored);
        };
        row("station callsign", reader(setting::StationCallsign),
            writer(setting::StationCallsign, "F4ABC_P"), "XXXXX", "F4ABC_P", "Setup ",
            "Indicatif Station", "F4ABC_P");
        row("program directory", reader(setting::ProgramDirectory),
            writer(setting::ProgramDirectory, "/home/op/ZUZ"), "", "/home/op/ZUZ", "Setup ",
            "Chemin Repertoire", "/home/op/ZUZ");
        // The leading blank of " 1.1.2" is expected to survive both the file and the read-back.
        row("program revision", reader(setting::Revision), writer(setting::Revision, " 1.1.2"), "",
            " 1.1.2", "Setup ", "Revision", " 1.1.2");
        row("site-list server", reader(setting::SiteListServer),
            writer(setting::SiteListServer, "https://example.org"), "", "https://example.org",
            "Setup ", "Serveur Liste Sites", "https://example.org");
        row("cluster telnet", reader(setting::ClusterTelnet),
            writer(setting::ClusterTelnet, "dxc.example.org:7300"), "", "dxc.example.org:7300",
            "Setup ", "Cluster Telnet", "dxc.example.org:7300");
        row("radio model", reader(setting::RadioModel), writer(setting::RadioModel, 3073), "0",
            "3073", "Setup ", "Radio Modele", "3073");
        row("radio port", reader(setting::RadioPort), writer(setting::RadioPort, "localhost:4532"),
            "", "localhost:4532", "Setup ", "Radio Port", "localhost:4532");
        row("radio speed", reader(setting::RadioSpeed), writer(setting::RadioSpeed, 38400), "0",
            "38400", "Setup ", "Radio Vitesse", "38400");
        row("language", reader(setting::Language), writer(setting::Language, Language::Anglais),
            "Francais", "Anglais", "Setup F4ABC", "Language", "Anglais");
        // Flags are stored capitalised, as "True" and "False".
        row("separators on", reader(setting::Separator), writer(setting::Separator, true), "false",
            "true", "Setup F4ABC", "Separateur", "True");
        row("separators off", reader(setting::Separator), writer(setting::Separator, false),
            "false", "false", "Setup F4ABC", "Separateur", "False");
        // The automatic update is stored as "Oui" or "Non", yet it reads back as true or false.
        row("automatic update", reader(setting::AutoSiteList), writer(setting::AutoSiteList, true),
            "false", "true", "Setup F4ABC", "Liste Auto", "Oui");
        row("manual update", reader(setting::AutoSiteList), writer(setting::AutoSiteList, false),
            "false", "false", "Setup F4ABC", "Liste Auto", "Non");
        row("band", reader(setting::Band), writer(setting::Band, 11), "0", "11", "Setup F4ABC",
            "bande Utilisee", "11");
        // A mode index of -1 is kept and read back as "-1".
        row("mode typed by hand", reader(setting::Mode), writer(setting::Mode, -1), "0", "-1",
            "Setup F4ABC", "Mode Utilise", "-1");
        row("search band", reader(setting::SearchBand), writer(setting::SearchBand, 3), "0", "3",
            "Setup F4ABC", "bande Recherche", "3");
        row("cluster band", reader(setting::ClusterBand), writer(setting::ClusterBand, 5), "0", "5",
            "Setup F4ABC", "bande Cluster", "5");
        row("site-list revision", reader(setting::SiteListRevision),
            writer(setting::SiteListRevision, "Rev 012 05/03/24;;;"), "Rev 000 01/01/12",
            "Rev 012 05/03/24;;;", "Setup F4ABC", "Revision_Liste", "Rev 012 05/03/24;;;");
        // The confirmation defaults to true; turning it off stores "Non", the same word as the
        // manual update.
        row("save without question", reader(setting::ConfirmSave),
            writer(setting::ConfirmSave, false), "true", "false", "Setup F4ABC",
            "Confirmer chaque QSO", "Non");
        row("save with question", reader(setting::ConfirmSave), writer(setting::ConfirmSave, true),
            "true", "true", "Setup F4ABC", "Confirmer chaque QSO", "Oui");
    }

    // The test checks three things in turn: the default on an empty file, the raw text in the
    // store (with "absent" as the fallback, so a missing key fails the compare), and the written
    // value through a second store.
    void setting_defaultRoundTripAndStoredText()
    {
        QFETCH(Reader, read);
        QFETCH(Writer, write);
        QFETCH(QString, byDefault);
        QFETCH(QString, written);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        {
            // The inner block ends the first store and its Settings before the same file is opened
            // again.
            IniSettingsStore store(iniFile());
            Settings settings(store);
            QCOMPARE(QString::fromStdString(read(settings)), byDefault);
            write(settings);
            QCOMPARE(QString::fromStdString(
                         store.read(section.toStdString(), key.toStdString(), "absent")),
                     stored);
        }
        // Read back from the file, as at the next start.
        IniSettingsStore reopened(iniFile());
        // The temporary Settings binds to the reader's const reference and lives until the read
        // returns.
        QCOMPARE(QString::fromStdString(read(Settings(reopened))), written);
    }

    // The program section is named with a trailing blank. Reading "Setup" without the blank gets
    // the fallback "none", so section names must match exactly.
    void programSection_keepsItsTrailingBlank()
    {
        IniSettingsStore store(iniFile());
        Settings(store).setStationCallsign("F4ABC");
        QCOMPARE(store.read("Setup", "Indicatif Station", "none"), std::string("none"));
    }

    // A language set for NoStation goes to the "Setup XXXXX" section, and F4ABC still reads the
    // default Francais. Each station keeps its own band index and flag, and a setting never
    // written, like F4ABC's mode or F5XYZ_P's separator, reads as its default.
    void stationSections_areSeparate()
    {
        IniSettingsStore store(iniFile());
        Settings settings(store);
        settings.setLanguage(Settings::NoStation, Language::Italien);
        settings.setIndex(setting::Band, "F4ABC", 4);
        settings.setFlag(setting::Separator, "F4ABC", true);
        settings.setIndex(setting::Band, "F5XYZ_P", 11);

        QCOMPARE(store.read("Setup XXXXX", "Language", ""), std::string("Italien"));
        QVERIFY(settings.language("F4ABC") == Language::Francais);
        QCOMPARE(settings.index(setting::Band, "F4ABC"), 4);
        QCOMPARE(settings.index(setting::Band, "F5XYZ_P"), 11);
        QCOMPARE(settings.index(setting::Mode, "F4ABC"), 0);
        QVERIFY(settings.flag(setting::Separator, "F4ABC"));
        QVERIFY(!settings.flag(setting::Separator, "F5XYZ_P"));
    }

    // A band index is taken only from whole digit text, so "abc", "3x", "2.5" and an empty text
    // all read as 0. The flag and the update mode read as true only from their exact stored words,
    // and "true", "oui" and "NON" all give false.
    void unexpectedStoredText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Reader>("read");
        QTest::addColumn<QString>("value");

        const auto row = [](const char* name, const char* key, const char* stored, Reader read,
                            const char* value) {
            QTest::newRow(name) << QString(key) << QString(stored) << read << QString(value);
        };
        const Reader band = reader(setting::Band);
        row("index eleven", "bande Utilisee", "11", band, "11");
        row("index text", "bande Utilisee", "abc", band, "0");
        row("index trailing text", "bande Utilisee", "3x", band, "0");
        row("index decimal", "bande Utilisee", "2.5", band, "0");
        row("index empty", "bande Utilisee", "", band, "0");
        row("flag in lower case", "Separateur", "true", reader(setting::Separator), "false");
        row("update mode in lower case", "Liste Auto", "oui", reader(setting::AutoSiteList),
            "false");
        row("update mode default word", "Liste Auto", "NON", reader(setting::AutoSiteList),
            "false");
        // Only the exact word turns the question off; anything else asks, as by default.
        row("confirmation in lower case", "Confirmer chaque QSO", "non",
            reader(setting::ConfirmSave), "true");
        row("confirmation of another form", "Confirmer chaque QSO", "False",
            reader(setting::ConfirmSave), "true");
        // An unknown language name reads as none through language(), and as Francais through
        // languageOrDefault().
        row("unknown language", "Language", "Deutsch", reader(setting::Language), "none");
        row("unknown language or default", "Language", "Deutsch", readLanguageOrDefault,
            "Francais");
    }

    // The raw text is written straight into the F4ABC section, which init has emptied, and then
    // read through Settings as at start-up.
    void unexpectedStoredText()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(Reader, read);
        QFETCH(QString, value);
        IniSettingsStore store(iniFile());
        store.write("Setup F4ABC", key.toStdString(), stored.toStdString());
        QCOMPARE(QString::fromStdString(read(Settings(store))), value);
    }

    // Whatever writes a setting, those that follow it hear of a change, and only of one.
    void listeners_hearEachChangeOnce()
    {
        IniSettingsStore store(iniFile());
        QStringList heard;
        // Each notification is recorded as "section|key", so the order and the count of changes
        // can be compared.
        auto subscription = store.listen([&](const std::string& section, const std::string& key) {
            heard << QString::fromStdString(section + "|" + key);
        });
        Settings settings(store);
        settings.setNumber(setting::RadioModel, 2);            // a new entry
        settings.setNumber(setting::RadioModel, 2);            // the same text again
        settings.setNumber(setting::RadioModel, 3);            // a change
        settings.setText(setting::SiteAlertForm, "F4ABC", ""); // an empty text is stored
        // Three writes to the radio model give only two notifications: writing 2 a second time
        // leaves the stored text unchanged and is not heard. The empty text for the site alert is
        // stored, so it is heard.
        QCOMPARE(heard, QStringList({"Setup |Radio Modele", "Setup |Radio Modele",
                                     "Setup F4ABC|Alerte Site Deja Contacte"}));

        // Assigning an empty subscription ends the listening, so writing 4 adds nothing and the
        // count stays at 3.
        subscription = {}; // no longer listening
        settings.setNumber(setting::RadioModel, 4);
        QCOMPARE(heard.size(), 3);
    }

    // A listener may stop listening, or stop another, while it hears.
    void listener_mayEndASubscriptionWhileHearing()
    {
        IniSettingsStore store(iniFile());
        int first = 0;
        int second = 0;
        // The second subscription is declared before the first listener so that the listener can
        // capture it by reference; the first one is captured inside its own initializer.
        SettingsStore::Subscription secondSubscription;
        // During the first write, the first listener ends both subscriptions, its own included.
        SettingsStore::Subscription firstSubscription = store.listen([&](auto&, auto&) {
            ++first;
            firstSubscription = {};
            secondSubscription = {};
        });
        secondSubscription = store.listen([&](auto&, auto&) { ++second; });
        // These writes go straight to the store, not through Settings, and listeners are expected
        // to hear them too.
        store.write("Setup ", "Radio Port", "/dev/ttyUSB0");
        store.write("Setup ", "Radio Port", "/dev/ttyUSB1");
        // The first listener ran once and the second never did, not even for the first write.
        // Ending a subscription during a notification stops that listener for the rest of that
        // write and for every later one.
        QCOMPARE(first, 1);
        QCOMPARE(second, 0);
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
