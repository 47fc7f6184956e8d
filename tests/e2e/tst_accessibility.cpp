// The real program read as a screen reader reads it: on an X server of the test's own, in a
// D-Bus session with the accessibility bus, its tree taken through AT-SPI. In each language
// every control of the main window and of each secondary window has a name of its own; the
// log's rows read as contacts, the selected one marked; the alert of a site already
// contacted carries its text, and so is its line announced; the focus moves along the entry
// chain as the keys say. The program runs at twice the scale and a font resolution of 144
// dpi, which Qt 6 makes a further scale of 1.5: a screen of 960 logical pixels, as a large
// screen at 200 % gives. The screenshot kept of each window in the build folder shows what
// large text does to it.

#include "core/texts/MenuMnemonics.h"
#include "core/texts/Texts.h"
#include "e2e/AccessibilityBus.h"
#include "e2e/AtspiNode.h"
#include "e2e/XSession.h"
#include "support/NamingFaults.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atspi/atspi.h>

#include <map>
#include <optional>

using test::AtspiNode;
using zuz::Language;
using zuz::TextId;

Q_DECLARE_METATYPE(zuz::Language)

namespace {

// Long enough for the sanitizer build on a busy machine; a wait ends as soon as it can.
constexpr int WaitMs = 30000;

const QByteArray SiteList = "Rev 001 01/01/16;;;\r\n"
                            "Reference;Statut;Nom;Programme\r\n"
                            "FFF-0107;active;Etang de la Horre;FFF\r\n"
                            "DLFF-0001;active;Wattenmeer;DLFF\r\n";

// One contact as the log holds it: 127 columns of Windows-1252 text.
QByteArray logLine(const QByteArray& callsign, const QByteArray& reference, const QByteArray& date,
                   const QByteArray& time, const QByteArray& mode, const QByteArray& band,
                   const QByteArray& reports, const QByteArray& siteName, char qslReceived)
{
    const auto field = [](const QByteArray& text, int width) {
        return text.leftJustified(width, ' ', true);
    };
    return field(callsign, 12) + "     " + field(reference, 10) + ' ' + date + ' ' + time + ' ' +
           field(mode, 3) + ' ' + field(band, 7) + ' ' + field(reports, 7) + ' ' +
           field(siteName, 60) + ' ' + qslReceived + "  \r\n";
}

// Two contacts brought over with the station's log.
const QByteArray Log = logLine("F5XYZ", "FFF-0107", "01/06/15", "10:00", "SSB", "7.0 Mhz",
                               "59  59 ", "ETANG DE LA HORRE", ' ') +
                       logLine("DL1ABC", "DLFF-0001", "02/06/15", "11:00", "CW", "14 Mhz",
                               "599 599", "WATTENMEER", '*');

// The controls a screen reader tells apart by their names, as AT-SPI gives their roles. A
// combo box is named by its value; its description names it.
bool isControl(const QString& role)
{
    static const QStringList roles{"push button", "check box",    "radio button", "text",
                                   "entry",       "combo box",    "list",         "list box",
                                   "table",       "tree table",   "tree",         "spin button",
                                   "page tab",    "toggle button"};
    return roles.contains(role);
}

bool isMenu(const QString& role)
{
    return role == QStringLiteral("menu bar") || role == QStringLiteral("menu");
}

// A web page's content is the page's; the lists' items and the menus are walked apart.
bool walkedInto(const AtspiNode& node)
{
    const QString role = node.role();
    return !isControl(role) && !isMenu(role) && role != QStringLiteral("document web") &&
           role != QStringLiteral("internal frame");
}

// The text of `id` in `language` as the window shows it.
QString shown(TextId id, Language language)
{
    return QString::fromUtf8(zuz::text(id, language));
}

// The keys that open a menu of the menu bar (or run an entry of the bar itself), then choose
// each entry of `path` in turn.
QStringList menuKeys(TextId menu, std::initializer_list<TextId> path, Language language)
{
    const auto key = [language](TextId id) {
        return QString(QChar(zuz::MenuMnemonics::letter(id, language).value_or('?'))).toLower();
    };
    QStringList keys{QStringLiteral("alt+") + key(menu)};
    for (const TextId entry : path)
        if (entry != menu)
            keys << key(entry);
    return keys;
}

// A window the main window opens: by a menu entry, or by a button the test presses.
struct Opening {
    const char* name;
    TextId menu;
    TextId entry;
    TextId button = TextId::Label2; // unused when `entry` is set
    bool byButton = false;
};

const Opening Windows[] = {
    {"Aff_Contacte", TextId::Mnu_Affichage, TextId::Mnu_Site_Contacte},
    {"Liste_Prefixes", TextId::Mnu_Affichage, TextId::Mnu_Pref_Contacte},
    {"Score_ZUZ", TextId::Mnu_Diplome_ZUZ, TextId::Mnu_Score_ZUZ},
    {"ProgressCharts", TextId::Mnu_Diplome_ZUZ, TextId::Mnu_Graphiques},
    {"Station", TextId::Mnu_Station, TextId::Mnu_New_Indicatif},
    {"RadioSetup", TextId::Mnu_Option, TextId::Mnu_Radio},
    {"Selection_Envoi", TextId::Mnu_Fichier, TextId::Mnu_Export_ADIF_Standard},
    {"Recherche_Indicatif", TextId::Label2, TextId::Label2, TextId::Rechercher, true},
    {"Detail_Site", TextId::Label2, TextId::Label2, TextId::Detail_du_Site, true},
    {"Cluster", TextId::Mnu_Cluster, TextId::Mnu_Cluster},
    {"Sites_ZUZ", TextId::Mnu_Diplome_ZUZ, TextId::Mnu_Statistiques},
    {"Reglement_FFF", TextId::Mnu_Reglement, TextId::Mnu_Regle_FFF},
    {"Mode_Emploi", TextId::Mnu_Aide, TextId::Mnu_Mode_Emploi},
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyWindow_namesEachControlApart_data();
    void everyWindow_namesEachControlApart();
    void logList_rowsReadAsContacts();
    void entryChain_focusFollowsTheKeys();
    void siteAlreadyContacted_lineIsAnnounced();

private:
    [[nodiscard]] bool waited(bool done, const QString& what) const;
    AtspiNode application() const;
    QList<AtspiNode> windows() const;
    AtspiNode mainWindow() const;
    AtspiNode logList() const;
    [[nodiscard]] bool tabToLogList();
    [[nodiscard]] std::optional<AtspiNode> waitForNewWindow(const QStringList& before);
    [[nodiscard]] bool waitUntilGone(const QString& name);
    [[nodiscard]] bool chooseLanguage(Language language);
    AtspiNode focused() const;
    [[nodiscard]] bool waitForFocusOn(const std::function<bool(const AtspiNode&)>& wanted,
                                      const QString& what);
    void shot(const QString& name);

    QTemporaryDir m_home;
    std::unique_ptr<test::XSession> m_x;
    test::AccessibilityBus m_bus;
    QProcess m_program;
    Language m_language = Language::Francais;
    int m_shots = 0;
};

// ---- What a screen reader is given ----

namespace {

// The names of the controls of `node`'s subtree with their paths; the menus' entries are
// checked apart, menu by menu.
void controlNames(const AtspiNode& node, const QString& path, std::map<QString, QString>& names,
                  QStringList& menuFaults)
{
    for (const AtspiNode& child : node.children()) {
        const QString role = child.role();
        const QString childPath = path + u'/' + child.describe();
        if (isControl(role))
            names[childPath] =
                role == QStringLiteral("combo box") ? child.description() : child.name();
        if (isMenu(role)) {
            QStringList seen;
            for (const AtspiNode& entry : child.children()) {
                const QString name = entry.name();
                if (entry.role() == QStringLiteral("separator"))
                    continue;
                if (name.isEmpty() || seen.contains(name))
                    menuFaults << childPath + QStringLiteral(": entry '") + name +
                                      QStringLiteral("' unnamed or twice");
                seen << name;
                if (isMenu(entry.role()))
                    controlNames(entry, childPath, names, menuFaults);
            }
        }
        if (walkedInto(child))
            controlNames(child, childPath, names, menuFaults);
    }
}

QStringList unnamedOrAlike(const AtspiNode& window)
{
    std::map<QString, QString> names;
    QStringList faults;
    controlNames(window, window.describe(), names, faults);
    return faults + zuz::test::namingFaults(names);
}

} // namespace

void AccessibilityTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    QDir screenshots(QStringLiteral(ZUZ_SCREENSHOTS_DIR));
    QVERIFY(screenshots.removeRecursively() && screenshots.mkpath(QStringLiteral(".")));

