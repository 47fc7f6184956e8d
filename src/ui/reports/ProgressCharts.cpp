/*
 * Draws four charts from the log, one per tab, and saves the chart shown as a picture. setupUi
 * gives each tab a view holding an empty chart that carries only its title. draw replaces each
 * chart with a fresh one under the same title and fills it with AwardProgress figures taken from
 * the log's current lines, and each linesChanged runs draw again. The helpers in the unnamed
 * namespace build the bar and line series and the count axis that all the charts share. saveAsked
 * asks for a file, and saveShownChart renders the current tab into PNG or SVG bytes and writes
 * them in one step.
 */
#include "ui/reports/ProgressCharts.h"

#include "core/common/TextFile.h"
#include "core/reports/AwardProgress.h"
#include "core/texts/FileErrorText.h"
#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"
#include "platform/TextCodec.h"
#include "ui/common/EscapeCloses.h"
#include "ui/common/NamedControls.h"
#include "ui/common/WindowPlacement.h"
#include "ui/document/LogDocument.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace zuz {
namespace {

QString caption(TextId id, Language language)
{
    return codec::fromUtf8(text(id, language));
}

// At most this many intervals between the ticks of a count axis.
constexpr std::size_t MostCountIntervals = 8;

// The distance between ticks of a count axis up to `highest`: 1, 2 or 5 times a power of
// ten, the smallest that needs no more than MostCountIntervals.
std::size_t countStep(std::size_t highest)
{
    // Candidate steps are tried in rising order: 1, 2, 5, 10, 20, 50 and so on. For highest 37 the
    // intervals are 37, then 19, then 8, so the step is 5. For highest 100 the intervals are 100,
    // 50, 20, 10 and then 5, so the step is 20.
    for (std::size_t power = 1;; power *= 10) {
        for (const std::size_t factor : {1, 2, 5}) {
            const std::size_t step = factor * power;
            // This is a ceiling division: the intervals needed to reach at least highest. With
            // highest 0 the first step, 1, is accepted.
            if ((highest + step - 1) / step <= MostCountIntervals)
                return step;
        }
    }
}

// A value axis from 0 that counts whole contacts or sites. Its ticks fall on whole
// numbers: a tick between two would show a rounded label twice.
QValueAxis* countAxis(std::size_t highest)
{
    // Clamping to 1 gives an empty chart a range of 0 to 1 rather than a range of zero width.
    const std::size_t top = std::max<std::size_t>(highest, 1);
    const std::size_t step = countStep(top);
    // For highest 37 the step is 5 and there are 8 intervals, so the axis runs from 0 to 40 with 9
    // ticks at 0, 5, …, 40.
    const std::size_t intervals = (top + step - 1) / step;
    auto* axis = new QValueAxis;
    axis->setRange(0, double(intervals * step));
    // One more tick than intervals puts every tick on a multiple of the step, including both ends.
    axis->setTickCount(int(intervals) + 1);
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

// Bars of one or more sets over named categories.
void fillBars(QChart* chart, const QStringList& categories, const QList<QBarSet*>& sets,
              std::size_t highest)
{
    auto* series = new QBarSeries;
    series->append(sets);
    chart->addSeries(series);
    auto* names = new QBarCategoryAxis;
    names->append(categories);
    chart->addAxis(names, Qt::AlignBottom);
    series->attachAxis(names);
    auto* counts = countAxis(highest);
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
    // The legend names the sets, so it is shown only when there is more than one set to tell
    // apart.
    chart->legend()->setVisible(sets.size() > 1);
}

// Bars of a chart of prefixes: the most contacted, then one bar for all the others.
constexpr std::size_t ChartedPrefixes = 15;

void fillPrefixes(QChart* chart, const std::vector<AwardProgress::PrefixCounts>& all,
                  Language language)
{
    auto* contacted = new QBarSet(caption(TextId::ChartsContacted, language));
    auto* confirmed = new QBarSet(caption(TextId::ChartsConfirmed, language));
    // In the result, an entry with an empty prefix stands for the bar of all the other prefixes.
    const auto prefixes = AwardProgress::largest(all, ChartedPrefixes);
    // This is the number of prefixes left out of the charted ones. With 20 prefixes it is "5";
    // with 10 it is "0". The min keeps the unsigned subtraction from wrapping around.
    const std::string others = std::to_string(all.size() - std::min(all.size(), ChartedPrefixes));
    QStringList names;
    std::size_t highest = 0;
    for (const auto& prefix : prefixes) {
        names << (prefix.prefix.empty()
                      ? codec::fromUtf8(fill(text(TextId::ChartsOtherPrefixes, language), {others}))
                      : codec::fromFileBytes(prefix.prefix));
        *contacted << double(prefix.contacted);
        *confirmed << double(prefix.confirmed);
        // The count axis is scaled on the contacted figures alone.
        highest = std::max(highest, prefix.contacted);
    }
    fillBars(chart, names, {contacted, confirmed}, highest);
}

void fillMonths(QChart* chart, const std::vector<AwardProgress::Month>& months, Language language)
{
    auto* series = new QLineSeries;
    series->setName(caption(TextId::ChartsSitesSoFar, language));
    // A count that rises in steps: it stays level until the month of its next new site,
    // rather than rising across the months without one.
    for (std::size_t i = 0; i < months.size(); ++i) {
        // Each month is placed at midnight UTC on its first day. The x value is in milliseconds
        // since the epoch, as the date-time axis expects.
        const QDateTime start(QDate(months[i].year, months[i].month, 1), QTime(0, 0), Qt::UTC);
        const auto at = double(start.toMSecsSinceEpoch());
        // Before each month's own point, a point at the same time carries the previous month's
        // value, which draws a vertical step. For January at 3 and February at 5 the points are
        // (Jan, 3), (Feb, 3) and (Feb, 5).
        if (i > 0)
            series->append(at, double(months[i - 1].sitesSoFar));
        series->append(at, double(months[i].sitesSoFar));
    }
    chart->addSeries(series);
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("MM/yyyy"));
    chart->addAxis(time, Qt::AlignBottom);
    series->attachAxis(time);
    // The axis is scaled on the last month's sitesSoFar. Without months it falls back to 0, which
    // countAxis shows as 0 to 1.
    auto* counts = countAxis(months.empty() ? 0 : months.back().sitesSoFar);
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
    chart->legend()->setVisible(false);
}

void fillCounts(QChart* chart, const std::vector<AwardProgress::Count>& counts, Language language)
{
    auto* contacts = new QBarSet(caption(TextId::ChartsContacts, language));
    QStringList labels;
    std::size_t highest = 0;
    for (const auto& count : counts) {
        labels << codec::fromFileBytes(count.label);
        *contacts << double(count.contacts);
        highest = std::max(highest, count.contacts);
    }
    fillBars(chart, labels, {contacts}, highest);
}

QByteArray pictureOf(QChartView* view, bool svg)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The painter and the generator are scoped to this block. Their destruction finishes writing
    // the SVG into the buffer before buffer.data() is read below.
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(view->size());
        generator.setViewBox(view->rect());
        generator.setTitle(view->chart()->title());
        QPainter painter(&generator);
        view->render(&painter);
    } else {
        // The PNG is a grab of the view's pixels at its size on screen.
        view->grab().toImage().save(&buffer, "PNG");
    }
    return buffer.data();
}

} // namespace

