// The update of the site list against a scripted server: what replaces the local list, what
// the operator is told and when, which revision is remembered, and that a failure of any kind
// leaves the list and the remembered revision as they were.

#include "core/services/SettingsStore.h"
#include "core/sites/SiteList.h"
#include "core/sites/SiteListUpdate.h"
#include "core/station/Settings.h"
#include "core/web/ServiceAddresses.h"
#include "support/FileFaults.h"
#include "support/ScriptedPrompt.h"
#include "support/SiteListSamples.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

// These declarations let HttpResponse, Language and Result be carried by QVariant, which
// QTest::addColumn and QFETCH need for data columns of these types.
Q_DECLARE_METATYPE(zuz::HttpResponse)
Q_DECLARE_METATYPE(zuz::Language)
Q_DECLARE_METATYPE(zuz::SiteListUpdate::Result)

using namespace zuz;
using Result = SiteListUpdate::Result;

namespace {

const QByteArray& Titles = test::SiteListTitles;
const QByteArray& OldList = test::OldSiteList;
const QByteArray& NewList = test::NewSiteList;
// Stored in the settings with a trailing slash, while the expected request has a single slash
// between host and path, so the update must not add another.
const QString Host = QStringLiteral("http://lists.example");

// Bytes of no form, the same at every run.
QByteArray noise(int size)
{
    QByteArray bytes;
    // A fixed seed makes the bytes, and so the test, the same at every run; quint32 arithmetic
    // wraps modulo 2^32 and each byte is the top eight bits of the state.
    quint32 state = 12345;
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes += char(state >> 24);
    }
    return bytes;
}

// Settings kept in a map keyed by section and key, so no real file is touched; read returns the
// fallback for a pair never stored, which is how storedRevision sees unset. store is private here,
// so it is reached only through the SettingsStore interface.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string read(const std::string& section, const std::string& key,
                     const std::string& fallback) const override
    {
        const auto found = m_values.find({section, key});
        return found == m_values.end() ? fallback : found->second;
    }

private:
    void store(const std::string& section, const std::string& key,
               const std::string& value) override
    {
        m_values[{section, key}] = value;
    }

    std::map<std::pair<std::string, std::string>, std::string> m_values;
};

// Gives the answer it holds, its body reported in two halves as a server would send it, and
// abandons the request, as the real one does, when the progress says so.
class ScriptedDownloader final : public Downloader {
public:
    // By default the whole new list with status 200; the failure rows replace it before the update
    // runs.
    HttpResponse answer{true, 200, NewList.toStdString()};
    QStringList urls;

    HttpResponse fetch(const std::string& url,
                       const std::function<bool(long long received)>& progress) override
    {
        urls << QString::fromStdString(url);
        const auto size = static_cast<long long>(answer.body.size());
        // Progress is reported at half the body and then all of it, e.g. 301 bytes give 150 then
        // 301; a progress that returns false makes fetch return a default response at once, the
        // way a cancelled download ends.
        for (const long long received : {size / 2, size}) {
            if (!progress(received))
                return {};
        }
        return answer;
    }
};

// A program folder holding the old list, the station F4ABC and the server's address. The
// progress, the end of the download and the messages are noted in one list, in order.
struct Fixture {
    QTemporaryDir dir;
    // Members are built in declaration order: folder reads dir, list reads folder and settings
    // holds store, so moving any of these above what it uses would read an object not yet built.
    std::filesystem::path folder{dir.path().toStdString()};
    std::filesystem::path list{SiteList(folder).path()};
    test::ScriptedPrompt prompt;
    ScriptedDownloader downloader;
    MemorySettingsStore store;
    Settings settings{store};
    QStringList events;
    // -1 matches no byte count, so by default the operator never cancels.
    long long cancelAt = -1; // the count of bytes at which the operator cancels

    Fixture()
    {
        test::writeBytes(list, OldList);
        settings.setText(services::hostSetting(Service::SiteList), Host.toStdString() + "/");
        // Each message the prompt shows is added to events as it is shown, so events holds
        // progress, the end of the download and the messages in their true order.
        prompt.afterInform = [this] {
            events << prompt.shown.last();
        };
    }

