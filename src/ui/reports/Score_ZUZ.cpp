/*
 * A window that scores one prefix typed by the operator. Calculer_Score runs on Return in Pref_X
 * or on the Afficher button. It keeps the typed text in m_scoredPrefix, sets the count captions
 * for that prefix, and then showScore counts from the log's current lines through AwardScore.
 * Until the first request m_scoredPrefix is empty and the captions are the generic ones. After it,
 * each linesChanged recounts that same stored prefix, even if Pref_X has been edited since.
 * retranslate refreshes the captions through showCountCaptions, so they stay those of the prefix
 * scored.
 */
#include "ui/reports/Score_ZUZ.h"

#include "core/reports/AwardScore.h"
#include "core/texts/Texts.h"
#include "platform/TextCodec.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/CapitalLetters.h"
#include "ui/common/EnterClicks.h"
#include "ui/common/EscapeCloses.h"
#include "ui/common/NamedControls.h"
#include "ui/common/WindowPlacement.h"
#include "ui/document/LogDocument.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuz {

Score_ZUZ::Score_ZUZ(AppContext& context, Language language, const LogDocument& log,
                     QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_language(language)
    , m_log(log)
{
    setObjectName(QStringLiteral("Score_ZUZ"));
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(this);
    setupUi();
    retranslate();
    adjustSize();
    centreOnScreen(this);
    m_prefix->setFocus();
    // A score shown follows the log.
    connect(&m_log, &LogDocument::linesChanged, this, [this] {
        // Before the first request there is no prefix to count, and showScore dereferences
        // m_scoredPrefix.
        if (m_scoredPrefix)
            showScore();
    });
}

void Score_ZUZ::setupUi()
{
    auto* layout = new QVBoxLayout(this);

    auto* prefixFrame = named(new QGroupBox(this), "Frame1");
    auto* prefixRow = new QHBoxLayout(prefixFrame);
    m_prompt = named(new QLabel(prefixFrame), "Label4");
    m_prefix = named(new QLineEdit(prefixFrame), "Pref_X");
    CapitalLetters::install(m_prefix);
    m_show = named(new QPushButton(prefixFrame), "Afficher");
    EnterClicks::install(m_show);
    // These buddy pairs, like the two below, are what accessible::nameAfterBuddies works from when
    // showCountCaptions renames the fields.
    m_prompt->setBuddy(m_prefix);
    prefixRow->addWidget(m_prompt);
    prefixRow->addWidget(m_prefix);
    prefixRow->addWidget(m_show);
    layout->addWidget(prefixFrame);

    auto* countFrame = named(new QGroupBox(this), "Frame2");
    auto* counts = new QGridLayout(countFrame);
    m_contactedCaption = named(new QLabel(countFrame), "Label2");
    m_contacted = named(new QLineEdit(countFrame), "ZUZ_Cont");
    m_confirmedCaption = named(new QLabel(countFrame), "Label3");
    m_confirmed = named(new QLineEdit(countFrame), "ZUZ_Conf");
    // The counts are results to read, not values to type.
    for (QLineEdit* count : {m_contacted, m_confirmed})
        count->setReadOnly(true);
    m_contactedCaption->setBuddy(m_contacted);
    m_confirmedCaption->setBuddy(m_confirmed);
    counts->addWidget(m_contactedCaption, 0, 0);
    counts->addWidget(m_contacted, 0, 1);
    counts->addWidget(m_confirmedCaption, 1, 0);
    counts->addWidget(m_confirmed, 1, 1);
    layout->addWidget(countFrame);

    // Return in the field and the button both lead to the same request.
    connect(m_prefix, &QLineEdit::returnPressed, this, &Score_ZUZ::Calculer_Score);
    connect(m_show, &QPushButton::clicked, this, &Score_ZUZ::Calculer_Score);
}

void Score_ZUZ::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Score_ZUZ::retranslate()
{
    const auto caption = [this](TextId id) {
        return codec::fromUtf8(text(id, m_language));
    };
    setWindowTitle(caption(TextId::Score_ZUZ_Title));
    m_prompt->setText(caption(TextId::Score_ZUZ_Label4));
    m_show->setText(caption(TextId::Afficher));
    showCountCaptions();
}

void Score_ZUZ::showCountCaptions()
{
    if (!m_scoredPrefix) {
        m_contactedCaption->setText(codec::fromUtf8(text(TextId::Score_ZUZ_Label2, m_language)));
        m_confirmedCaption->setText(codec::fromUtf8(text(TextId::Score_ZUZ_Label3, m_language)));
        // Accessible names are derived again after every change of caption, because the captions
        // differ from one prefix to another.
        accessible::nameAfterBuddies(this);
        return;
    }
    m_contactedCaption->setText(
        codec::fromUtf8(AwardScore::contactedCaption(m_language, *m_scoredPrefix)));
    m_confirmedCaption->setText(
        codec::fromUtf8(AwardScore::confirmedCaption(m_language, *m_scoredPrefix)));
    accessible::nameAfterBuddies(this);
}

void Score_ZUZ::Calculer_Score()
{
    // The text is stored exactly as typed, even when empty. Its conversion to the log's file bytes
    // happens in showScore at each count.
    m_scoredPrefix = m_prefix->text().toStdString();
    showCountCaptions();
    showScore();
}

void Score_ZUZ::showScore()
{
    const auto counts = AwardScore::Calculer_Score(
        m_log.lineTexts(), codec::toFileBytes(QString::fromStdString(*m_scoredPrefix)));
    m_contacted->setText(codec::fromUtf8(AwardScore::countText(counts.contacted)));
    m_confirmed->setText(codec::fromUtf8(AwardScore::countText(counts.confirmed)));
}

} // namespace zuz