    // Twice the screen of the other test, three times the scale.
    m_x = std::make_unique<test::XSession>(m_home.path(), QStringLiteral(ZUZ_OPENBOX_CONFIG),
                                           QSize(2880, 1800));
    QString error;
    QVERIFY2(m_x->start(error), qPrintable(error));
    QVERIFY2(m_bus.start(m_x->environment(), error), qPrintable(error));

    const QString folder = m_home.filePath(QStringLiteral("zuz"));
    QVERIFY(QDir().mkpath(folder));
    QFile sites(folder + QStringLiteral("/Liste_Sites.csv"));
    QVERIFY(sites.open(QIODevice::WriteOnly) && sites.write(SiteList) == SiteList.size());
    QFile log(folder + QStringLiteral("/F4ABC_ZUZ.log"));
    QVERIFY(log.open(QIODevice::WriteOnly) && log.write(Log) == Log.size());
    {
        QSettings settings(m_x->environment().value(QStringLiteral("XDG_CONFIG_HOME")) +
                               QStringLiteral("/ZUZ/ZUZ.ini"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("Setup /Indicatif Station"), QStringLiteral("F4ABC"));
        settings.setValue(QStringLiteral("Setup F4ABC/Language"), QStringLiteral("Francais"));
    }

    QProcessEnvironment environment = m_x->environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_STYLE_OVERRIDE"), QStringLiteral("fusion"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    // Text half again as large: Qt 6 scales the whole window with it.
    environment.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("144"));
    environment.insert(QStringLiteral("QOR_ZUZ_HOME"), folder);
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);

    // The test reads the tree as a screen reader would, on the same bus and display.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toLocal8Bit());
    qputenv("DISPLAY", environment.value(QStringLiteral("DISPLAY")).toLocal8Bit());
    QVERIFY(atspi_init() >= 0);

    m_program.start(QStringLiteral(ZUZ_PROGRAM), {});
    QVERIFY(waited(m_program.waitForStarted(WaitMs), QStringLiteral("the program to start")));
    QVERIFY(waited(test::pollUntil([this] { return !mainWindow().isNull(); }, WaitMs),
                   QStringLiteral("the main window on the accessibility bus")));
    QVERIFY(waitForFocusOn([](const AtspiNode& n) { return n.role() == QStringLiteral("text"); },
                           QStringLiteral("the callsign")));
    shot(QStringLiteral("main"));
}