    Result update(Language language = Language::Francais)
    {
        SiteListUpdate update(prompt, downloader, settings, folder, "F4ABC", language);
        // Returns false, which cancels, exactly when the count reaches cancelAt; the update itself
        // reports 0 before any request, so a cancelAt of 0 stops it there.
        update.setProgress([this](long long received) {
            events << "received " + QString::number(received);
            return received != cancelAt;
        });
        update.setDownloadEnded([this] { events << "ended"; });
        return update.run();
    }

    QString storedRevision() const
    {
        // Read straight from the store under the station's section, with unset when nothing was
        // ever written, so a failure can be shown to store no revision.
        return QString::fromStdString(store.read("Setup F4ABC", "Revision_Liste", "unset"));
    }
};

} // namespace

class SiteListDownloadTest : public QObject {
    Q_OBJECT

private slots:
    void siteList_replacesTheLocalOne_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("message");
        const QString updated = "La liste des sites à été mise à jour Rev 002 01/02/23";
        QTest::newRow("new revision")
            << Language::Francais << QString() << Result::Updated << updated;
        QTest::newRow("new revision, English")
            << Language::Anglais << QString() << Result::Updated
            << "The list of sites has been updatedRev 002 01/02/23";
        QTest::newRow("new revision, Italian")
            << Language::Italien << QString() << Result::Updated
            << "L'elenco dei siti è stato aggiornatoRev 002 01/02/23";
        // A stored revision differing only in letter case still counts as another revision, so the
        // comparison is case-sensitive.
        QTest::newRow("stored revision in other letter case")
            << Language::Francais << "REV 002 01/02/23;;;" << Result::Updated << updated;
        // With the revision already stored the result is LastRevision with its own message, yet
        // the checks below still expect the list rewritten and the revision stored.
        QTest::newRow("same revision")
            << Language::Francais << "Rev 002 01/02/23;;;" << Result::LastRevision
            << "La liste est à la derniere révision   (Rev 002 01/02/23)";
        QTest::newRow("same revision, Italian")
            << Language::Italien << "Rev 002 01/02/23;;;" << Result::LastRevision
            << "La lista è l'ultima revisione   (Rev 002 01/02/23)";
    }

    void siteList_replacesTheLocalOne()
    {
        QFETCH(Language, language);
        QFETCH(QString, stored);
        QFETCH(Result, result);
        QFETCH(QString, message);
        Fixture f;
        if (!stored.isEmpty())
            f.settings.setText(setting::SiteListRevision, "F4ABC", stored.toStdString());

        QCOMPARE(f.update(language), result);

        // Integer halves, as in the downloader: events must run 0, half, whole, then ended, and
        // only then the message.
        const QString half = QString::number(NewList.size() / 2);
        const QString whole = QString::number(NewList.size());
        QCOMPARE(f.events, (QStringList{"received 0", "received " + half, "received " + whole,
                                        "ended", message}));
        // The server's address and the name on disk, spelled out: the code must not drift.
        QCOMPARE(f.downloader.urls, QStringList{Host + "/QOR_ZUZ/Liste_Sites.csv"});
        QCOMPARE(test::readBytes(f.list), NewList); // nothing of the longer old list is left
        // Only the list remains in the folder: no temporary or partial file is left beside it.
        QCOMPARE(test::entriesOf(f.folder), QStringList{"Liste_Sites.csv"});
        // The stored revision is the new list's whole first line, separators included.
        QCOMPARE(f.storedRevision(), QStringLiteral("Rev 002 01/02/23;;;"));
    }

    void failure_leavesListAndRevisionAsTheyWere_data()
    {
        QTest::addColumn<HttpResponse>("answer");
        QTest::addColumn<bool>("addressSet");
        QTest::addColumn<long long>("cancelAt");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("message");
        using Failure = HttpResponse::Failure;
        const HttpResponse list{true, 200, NewList.toStdString()};
        const QString kept = QStringLiteral(" ; la liste reste telle qu'elle était");
        const QString notAList = "La réponse du serveur n'est pas une liste des sites (%1)" + kept;
        const QString noInternet = QStringLiteral("Attention pas d'acces à Internet");
        // Defaults for a row: a failed result, no cancel, the address set and a disk with room.
        const auto row = [&](const char* name, HttpResponse answer, const QString& message,
                             Result result = Result::Failed, long long cancelAt = -1,
                             bool addressSet = true, bool diskFull = false) {
            QTest::newRow(name) << answer << addressSet << cancelAt << diskFull << result
                                << message;
        };
        const auto body = [](const QByteArray& bytes) {
            return HttpResponse{true, 200, bytes.toStdString()};
        };
        // With the address cleared no request is made and no progress is shown, so the message is
        // the only event.
        row("no server address", list,
            "Aucun serveur de la liste des sites n'est réglé (« Serveur Liste Sites » dans "
            "ZUZ.ini)" +
                kept,
            Result::Failed, -1, false);
        row("malformed address", {false, 0, "", Failure::BadAddress},
            "L'adresse du serveur de la liste des sites est invalide ; la liste reste telle "
            "qu'elle était : " +
                Host + "/QOR_ZUZ/Liste_Sites.csv");
        // This row and the cut one below both fail with Failure::Network and differ in status and
        // body; here, with status 0 and no body, the operator is told there is no Internet access,
        // with the detail in parentheses.
        row("network down", {false, 0, "", Failure::Network, "Connection refused"},
            noInternet + " (Connection refused)");
        row("error page", {true, 404, "<html>Not Found</html>"},
            "Le serveur de la liste des sites a répondu par l'erreur 404" + kept);
        row("cut by the network",
            {false, 200, NewList.left(30).toStdString(), Failure::Network,
             "Remote host closed the connection"},
            "Le téléchargement de la liste des sites s'est interrompu avant la fin (Remote host "
            "closed the connection)" +
                kept);
        // The failure's detail gives the number in the message: 120 seconds here, 32 megabytes
        // below.
        row("deadline passed", {false, 200, "", Failure::TimedOut, "120"},
            "Le serveur de la liste des sites n'a pas tout envoyé en 120 s" + kept);
        row("answer too large", {false, 200, "", Failure::TooLarge, "32"},
            "La réponse du serveur dépasse 32 Mo, ce n'est pas une liste des sites" + kept);
        row("not a site list", body("<html>Welcome</html>"),
            notAList.arg("ligne 1 : pas de révision « Rev »"));
        row("empty answer", body(""), notAList.arg("ligne 1 : pas de révision « Rev »"));
        row("revision line then a web page",
            body("Rev 003 01/03/23;;;;;;;\r\n<!DOCTYPE html>\n<html><body>Moved</body></html>\n"),
            notAList.arg("ligne 2 : pas de ligne de titres"));
        row("revision line then random bytes", body("Rev 003 01/03/23;;;;;;;\r\n" + noise(50000)),
            notAList.arg("ligne 2 : pas de ligne de titres"));
        row("revision line alone", body("Rev 003 01/03/23;;;;;;;\r\n"),
            notAList.arg("ligne 2 : pas de ligne de titres"));
        row("titles without sites", body("Rev 003 01/03/23;;;;;;;\r\n" + Titles),
            notAList.arg("aucun site"));
        row("list cut in a line", body(NewList.left(NewList.size() - 10)),
            notAList.arg("ligne 4 : pas une ligne de site"));
        row("line of another form", body(NewList + "<a href=x>;;;;;;;\r\n"),
            notAList.arg("ligne 5 : pas une ligne de site"));
        // Cut before FFF-0002, the new list keeps 1 site against the 2 of the local one; with no
        // question enabled it is refused outright.
        row("far fewer sites", body(NewList.left(NewList.lastIndexOf("FFF-0002"))),
            "La nouvelle liste ne compte que 1 sites, l'actuelle en compte 2 : elle n'a pas été "
            "installée, la liste reste telle qu'elle était");
        // Cancelling at half the body stops the fetch; the result is Cancelled and the operator
        // sees the no-Internet warning. At 0 the cancel comes from the update's own first report,
        // before any request.
        row("cancelled", list, noInternet, Result::Cancelled, NewList.size() / 2);
        row("cancelled before the request", list, noInternet, Result::Cancelled, 0);
        row("list not writable", list, QString(), Result::Failed, -1, true, true);
    }

    // The local list's revision differs from the stored one, as after a list copied by hand:
    // the failure alone is told, never an update.
    void failure_leavesListAndRevisionAsTheyWere()
    {
        QFETCH(HttpResponse, answer);
        QFETCH(bool, addressSet);
        QFETCH(long long, cancelAt);
        QFETCH(bool, diskFull);
        QFETCH(Result, result);
        QFETCH(QString, message);
        Fixture f;
        f.downloader.answer = answer;
        f.cancelAt = cancelAt;
        if (!addressSet)
            f.settings.setText(services::hostSetting(Service::SiteList), "");

        // The file size limit holds only while the update runs and is lifted before the list is
        // read back.
        std::optional<test::FileSizeLimit> limit;
        if (diskFull)
            limit.emplace(10);
        QCOMPARE(f.update(), result);
        limit.reset();

        // This message names the list's path, known only once the fixture exists, so it is built
        // here.
        if (diskFull)
            message = "La liste des sites n'a pas pu être enregistrée ; l'ancienne reste : " +
                      QString::fromStdString(f.list.string()) +
                      "\nCause : disque plein (File too large)";
        QCOMPARE(f.prompt.shown, QStringList{message});
        if (addressSet) // a progress window is gone before the message
            QCOMPARE(f.events.mid(f.events.size() - 2), (QStringList{"ended", message}));
        else
            QCOMPARE(f.events, QStringList{message});
        // One request, except without an address or when cancelled at 0, where the update stops
        // before asking the server.
        QCOMPARE(f.downloader.urls.size(), addressSet && cancelAt != 0 ? 1 : 0);
        QCOMPARE(test::readBytes(f.list), OldList);
        // By its name on disk: the old list alone, no partial download beside it.
        QCOMPARE(test::entriesOf(f.folder), QStringList{"Liste_Sites.csv"});
        // unset proves no revision was written, even in rows where the download itself succeeded.
        QCOMPARE(f.storedRevision(), QStringLiteral("unset"));
    }

    // Where the operator can be asked (the window), a list of far fewer sites is his call;
    // the question's default answer is No.
    void farFewerSites_areTheOperatorsCall_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void farFewerSites_areTheOperatorsCall()
    {
        QFETCH(bool, yes);
        Fixture f;
        const QByteArray shorter = NewList.left(NewList.lastIndexOf("FFF-0002"));
        f.downloader.answer = {true, 200, shorter.toStdString()};
        // The operator's reply is queued before run; the prompt records which default answer each
        // question offered.
        f.prompt.answers.enqueue(yes);
        SiteListUpdate update(f.prompt, f.downloader, f.settings, f.folder, "F4ABC",
                              Language::Anglais);
        // With the question enabled, the shrinking that the failure row refuses outright is put to
        // the operator instead.
        update.setAskBeforeShrinking(true);

        // No gives Failed, not Cancelled, and the old list stays.
        QCOMPARE(update.run(), yes ? Result::Updated : Result::Failed);

        QCOMPARE(f.prompt.shown.first(), QStringLiteral("The new list holds only 1 sites, the "
                                                        "current one 2. Install the new list all "
                                                        "the same?"));
        QCOMPARE(f.prompt.defaultAnswers, QList{UserPrompt::Answer::No});
        QCOMPARE(test::readBytes(f.list), yes ? shorter : OldList);
    }
};

QTEST_GUILESS_MAIN(SiteListDownloadTest)
#include "tst_site_list_download.moc"
