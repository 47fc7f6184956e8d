/*
 * Builds the radio setup window: a filter field over a list of Hamlib models, then port and speed
 * fields and the Enregistrer and Quitter buttons. The list shows a QSortFilterProxyModel over a
 * QStandardItemModel whose first row is the no-radio choice. Each row's number column carries the
 * model number under Qt::UserRole, and selecting a row copies it into m_chosenModel. The stored
 * connection is shown on opening; save writes the model, the trimmed port and the speed back, then
 * closes the window, which deletes itself.
 */
#include "ui/radio/RadioSetup.h"

#include "core/radio/RadioConnection.h"
#include "core/station/Settings.h"
#include "core/texts/Texts.h"
#include "platform/TextCodec.h"
#include "platform/radio/HamlibRadio.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/EnterClicks.h"
#include "ui/common/EscapeCloses.h"
#include "ui/common/NamedControls.h"
#include "ui/common/WindowPlacement.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace zuz {
namespace {

enum Column { NumberColumn, MakerColumn, NameColumn };

// The usual speeds of a radio's serial port; 0 leaves the model's own.
constexpr int Speeds[] = {0, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// The number is stored twice: as display text, which the filter matches, and as an int under
// Qt::UserRole, which selection and selectModel compare exactly.
QList<QStandardItem*> row(int number, const QString& maker, const QString& name)
{
    auto* numberItem = new QStandardItem(QString::number(number));
    numberItem->setData(number, Qt::UserRole);
    return {numberItem, new QStandardItem(maker), new QStandardItem(name)};
}

} // namespace

RadioSetup::RadioSetup(SettingsStore& settings, Language language, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("RadioSetup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi(language);
    fillModels(language);
    showStored();
    resize(560, 520);
    centreOnScreen(this);
    m_filter->setFocus();
}

void RadioSetup::setupUi(Language language)
{
    const auto caption = [language](TextId id) {
        return codec::fromUtf8(text(id, language));
    };
    setWindowTitle(caption(TextId::Mnu_Radio));
    auto* layout = new QVBoxLayout(this);

    auto* filterRow = new QHBoxLayout;
    m_filter = named(new QLineEdit(this), "Radio_Filtre");
    auto* filterCaption = named(new QLabel(caption(TextId::RadioSetup_Filter), this), "Label1");
    filterCaption->setBuddy(m_filter);
    filterRow->addWidget(filterCaption);
    filterRow->addWidget(m_filter);
    layout->addLayout(filterRow);

    m_models = new QStandardItemModel(this);
    m_models->setHorizontalHeaderLabels({caption(TextId::RadioSetup_Number),
                                         caption(TextId::RadioSetup_Maker),
                                         caption(TextId::RadioSetup_Model)});
    m_shown = new QSortFilterProxyModel(this);
    m_shown->setSourceModel(m_models);
    // A column of -1 filters on every column, so typed text may match the number, the maker or the
    // model name, in any case.
    m_shown->setFilterKeyColumn(-1);
    m_shown->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_list = named(new QTreeView(this), "Radio_Modeles");
    m_list->setAccessibleName(caption(TextId::A11y_RadioModels));
    m_list->setModel(m_shown);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_list, 1);

    auto* form = new QFormLayout;
    // The port's caption carries its examples: its field goes under it when they are long.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_port = named(new QLineEdit(this), "Radio_Port");
    auto* portCaption = named(new QLabel(caption(TextId::RadioSetup_Port), this), "Label2");
    portCaption->setBuddy(m_port);
    form->addRow(portCaption, m_port);
    m_speed = named(new QComboBox(this), "Radio_Vitesse");
    for (const int speed : Speeds)
        m_speed->addItem(speed ? QString::number(speed) : caption(TextId::RadioSetup_ModelSpeed),
                         speed);
    auto* speedCaption = named(new QLabel(caption(TextId::RadioSetup_Speed), this), "Label3");
    speedCaption->setBuddy(m_speed);
    form->addRow(speedCaption, m_speed);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    auto* save = named(new QPushButton(caption(TextId::Enregistrer), this), "Enregistrer");
    auto* quit = named(new QPushButton(caption(TextId::Quitter), this), "Quitter");
    for (QPushButton* button : {save, quit}) {
        EnterClicks::install(button);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    accessible::nameAfterBuddies(this);

    // Each keystroke refilters at once, and the text is matched as plain text, not as a pattern.
    connect(m_filter, &QLineEdit::textChanged, m_shown,
            &QSortFilterProxyModel::setFilterFixedString);
    connect(m_filter, &QLineEdit::returnPressed, this, &RadioSetup::chooseFirstModel);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // An invalid index, as when filtering removes the current row, leaves
                // m_chosenModel as it was.
                if (current.isValid())
                    m_chosenModel =
                        current.siblingAtColumn(NumberColumn).data(Qt::UserRole).toInt();
            });
    connect(save, &QPushButton::clicked, this, &RadioSetup::save);
    connect(quit, &QPushButton::clicked, this, &QWidget::close);
    // Escape leaves, as in any settings window, and saves nothing.
    closeOnEscape(this);
}

void RadioSetup::fillModels(Language language)
{
    // The no-radio choice is added first, with an empty maker, and is chosen like any model.
    m_models->appendRow(row(RadioConnection::NoRadio, {},
                            codec::fromUtf8(text(TextId::RadioSetup_NoRadio, language))));
    for (const RadioModel& model : HamlibRadio::models())
        m_models->appendRow(row(model.number, QString::fromStdString(model.maker),
                                QString::fromStdString(model.name)));
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void RadioSetup::showStored()
{
    const RadioConnection stored = RadioConnection::stored(Settings(m_settings));
    // Set directly as well: selectModel finds nothing when the stored number is not in the list,
    // and the stored model must still be saved back.
    m_chosenModel = stored.model;
    selectModel(stored.model);
    m_port->setText(QString::fromStdString(stored.port));
    int speed = m_speed->findData(stored.speed);
    // A stored speed that is not among Speeds is added as its own entry, so opening and saving
    // keeps it; a stored 4000, for example, becomes a tenth item after the nine above.
    if (speed < 0) {
        m_speed->addItem(QString::number(stored.speed), stored.speed);
        speed = m_speed->count() - 1;
    }
    m_speed->setCurrentIndex(speed);
}

void RadioSetup::selectModel(int number)
{
    // Searches the number column of the shown rows for the exact number under Qt::UserRole and
    // stops at the first hit; the filter is still empty when showStored calls this.
    const QModelIndexList found =
        m_shown->match(m_shown->index(0, NumberColumn), Qt::UserRole, number, 1, Qt::MatchExactly);
    if (found.isEmpty())
        return;
    m_list->setCurrentIndex(found.front());
    m_list->scrollTo(found.front(), QAbstractItemView::PositionAtCenter);
}

// Enter in the filter takes the first model it shows, unless one shown is chosen already.
void RadioSetup::chooseFirstModel()
{
    // A row the user already made current is kept; otherwise making the top row current sets
    // m_chosenModel through the currentChanged handler. Focus goes to the list in both cases.
    if (!m_list->currentIndex().isValid() && m_shown->rowCount() > 0)
        m_list->setCurrentIndex(m_shown->index(0, NumberColumn));
    m_list->setFocus();
}

void RadioSetup::save()
{
    Settings settings(m_settings);
    // The port is trimmed of surrounding blanks; the speed is the combo's data, which is 0 when
    // the model's own speed is meant.
    const RadioConnection chosen{m_chosenModel, m_port->text().trimmed().toStdString(),
                                 m_speed->currentData().toInt()};
    chosen.store(settings);
    close();
}

} // namespace zuz