void AccessibilityTest::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.terminate();
        if (!m_program.waitForFinished(5000)) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
    }
    atspi_exit();
    m_bus.stop();
    m_x.reset();
}

void AccessibilityTest::everyWindow_namesEachControlApart_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("window");
    for (const Language language : {Language::Francais, Language::Italien, Language::Anglais}) {
        const QString prefix = QString::fromUtf8(zuz::languageName(language)) + u' ';
        QTest::newRow(qPrintable(prefix + QStringLiteral("Main"))) << language << "Main";
        for (const Opening& opening : Windows)
            QTest::newRow(qPrintable(prefix + QLatin1String(opening.name)))
                << language << QString::fromLatin1(opening.name);
    }
}

void AccessibilityTest::everyWindow_namesEachControlApart()
{
    QFETCH(Language, language);
    QFETCH(QString, window);
    QVERIFY(chooseLanguage(language));
    if (window == u"Main") {
        // With the spots docked below the entry.
        const QString spots = shown(TextId::A11y_SpotList, language);
        const auto spotList = [&] {
            return mainWindow().find(
                [&](const AtspiNode& n) {
                    return n.role() == QStringLiteral("table") && n.name() == spots;
                },
                walkedInto);
        };
        if (spotList().isNull())
            m_x->keys(menuKeys(TextId::Mnu_Affichage, {TextId::Mnu_Spots_Cluster}, language));
        QVERIFY(waited(test::pollUntil([&] { return !spotList().isNull(); }, WaitMs), spots));
        shot(QString::fromUtf8(zuz::languageName(language)) + QStringLiteral("-Main"));
        const QStringList faults = unnamedOrAlike(mainWindow());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        return;
    }
    const Opening& opening =
        *std::find_if(std::begin(Windows), std::end(Windows),
                      [&](const Opening& o) { return window == QLatin1String(o.name); });
    QStringList before;
    for (const AtspiNode& w : windows())
        before << w.name();
    if (window == u"Detail_Site") {
        // The detail is of the contact shown: the first row, chosen in the log.
        QVERIFY(tabToLogList());
        m_x->keys({QStringLiteral("Home")});
    }
    if (opening.byButton) {
        const QString caption = shown(opening.button, language);
        const AtspiNode button = mainWindow().find(
            [&](const AtspiNode& n) {
                return n.role() == QStringLiteral("push button") && n.name() == caption;
            },
            walkedInto);
        QVERIFY2(button.act(), qPrintable(caption));
    } else {
        m_x->keys(menuKeys(opening.menu, {opening.entry}, language));
    }
    const auto opened = waitForNewWindow(before);
    QVERIFY(waited(opened.has_value(), window));
    shot(QString::fromUtf8(zuz::languageName(language)) + u'-' + window);
    const QStringList faults = unnamedOrAlike(*opened);
    const QString name = opened->name();
    m_x->keys({QStringLiteral("alt+F4")});
    QVERIFY(waitUntilGone(name));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Each row is read as its contact, the QSL flags in words; the row selected with the arrows
// is the one marked selected.
void AccessibilityTest::logList_rowsReadAsContacts()
{
    QVERIFY(tabToLogList());
    const AtspiNode list = logList();
    const QString first =
        QStringLiteral("F5XYZ, FFF-0107, 01/06/15 10:00, SSB, 7.0 Mhz, 59 59, ETANG DE LA HORRE");
    const QString second = QStringLiteral("DL1ABC, DLFF-0001, 02/06/15 11:00, CW, 14 Mhz, 599 599, "
                                          "WATTENMEER, ") +
                           shown(TextId::A11y_QslReceived, m_language);
    QStringList rows;
    const auto rowsAre = [&](const QStringList& expected) {
        return test::pollUntil(
            [&] {
                rows.clear();
                for (const AtspiNode& row : list.children())
                    rows << (row.selected() ? QStringLiteral("[selected] ") : QString()) +
                                row.name();
                return rows == expected;
            },
            WaitMs);
    };
    // The selected row follows the arrows.
    m_x->keys({QStringLiteral("End")});
    QVERIFY2(rowsAre({first, QStringLiteral("[selected] ") + second}), qPrintable(rows.join(u'|')));
    m_x->keys({QStringLiteral("Home")});
    QVERIFY2(rowsAre({QStringLiteral("[selected] ") + first, second}), qPrintable(rows.join(u'|')));
}

// Enter moves the focus from field to field, each named and enabled in its turn; the site
// already in the log is told in an alert that carries the message, after which the entry
// goes on.
void AccessibilityTest::entryChain_focusFollowsTheKeys()
{
    const auto named = [](const QString& role, const QString& name) {
        return [role, name](const AtspiNode& n) {
            return n.role() == role && n.name() == name;
        };
    };
    const auto described = [](const QString& description) {
        return [description](const AtspiNode& n) {
            return n.role() == QStringLiteral("combo box") && n.description() == description;
        };
    };
    const Language l = m_language;
    const QString text = QStringLiteral("text");
    m_x->keys({QStringLiteral("Escape")});
    QVERIFY(waitForFocusOn(named(text, shown(TextId::Label8, l)), QStringLiteral("Ind_A")));
    // A field not reached yet is disabled, not only yellow.
    const AtspiNode prefix =
        mainWindow().find(named(text, shown(TextId::A11y_Prefix, l)), walkedInto);
    QVERIFY(!prefix.isNull() && !prefix.enabled());
    m_x->type(QStringLiteral("on4abc"));
    m_x->keys({QStringLiteral("Return")});
    QVERIFY(waitForFocusOn(named(text, shown(TextId::A11y_Prefix, l)), QStringLiteral("Ref_A")));
    m_x->type(QStringLiteral("fff"));
    m_x->keys({QStringLiteral("Return")});
    QVERIFY(waitForFocusOn(named(text, shown(TextId::A11y_Number, l)), QStringLiteral("Num_A")));

    QStringList before;
    for (const AtspiNode& w : windows())
        before << w.name();
    m_x->type(QStringLiteral("0107"));
    m_x->keys({QStringLiteral("Return")});
    const auto alert = waitForNewWindow(before);
    QVERIFY(waited(alert.has_value(), QStringLiteral("the already-contacted message")));
    shot(QStringLiteral("already-contacted"));
    QCOMPARE(alert->role(), QStringLiteral("alert"));
    const QString message = QString::fromUtf8(zuz::text(TextId::AlreadyContacted, l))
                                .replace(QStringLiteral("%1"), QStringLiteral("01/06/15"));
    QVERIFY2(alert->description().startsWith(message), qPrintable(alert->description()));
    QVERIFY(!alert
                 ->find(
                     [&](const AtspiNode& n) {
                         return n.role() == QStringLiteral("label") && n.name().startsWith(message);
                     },
                     walkedInto)
                 .isNull());
    m_x->keys({QStringLiteral("Return")});

    QVERIFY(waitForFocusOn(described(shown(TextId::A11y_ModeRule, l)), QStringLiteral("Mode_A")));
    m_x->keys({QStringLiteral("Return")});
    QVERIFY(waitForFocusOn(described(shown(TextId::A11y_BandRule, l)), QStringLiteral("Bande_A")));
    m_x->keys({QStringLiteral("Return")});
    QVERIFY(
        waitForFocusOn(named(text, shown(TextId::A11y_RstReceived, l)), QStringLiteral("RST_A")));
    m_x->keys({QStringLiteral("Return")});
    QVERIFY(waitForFocusOn(named(text, shown(TextId::A11y_RstSent, l)), QStringLiteral("RST_B")));
    m_x->keys({QStringLiteral("Return")});
    QVERIFY(waitForFocusOn(named(text, shown(TextId::Label4, l)), QStringLiteral("Rem_A")));
    m_x->keys({QStringLiteral("Return")});
    QVERIFY(waitForFocusOn(named(QStringLiteral("check box"), shown(TextId::A11y_QslReceived, l)),
                           QStringLiteral("QSL_A")));
    m_x->keys({QStringLiteral("Return")});
    QVERIFY(waitForFocusOn(named(QStringLiteral("check box"), shown(TextId::A11y_QslSent, l)),
                           QStringLiteral("QSLE_A")));
    m_x->keys({QStringLiteral("Return")});
    QVERIFY(waitForFocusOn(named(QStringLiteral("push button"), shown(TextId::Valide_A, l)),
                           QStringLiteral("Valide_A")));
    shot(QStringLiteral("entry-at-the-save-button"));
    // Escape clears the entry: the keys are back in the callsign.
    m_x->keys({QStringLiteral("Escape")});
    QVERIFY(waitForFocusOn(named(text, shown(TextId::Label8, l)), QStringLiteral("Ind_A again")));
}

namespace {

// The notifications that screen readers are told of as they show, while a test listens.
class ShownNotifications {
public:
    ShownNotifications()
        : m_listener(atspi_event_listener_new(&ShownNotifications::heard, this, nullptr))
    {
        atspi_event_listener_register(m_listener, "object:state-changed:showing", nullptr);
    }
    ~ShownNotifications()
    {
        atspi_event_listener_deregister(m_listener, "object:state-changed:showing", nullptr);
        g_object_unref(m_listener);
    }
    ShownNotifications(const ShownNotifications&) = delete;
    ShownNotifications& operator=(const ShownNotifications&) = delete;

    const QStringList& texts() const { return m_texts; }

private:
    static void heard(AtspiEvent* event, void* self)
    {
        const AtspiNode source(static_cast<AtspiAccessible*>(g_object_ref(event->source)));
        if (event->detail1 == 1 && source.role() == QStringLiteral("notification"))
            static_cast<ShownNotifications*>(self)->m_texts << source.name();
        g_boxed_free(atspi_event_get_type(), event);
    }

    AtspiEventListener* m_listener;
    QStringList m_texts;
};

} // namespace

// With the alert as a line, a site already in the log is announced as it is confirmed,
// with no message to close: the line is a notification that carries the text.
void AccessibilityTest::siteAlreadyContacted_lineIsAnnounced()
{
    const Language l = m_language;
    m_x->keys(menuKeys(TextId::Mnu_Option, {TextId::Mnu_Alerte, TextId::Mnu_Alerte_Bandeau}, l));
    QVERIFY(waitForFocusOn([&](const AtspiNode& n) { return n.name() == shown(TextId::Label8, l); },
                           QStringLiteral("Ind_A after the menu")));
    ShownNotifications notifications;
    m_x->type(QStringLiteral("on4abc"));
    m_x->keys({QStringLiteral("Return")});
    m_x->type(QStringLiteral("fff"));
    m_x->keys({QStringLiteral("Return")});
    m_x->type(QStringLiteral("0107"));
    m_x->keys({QStringLiteral("Return")});
    const QString message = QString::fromUtf8(zuz::text(TextId::AlreadyContacted, l))
                                .replace(QStringLiteral("%1"), QStringLiteral("01/06/15"));
    const auto announced = [&] {
        return std::any_of(notifications.texts().begin(), notifications.texts().end(),
                           [&](const QString& text) { return text.startsWith(message); });
    };
    QVERIFY2(waited(test::pollUntil(announced, WaitMs), message),
             qPrintable(notifications.texts().join(u'|')));
    shot(QStringLiteral("already-contacted-line"));
    m_x->keys({QStringLiteral("Escape")});
}

// ---- The program's windows through AT-SPI ----

bool AccessibilityTest::waited(bool done, const QString& what) const
{
    if (!done)
        qWarning().noquote() << "Waited in vain for" << what << "- the program is"
                             << (m_program.state() == QProcess::NotRunning ? "ended" : "running");
    return done;
}

AtspiNode AccessibilityTest::application() const
{
    for (const AtspiNode& app : AtspiNode::desktop().children())
        if (app.name().compare(QStringLiteral("qor_zuz"), Qt::CaseInsensitive) == 0)
            return app;
    return {};
}

QList<AtspiNode> AccessibilityTest::windows() const
{
    QList<AtspiNode> shown;
    for (const AtspiNode& window : application().children())
        if (window.showing())
            shown << window;
    return shown;
}

AtspiNode AccessibilityTest::mainWindow() const
{
    for (const AtspiNode& window : windows())
        if (window.name().contains(QStringLiteral("QOR_ZUZ    Zorozu")))
            return window;
    return {};
}

AtspiNode AccessibilityTest::logList() const
{
    const QString name = shown(TextId::A11y_LogList, m_language);
    return mainWindow().find(
        [&](const AtspiNode& n) { return n.role() == QStringLiteral("list") && n.name() == name; },
        walkedInto);
}

// Tab moves the focus from the entry to the buttons, then to the log.
bool AccessibilityTest::tabToLogList()
{
    const QString name = shown(TextId::A11y_LogList, m_language);
    const auto isLog = [&](const AtspiNode& n) {
        return n.role() == QStringLiteral("list") && n.name() == name;
    };
    for (int step = 0; step < 30; ++step) {
        const AtspiNode now = focused();
        if (!now.isNull() && isLog(now))
            return true;
        const QString before = now.isNull() ? QString() : now.describe();
        m_x->keys({QStringLiteral("Tab")});
        // The focus has moved once the reader says so.
        test::pollUntil(
            [&] {
                const AtspiNode after = focused();
                return !after.isNull() && after.describe() != before;
            },
            2000);
    }
    return waited(false, QStringLiteral("Tab to reach the log"));
}

std::optional<AtspiNode> AccessibilityTest::waitForNewWindow(const QStringList& before)
{
    std::optional<AtspiNode> found;
    test::pollUntil(
        [&] {
            for (const AtspiNode& window : windows())
                if (!before.contains(window.name())) {
                    found = window;
                    return true;
                }
            return false;
        },
        WaitMs);
    return found;
}

bool AccessibilityTest::waitUntilGone(const QString& name)
{
    return waited(test::pollUntil(
                      [&] {
                          const QList<AtspiNode> shown = windows();
                          return std::none_of(shown.begin(), shown.end(),
                                              [&](const AtspiNode& w) { return w.name() == name; });
                      },
                      WaitMs),
                  name + QStringLiteral(" to close"));
}

// Chooses the language from its menu, with its keys in the language shown, and waits until
// the callsign's name says it.
bool AccessibilityTest::chooseLanguage(Language language)
{
    if (language == m_language)
        return true;
    const TextId entry = language == Language::Francais  ? TextId::Mnu_Francais
                         : language == Language::Italien ? TextId::Mnu_Italien
                                                         : TextId::Mnu_Anglais;
    m_x->keys(menuKeys(TextId::Mnu_Langue, {entry}, m_language));
    const QString callsign = shown(TextId::Label8, language);
    const bool done =
        waited(test::pollUntil(
                   [&] {
                       return !mainWindow()
                                   .find(
                                       [&](const AtspiNode& n) {
                                           return n.role() == QStringLiteral("text") &&
                                                  n.name() == callsign;
                                       },
                                       walkedInto)
                                   .isNull();
                   },
                   WaitMs),
               QStringLiteral("the language ") + QString::fromUtf8(zuz::languageName(language)));
    if (done)
        m_language = language;
    return done;
}

AtspiNode AccessibilityTest::focused() const
{
    const auto enter = [](const AtspiNode& n) {
        return walkedInto(n) && n.showing();
    };
    return mainWindow().find([](const AtspiNode& n) { return n.focused(); }, enter);
}

bool AccessibilityTest::waitForFocusOn(const std::function<bool(const AtspiNode&)>& wanted,
                                       const QString& what)
{
    AtspiNode last;
    const bool done = test::pollUntil(
        [&] {
            last = focused();
            return !last.isNull() && wanted(last);
        },
        WaitMs);
    if (!done)
        qWarning().noquote() << "The focus is on"
                             << (last.isNull() ? QStringLiteral("nothing") : last.describe())
                             << "with description" << last.description();
    return waited(done, QStringLiteral("the focus on ") + what);
}

void AccessibilityTest::shot(const QString& name)
{
    test::numberedScreenshot(*m_x, QStringLiteral(ZUZ_SCREENSHOTS_DIR), m_shots, name);
}

QTEST_GUILESS_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