ProgressCharts::ProgressCharts(AppContext& context, Language language, const LogDocument& log,
                               QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_language(language)
    , m_log(log)
{
    setObjectName(QStringLiteral("Graphiques"));
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(this);
    setupUi();
    // The charts are drawn once before the log's changes are connected, so the window opens with
    // figures already in place.
    draw();
    connect(&m_log, &LogDocument::linesChanged, this, &ProgressCharts::draw);
    resize(900, 600);
    centreOnScreen(this);
}

QChartView* ProgressCharts::addChart(const char* objectName, TextId title)
{
    auto* chart = new QChart;
    chart->setTitle(caption(title, m_language));
    auto* view = named(new QChartView(chart, m_tabs), objectName);
    view->setRenderHint(QPainter::Antialiasing);
    // The chart's title serves as the view's accessible name and as its tab's text.
    view->setAccessibleName(chart->title());
    m_tabs->addTab(view, chart->title());
    return view;
}

void ProgressCharts::setupUi()
{
    auto* layout = new QVBoxLayout(this);
    m_tabs = named(new QTabWidget(this), "Onglets");
    layout->addWidget(m_tabs);
    m_prefixes = addChart("Graphique_Prefixes", TextId::ChartsPrefixes);
    m_months = addChart("Graphique_Mois", TextId::ChartsNewSites);
    m_bands = addChart("Graphique_Bandes", TextId::ChartsBands);
    m_modes = addChart("Graphique_Modes", TextId::ChartsModes);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_save =
        named(new QPushButton(caption(TextId::ChartsSave, m_language), this), "Enregistrer_Image");
    buttons->addWidget(m_save);
    layout->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, &ProgressCharts::saveAsked);
}

