#pragma once

#include "core/sites/SiteIndex.h"
#include "core/sites/SiteList.h"
#include "core/texts/Language.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <optional>

class QCompleter;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QStringListModel;

namespace zuz {

// The help given while a reference is typed, from the site list held in memory: the
// prefix field offers the list's prefixes that begin with what is typed, in a pop-up list,
// and the number field shows the site's name as its digits are typed, or that the list
// lacks the site once the four digits are there; that word stays once the reference is
// confirmed, until the entry is replaced. Neither changes what a key does to a field nor
// what Enter checks. The list is read again when its file has changed, each time one of the
// two fields takes the focus.
class ReferenceHelp final : public QObject {
    Q_OBJECT

public:
    // `preview` shows the name, in capitals as Enter puts it into the site-name field.
    ReferenceHelp(QLineEdit* prefix, QLineEdit* number, QLabel* preview,
                  const std::filesystem::path& programDirectory, QObject* parent);

    void setLanguage(Language language);
    // The reference the entry accepted (the log's code page), and the entry emptied or
    // filled afresh.
    void referenceConfirmed(const std::string& reference);
    void entryReplaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The file's size and time of change, which tell whether to read it again.
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed;
        bool operator==(const Stamp&) const = default;
    };

    void readListIfChanged();
    bool passOnFromPopup(QKeyEvent* key);
    void showName();
    QString shownName() const;
    void showPreview(const QString& text);
    QString missingFromList() const;

    QLineEdit* m_prefix;
    QLineEdit* m_number;
    QLabel* m_preview;
    SiteList m_list;
    SiteIndex m_index;
    std::optional<Stamp> m_read; // of the list in m_index; nullopt before the first reading
    QCompleter* m_completer = nullptr;
    QStringListModel* m_prefixes = nullptr;
    Language m_language = Language::Francais;
    bool m_confirmedMissing = false; // the reference accepted is not in the list
};

} // namespace zuz
