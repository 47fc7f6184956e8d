/*
 * Shows, in a window of its own, what the site list holds for the reference of the contact
 * selected in the main window. open() is the way in: it refuses when no contact is shown, brings
 * forward a window the caller's QPointer still holds, or looks the reference up and builds a new
 * window from the SiteDetail it finds. The constructor builds the boxes from the Rows table.
 * retranslate() then sets their captions by walking the same table by index, so m_captions and
 * Rows must keep one order. The window deletes itself on close, and that sets the caller's
 * QPointer back to null.
 */
#include "ui/sites/Detail_Site.h"

#include "core/texts/Texts.h"
#include "platform/TextCodec.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/EscapeCloses.h"
#include "ui/common/NamedControls.h"
#include "ui/common/WindowPlacement.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zuz {
namespace {

// One line of the form: the object names of the caption and of its box, the text id of the
// caption, and a pointer to the SiteDetail member the box shows. A null member pointer leaves the
// box empty.
struct Row {
    const char* label;
    TextId caption;
    const char* box;
    std::string SiteDetail::*value; // none for the country
};

// The boxes in the order they are shown, with their captions and contents.
constexpr Row Rows[] = {
    {"Label2", TextId::Detail_Site_Label2, "Text1", &SiteDetail::prefix},
    {"Label3", TextId::Detail_Site_Label3, "Text2", &SiteDetail::continent},
    {"Label4", TextId::Detail_Site_Label4, "Text3", nullptr},
    {"Label5", TextId::Detail_Site_Label5, "Text4", &SiteDetail::reference},
    {"Label6", TextId::Detail_Site_Label6, "Text5", &SiteDetail::name},
};

} // namespace

void Detail_Site::open(QPointer<Detail_Site>& window, const AppContext& context, Language language,
                       bool contactShown, std::string_view selectedLine)
{
    // Each message goes through the prompt as a std::string, taken from the text table in the
    // language of the call.
    const auto say = [&](TextId id) {
        context.prompt.inform(std::string(text(id, language)));
    };
    if (!contactShown) {
        say(TextId::ClickALine);
        return;
    }
    // A window just closed is on its way to deletion and counts as gone.
    if (!window || !window->isVisible()) {
        // The SiteList is built from the program folder on each new opening, and the reference is
        // taken out of the selected main-list line by SiteDetail::referenceOf.
        const auto detail = SiteDetail::find(SiteList(context.programDirectory),
                                             SiteDetail::referenceOf(selectedLine));
        // An empty result ends here, with a message and no window.
        if (!detail) {
            say(TextId::NoDataAvailable);
            return;
        }
        // There is no parent, so the window stands on its own. With WA_DeleteOnClose it deletes
        // itself when closed, and the QPointer then reads null for the next click.
        window = new Detail_Site(*detail, language);
        window->show();
    }
    // A new window and one already open are both raised and given focus, so a second click on the
    // button only brings the window forward.
    window->raise();
    window->activateWindow();
}

Detail_Site::Detail_Site(const SiteDetail& detail, Language language, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_language(language)
{
    setObjectName(QStringLiteral("Detail_Site"));
    // The caller keeps only a QPointer and never deletes the window, so closing the window is what
    // frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(this);
    setupUi(detail);
    retranslate();
    // The width is fixed at 480. The height is what the layout asks for once retranslate has set
    // the captions.
    resize(480, sizeHint().height());
    centreOnScreen(this);
}

void Detail_Site::setupUi(const SiteDetail& detail)
{
    auto* layout = new QVBoxLayout(this);
    auto* titleFrame = named(new QGroupBox(this), "Frame1");
    auto* titleBox = new QVBoxLayout(titleFrame);
    m_title = named(new QLabel(titleFrame), "Label17");
    titleBox->addWidget(m_title);
    layout->addWidget(titleFrame);

    auto* detailFrame = named(new QGroupBox(this), "Frame2");
    auto* form = new QFormLayout(detailFrame);
    // One caption and one read-only box per entry of Rows, added to the form in the order of the
    // table.
    for (const Row& row : Rows) {
        auto* label = named(new QLabel(detailFrame), row.label);
        auto* box = named(new QLineEdit(detailFrame), row.box);
        box->setReadOnly(true);
        // The country row has no member, so its box stays empty. The other boxes show their
        // member, turned from file bytes to a QString by the codec.
        if (row.value)
            box->setText(codec::fromFileBytes(detail.*row.value));
        // The buddy ties each caption to its box. nameAfterBuddies in retranslate uses it to give
        // the box its accessible name.
        label->setBuddy(box);
        form->addRow(label, box);
        // After this loop, m_captions[i] is the caption of Rows[i], which retranslate relies on.
        m_captions.push_back(label);
    }
    layout->addWidget(detailFrame);
}

void Detail_Site::changeEvent(QEvent* event)
{
    // Captions are set again from m_language, the language the window was built with.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Detail_Site::retranslate()
{
    const auto caption = [this](TextId id) {
        return codec::fromUtf8(text(id, m_language));
    };
    setWindowTitle(caption(TextId::Detail_Site_Title));
    m_title->setText(caption(TextId::Detail_Site_Title));
    // Walks m_captions and Rows side by side. Both have one entry per row because setupUi pushed
    // one label for each row.
    for (std::size_t i = 0; i < m_captions.size(); ++i)
        m_captions[i]->setText(caption(Rows[i].caption));
    // Runs last, so the accessible names follow the captions just set.
    accessible::nameAfterBuddies(this);
}

} // namespace zuz