void ProgressCharts::draw()
{
    // The title is rebuilt at each draw, with the log's station appended.
    setWindowTitle(caption(TextId::ChartsTitle, m_language) +
                   codec::fromFileBytes(m_log.station()));
    const std::vector<std::string> texts = m_log.lineTexts();
    // These views point into texts, which stays alive until draw returns and so outlasts every use
    // of them.
    const std::vector<std::string_view> lines(texts.begin(), texts.end());
    fillPrefixes(freshChart(m_prefixes), AwardProgress::perPrefix(lines), m_language);
    fillMonths(freshChart(m_months), AwardProgress::newSitesPerMonth(lines), m_language);
    fillCounts(freshChart(m_bands), AwardProgress::contactsPerBand(lines), m_language);
    fillCounts(freshChart(m_modes), AwardProgress::contactsPerMode(lines), m_language);
}

QChart* ProgressCharts::freshChart(QChartView* view)
{
    auto* chart = new QChart;
    QChart* old = view->chart();
    // addChart sets the title only once, so each fresh chart has to copy it from the chart it
    // replaces.
    chart->setTitle(old->title());
    // The view gets the new chart before the old one is deleted, so it never holds a deleted
    // chart. The old chart's series and axes, which it owns, go with it.
    view->setChart(chart);
    delete old;
    return chart;
}

FileWritten ProgressCharts::saveShownChart(const std::filesystem::path& file) const
{
    // Every tab is added by addChart, so the current widget is always a QChartView.
    auto* view = qobject_cast<QChartView*>(m_tabs->currentWidget());
    // The extension is compared exactly: a name ending in ".SVG" is written as PNG.
    const QByteArray picture = pictureOf(view, file.extension() == ".svg");
    return textfile::writeAtomically(
        file, std::string_view(picture.constData(), std::size_t(picture.size())));
}

void ProgressCharts::saveAsked()
{
    const auto* view = m_tabs->currentWidget();
    // The suggested name joins the station, the tab's object name and ".png". For station S on the
    // prefix tab it is "S_Graphique_Prefixes.png", placed in the program directory.
    const std::string suggested = m_log.station() + "_" + view->objectName().toStdString() + ".png";
    const auto file = m_context.prompt.chooseFileToSave(
        std::string(text(TextId::ChartsSave, m_language)), "PNG|*.png|SVG|*.svg",
        m_context.programDirectory / suggested);
    // The operator cancelled the file choice, so nothing is written and no message is shown.
    if (!file)
        return;
    const auto saved = saveShownChart(*file);
    // On success the message is the saved caption followed by the path. On failure it is the file
    // error message for that path.
    m_context.prompt.inform(
        saved ? std::string(text(TextId::ChartsSaved, m_language)) + file->string()
              : fileFailureMessage(TextId::ChartsNotSaved, *file, saved.error(), m_language));
}

} // namespace zuz
