/*
 * Builds the worked-before group box: a title line and a list for the station's earlier contacts,
 * a bold alert line, then a title, a bands-and-modes line and a list for the site's. Each setter
 * stores its input and calls refresh, which rebuilds both halves from the index given by setLog
 * (WorkedBefore::empty() until then). An empty callsign or reference empties its half.
 */
#include "ui/entry/WorkedBeforePanel.h"

#include "core/log/WorkedBeforeText.h"
#include "core/texts/Texts.h"
#include "platform/TextCodec.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

#include <utility>

namespace zuz {
namespace {

// Rows a list keeps room for in the smallest window; the rest scrolls.
constexpr int SmallestRows = 2;

QLabel* textLine(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    // A long text is cut rather than widen the window; the lists take the height.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

// Turns log lines into display strings through codec::fromUtf8, keeping their order; an empty
// vector gives an empty list.
QStringList shown(const std::vector<std::string>& lines)
{
    QStringList list;
    list.reserve(qsizetype(lines.size()));
    for (const std::string& line : lines)
        list << codec::fromUtf8(line);
    return list;
}

} // namespace

WorkedBeforePanel::WorkedBeforePanel(QWidget* parent)
    : QGroupBox(parent)
{
    auto* box = new QVBoxLayout(this);
    m_stationTitle = textLine(this, "workedBeforeStation");
    QListView* stationList = list("workedBeforeStationContacts");
    // list() gave the view a QStringListModel that the view owns, so this cast holds, and the
    // panel fills that model through this pointer.
    m_stationContacts = static_cast<QStringListModel*>(stationList->model());
    m_alert = textLine(this, "workedBeforeAlert");
    QFont bold = m_alert->font();
    bold.setBold(true);
    m_alert->setFont(bold);
    // Hidden until showAlert is given a non-empty text.
    m_alert->hide();
    m_siteTitle = textLine(this, "workedBeforeSite");
    m_siteBands = textLine(this, "workedBeforeSiteBands");
    QListView* siteList = list("workedBeforeSiteContacts");
    m_siteContacts = static_cast<QStringListModel*>(siteList->model());
    box->addWidget(m_stationTitle);
    box->addWidget(stationList, 1);
    box->addWidget(m_alert);
    box->addWidget(m_siteTitle);
    box->addWidget(m_siteBands);
    box->addWidget(siteList, 1);
    // Needs the lists built above for their accessible names; the refresh it ends with shows
    // nothing yet, as no callsign or reference is held.
    setLanguage(m_language);
}

QListView* WorkedBeforePanel::list(const char* objectName)
{
    auto* view = new QListView(this);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setModel(new QStringListModel(view));
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setUniformItemSizes(true);
    // Tab and the keys stay in the entry; the wheel and the scroll bar still move it. The
    // first columns say the most: a narrow panel cuts the last ones.
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Beside the entry fields the lists take the fields' height, whatever they hold.
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The minimum is twelve fixed-pitch digit widths across and SmallestRows lines down, each plus
    // the frame on both sides; with an 8-pixel digit, a 16-pixel line and a 1-pixel frame, that is
    // 98 by 34 pixels.
    const int frame = 2 * view->frameWidth();
    view->setMinimumSize(view->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12 + frame,
                         view->fontMetrics().lineSpacing() * SmallestRows + frame);
    return view;
}

void WorkedBeforePanel::setLog(const WorkedBefore& index)
{
    // Only the address is kept; refresh looks both current entries up again in the new index.
    m_index = &index;
    refresh();
}

void WorkedBeforePanel::setLanguage(Language language)
{
    m_language = language;
    setTitle(codec::fromUtf8(text(TextId::WorkedBefore_Title, language)));
    // The lists are found again by the object names list() gave them, so renaming one there makes
    // findChild return null here.
    for (const auto& [objectName, name] :
         {std::pair{"workedBeforeStationContacts", TextId::A11y_WorkedBeforeStation},
          std::pair{"workedBeforeSiteContacts", TextId::A11y_WorkedBeforeSite}})
        findChild<QListView*>(QString::fromLatin1(objectName))
            ->setAccessibleName(codec::fromUtf8(text(name, language)));
    // Titles and the bands line are worded in the language, so both halves are rebuilt.
    refresh();
}

void WorkedBeforePanel::showStation(const std::string& callsign)
{
    m_station = callsign;
    refresh();
}

void WorkedBeforePanel::showSite(const std::string& reference)
{
    m_reference = reference;
    refresh();
}

void WorkedBeforePanel::clear()
{
    m_station.clear();
    m_reference.clear();
    refresh();
}

void WorkedBeforePanel::showAlert(const QString& text)
{
    m_alert->setText(text);
    m_alert->setToolTip(text);
    // An empty text hides the line, so a cleared alert takes no room in the layout.
    m_alert->setVisible(!text.isEmpty());
}

void WorkedBeforePanel::refresh()
{
    refreshStation();
    refreshSite();
}

void WorkedBeforePanel::refreshStation()
{
    std::string title;
    std::vector<std::string> lines;
    if (!m_station.empty()) {
        const auto contacts = m_index->contactsOf(m_station);
        title = WorkedBeforeText::title(m_station, contacts.size(), m_language);
        for (const EarlierContact& contact : contacts)
            lines.push_back(WorkedBeforeText::stationLine(contact, m_station));
    }
    m_stationTitle->setText(codec::fromUtf8(title));
    m_stationContacts->setStringList(shown(lines));
}

void WorkedBeforePanel::refreshSite()
{
    std::string title;
    std::string bands;
    std::vector<std::string> lines;
    if (!m_reference.empty()) {
        const auto contacts = m_index->contactsAt(m_reference);
        title = WorkedBeforeText::title(m_reference, contacts.size(), m_language);
        // The bands and modes are gathered from the same contacts as the lines, then worded in the
        // panel's language.
        bands = WorkedBeforeText::bandsAndModes(WorkedBefore::bandsAndModes(contacts), m_language);
        for (const EarlierContact& contact : contacts)
            lines.push_back(WorkedBeforeText::siteLine(contact));
    }
    m_siteTitle->setText(codec::fromUtf8(title));
    m_siteBands->setText(codec::fromUtf8(bands));
    // A narrow panel cuts the line; the whole of it shows under the mouse.
    m_siteBands->setToolTip(m_siteBands->text());
    m_siteContacts->setStringList(shown(lines));
}

} // namespace zuz
